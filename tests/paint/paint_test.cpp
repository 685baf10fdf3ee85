// Depth ordering, ruled fill, shading, framing and the paintings, on small models built here.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/errors.h"
#include "model/handlers.h"
#include "paint/depthsort.h"
#include "paint/framing.h"
#include "paint/paintings.h"
#include "paint/ruledfill.h"
#include "view/draw.h"
#include "view/viewfixture.h"

namespace tarvex {
namespace {

// Fixture for the painting tests: a palette whose entries can be told apart by red, a grey
// background, and setters that write planes and points straight into the stores without loading a
// model.
class PaintTest : public ViewFixture {
 public:
  void SetUp() override {
    ViewFixture::SetUp();
    // Entries 0 through 256 are filled, 257 in all; entry 256 gets red 0 like entry 0, and entry()
    // repeats the same formula so a pixel can be compared with the entry expected to paint it.
    for (int e = 0; e <= 256; ++e) palette(e, e % 256, 100, 200);
    // The whole surface starts grey, so any pixel still kGrey was untouched; grey cannot be
    // mistaken for white, black or a palette entry, whose green is 100.
    p->viewport.box(0, 0, p->surface.width - 1, p->surface.height - 1, kGrey);
  }
  // Sets the four corner point numbers of plane slot j and its colour index; a plane made of one
  // repeated corner collapses to a point.
  void plane(long j, long c1, long c2, long c3, long c4, double colour = 5) {
    PlaneStore& s = p->planestore;
    s.planecorner1[j] = c1, s.planecorner2[j] = c2, s.planecorner3[j] = c3, s.planecorner4[j] = c4;
    s.planecolorindex[j] = colour;
  }
  // Working coordinates, the ones the depth keys are taken from.
  void working(long i, double x, double y, double z) {
    p->pointstore.pointx[i] = x, p->pointstore.pointy[i] = y, p->pointstore.pointz[i] = z;
  }
  // Screen coordinates set directly, so fills can be checked pixel by pixel without drawing a
  // view.
  void screen(long i, double x, double y) { p->pointstore.screenx[i] = x, p->pointstore.screeny[i] = y; }
  // depthorder is indexed by position and holds the plane slot placed there.
  double order(long k) const { return p->sortstate.depthorder[k]; }
  Rgb px(int x, int y) const { return p->viewport.pixel(x, y); }
  Rgb entry(int e) const { return rgb(e % 256, 100, 200); }
  // Refuses with a text containing `words`, leaving every plane colour and every pixel as they were.
  void expectRefused(const std::function<void()>& act, const std::string& words) {
    // Snapshots are taken before the call, so a change made before the throw is caught as well.
    const QImage before = picture();
    const PlaneStore planes = p->planestore;
    try {
      act();
      // Reached only when the call returned without throwing.
      ADD_FAILURE() << "not refused: " << words;
    } catch (const TarvexError& e) {
      EXPECT_NE(std::string(e.what()).find(words), std::string::npos) << e.what();
    }
    EXPECT_EQ(picture(), before);
    // ASSERT stops at the first differing plane rather than reporting up to 8001 failures.
    for (long j = 0; j <= 8000; ++j) {
      ASSERT_EQ(p->planestore.planecolorindex[j], planes.planecolorindex[j]) << "plane " << j;
      ASSERT_EQ(p->planestore.planefacing[j], planes.planefacing[j]) << "plane " << j;
    }
  }
  static constexpr Rgb kGrey = rgb(9, 9, 9);
};

// ---- Depth ordering ----

// Slots 5 and 9 share their nearest corner (point 1): equal keys, told apart by the tie rule.
class TieTest : public PaintTest {
 public:
  // The eye is at the origin. Planes 5 and 9 both have point 1, at distance 1, as their nearest
  // corner. Plane 2 lies out at x 18 to 21, so it is the farthest.
  void SetUp() override {
    PaintTest::SetUp();
    eye(0, 0, 0);
    working(1, 1, 0, 0), working(2, 3, 0, 0), working(3, 0, 3, 0), working(4, 0, 0, 3);
    working(5, 5, 0, 0), working(6, 0, 4, 0), working(7, 0, 0, 4);
    for (long i = 8; i <= 11; ++i) working(i, 10 + i, 0, 0);
    plane(5, 1, 2, 3, 4), plane(9, 1, 5, 6, 7), plane(2, 8, 9, 10, 11);
  }
};

TEST_F(TieTest, LaterSlotWinsATieWhenItsTieKeyBeatsTheEntryBelowIt) {
  // The only occupied slots are 2, 5 and 9, so those are the only positions filled.
  hidelines1(*p);
  // Positions are the slot numbers 2, 5, 9; the nearest goes first, so 9 is painted last.
  EXPECT_EQ(order(2), 9);
  EXPECT_EQ(order(5), 5);
  EXPECT_EQ(order(9), 2);
  EXPECT_EQ(p->sortstate.order1tiekey[9], 5);
  EXPECT_EQ(p->sortstate.planedepth[9], 2000000);
  // The painting loop runs down from 8000 and stops after 1, leaving the index at 0.
  EXPECT_EQ(p->paintstate.planeindex, 0);  // visited 8000 down to 1
}

TEST_F(TieTest, StaleTieKeyOfAnEmptyNeighbourDecides) {
  // Slot 8 holds no plane, yet its tie key still enters the comparison: compared with the first
  // test, planes 5 and 9 trade places.
  p->sortstate.order1tiekey[8] = 100;
  hidelines1(*p);
  EXPECT_EQ(order(2), 5);
  EXPECT_EQ(order(5), 9);
  EXPECT_EQ(order(9), 2);
}

TEST_F(TieTest, SameOrderEveryRun) {
  // Auto 1 and Auto 1N share one ordering, so running the second after the first must not disturb
  // it.
  autofill1(*p);
  const std::vector<double> first = {order(2), order(5), order(9)};
  autofill1n(*p);
  EXPECT_EQ(first, (std::vector<double>{order(2), order(5), order(9)}));
}

// After a tie the best key lies 0.1 beyond it: a slightly nearer plane waits for the next position.
TEST_F(PaintTest, TieShiftsBestByATenth) {
  // Planes 1 and 2 tie at point 1, which is at distance 1. Plane 3's nearest corner is at 0.95,
  // nearer by only 0.05, which is less than the 0.1 shift. With the tie rule, plane 3 therefore
  // lands in position 2 instead of position 1.
  eye(0, 0, 0);
  working(1, 1, 0, 0), working(2, 3, 0, 0), working(3, 0, 3, 0), working(4, 0, 0, 3);
  working(5, 5, 0, 0), working(6, 0, 4, 0), working(7, 0, 0, 4), working(8, 0.95, 0, 0);
  plane(1, 1, 2, 3, 4), plane(2, 1, 5, 6, 7), plane(3, 8, 2, 3, 4);
  hidelines1(*p);
  EXPECT_EQ((std::vector<double>{order(1), order(2), order(3)}), (std::vector<double>{2, 3, 1}));
  autofillc(*p);  // no tie rule: the nearest first
  EXPECT_EQ((std::vector<double>{order(1), order(2), order(3)}), (std::vector<double>{3, 1, 2}));
}

TEST_F(PaintTest, EqualKeysWithoutTieRuleTakeTheLowerSlotFirst) {
  // All four points lie at distance 2, and planes 4 and 7 use the same corners in reverse order,
  // so their keys are equal.
  eye(0, 0, 0);
  working(1, 2, 0, 0), working(2, 0, 2, 0), working(3, 0, 0, 2), working(4, -2, 0, 0);
  plane(4, 1, 2, 3, 4), plane(7, 4, 3, 2, 1);
  hidelines3(*p);  // descending: 4 placed first and painted first
  EXPECT_EQ(order(4), 4);
  EXPECT_EQ(order(7), 7);
  EXPECT_EQ(p->sortstate.planedepth[4], 0);
  // The ascending loop runs from 1 to 8000 and leaves the index one past the end.
  EXPECT_EQ(p->paintstate.planeindex, 8001);  // visited 1 up to 8000
}

// Keys the original start values would never take (a model within 1 of the eye) are placed too.
TEST_F(PaintTest, EveryPlaneIsPlacedWhateverItsKey) {
  eye(0, 0, 0);
  // Every point lies within 0.13 of the eye, so every key falls below 1.
  for (long i = 1; i <= 12; ++i) working(i, 0.01 * i, 0.02, 0);
  plane(1, 1, 2, 3, 4), plane(2, 5, 6, 7, 8), plane(3, 9, 10, 11, 12);
  // A stale value in the order array must be overwritten, not kept.
  p->sortstate.depthorder[2] = 77;
  // Whatever the variant, each of the three planes must be placed exactly once, so the sorted
  // positions are 1, 2, 3.
  for (auto* painting : {hidelines2, hidelines3, autofill2, autofill3}) {
    painting(*p);
    std::vector<double> placed = {order(1), order(2), order(3)};
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<double>{1, 2, 3}));
  }
  hidelines3(*p);
  EXPECT_EQ((std::vector<double>{order(1), order(2), order(3)}), (std::vector<double>{3, 2, 1}));  // farthest first
}

