/*
 * Drives the panel's two ramp builders by clicks. Graduated grades red over the entries between
 * the top and bottom rows' entry numbers, and Grad 150 fills entries 1..150 downwards from the top
 * row's colour. Each opens a prompt with its own enter button and checks its boxes first. It then
 * either refuses with a message and changes nothing, or writes the entries, hides its prompt and
 * redraws the chart. The escape button clears the boxes and hides most prompts.
 */
#include <vector>

#include "colors/panelfixture.h"

namespace tarvex {
namespace {

class RampsTest : public PanelTest {
 protected:
  // Types both rows with red only and green and blue "0", opens the Graduated prompt and returns
  // its enter button's refusal text.
  std::string graduate(const char* start, const char* startRed, const char* end, const char* endRed) {
    const std::string top[3] = {startRed, "0", "0"}, bottom[3] = {endRed, "0", "0"};
    typeRow("currentcol", start, kTopRow.componentBoxes, top);
    typeRow("bottomcolor", end, kBottomRow.componentBoxes, bottom);
    click("gradcolbtn");
    return click("gradenterbtn");
  }
  std::vector<double> reds(int from, int to) const {
    std::vector<double> r;
    for (int e = from; e <= to; ++e) r.push_back(red(e));
    return r;
  }
};

TEST_F(RampsTest, GraduatedOpensItsPromptAndClosesItWhenBuilt) {
  click("gradcolbtn");
  EXPECT_EQ(controls.text("colorprompt"),
            " start color < end color" + std::string(27, ' ') + "start RGB's > end RGB's");
  EXPECT_TRUE(controls.visible("colorprompt"));
  EXPECT_TRUE(controls.visible("gradenterbtn"));
  EXPECT_EQ(graduate("1", "200", "4", "100"), "");
  EXPECT_FALSE(controls.visible("colorprompt"));
  EXPECT_FALSE(controls.visible("gradenterbtn"));
  EXPECT_EQ(program->colorchart.pixel(2, 18), rgb(200, 0, 0));
}

// Each entry is the floor of the previous entry minus (start red - end red) / (end - start):
// falling from 200 to 100 over 1..4 the step is 33.33, giving 166, then floor(132.67) = 132 and
// 98, so entry 4 misses its typed 100.
TEST_F(RampsTest, GraduatedGradesFromEntryToEntryWithFloors) {
  const struct {
    const char* name;
    const char *start, *startRed, *end, *endRed;
    int from, to;
    std::vector<double> expected;
  } cases[] = {
      {"falling: the end lands below its typed colour", "1", "200", "4", "100", 1, 4, {200, 166, 132, 98}},
      {"rising", "1", "100", "4", "200", 1, 4, {100, 133, 166, 199}},
      {"start above end: only the two typed entries change", "5", "90", "2", "30", 1, 6, {0, 30, 0, 0, 90, 0}},
      {"ending at 256: entry 256 keeps its typed colour",
       "250",
       "255",
       "256",
       "0",
       250,
       256,
       {255, 212, 169, 126, 83, 40, 0}},
  };
  // With the start entry above the end, only the two typed colours are stored: entry 5 gets 90,
  // entry 2 gets 30, and 1 and 6 stay 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    program = makeProgram(Surface{});
    EXPECT_EQ(graduate(c.start, c.startRed, c.end, c.endRed), "");
    EXPECT_EQ(reds(c.from, c.to), c.expected);
  }
  // Start 255 at 250 and end 0 at 256 give a step of 255 / 6 = 42.5, kept in rampredstep; entries
  // 250..255 fall to 40 while entry 256 keeps its typed "0" as text.
  EXPECT_TRUE(program->colortable.palettered[256] == Value::typed("0"));
  EXPECT_EQ(program->colortable.rampredstep, 42.5);
  EXPECT_EQ(program->colortable.rampstart, "250");
}

TEST_F(RampsTest, GraduatedRefusesBadBoxesAndEqualEntries) {
  const struct {
    const char *start, *startRed, *end, *endRed;
    const char* message;
  } cases[] = {
      {"", "1", "4", "1", "Graduated: the top entry-number box must hold a whole number 0..256; nothing was changed."},
      {"1", "1", "257", "1",
       "Graduated: the bottom entry-number box must hold a whole number 0..256; nothing was changed."},
      {"1", "x", "4", "1", "Graduated: the top red box must hold a number (-32768..32767); nothing was changed."},
      {"1", "1", "4", "", "Graduated: the bottom red box must hold a number (-32768..32767); nothing was changed."},
      {"3", "1", " 3", "9",
       "Graduated: the top and bottom entry numbers are both 3, so there is no run of entries to grade; nothing was "
       "changed."},
  };
  // " 3" counts as entry 3, the same as the top entry, so the last case is refused.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const ColorTable before = program->colortable;
    EXPECT_EQ(graduate(c.start, c.startRed, c.end, c.endRed), c.message);
    EXPECT_TRUE(samePalette(before));
    // A refusal keeps the enter button visible and draws nothing.
    EXPECT_TRUE(controls.visible("gradenterbtn"));
    EXPECT_EQ(program->colorchart.generation(), 0u);
  }
}

