/*
 * Tests the wire-frame draw on ViewFixture's small model. Each test sets fields of the program,
 * runs drawview, setgroupranges or nudgeview, then checks the stored view, the projected points,
 * the pixels and the texts of the view boxes. The refusal tests also check that a refused draw
 * leaves the picture, the boxes and the stored view as they were.
 */
#include "view/draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "core/errors.h"
#include "viewfixture.h"

namespace tarvex {
namespace {

class Draw : public ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    smallModel();
  }
  // Reads the pixel nearest the point's screen position, rounding its float value half up.
  Rgb pixelAt(long point) const {
    const PointStore& ps = p->pointstore;
    return p->viewport.pixel(int(std::floor(float(ps.screenx[point]) + 0.5)),
                             int(std::floor(float(ps.screeny[point]) + 0.5)));
  }
  // Everything a refused draw must leave as it was.
  void expectUnchanged(const QImage& before) {
    EXPECT_EQ(p->viewport.image(), before);
    // The box still holds its starting text, so no box was refilled.
    EXPECT_EQ(ui.text("magtxt"), "unchanged");
    EXPECT_EQ(p->viewstate.magnification, Value(1));
    EXPECT_EQ(p->viewstate.eyerelative, 0);
    EXPECT_EQ(p->pointstore.pointx[2], 0);
  }
};

TEST_F(Draw, GroupRanges) {
  struct Case {
    // Counts are indexed by group; entry 0 is unused.
    std::array<double, 11> counts;
    std::vector<std::array<double, 3>> ranges;  // group, first, last
  };
  // Groups 1..9 take last = first + count - 1, so an empty group reads first, first - 1. Group 10
  // takes last = first + count: 8..8 for no lines, and 1..6 for five lines.
  const Case cases[] = {
      {{0, 3, 0, 0, 0, 0, 4, 0, 0, 0, 0}, {{1, 1, 3}, {6, 4, 7}, {10, 8, 8}}},
      {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5}, {{1, 1, 0}, {9, 1, 0}, {10, 1, 6}}},
  };
  for (const Case& c : cases) {
    // Every wire colour lies inside the palette, so only the ranges are under test.
    for (int g = 1; g <= 10; ++g) p->linestore.grouplines[g] = c.counts[g], p->linestore.wirecolors[g] = 7;
    setgroupranges(*p, ui);
    for (const auto& r : c.ranges) {
      EXPECT_EQ(p->linestore.groupfirstline[long(r[0])], r[1]) << "group " << r[0];
      EXPECT_EQ(p->linestore.grouplastline[long(r[0])], r[2]) << "group " << r[0];
    }
  }
}

TEST_F(Draw, FullDrawProjectsMapsDrawsAndFillsTheBoxes) {
  // Typed values keep their text: the boxes below show "4" and "1.0" as typed.
  p->viewstate.horizoffset = Value::typed("4"), p->viewstate.vertoffset = -2;
  p->viewstate.focusx = Value::typed("1.0");
  drawview(*p, ui);
  const ViewState& v = p->viewstate;
  // The eye (20, 10, 15) less the focus (1, 1, 1) gives the relative eye (19, 9, 14), and a
  // magnification of 1 is stored as 10.
  EXPECT_EQ(v.magnification, Value(10));
  EXPECT_EQ(v.eyerelative, 1);
  EXPECT_EQ(v.eyex, Value(19));
  EXPECT_EQ(v.savedeyez, 14);
  EXPECT_EQ(v.upready, 1);
  EXPECT_EQ(v.pointsfocused, 0);
  EXPECT_EQ(p->viewplane.groupindex, 11);
  EXPECT_EQ(p->viewplane.colornumber, 9);

  const PointStore& ps = p->pointstore;
  for (long i = 1; i <= 4; ++i) {
    EXPECT_EQ(ps.pointx[i], ps.modelx[i] - 1);
    EXPECT_EQ(ps.savedz[i], ps.modelz[i] - 1);
    const auto uv = expectedUV({19, 9, 14}, {ps.pointx[i], ps.pointy[i], ps.pointz[i]});
    // The horizontal offset 4 is added to x. The vertical offset -2 is subtracted from y, so it
    // adds 2, and the minus sign on uv[0] flips the vertical axis.
    EXPECT_NEAR(ps.screenx[i], 152 * uv[1] + 568 + 4, 1e-9) << i;
    EXPECT_NEAR(ps.screeny[i], -152 * uv[0] + 355 + 2, 1e-9) << i;
  }
  EXPECT_EQ(pixelAt(1), rgb(200, 10, 20));
  EXPECT_EQ(pixelAt(4), rgb(0, 0, 250));

  const std::pair<const char*, const char*> boxes[] = {
      {"perptxtx", "20"}, {"perptxty", "10"}, {"perptxtz", "15"}, {"focustxtx", "1.0"},
      {"focustxty", "1"}, {"magtxt", "1"},    {"verttxt", "-2"},  {"horiztxt", "4"},
  };
  for (const auto& [box, text] : boxes) EXPECT_EQ(ui.text(box), text) << box;
}