// Plane 7999 sits at distance 1 and plane 3 at distance 2, and both start at colour 42. Auto C
// grades plane 3 down to 9, one below the darkest colour 10, but it neither recolours nor orders
// slot 7999.
TEST_F(PaintTest, AutoCLeavesTheTopTwoSlotsAlone) {
  eye(0, 0, 0);
  working(1, 1, 0, 0), working(2, 2, 0, 0);
  plane(7999, 1, 1, 1, 1, 42), plane(3, 2, 2, 2, 2, 42);
  p->sortstate.depthorder[7999] = 123;
  p->paintstate.darkestcolor = 10;
  autofillc(*p);
  EXPECT_EQ(p->planestore.planecolorindex[7999], 42);
  EXPECT_EQ(p->planestore.planecolorindex[3], 9);
  EXPECT_EQ(order(7999), 123);
  // The positions are the occupied slots 3 and 7999. The nearest plane goes to the lowest
  // position, 3.
  hidelines1(*p);  // the nearer plane 7999 takes the first position
  EXPECT_EQ(order(3), 7999);
  EXPECT_EQ(order(7999), 3);
}

// ---- Ruled fill ----

TEST_F(PaintTest, RuledFillDrawsLinesZeroToN) {
  // The two sides are x=2 and x=6, each running from y 2 to y 6. Count 2 draws fractions 0, 0.5
  // and 1 along both sides, giving rows 2, 4 and 6. Rows 3 and 5 are left grey.
  screen(1, 2, 2), screen(2, 2, 6), screen(3, 6, 2), screen(4, 6, 6);
  ruledfill(*p, 1, 2, 3, 4, 2, 7);
  for (int y : {2, 4, 6}) EXPECT_EQ(px(4, y), entry(7)) << y;
  for (int y : {3, 5}) EXPECT_EQ(px(4, y), kGrey) << y;
}

