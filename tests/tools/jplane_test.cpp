/*
 * Tests the J-plane fills and the String run through the tool fixture. SetUp creates planes 1 to 6
 * with square at 20 × plane and 40, and planeEntries samples the pixel at (20 × plane + 5, 45)
 * inside each. jplane fills the plane and colour boxes behind jbtn, j1btn or j2btn, whose modes
 * carry fill counts 500, 2000 and 8000; string fills the five String boxes. The cases read back
 * the sampled entries, the paint state and which enters are visible: the mode shared by three
 * enters, silent colour rejection, refusals with messages, and how String steps planes and
 * colours.
 */
#include "tools/jplane.h"

#include "toolfixture.h"

namespace tarvex {
namespace {

class JPlane : public ToolFixture {
 public:
  void SetUp() override {
    ToolFixture::SetUp();
    for (long plane = 1; plane <= 6; ++plane) square(plane, 20 * plane, 40);
  }
  void jplane(const char* button, const char* enterbtn, const std::string& plane, const std::string& color) {
    enter(button, enterbtn, {{"planenumberbox", plane}, {"planecolorbox", color}});
  }
  void string(double first, double last, double step, double color, double colorstep) {
    enter("stringjbtn", "sjbtn1",
          {{"startplane", numberText(first)},
           {"endplane", numberText(last)},
           {"planeinc", numberText(step)},
           {"startcolor", numberText(color)},
           {"stringcolorinc", numberText(colorstep)}});
  }
  // The entry inside each of planes 1..6 (-1 where nothing was drawn).
  std::vector<int> planeEntries() const {
    std::vector<int> e;
    for (long plane = 1; plane <= 6; ++plane) e.push_back(entryAt(20 * int(plane) + 5, 45));
    return e;
  }
};

TEST_F(JPlane, EachButtonFillsWithItsCountAndEmptiesTheMode) {
  const struct {
    const char *button, *enterbtn;
    double count;
  } rows[] = {{"jbtn", "jayenter", 500}, {"j1btn", "jay1enter", 2000}, {"j2btn", "jay2enter", 8000}};
  for (const auto& row : rows) {
    p->viewport.clear();
    jplane(row.button, row.enterbtn, "2", "40");
    EXPECT_EQ(p->paintstate.hatchcount, row.count) << row.button;
    // A completed fill empties jplanemode, so a later enter without a button falls back on the
    // stored count.
    EXPECT_EQ(p->paintstate.jplanemode, "") << row.button;
    EXPECT_EQ(planeEntries(), (std::vector<int>{-1, 40, -1, -1, -1, -1})) << row.button;
    // The last family runs c1-c3 to c2-c4.
    EXPECT_EQ(p->paintstate.hatcht1, 9);
    EXPECT_EQ(p->paintstate.hatcht2, 11);
    EXPECT_EQ(p->paintstate.hatchb1, 10);
    EXPECT_EQ(p->paintstate.hatchb2, 12);
    EXPECT_EQ(message(), "");
    EXPECT_TRUE(
        allHidden({"planenumber", "planecolor", "planenumberbox", "planecolorbox", row.enterbtn, "jayescapebtn"}));
  }
}

TEST_F(JPlane, TheOtherEnterUsesTheLaterModeThenTheLastCount) {
  // Two buttons open one prompt and leave both enters visible. jayenter fills with the mode set
  // last, J2 and its 8000, and jay2enter stays open for another fill.
  click("jbtn");
  click("j2btn");
  EXPECT_TRUE(ui.visible("jayenter") && ui.visible("jay2enter"));
  EXPECT_EQ(ui.focus, "planenumberbox");
  ui.setText("planenumberbox", "1"), ui.setText("planecolorbox", "30");
  click("jayenter");
  EXPECT_EQ(p->paintstate.hatchcount, 8000);
  EXPECT_TRUE(ui.visible("jay2enter"));

  // The mode is now empty, so jay2enter keeps whatever hatchcount holds; the test sets 10 to show
  // that the count is not reset.
  p->paintstate.hatchcount = 10;
  ui.setText("planenumberbox", "3"), ui.setText("planecolorbox", "50");
  click("jay2enter");
  EXPECT_EQ(p->paintstate.hatchcount, 10) << "an empty mode keeps the last fill's count";
  EXPECT_EQ(planeEntries(), (std::vector<int>{30, -1, 50, -1, -1, -1}));
}

TEST_F(JPlane, ColourOutsideOneTo236ClosesThePromptSilently) {
  const QImage before = picture();
  // Values outside 1..236, fractional ends included, close the prompt silently. drawcolor still
  // takes the typed number, and the mode stays "J" until a fill succeeds.
  for (const char* color : {"0", "237", "", "0.5", "236.4", "-3"}) {
    jplane("jbtn", "jayenter", "2", color);
    EXPECT_EQ(picture(), before) << color;
    EXPECT_EQ(message(), "") << color;
    EXPECT_EQ(ui.text("planecolorbox"), "");
    EXPECT_FALSE(ui.visible("jayenter"));
    EXPECT_EQ(p->paintstate.drawcolor, leadingNumber(color));
    EXPECT_EQ(p->paintstate.jplanemode, "J") << "the mode waits for a fill";
  }
  // 1.5 lies in range and fills entry 2, so the range test uses the typed value and the entry is
  // rounded afterwards.
  jplane("jbtn", "jayenter", "2", "1.5");
  EXPECT_EQ(planeEntries()[1], 2);
}

TEST_F(JPlane, RefusalsDrawAndChangeNothing) {
  // Plane 5 gets a corner above the store and plane 6 a negative one, so both corner refusals can
  // be reached from a valid plane number.
  p->planestore.planecorner3[5] = 10002;
  p->planestore.planecorner2[6] = -1;
  const struct {
    std::string plane, text;
  } rows[] = {
      {"10002", "J plane: plane 10002 is outside 0..10001; nothing was drawn."},
      {"-1", "J plane: plane -1 is outside 0..10001; nothing was drawn."},
      {"5", "J plane: plane 5 has corner 10002 outside 0..10001; nothing was drawn."},
      {"6", "J plane: plane 6 has corner -1 outside 0..10001; nothing was drawn."},
  };
  // Marker values show that a refusal leaves the count, colour, plane number and mode "J1" as they
  // were, while the prompt still closes.
  p->paintstate.hatchcount = 3, p->paintstate.drawcolor = 9, p->paintstate.jplanenumber = 4;
  const QImage before = picture();
  for (const auto& row : rows) {
    ui.setVisible("colorprompt", false);
    jplane("j1btn", "jay1enter", row.plane, "20");
    EXPECT_EQ(message(), row.text);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(p->paintstate.hatchcount, 3);
    EXPECT_EQ(p->paintstate.drawcolor, 9);
    EXPECT_EQ(p->paintstate.jplanenumber, 4);
    EXPECT_EQ(p->paintstate.jplanemode, "J1");
    EXPECT_FALSE(ui.visible("jay1enter"));
  }
}

TEST_F(JPlane, AnEmptyModeWithoutAUsableCountIsRefused) {
  // A crosshatch whose colour was rejected leaves its Num as the count.
  const struct {
    const char* num;
    std::string text;
  } rows[] = {
      {"0", "J plane: no stroke count is set; open the prompt with J plane, pl 1 or pl 2 again."},
      {"1e9", "J plane: the stroke count 1000000000 left by the last fill is above 100000; nothing was drawn."},
  };
  const QImage before = picture();
  for (const auto& row : rows) {
    ui.setVisible("colorprompt", false);
    // Colour 300 closes the crosshatch silently but leaves Num in hatchcount. jayenter, pressed
    // with no J button opened, then takes that count: 0 is reported as unset, and 1e9 as above
    // 100000.
    enter("crossbtn", "crhtenter", {{"crhtnumbox", row.num}, {"crhtcolorbox", "300"}});
    EXPECT_EQ(message(), "");
    ui.setText("planenumberbox", "2"), ui.setText("planecolorbox", "20");
    click("jayenter");
    EXPECT_EQ(message(), row.text);
    EXPECT_EQ(picture(), before);
  }
}

TEST_F(JPlane, EscapeHidesAllThreeEnters) {
  click("jbtn"), click("j1btn"), click("j2btn");
  ui.setText("planenumberbox", "4");
  // Escape hides every enter and clears the boxes, but the mode stays "J2", the last button
  // pressed.
  click("jayescapebtn");
  EXPECT_TRUE(allHidden({"planenumber", "planecolor", "planenumberbox", "planecolorbox", "jayenter", "jay1enter",
                         "jay2enter", "jayescapebtn"}));
  EXPECT_EQ(ui.text("planenumberbox"), "");
  EXPECT_EQ(p->paintstate.jplanemode, "J2");
}

TEST_F(JPlane, StringStepsPlanesAndColours) {
  const struct {
    double first, last, step, color, colorstep;
    std::vector<int> entries;  // planes 1..6
  } rows[] = {
      {1, 5, 1, 10, 1, {10, 11, 12, 13, 14, -1}},
      {1, 5, 1, 10, 2, {11, 13, 15, 17, 19, -1}},
      {1, 5, 1, 10, -1, {10, 9, 8, 7, 6, -1}},
      {1, 5, 1, 10, 0, {10, 10, 10, 10, 10, -1}},
      {1, 4, 1, 235, 1, {235, 236, 236, 236, -1, -1}},
      {1, 3, 1, 1, -1, {1, 1, 1, -1, -1, -1}},
      {6, 2, -1, 10, 1, {-1, 14, 13, 12, 11, 10}},
      {5, 1, 1, 10, 1, {-1, -1, -1, -1, -1, -1}},
      {2, 1, 0, 10, 1, {-1, -1, -1, -1, -1, -1}},
      // The counter keeps the fractions: 1, 1.5, 2, 2.5, 3 fill planes 1, 2, 2, 2, 3.
      {1, 3, 0.5, 10, 1, {10, 13, 14, -1, -1, -1}},
      {1, 2, 1, 230, 7, {236, 243, -1, -1, -1, -1}},
      {1, 1, 1, 300, -50, {251, -1, -1, -1, -1, -1}},
  };
  for (const auto& row : rows) {
    p->viewport.clear();
    string(row.first, row.last, row.step, row.color, row.colorstep);
    EXPECT_EQ(planeEntries(), row.entries)
        << row.first << ".." << row.last << " by " << row.step << ", colour " << row.color << " by " << row.colorstep;
    EXPECT_EQ(message(), "");
    // Every String fill uses the count 1200, whatever the count was before.
    EXPECT_EQ(p->paintstate.hatchcount, 1200);
  }
  EXPECT_TRUE(allHidden({"startplanelabel", "startplane", "stringcolorinc", "sjbtn1", "stringescapebtn"}));
  EXPECT_EQ(ui.text("startplane"), "");
}

TEST_F(JPlane, StringRefusesTheWholeRunBeforeDrawing) {
  // Plane 5's fourth corner lies outside the store. The 1..6 run is refused at plane 5 without
  // filling planes 1 to 4, so the whole run is checked before the first fill.
  p->planestore.planecorner4[5] = 20000;
  const struct {
    double first, last, step, color, colorstep;
    std::string text;
  } rows[] = {
      {1, 4, 1, 230, 7, "String: plane 4 would be filled in entry 257, outside 0..256; nothing was drawn."},
      {1, 2, 1, 0, -2, "String: plane 1 would be filled in entry -1, outside 0..256; nothing was drawn."},
      {1, 6, 1, 10, 1, "String: plane 5 has corner 20000 outside 0..10001; nothing was drawn."},
      {10000, 10003, 1, 10, 1, "String: plane 10002 is outside 0..10001; nothing was drawn."},
      {1, 1, 0, 10, 1,
       "String: the plane step must not be 0, and a run may not exceed 10002 planes; nothing was drawn."},
      {1, 3, 0.0001, 10, 0,
       "String: the plane step must not be 0, and a run may not exceed 10002 planes; nothing was drawn."},
  };
  p->paintstate.hatchcount = 5, p->paintstate.drawcolor = 6, p->paintstate.hatcht1 = 7;
  const QImage before = picture();
  for (const auto& row : rows) {
    ui.setVisible("colorprompt", false);
    string(row.first, row.last, row.step, row.color, row.colorstep);
    EXPECT_EQ(message(), row.text);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(p->paintstate.hatchcount, 5);
    EXPECT_EQ(p->paintstate.drawcolor, 6);
    EXPECT_EQ(p->paintstate.hatcht1, 7);
    EXPECT_FALSE(ui.visible("sjbtn1")) << "the prompt closes all the same";
    EXPECT_EQ(ui.text("startcolor"), "");
  }
}

}  // namespace
}  // namespace tarvex