TEST_F(RampsTest, Grad150LowersRedGreenAndBlueByFourInTurn) {
  click("grad150btn");
  EXPECT_EQ(controls.text("colorprompt"), " Use upper boxes for high RGB values.  Colors are auto 1 - 150");
  EXPECT_TRUE(controls.visible("grad150enterbtn"));
  const std::string white[3] = {"255", "255", "255"};
  typeRow("currentcol", "", kTopRow.componentBoxes, white);
  // Entry 151 lies past the ramp and must keep its 9.
  program->colortable.palettered[151] = 9;
  EXPECT_EQ(click("grad150enterbtn"), "");
  EXPECT_FALSE(controls.visible("grad150enterbtn"));
  EXPECT_FALSE(controls.visible("colorprompt"));

  // Each entry lowers one component by 4 in turn: red at 2, 5, 8 and so on, green at 3, 6, blue at
  // 4, 7. By entry 150, red and green have dropped 50 times to 55 and blue 49 times to 59.
  const struct {
    int entry;
    double r, g, b;
  } entries[] = {{1, 255, 255, 255}, {2, 251, 255, 255}, {3, 251, 251, 255}, {4, 251, 251, 251}, {150, 55, 55, 59}};
  for (const auto& e : entries) {
    SCOPED_TRACE(e.entry);
    EXPECT_EQ(red(e.entry), e.r);
    EXPECT_EQ(green(e.entry), e.g);
    EXPECT_EQ(blue(e.entry), e.b);
  }
  // A component stays the typed text until its first decrement.
  EXPECT_TRUE(program->colortable.palettered[1] == Value::typed("255"));
  EXPECT_TRUE(program->colortable.paletteblue[3] == Value::typed("255"));
  EXPECT_FALSE(program->colortable.palettered[2].isText());
  EXPECT_EQ(red(151), 9);
}

TEST_F(RampsTest, Grad150StopsEachComponentAtZero) {
  const std::string typed[3] = {"100", "0", "0"};
  typeRow("currentcol", "", kTopRow.componentBoxes, typed);
  click("grad150btn");
  click("grad150enterbtn");
  // Red reaches 4 after 24 decrements at entry 71, and its next decrement at 74 stops at 0 rather
  // than -4; green and blue start at 0 and stay there.
  EXPECT_EQ(red(71), 4);
  for (int e : {74, 75, 150}) EXPECT_EQ(red(e), 0) << e;
  for (int e = 1; e <= 150; ++e) EXPECT_EQ(green(e) + blue(e), 0) << e;
}

TEST_F(RampsTest, Grad150RefusesAComponentThatIsNoNumber) {
  const std::string typed[3] = {"100", "50", ""};
  typeRow("currentcol", "", kTopRow.componentBoxes, typed);
  click("grad150btn");
  const ColorTable before = program->colortable;
  EXPECT_EQ(click("grad150enterbtn"),
            "Grad 150: the top blue box must hold a number (-32768..32767); nothing was changed.");
  EXPECT_TRUE(samePalette(before));
  EXPECT_TRUE(controls.visible("grad150enterbtn"));
}

TEST_F(RampsTest, EscapeClosesThePanelsPromptsButNotGrad150sEnter) {
  click("gradcolbtn");
  click("grad150btn");
  click("savepalbtn");
  click("palcapbtn");
  for (const char* box : {"currentcol", "redtop", "greentop", "bluetop", "bottomcolor", "redbottom", "greenbottom",
                          "bluebottom", "palcaptxt"})
    type(box, "7");
  // Escape clears every row box and both name boxes and hides the prompts and name inputs, but
  // grad150enterbtn stays visible although its prompt was opened.
  click("palescapebtn");
  for (const char* box : {"currentcol", "redtop", "greentop", "bluetop", "bottomcolor", "redbottom", "greenbottom",
                          "bluebottom", "palcaptxt", "palettenamebox"})
    EXPECT_EQ(controls.text(box), "") << box;
  for (const char* hidden :
       {"colorprompt", "gradenterbtn", "palettenamebox", "paletteenterbtn", "palcaptxt", "palcapenter"})
    EXPECT_FALSE(controls.visible(hidden)) << hidden;
  EXPECT_TRUE(controls.visible("grad150enterbtn"));
  EXPECT_TRUE(controls.visible("currentcol"));
}

}  // namespace
}  // namespace tarvex