TEST_F(PaintTest, RuledFillWithFractionalCountStopsShortOfTheFarSide) {
  // The sides are 10 long. Fractions step by 1/2.5 = 0.4, giving rows 2, 6 and 10. The next
  // fraction, 1.2, would pass the far side, so row 12 stays grey.
  screen(1, 2, 2), screen(2, 2, 12), screen(3, 6, 2), screen(4, 6, 12);
  ruledfill(*p, 1, 2, 3, 4, 2.5, 7);  // fractions 0, 0.4, 0.8
  for (int y : {2, 6, 10}) EXPECT_EQ(px(4, y), entry(7)) << y;
  EXPECT_EQ(px(4, 12), kGrey);
}

// Each refusal comes before any pixel is set: count 0, a count above 100000, point 10002 as the
// second point, and entry 257.
TEST_F(PaintTest, RuledFillRefusesCountZeroAndBadInputsBeforeDrawing) {
  screen(1, 2, 2), screen(2, 2, 6);
  expectRefused([&] { ruledfill(*p, 1, 2, 1, 2, 0, 7); }, "count other than 0");
  expectRefused([&] { ruledfill(*p, 1, 2, 1, 2, 1e9, 7); }, "at most 100000");
  expectRefused([&] { ruledfill(*p, 1, 10002, 1, 2, 3, 7); }, "T2");
  expectRefused([&] { ruledfill(*p, 1, 2, 1, 2, 3, 257); }, "entry");
  const QImage before = picture();
  // A negative count is not refused; it simply draws no line.
  ruledfill(*p, 1, 2, 1, 2, -1, 7);  // a negative count draws nothing
  EXPECT_EQ(picture(), before);
}

