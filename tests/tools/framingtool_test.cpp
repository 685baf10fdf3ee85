/*
 * Tests the framing tool through the shared tool fixture. SetUp loads the small model and draws it
 * once so its points have screen positions, then clears the viewport, so later pictures hold only
 * what the tool draws. frame fills the crosshatch boxes the tool shares and presses framingenter.
 * The cases check the scratch points and lines built from 8001 in group 11, how the count is
 * treated, silent closing on a rejected count or colour, refusal of an out-of-range point, and the
 * shared prompt's buttons.
 */
#include "tools/framingtool.h"

#include "toolfixture.h"
#include "view/draw.h"

namespace tarvex {
namespace {

class FramingTool : public ToolFixture {
 public:
  void SetUp() override {
    ToolFixture::SetUp();
    smallModel();
    drawview(*p, ui);
    p->viewport.clear();
  }
  // T1 = 1, B1 = 4, T2 = 2, B2 = 3 unless given.
  void frame(const std::string& num, const std::string& color, const std::string& t1 = "1") {
    enter(
        "framebtn", "framingenter",
        {{"t1box", t1}, {"b1box", "4"}, {"t2box", "2"}, {"b2box", "3"}, {"crhtnumbox", num}, {"crhtcolorbox", color}});
  }
  // The picture with only the side T2-B2 drawn, in entry `entry`.
  QImage sideOnly(int entry) const {
    Canvas c(p->surface.width, p->surface.height);
    const PointStore& s = p->pointstore;
    // Points 2 and 3 are T2 and B2. The side is drawn alone into a fresh canvas at their last
    // screen positions so it can be compared pixel for pixel.
    c.line(s.screenx[2], s.screeny[2], s.screenx[3], s.screeny[3], rgb(entry, 0, 0));
    return c.image();
  }
};

TEST_F(FramingTool, BuildsScratchPointsAndLinesFrom8001) {
  frame("4", "40");
  EXPECT_EQ(message(), "");
  const PointStore& s = p->pointstore;
  const LineStore& l = p->linestore;
  EXPECT_EQ(l.groupfirstline[11], 8001);
  EXPECT_EQ(l.grouplastline[11], 8004);
  EXPECT_EQ(p->viewplane.groupindex, 11);
  for (int j = 0; j < 4; ++j) {
    EXPECT_EQ(l.linestart[8001 + j], 8001 + j);
    EXPECT_EQ(l.lineend[8001 + j], 8005 + j);
    const double f = j / 4.0;
    EXPECT_DOUBLE_EQ(s.pointx[8001 + j], s.pointx[1] + (s.pointx[2] - s.pointx[1]) * f);
    EXPECT_DOUBLE_EQ(s.pointz[8005 + j], s.pointz[4] + (s.pointz[3] - s.pointz[4]) * f);
  }
  // The first line joins T1 and B1 exactly; the side T2-B2 is drawn from the last draw's pixels.
  EXPECT_NEAR(s.screenx[8001], s.screenx[1], 1e-9);
  EXPECT_NEAR(s.screeny[8005], s.screeny[4], 1e-9);
  // All four corners end up in entry 40: the fraction-0 line covers T1 and B1, and the side covers
  // T2 and B2.
  for (long point : {1, 4, 2, 3})
    EXPECT_EQ(entryAt(int(std::lround(s.screenx[point])), int(std::lround(s.screeny[point]))), 40) << point;
  EXPECT_EQ(p->paintstate.hatcht1, 1);
  EXPECT_EQ(p->paintstate.hatchb2, 3);
  EXPECT_EQ(p->paintstate.drawcolor, 40);
  EXPECT_TRUE(allHidden({"t1box", "crhtcolorbox", "b2label", "framingenter", "framingescapebtn"}));
}

TEST_F(FramingTool, CountsUpToOneHundred) {
  const struct {
    const char* num;
    double lastline;
  } rows[] = {{"100", 8100}, {"1", 8001}, {"0", 8000}, {"-2", 7998}};
  for (const auto& row : rows) {
    p->viewport.clear();
    frame(row.num, "236");
    EXPECT_EQ(p->linestore.grouplastline[11], row.lastline) << row.num;
    EXPECT_EQ(message(), "");
  }
  // After the last row, "-2", only the side T2-B2 is on screen.
  EXPECT_EQ(p->viewport.image(), sideOnly(236)) << "a count of 0 or below draws the side T2-B2 alone";
}

TEST_F(FramingTool, RejectedCountOrColourClosesSilently) {
  const QImage before = picture();
  // A count above 100 or with a fraction, and a colour outside 1..236, close the prompt with no
  // message. drawcolor still takes the typed number, and T1 10002 is stored, because this check
  // comes before the point check.
  for (const auto& [num, color] : {std::pair{"101", "40"}, {"100.5", "40"}, {"4", "237"}, {"4", "0"}}) {
    frame(num, color, "10002");
    EXPECT_EQ(message(), "") << num << " " << color;
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(p->linestore.grouplastline[11], 0);
    EXPECT_EQ(p->paintstate.drawcolor, leadingNumber(color));
    EXPECT_EQ(p->paintstate.hatcht1, 10002);
    EXPECT_FALSE(ui.visible("framingenter"));
  }
}

TEST_F(FramingTool, PointOutsideTheStoreIsRefusedBeforeTheSide) {
  // The marker values 6 and 7 show that an out-of-range point stores neither T1 nor the colour,
  // unlike the silent count or colour rejection.
  p->paintstate.hatcht1 = 6, p->paintstate.drawcolor = 7;
  const QImage before = picture();
  for (const char* t1 : {"10002", "-1"}) {
    ui.setVisible("colorprompt", false);
    frame("4", "40", t1);
    EXPECT_EQ(message(), std::string("Frm ln: point ") + t1 + " is outside 0..10001; nothing was drawn.");
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(p->linestore.grouplastline[11], 0);
    EXPECT_EQ(p->linestore.linestart[8001], 0);
    EXPECT_EQ(p->pointstore.pointx[8001], 0);
    EXPECT_EQ(p->paintstate.hatcht1, 6);
    EXPECT_EQ(p->paintstate.drawcolor, 7);
  }
}

TEST_F(FramingTool, SharesTheCrosshatchBoxesWithItsOwnButtons) {
  // framebtn opens the crosshatch boxes but shows framingenter in place of crhtenter;
  // framingescapebtn hides them and clears what was typed.
  click("framebtn");
  EXPECT_EQ(ui.focus, "t1box");
  EXPECT_TRUE(ui.visible("crhtcolorbox") && ui.visible("framingenter") && !ui.visible("crhtenter"));
  ui.setText("t1box", "5");
  click("framingescapebtn");
  EXPECT_TRUE(allHidden({"t1box", "crhtnumlabel", "framingenter", "framingescapebtn"}));
  EXPECT_EQ(ui.text("t1box"), "");
}

}  // namespace
}  // namespace tarvex
