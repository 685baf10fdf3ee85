#include "colors/chart.h"

#include <array>
#include <string>

#include "colors/palette.h"
#include "core/errors.h"

namespace tarvex {

void drawcolorchart(Program& program) {
  ColorTable& table = program.colortable;
  std::array<Rgb, 256> colors{};
  for (int e = 1; e <= 255; ++e) {
    try {
      colors[e] = paletteColor(table, e);
    } catch (const TarvexError&) {
      fail(ErrorKind::Range, "Entry " + std::to_string(e) +
                                 ": a colour component is not a number in -32768..32767; the chart was not redrawn.");
    }
  }

  // Bands of five columns of ten rows, down a column first; the box counter is not reset per
  // column, so the extra 2-pixel gap falls after rows 5 and 10 of every column.
  table.colornumber = 1;
  double bandTop = -100;
  int boxCounter = 0;
  for (int band = 1; band <= 12; ++band) {
    bandTop += 118;
    table.chartx = -21;
    for (int column = 1; column <= 5; ++column) {
      table.chartx += 23;
      table.charty = bandTop;
      for (int row = 1; row <= 10; ++row) {
        program.colorchart.box(table.chartx, table.charty, table.chartx + 21, table.charty + 8,
                               colors[int(table.colornumber)]);
        table.colornumber += 1;
        if (table.colornumber == 256) return;
        table.charty += 10;
        if (++boxCounter == 5) {
          boxCounter = 0;
          table.charty += 2;
        }
      }
    }
  }
}

}  // namespace tarvex