// ---- Shading ----

struct ShadeCase {
  // Inputs come first, then the expected facing and stored entry. Each row is read as: face, turn,
  // previous facing, colour, lightest side, darkest side.
  const char* name;
  double face, turn, previous, colour, lightest, darkest;
  double facing, stored;
};

TEST_F(PaintTest, ShadingStoresFacingAndEntry) {
  // Taking the first row as an example: face 2 turned once faces side 1, which is the lightest, so
  // colour 5 is stored as 4. Facing the darkest side adds one instead, so 5 becomes 6, and 255
  // becomes 256.
  const ShadeCase cases[] = {
      {"face 2 turned once faces 1, the lightest", 2, 1, 0, 5, 1, 3, 1, 4},
      {"facing the darkest side", 1, 0, 0, 5, 2, 1, 1, 6},
      {"top face keeps 5 whatever its turn; 0 becomes 1", 5, 3, 0, 0, 0, 0, 5, 1},
      {"face 7 keeps the previous direction", 7, 0, 3, 10, 3, 9, 3, 9},
      {"turn 4 matches no row; sides both 0", 1, 4, 0, 0, 0, 0, 0, 1},
      {"lightest equal to darkest", 1, 0, 0, 7, 1, 1, 1, 7},
      {"entry 0 facing the lightest stays 0", 1, 0, 0, 0, 1, 2, 1, 0},
      {"entry 255 facing the darkest reaches 256", 3, 0, 0, 255, 1, 3, 3, 256},
  };
  screen(1, 2, 2), screen(2, 2, 6), screen(3, 6, 2), screen(4, 6, 6);
  for (const ShadeCase& c : cases) {
    SCOPED_TRACE(c.name);
    plane(3, 1, 2, 3, 4, c.colour);
    p->planestore.planeface[3] = c.face, p->planestore.planeturn[3] = c.turn;
    p->planestore.planefacing[3] = c.previous;
    p->paintstate.lightestside = c.lightest, p->paintstate.darkestside = c.darkest;
    // fillsortedplane fills the plane placed at the current sort position, so position 6 is
    // pointed at slot 3.
    p->sortstate.depthorder[6] = 3, p->sortstate.sortposition = 6;
    p->paintstate.hatchcount = 4;
    fillsortedplane(*p);
    EXPECT_EQ(p->planestore.planefacing[3], c.facing);
    EXPECT_EQ(p->planestore.planecolorindex[3], c.stored);
    EXPECT_EQ(p->paintstate.planefillcolor, c.stored);
    // The pixel at (4,4) lies inside the 4 by 4 square and must carry the stored entry.
    EXPECT_EQ(px(4, 4), entry(int(c.stored)));
  }
}

// ---- Paintings over a drawn view ----