// The typed "3" is stored as 30, while the box shows the typed text rather than 30 scaled back.
TEST_F(Draw, TypedMagnificationIsScaledAndShownWithoutRoundingError) {
  p->viewstate.magnification = Value::typed("3");
  drawview(*p, ui);
  EXPECT_EQ(p->viewstate.magnification, Value(30));
  EXPECT_EQ(ui.text("magtxt"), "3");
}

// "AUTOMA" asks for one nudge and becomes "PROMPT", so later draws do not nudge. The eye straight
// above the focus is nudged to x = 0.0997 and the focus to x = 0.1. The draw then makes the eye
// relative, so eye x becomes 0.0997 - 0.1.
TEST_F(Draw, FirstDrawNudgesOnceAndSavesTheEye) {
  p->viewstate.firstdraw = "AUTOMA";
  eye(0, 0, 10), focus(0, 0, 0);
  drawview(*p, ui);
  const ViewState& v = p->viewstate;
  EXPECT_EQ(v.firstdraw, "PROMPT");
  EXPECT_NEAR(v.eyex.number(), 0.0997 - 0.1, 1e-15);
  EXPECT_NEAR(v.savedeyey, 0, 1e-15);
  EXPECT_EQ(v.focusx, Value(0.1));
}

TEST_F(Draw, LoadInWireModeOneProjectsWithoutDrawing) {
  drawview(*p, ui);
  const ViewState saved = p->viewstate;
  p->viewport.clear();
  const QImage before = picture();
  p->viewstate.wiremode = 1;
  eye(99, 99, 99);  // a load leaves the eye as the group file put it; the saved eye comes back
  // A marker: a value other than -1 afterwards shows that point 3 was projected again.
  p->pointstore.screenx[3] = -1;
  ui.setText("magtxt", "x");
  setgroupranges(*p, ui);
  EXPECT_EQ(p->viewport.image(), before);
  EXPECT_EQ(p->viewstate.eyex, Value(saved.savedeyex));
  // Magnification stays 10 from the first draw rather than becoming 100.
  EXPECT_EQ(p->viewstate.magnification, Value(10)) << "no second scaling";
  EXPECT_NE(p->pointstore.screenx[3], -1);
  EXPECT_EQ(ui.text("magtxt"), "1");
}

// By default point 2001 in block 2 is left alone. Layout 2 maps it, turning its x of 5 into 4 by
// the focus shift. Layout 3 resets only points 1..curvepoints.
TEST_F(Draw, PointLayouts) {
  point(2001, 5, 5, 5);
  p->loadstate.blockcount[2] = 1;
  p->pointstore.pointx[2001] = 777;
  drawview(*p, ui);
  EXPECT_EQ(p->pointstore.pointx[2001], 777) << "layout 1 leaves block 2";
  p->loadstate.pointlayout = 2;
  drawview(*p, ui);
  EXPECT_EQ(p->pointstore.pointx[2001], 4);
  p->loadstate.pointlayout = 3;
  p->loadstate.curvepoints = 2;
  p->pointstore.pointx[3] = 777;
  resetpoints(*p);
  EXPECT_EQ(p->pointstore.pointx[2], 2);
  EXPECT_EQ(p->pointstore.pointx[3], 777) << "layout 3 covers 1..curvepoints";
}

// A group with no lines is passed over before its range or colour is checked, so these bad values
// refuse nothing and point 4 stays unmapped.
TEST_F(Draw, EmptyGroupIsSkippedWhateverItsRange) {
  p->linestore.grouplines[2] = 0;
  p->linestore.groupfirstline[2] = -50, p->linestore.grouplastline[2] = 90000;
  p->linestore.wirecolors[2] = 9999;
  p->pointstore.screenx[4] = -1;
  drawview(*p, ui);
  EXPECT_EQ(p->pointstore.screenx[4], -1);
}

TEST_F(Draw, LineGivenUpIsNeitherMappedNorDrawn) {
  point(4, 40, 20, 30);  // beyond the view plane, seen from the eye
  line(3, 4, 4);
  p->pointstore.screenx[4] = -1;
  drawview(*p, ui);
  // A given-up line marks its end point's screen y as 999 and leaves its x unmapped. The loop
  // below proves no pixel took point 4's blue.
  EXPECT_EQ(p->pointstore.screeny[4], 999);
  EXPECT_EQ(p->pointstore.screenx[4], -1);
  const QImage image = p->viewport.image();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) ASSERT_NE(p->viewport.pixel(x, y), rgb(0, 0, 250));
}

