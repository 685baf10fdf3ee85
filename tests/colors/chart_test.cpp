/*
 * Checks, through the panel fixture, that the colour chart draws one 22 by 9 box for each palette
 * entry 1..255 at fixed places, how stored component values become pixel colours, that one bad
 * entry stops the whole redraw before any pixel changes, and that showing or hiding the chart only
 * swaps controls.
 */
#include "colors/chart.h"

#include "colors/palette.h"
#include "colors/panelfixture.h"

namespace tarvex {
namespace {

class ChartTest : public PanelTest {
 protected:
  // Every entry 1..255 a colour of its own.
  void paintEveryEntry() {
    for (int e = 1; e <= 255; ++e) {
      // Red rises while green falls with the entry, so no two entries 1..255 share a colour and a
      // box in the wrong place shows a wrong colour.
      program->colortable.palettered[e] = e;
      program->colortable.palettegreen[e] = 255 - e;
      program->colortable.paletteblue[e] = 7;
    }
  }
  static Rgb colourOf(int e) { return rgb(e, 255 - e, 7); }
};

TEST_F(ChartTest, EachEntryFillsItsOwnBox) {
  paintEveryEntry();
  drawcolorchart(*program);
  const Canvas& chart = program->colorchart;
  const struct {
    int entry, x, y;
  } boxes[] = {{1, 2, 18}, {5, 2, 58}, {6, 2, 70}, {250, 94, 582}, {251, 2, 608}, {255, 2, 648}};
  for (const auto& b : boxes) {
    SCOPED_TRACE(b.entry);
    EXPECT_EQ(chart.pixel(b.x, b.y), colourOf(b.entry));
    // (x+21, y+8) is the far corner inside the box; one pixel further right or down must already
    // be white.
    EXPECT_EQ(chart.pixel(b.x + 21, b.y + 8), colourOf(b.entry));
    EXPECT_EQ(chart.pixel(b.x + 22, b.y), kWhite);
    EXPECT_EQ(chart.pixel(b.x, b.y + 9), kWhite);
  }
  // 255 boxes of 22 x 9 pixels and nothing else: no box for entries 0, 256 or a seventh band.
  int painted = 0;
  for (int y = 0; y < chart.height(); ++y)
    for (int x = 0; x < chart.width(); ++x) painted += chart.pixel(x, y) != kWhite;
  EXPECT_EQ(painted, 255 * 22 * 9);
  EXPECT_EQ(program->colortable.colornumber, 256);
  // After drawing, the table keeps the position of the last box drawn, which is entry 255's.
  EXPECT_EQ(program->colortable.chartx, 2);
  EXPECT_EQ(program->colortable.charty, 648);
}

TEST_F(ChartTest, TypedComponentsAreDrawnByTheirValue) {
  program->colortable.palettered[1] = Value::typed("12.5");
  program->colortable.palettegreen[1] = Value::typed("13.5");
  program->colortable.paletteblue[1] = Value::typed(" 200 ");
  drawcolorchart(*program);
  // "12.5" and "13.5" become 12 and 14, so halves round to even, and the spaces around 200 are
  // ignored.
  EXPECT_EQ(program->colorchart.pixel(2, 18), rgb(12, 14, 200));
}

TEST_F(ChartTest, ComponentsOutsideTheColourRangeAreClampedInside16Bits) {
  program->colortable.palettered[3] = 300;
  program->colortable.palettegreen[3] = -4;
  program->colortable.paletteblue[3] = 32767;
  // 300 draws as 255 and -4 as 0; 32767 still fits 16 bits and draws as 255, but 32768 does not
  // and is refused.
  EXPECT_EQ(paletteColor(program->colortable, 3), rgb(255, 0, 255));
  program->colortable.paletteblue[3] = 32768;
  EXPECT_THROW(paletteColor(program->colortable, 3), TarvexError);
}

TEST_F(ChartTest, AnEntryThatCannotBeDrawnLeavesTheChartAsItWas) {
  paintEveryEntry();
  program->colortable.paletteblue[200] = Value::typed("abc");
  try {
    drawcolorchart(*program);
    FAIL();
  } catch (const TarvexError& e) {
    EXPECT_STREQ(e.what(),
                 "Entry 200: a colour component is not a number in -32768..32767; the chart was not redrawn.");
  }
  // Generation 0 means no pixel was written, so every entry is checked before drawing begins.
  EXPECT_EQ(program->colorchart.generation(), 0u);
}

TEST_F(ChartTest, ShowAndHideSwapTheButtonsWithoutDrawing) {
  click("pbyellow");
  EXPECT_TRUE(controls.visible("colorchart"));
  EXPECT_TRUE(controls.visible("pborange"));
  EXPECT_FALSE(controls.visible("pbyellow"));
  click("pborange");
  EXPECT_FALSE(controls.visible("colorchart"));
  EXPECT_FALSE(controls.visible("pborange"));
  EXPECT_TRUE(controls.visible("pbyellow"));
  EXPECT_EQ(program->colorchart.generation(), 0u);
}

}  // namespace
}  // namespace tarvex