class DrawnTest : public PaintTest {
 public:
  // drawview fills the screen coordinates of the small model. The plane's corner order 1, 2, 4, 3
  // puts sides 1-2 and 4-3 opposite each other.
  void SetUp() override {
    PaintTest::SetUp();
    smallModel();
    drawview(*p, ui);
    plane(1, 1, 2, 4, 3, 20);  // corners 1-2 and 4-3 opposite sides
  }
  // Screen x of point i.
  double sx(long i) const { return p->pointstore.screenx[i]; }
};

TEST_F(DrawnTest, FramingPassOneStartsOnSideOneTwo) {
  p->planestore.framingcount1[1] = 3;
  autofill1(*p);
  const LineStore& l = p->linestore;
  EXPECT_EQ(l.groupfirstline[11], 8001);
  EXPECT_EQ(l.grouplastline[11], 8003);
  EXPECT_EQ(l.linestart[8002], 8002);
  EXPECT_EQ(l.lineend[8002], 8005);
  EXPECT_NEAR(sx(8001), sx(1), 1e-6);  // fraction 0 of c1-c3
  EXPECT_NEAR(sx(8004), sx(2), 1e-6);  // fraction 0 of c2-c4
  // The framing is drawn one entry above the plane's colour 20.
  EXPECT_EQ(p->paintstate.drawcolor, 21);
  EXPECT_EQ(p->paintstate.framinglinecolor, 21);
  EXPECT_EQ(p->viewplane.groupindex, 11);
}

TEST_F(DrawnTest, FramingCountsChooseThePasses) {
  // Each case gives the two framing counts. The expected last line of group 11 and the final
  // hatcht2 show which passes ran.
  struct Case {
    double n1, n2, last11, hatcht2;
  } cases[] = {{0, 2, 8002, 2}, {2, 2, 8002, 2}, {-1, 5, 7999, 4}, {0, -1, 8000, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.n1) + ", " + std::to_string(c.n2));
    p->planestore.framingcount1[1] = c.n1, p->planestore.framingcount2[1] = c.n2;
    // The flag is preset to a nonzero value so that each painting is seen to reset it.
    p->paintstate.secondframingpass = 7;
    autofill3(*p);
    EXPECT_EQ(p->linestore.grouplastline[11], c.last11);
    EXPECT_EQ(p->paintstate.hatcht2, c.hatcht2);  // c2 after pass 2, c3 (point 4) after pass 1
    EXPECT_EQ(p->paintstate.secondframingpass, 0);
  }
}

TEST_F(DrawnTest, NoFramingWithZeroCounts) {
  // With zero counts no framing is made, so both the preset last line and the colour survive.
  p->linestore.grouplastline[11] = 5;
  autofill2(*p);
  EXPECT_EQ(p->linestore.grouplastline[11], 5);
  EXPECT_EQ(p->planestore.planecolorindex[1], 20);
}

// A group whose own points and lines reach 8001 keeps them through a framing.
TEST_F(DrawnTest, FramingPutsTheGroupsOwnScratchRangeBack) {
  p->loadstate.pointlayout = 3, p->loadstate.curvepoints = 8003;
  point(8001, 1, 1, 1), point(8002, 2, 1, 0);
  p->linestore.linestart[8001] = 8001, p->linestore.lineend[8001] = 8002;
  p->linestore.grouplastline[10] = 8001;
  drawview(*p, ui);
  const PointStore before = p->pointstore;
  p->planestore.framingcount1[1] = 2;
  autofill1(*p);
  for (long i : {8001, 8002, 8003}) {
    EXPECT_EQ(p->pointstore.modelx[i], before.modelx[i]);
    EXPECT_EQ(p->pointstore.pointx[i], before.pointx[i]);
    EXPECT_EQ(p->pointstore.screenx[i], before.screenx[i]);
  }
  // Point 8004 is beyond the group's own points and still holds the framing's scratch value.
  EXPECT_EQ(p->pointstore.screenx[8004], sx(8004));
  EXPECT_EQ(p->linestore.lineend[8001], 8002);
  EXPECT_EQ(p->linestore.lineend[8002], 8004);  // beyond the group's lines the scratch stays
}

