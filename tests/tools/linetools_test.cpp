/*
 * Tests the line and crosshatch prompts through the tool fixture, with points placed straight onto
 * the screen: 3 at (10, 20), 7 at (30, 20), and 11 to 14 at the corners of the square from (10,
 * 10) to (30, 30). line types two point numbers and a colour behind linebtn; hatch fixes T1 11, B1
 * 13 and B2 14 and takes Num, colour and T2. The cases check which columns of a pixel row are
 * drawn, silent colour rejection, refusals that leave the state alone, and that the two prompts
 * can be open together.
 */
#include "tools/linetools.h"

#include "toolfixture.h"

namespace tarvex {
namespace {

class LineTools : public ToolFixture {
 public:
  void SetUp() override {
    ToolFixture::SetUp();
    screen(3, 10, 20), screen(7, 30, 20);
    // T1, T2 above B1, B2: strokes run down the square's columns.
    screen(11, 10, 10), screen(12, 30, 10), screen(13, 10, 30), screen(14, 30, 30);
  }
  void line(const std::string& a, const std::string& b, const std::string& color) {
    click("linebtn");
    ui.setText("linebox1", a), ui.setText("linebox2", b), ui.setText("linecolorbox", color);
    click("lineenter");
  }
  void hatch(const std::string& num, const std::string& color, const std::string& t2 = "12") {
    enter("crossbtn", "crhtenter",
          {{"t1box", "11"},
           {"b1box", "13"},
           {"t2box", t2},
           {"b2box", "14"},
           {"crhtnumbox", num},
           {"crhtcolorbox", color}});
  }
};

TEST_F(LineTools, LineJoinsTwoPointsPixelPositions) {
  line("3", "7", "12");
  std::set<int> xs;
  for (int x = 10; x <= 30; ++x) xs.insert(x);
  // Every column from 10 to 30 of row 20 is set and row 19 is empty, so the line is one pixel
  // thick.
  EXPECT_EQ(columns(20), xs);
  EXPECT_EQ(entryAt(20, 20), 12);
  EXPECT_EQ(columns(19), std::set<int>{});
  EXPECT_EQ(p->paintstate.drawcolor, 12);
  EXPECT_TRUE(allHidden({"linebox1", "linebox2", "linecolorbox", "point1label", "lineenter", "lineescapebtn"}));
  EXPECT_EQ(ui.text("linebox1"), "");
}

TEST_F(LineTools, RejectedColourClosesSilentlyAndStaysInItsBox) {
  const QImage before = picture();
  for (const char* color : {"237", "0"}) {
    // A rejected colour draws nothing and shows no message. Unlike a refusal, it stays in the
    // colour box when the prompt is reopened and after escape.
    line("3", "7", color);
    EXPECT_EQ(picture(), before) << color;
    EXPECT_EQ(message(), "");
    EXPECT_EQ(p->paintstate.drawcolor, leadingNumber(color));
    click("linebtn");
    EXPECT_EQ(ui.text("linecolorbox"), color) << "offered again";
    click("lineescapebtn");
    EXPECT_EQ(ui.text("linecolorbox"), color);
    EXPECT_FALSE(ui.visible("linecolorbox"));
  }
}

TEST_F(LineTools, LinePointOutsideTheStoreIsRefused) {
  p->paintstate.drawcolor = 5;
  const QImage before = picture();
  // Point 10002 lies past the store, so the line is refused. drawcolor keeps 5, yet the colour box
  // keeps the 12 that was typed.
  line("3", "10002", "12");
  EXPECT_EQ(message(), "LN: point 10002 is outside 0..10001; nothing was drawn.");
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(p->paintstate.drawcolor, 5);
  EXPECT_EQ(ui.text("linecolorbox"), "12");
}

TEST_F(LineTools, CrosshatchStrokesAtEvenFractions) {
  const struct {
    const char *num, *t2;
    std::set<int> xs;  // columns of row 20
  } rows[] = {
      {"1", "12", {10, 30}},
      {"4", "12", {10, 15, 20, 25, 30}},
      {"-2", "12", {}},
      {"2.5", "12", {10, 18, 26}},  // fractions 0, 0.4, 0.8: the far side is not drawn
  };
  for (const auto& row : rows) {
    p->viewport.clear();
    hatch(row.num, "40", row.t2);
    EXPECT_EQ(columns(20), row.xs) << "Num " << row.num;
    // hatchcount takes the leading number of what was typed, 2.5 included.
    EXPECT_EQ(p->paintstate.hatchcount, leadingNumber(row.num));
    EXPECT_EQ(message(), "");
  }
  EXPECT_EQ(entryAt(10, 20), 40);
  EXPECT_TRUE(allHidden({"t1box", "crhtnumbox", "crhtcolorbox", "crhtnumlabel", "crhtenter", "crhtescapebtn"}));

  // With T1 = T2 every stroke starts at one pixel.
  p->viewport.clear();
  hatch("4", "40", "11");
  EXPECT_EQ(columns(10), std::set<int>{10});
  EXPECT_EQ(columns(30), (std::set<int>{10, 15, 20, 25, 30}));
}

TEST_F(LineTools, CrosshatchRefusalsLeaveEverything) {
  const std::string text =
      "Cr htch: Num must not be 0 or above 100000, and the points must lie in 0..10001; nothing was drawn.";
  p->paintstate.hatchcount = 3, p->paintstate.hatcht1 = 4, p->paintstate.drawcolor = 5;
  const QImage before = picture();
  // An empty Num counts as 0. Each refusal leaves the marker values 3, 4 and 5 and the picture as
  // they were, and closes the prompt.
  for (const auto& [num, t2] : {std::pair{"0", "12"}, {"", "12"}, {"100001", "12"}, {"4", "10002"}, {"4", "-1"}}) {
    ui.setVisible("colorprompt", false);
    hatch(num, "40", t2);
    EXPECT_EQ(message(), text) << num << " " << t2;
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(p->paintstate.hatchcount, 3);
    EXPECT_EQ(p->paintstate.hatcht1, 4);
    EXPECT_EQ(p->paintstate.drawcolor, 5);
    EXPECT_FALSE(ui.visible("crhtenter"));
  }
  // A rejected colour closes silently and keeps what was typed, whatever the rest.
  ui.setVisible("colorprompt", false);
  // The colour is checked before Num and the points. Colour 237 closes silently, and Num 0 and T2
  // 10002 are still stored as typed.
  hatch("0", "237", "10002");
  EXPECT_EQ(message(), "");
  EXPECT_EQ(picture(), before);
  EXPECT_EQ(p->paintstate.hatchcount, 0);
  EXPECT_EQ(p->paintstate.hatcht2, 10002);
  EXPECT_EQ(p->paintstate.drawcolor, 237);
}

TEST_F(LineTools, PromptsOpenSideBySide) {
  // Focus moves to the prompt opened last. Escaping the crosshatch leaves the line prompt open.
  click("linebtn");
  EXPECT_EQ(ui.focus, "linebox1");
  click("crossbtn");
  EXPECT_EQ(ui.focus, "t1box");
  EXPECT_TRUE(ui.visible("lineenter") && ui.visible("crhtenter"));
  click("crhtescapebtn");
  EXPECT_TRUE(ui.visible("lineenter") && ui.visible("linebox1"));
  EXPECT_FALSE(ui.visible("t1box"));
}

}  // namespace
}  // namespace tarvex