TEST_F(Draw, RefusedBeforeAnythingChanges) {
  struct Case {
    const char* name;
    std::function<void(Draw&)> spoil;
    const char* message;
  };
  const Case cases[] = {
      {"eye on the focus", [](Draw& t) { t.eye(1, 1, 1); },
       "The view cannot be drawn: the eye lies on the focus; the view was not changed."},
      {"eye straight above", [](Draw& t) { t.eye(1, 1, 9); },
       "The view cannot be drawn: the eye lies straight above or below the focus; the view was not changed."},
      {"line end outside the point store", [](Draw& t) { t.line(2, 2, 12000); },
       "Wire group 1: line 2 ends at point 12000, outside 0..10001; nothing was drawn."},
      {"lines outside the line store", [](Draw& t) { t.p->linestore.grouplastline[2] = 20001; },
       "Wire group 2: lines 3..20001 lie outside 0..20000; nothing was drawn."},
      {"wire colour outside the palette", [](Draw& t) { t.p->linestore.wirecolors[2] = 300; },
       "Wire group 2 is drawn in palette entry 300, outside 0..256; nothing was drawn."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs again on each case, so one case's spoiled value never reaches the next.
    SetUp();
    c.spoil(*this);
    const QImage before = picture();
    try {
      drawview(*p, ui);
      ADD_FAILURE() << "drawn";
    } catch (const TarvexError& e) {
      EXPECT_EQ(e.what(), std::string(c.message));
    }
    expectUnchanged(before);
  }
}

// Outside a load, a line whose end projects too far is given up and the rest are drawn. The same
// line makes setgroupranges throw.
TEST_F(Draw, EndTooFarOutIsGivenUpOutsideALoadAndFailsTheLoad) {
  point(4, -1e307, -1e307, 1e307);
  p->linestore.grouplines[2] = 1;
  drawview(*p, ui);
  EXPECT_EQ(p->pointstore.screeny[4], 999);
  EXPECT_EQ(pixelAt(1), rgb(200, 10, 20)) << "the other lines are drawn";
  EXPECT_THROW(setgroupranges(*p, ui), TarvexError);
}

TEST(Nudges, Examples) {
  struct Case {
    const char* name;
    std::array<Value, 6> in;  // eye x, y, z, focus x, y, z
    std::array<Value, 6> out;
  };
  auto t = [](const char* s) { return Value::typed(s); };
  // Zeros become the plain number 0.1. An eye straight above its focus has its x scaled by 0.997,
  // as 5 × 0.997 = 4.985 shows. Values left alone keep their typed text.
  const Case cases[] = {
      {"typed eye 0, 0, 10 over typed focus 0, 0, 0",
       {t("0"), t("0"), t("10"), t("0"), t("0"), t("0")},
       {0.1 * 0.997, 0.1, t("10"), 0.1, 0.1, 0.1}},
      {"eye straight above the focus", {0, 0, 10, 0, 0, 0}, {0.1 * 0.997, 0.1, 10, 0.1, 0.1, 0.1}},
      {"typed 5.0 is not typed 5; the ratio catches it",
       {t("5.0"), t("2"), t("9"), t("5"), t("2"), t("3")},
       {4.985, t("2"), t("9"), t("5"), t("2"), t("3")}},
      {"a typed 0.0 counts as zero", {t("3"), t("0.0"), t("7"), 1, 2, 5}, {t("3"), 0.1, t("7"), 1, 2, 5}},
      {"an ordinary view is left alone", {20, 10, 15, 1, 1, 1}, {20, 10, 15, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ViewState v;
    v.eyex = c.in[0], v.eyey = c.in[1], v.eyez = c.in[2], v.focusx = c.in[3], v.focusy = c.in[4], v.focusz = c.in[5];
    nudgeview(v);
    const Value* got[6] = {&v.eyex, &v.eyey, &v.eyez, &v.focusx, &v.focusy, &v.focusz};
    for (int i = 0; i < 6; ++i) {
      // A changed value must lose its typed text, and an unchanged one must keep it.
      EXPECT_EQ(got[i]->isText(), c.out[i].isText()) << i;
      if (c.out[i].isText())
        EXPECT_EQ(got[i]->text(), c.out[i].text()) << i;
      else
        EXPECT_NEAR(got[i]->number(), c.out[i].number(), 1e-15) << i;
    }
  }
  // A typed eye that is no number is refused rather than nudged.
  ViewState bad;
  bad.eyex = Value::typed("abc"), bad.eyey = 1, bad.eyez = 2;
  EXPECT_THROW(nudgeview(bad), TarvexError);
}

}  // namespace
}  // namespace tarvex