TEST_F(DrawnTest, AutoPaintingsRefuseWholeAndSayWhy) {
  p->planestore.planecorner3[1] = 10002;
  // A bad corner refuses the whole painting, and the message names the plane, the corner and the
  // allowed range.
  expectRefused([&] { autofill1(*p); }, "Plane 1: corner 3 is point 10002, outside 0..10001");
  expectRefused([&] { hidelines2(*p); }, "corner 3");
  p->planestore.planecorner3[1] = 4;
  // Colour 256 on face 2, which is the darkest side, would be shaded to 257.
  plane(2, 1, 2, 4, 3, 256);
  p->planestore.planeface[2] = 2, p->paintstate.darkestside = 2;
  expectRefused([&] { autofill2(*p); }, "Auto 2: plane 2 would be painted in entry 257");
  plane(2, 1, 2, 4, 3, 255);
  // Shading 255 up to 256 is allowed when the plane has no framing.
  autofill3(*p);  // entry 256 is still painted
  EXPECT_EQ(p->planestore.planecolorindex[2], 256);
  plane(2, 1, 2, 4, 3, 255);
  p->planestore.framingcount2[2] = 1;
  // With a framing count, the plane also needs entry + 1 for its framing, so 256 is refused.
  expectRefused([&] { autofill1n(*p); }, "Auto 1N: plane 2 would be painted in entry 257, outside");
  plane(2, 1, 2, 4, 3, 200);
  p->planestore.framingcount2[2] = 1001;
  // A framing count above 1000 is refused.
  expectRefused([&] { autofill1(*p); }, "Plane 2: framing count 1001 is above 1000");
}

// Plane 2 (A) faces the darkest side and has no framing; plane 1 (B) of the same group is framed.
// A reaching entry 256 is painted there: only framed planes need their entry + 1.
class FramedNeighbourTest : public DrawnTest {
 public:
  void SetUp() override {
    DrawnTest::SetUp();
    registerPaintHandlers(handlers);
    // The two triangles repeat corner 3. Plane 2 has colour 255 and face 3, which is the darkest
    // side, so it shades to 256.
    plane(1, 1, 4, 3, 3, 20), plane(2, 1, 2, 3, 3, 255);  // two triangles sharing the side 1-3
    p->planestore.framingcount1[1] = 2;
    p->planestore.planeface[2] = 3, p->paintstate.darkestside = 3, p->paintstate.lightestside = 1;
  }
  // Runs a button's Click inside the handler boundary; the message it shows, if any.
  std::string click(const std::string& name) {
    std::string message;
    // Exceptions are reported through the message callback, so an empty result means the click
    // completed without a message.
    runHandler([&] { handlers.at(name)(*p, ui); }, [&](const std::string& t) { message = t; });
    return message;
  }
  long count(Rgb colour) const {
    long n = 0;
    for (int y = 0; y < p->surface.height; ++y)
      for (int x = 0; x < p->surface.width; ++x) n += px(x, y) == colour;
    return n;
  }
  HandlerTable handlers;
};

TEST_F(FramedNeighbourTest, UnframedPlaneShadedTo256IsPaintedWhole) {
  // Entry 256 is given its own colour so that plane A's pixels can be counted apart from entry 0.
  palette(256, 1, 2, 3);
  EXPECT_EQ(click("p1btn"), "");
  EXPECT_EQ(p->planestore.planecolorindex[2], 256);
  EXPECT_EQ(p->planestore.planecolorindex[1], 20);
  EXPECT_GT(count(rgb(1, 2, 3)), 0);  // A
  EXPECT_GT(count(entry(20)), 0);     // B
  EXPECT_GT(count(entry(21)), 0);     // B's framing
  EXPECT_EQ(p->paintstate.drawcolor, 21);
}

