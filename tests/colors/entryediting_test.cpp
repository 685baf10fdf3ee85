/*
 * Exercises the step buttons and the Enter buttons of the panel's top and bottom rows. Each reads
 * an entry number from its row's entry box, then either changes or stores that entry's components
 * and redraws the chart, or returns a refusal that leaves the palette, the boxes and the chart
 * untouched. Step buttons take the leading number of the entry box and clamp only on the side they
 * move towards. Enter wants whole numbers and stores the component boxes as typed text.
 */
#include "colors/panelfixture.h"

namespace tarvex {
namespace {

using EntryEditingTest = PanelTest;

// Each case names a button, its row's entry box and the component box it rewrites; values shown
// there get a leading space unless negative, as in " 255" against "-10".
TEST_F(EntryEditingTest, StepButtonsLimitOnlyTheSideTheyMoveTowards) {
  const struct {
    const char* name;
    const char* button;
    const char* entryBox;
    const char* entryText;
    int entry;
    int component;  // 0 red, 1 green, 2 blue
    Value start;
    const char* step;  // list item; nullptr: nothing selected
    double value;
    const char* box;
    const char* shown;
  } cases[] = {
      {"plus stops at 255", "sredinc", "currentcol", "7", 7, 0, 250, "10", 255, "redtop", " 255"},
      {"minus stops at 0", "sreddec", "currentcol", "7", 7, 0, 3, "10", 0, "redtop", " 0"},
      {"minus leaves a value above 255 unlimited", "sreddec", "currentcol", "7", 7, 0, Value::typed("300"), "10", 290,
       "redtop", " 290"},
      {"plus leaves a negative value negative", "eredinc", "bottomcolor", "7", 7, 0, -20, "10", -10, "redbottom",
       "-10"},
      {"fractions are shown as they are", "sgreeninc", "currentcol", "9", 9, 1, 2.5, "10", 12.5, "greentop", " 12.5"},
      {"the blank step changes nothing", "egreendec", "bottomcolor", "9", 9, 1, 128, " ", 128, "greenbottom", " 128"},
      {"no step selected changes nothing", "sblueinc", "currentcol", "9", 9, 2, 128, nullptr, 128, "bluetop", " 128"},
      {"an empty entry box names entry 0", "ebluedec", "bottomcolor", "", 0, 2, 100, "60", 40, "bluebottom", " 40"},
      {"the entry is rounded, halves to even", "sbluedec", "currentcol", "12.5", 12, 2, 100, "1", 99, "bluetop", " 99"},
      {"the entry is the leading number", "sbluedec", "currentcol", "12x", 12, 2, 100, "1", 99, "bluetop", " 99"},
      {"entry 256 can be edited", "sredinc", "currentcol", "256", 256, 0, 0, "60", 60, "redtop", " 60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh program, but the controls persist, so the step selection is cleared
    // first and a case with no step really has none.
    program = makeProgram(Surface{});
    controls.setSelected("cincrementlist", -1);
    if (c.step) selectStep(c.step);
    type(c.entryBox, c.entryText);
    componentArray(program->colortable, c.component)[c.entry] = c.start;
    EXPECT_EQ(click(c.button), "");
    const Value& v = componentArray(program->colortable, c.component)[c.entry];
    // The stepped component is stored as a number even when it started as typed text such as
    // "300".
    EXPECT_FALSE(v.isText());
    EXPECT_EQ(v.number(), c.value);
    EXPECT_EQ(controls.text(c.box), c.shown);
    // The entry text is kept exactly as typed, so "12x" stays "12x" although entry 12 was the one
    // edited.
    EXPECT_EQ(program->colortable.colornumbertext, c.entryText);
    // The chart is redrawn even when the step leaves the value as it was.
    EXPECT_GT(program->colorchart.generation(), 0u);
  }
}

TEST_F(EntryEditingTest, StepButtonsRefuseAnEntryOutsideTheTable) {
  selectStep("10");
  // Each starts with a number outside 0..256: 257, -1, 300 before its letter, and 1e400, which is
  // too large for a double.
  for (const char* entry : {"257", "-1", "300x", "1e400"}) {
    SCOPED_TRACE(entry);
    type("currentcol", entry);
    // A text no handler would write, so any rewrite of the box would show.
    type("redtop", "keep");
    const ColorTable before = program->colortable;
    EXPECT_EQ(click("sredinc"), std::string("Entry number \"") + entry + "\" is outside 0..256; nothing was changed.");
    EXPECT_TRUE(samePalette(before));
    EXPECT_EQ(controls.text("redtop"), "keep");
    EXPECT_EQ(program->colorchart.generation(), 0u);
  }
}

TEST_F(EntryEditingTest, StepListShowsAndHides) {
  click("cincrementbtn");
  EXPECT_TRUE(controls.visible("cincrementlist"));
  selectStep("15");
  // Clicking the list makes its selected item the list's text and hides it again.
  click("cincrementlist");
  EXPECT_FALSE(controls.visible("cincrementlist"));
  EXPECT_EQ(controls.text("cincrementlist"), "15");
}

TEST_F(EntryEditingTest, EnterStoresTheBoxesAsTyped) {
  const std::string top[3] = {"128", " 12.5", "0"};
  // The entry " 3 " is accepted as entry 3 despite the spaces around it.
  typeRow("currentcol", " 3 ", kTopRow.componentBoxes, top);
  EXPECT_EQ(click("chtopbtn"), "");
  EXPECT_TRUE(program->colortable.palettered[3] == Value::typed("128"));
  EXPECT_TRUE(program->colortable.palettegreen[3] == Value::typed(" 12.5"));
  // Entry 3's box is drawn with green 12 from " 12.5", halves rounding to even.
  EXPECT_EQ(program->colorchart.pixel(2, 38), rgb(128, 12, 0));

  // The stored text is stepped as its number.
  selectStep("2");
  click("sredinc");
  // The 128 stored as text plus the step 2 gives the number 130.
  EXPECT_EQ(red(3), 130);

  const std::string bottom[3] = {"1", "2", "3"};
  typeRow("bottomcolor", "256", kBottomRow.componentBoxes, bottom);
  EXPECT_EQ(click("chbotbtn"), "");
  EXPECT_TRUE(program->colortable.paletteblue[256] == Value::typed("3"));
}

TEST_F(EntryEditingTest, EnterRefusesBadBoxesAndStoresNothing) {
  // "12x" and "-0.6" would be taken by the step buttons, but Enter refuses them because it wants a
  // whole number; 32767.5 lies just past the red range.
  const struct {
    const char* button;
    const char* entry;
    const char* red;
    const char* message;
  } cases[] = {
      {"chtopbtn", "", "1", "Top row: the entry number must be a whole number 0..256; nothing was stored."},
      {"chtopbtn", "12x", "1", "Top row: the entry number must be a whole number 0..256; nothing was stored."},
      {"chbotbtn", "257", "1", "Bottom row: the entry number must be a whole number 0..256; nothing was stored."},
      {"chbotbtn", "-0.6", "1", "Bottom row: the entry number must be a whole number 0..256; nothing was stored."},
      {"chtopbtn", "4", "", "Top row: the red box must hold a number (-32768..32767); nothing was stored."},
      {"chtopbtn", "4", "ten", "Top row: the red box must hold a number (-32768..32767); nothing was stored."},
      {"chbotbtn", "4", "32767.5", "Bottom row: the red box must hold a number (-32768..32767); nothing was stored."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const PanelRow& row = std::string(c.button) == "chtopbtn" ? kTopRow : kBottomRow;
    const std::string texts[3] = {c.red, "5", "6"};
    typeRow(row.entryBox, c.entry, row.componentBoxes, texts);
    const ColorTable before = program->colortable;
    EXPECT_EQ(click(c.button), c.message);
    EXPECT_TRUE(samePalette(before));
    // A refused box keeps what was typed into it.
    EXPECT_EQ(controls.text(row.componentBoxes[0]), c.red);
    EXPECT_EQ(program->colorchart.generation(), 0u);
  }
}

}  // namespace
}  // namespace tarvex