TEST_F(FramedNeighbourTest, RepeatedPaintingsDriftTo256ThenRefuseWhole) {
  // Each 1N painting shades from the stored entry left by the one before, so 253 climbs one per
  // click until the fourth painting would need 257.
  p->planestore.planecolorindex[2] = 253;
  for (double e : {254, 255, 256}) {
    EXPECT_EQ(click("p1nbtn"), "");
    EXPECT_EQ(p->planestore.planecolorindex[2], e);
  }
  expectRefused([&] { autofill1n(*p); }, "Auto 1N: plane 2 would be painted in entry 257, outside 0..256");
}

TEST_F(PaintTest, AutoCGradesDownFromTheDarkestColour) {
  eye(0, 0, 0);
  // Each plane is a single point at x 11 to 30, so plane 20 is the farthest.
  for (long j = 1; j <= 20; ++j) working(j, 10 + j, 0, 0), plane(j, j, j, j, j, 50);
  p->paintstate.darkestcolor = 10;
  autofillc(*p);
  // The farthest plane gets 9, one below the darkest colour 10. Each nearer plane gets one less,
  // and the entry bottoms out at 1, so plane 12 and every plane below it end at 1.
  for (long j = 1; j <= 20; ++j) EXPECT_EQ(p->planestore.planecolorindex[j], j >= 12 ? j - 11 : 1) << j;
  EXPECT_EQ(p->paintstate.hatchcount, 900);
  // The last plane painted is a nearest one, entry 1.
  EXPECT_EQ(p->paintstate.planefillcolor, 1);
  p->paintstate.darkestcolor = 0;
  // Darkest colour 0 still gives plane 20 entry 1, the floor.
  autofillc(*p);
  EXPECT_EQ(p->planestore.planecolorindex[20], 1);
  p->paintstate.darkestcolor = 258;
  expectRefused([&] { autofillc(*p); }, "Auto C: the darkest colour 258 gives entry 257");
}

TEST_F(PaintTest, HiddenLinesPaintWhiteWithBlackOutlines) {
  eye(0, 0, 0);
  // Depth comes only from the working points; the fill uses the screen square set just below.
  for (long i = 1; i <= 4; ++i) working(i, 5, 0, i);
  screen(1, 10, 10), screen(2, 30, 10), screen(3, 10, 30), screen(4, 30, 30);
  plane(6, 1, 2, 3, 4, 0);  // colour 0 is no matter: no palette entry is used
  hidelines1n(*p);
  EXPECT_EQ(px(20, 20), kWhite);
  // The four outline sides are drawn at their midpoints. Corners 1-4 are not joined, so the
  // square's centre diagonal stays white.
  for (auto [x, y] : {std::pair{20, 10}, {20, 30}, {10, 20}, {30, 20}}) EXPECT_EQ(px(x, y), kBlack) << x << "," << y;
  EXPECT_EQ(px(25, 25), kWhite);  // no diagonal
  EXPECT_EQ(px(40, 20), kGrey);
  EXPECT_EQ(p->paintstate.hatchcount, 200);
  // Hidden-line paintings leave the plane's colour index unchanged.
  EXPECT_EQ(p->planestore.planecolorindex[6], 0);
}

TEST_F(PaintTest, PaintingsOfAnEmptyGroupDrawNothing) {
  // With no planes, none of the nine paintings changes a pixel.
  const QImage before = picture();
  for (auto* painting :
       {autofill1, autofill2, autofill3, autofill1n, autofillc, hidelines1, hidelines2, hidelines3, hidelines1n})
    painting(*p);
  EXPECT_EQ(picture(), before);
  EXPECT_TRUE(runpainting(*p, 10));
  EXPECT_FALSE(runpainting(*p, 8));
}

// ---- Plane prompt ----

class PromptTest : public PaintTest {
 public:
  void SetUp() override {
    PaintTest::SetUp();
    // The prompt's controls start hidden and empty, so each test can see the buttons show and hide
    // them.
    for (const char* c : {"pplabel", "one1box", "ppenter", "ppescapebtn"}) ui.add(c, "", false);
    registerPaintHandlers(handlers);
    screen(1, 10, 10), screen(2, 30, 10), screen(3, 10, 30), screen(4, 30, 30);
  }
  void click(const std::string& name) { handlers.at(name)(*p, ui); }
  // Opens the prompt with the button, types into the box, then confirms.
  void enter(const std::string& button, const std::string& typed) {
    click(button);
    ui.setText("one1box", typed);
    click("ppenter");
  }
  HandlerTable handlers;
};

TEST_F(PromptTest, OpensAndEscapesKeepingTheMode) {
  click("hpbtn");
  EXPECT_TRUE(ui.visible("pplabel") && ui.visible("one1box") && ui.visible("ppenter") && ui.visible("ppescapebtn"));
  EXPECT_EQ(ui.focus, "one1box");
  ui.setText("one1box", "12");
  // Escape hides the prompt and clears its text, but keeps the mode that the opening button set.
  click("ppescapebtn");
  EXPECT_FALSE(ui.visible("one1box"));
  EXPECT_EQ(ui.text("one1box"), "");
  EXPECT_EQ(p->paintstate.planepromptmode, 2);
}

struct FillCase {
  const char* name;
  const char* typed;
  long plane;
  double face, colour, lightest, darkest, stored;
};

TEST_F(PromptTest, FillShadesByFaceNumberAndSides) {
  // The typed number is rounded to a plane, but the below-201 rule is decided on the typed value:
  // 200.6 takes one off colour 5 for plane 201. In the last row, typing 7 takes one off and the
  // lightest side takes off another, so 5 becomes 3.
  const FillCase cases[] = {
      {"200.6 paints plane 201 with the below-201 rule", "200.6", 201, 1, 5, 0, 0, 4},
      {"201 and above: no change from the number", "201", 201, 1, 5, 0, 0, 5},
      {"a top face gains one", "300", 300, 5, 5, 0, 0, 6},
      {"lightest then darkest", "7", 7, 2, 5, 2, 3, 3},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    plane(c.plane, 1, 2, 3, 4, c.colour);
    p->planestore.planeface[c.plane] = c.face;
    p->paintstate.lightestside = c.lightest, p->paintstate.darkestside = c.darkest;
    enter("ppbtn", c.typed);
    EXPECT_FALSE(ui.visible("one1box"));
    EXPECT_EQ(p->planestore.planecolorindex[c.plane], c.stored);
    EXPECT_EQ(p->paintstate.hatchcount, 1800);
    EXPECT_EQ(px(20, 20), entry(int(c.stored)));
  }
}

TEST_F(PromptTest, HideFillsOneFamilyWhiteAndOutlinesBlack) {
  plane(3, 1, 2, 3, 4, 0);
  // Only the leading number of "3abc" is read.
  enter("hpbtn", "3abc");
  EXPECT_EQ(p->paintstate.planeindex, 3);
  EXPECT_EQ(p->paintstate.hatchcount, 1200);
  EXPECT_EQ(px(20, 20), kWhite);
  EXPECT_EQ(px(10, 20), kBlack);
}

TEST_F(PromptTest, RefusalsCloseThePromptAndChangeNothing) {
  // A refusal still closes the prompt.
  expectRefused([&] { enter("ppbtn", "10001.6"); }, "Plane number 10001.6 is outside 0..10001");
  EXPECT_FALSE(ui.visible("one1box"));
  expectRefused([&] { enter("hpbtn", "-1"); }, "Plane number -1 is outside");
  // Plane 0 on a side face below 201: entry 0 would become -1.
  expectRefused([&] { enter("ppbtn", ""); }, "Plane 0 would be painted in entry -1");
  // A corner beyond point 10001 is refused before the plane is hidden.
  plane(9, 1, 2, 3, 10002);
  expectRefused([&] { enter("hpbtn", "9"); }, "Plane 9: corner 4 is point 10002");
}

}  // namespace
}  // namespace tarvex
