// The colour table: 255 palette entries, the background colour and the view bitmap.
#pragma once

#include <string>

#include "core/value.h"
#include "model/checked.h"

namespace tarvex {

constexpr long kPaletteSlots = 257;  // entries 0..256; 1..255 charted, saved and read

struct ColorTable {
  Checked<Value, kPaletteSlots> palettered, palettegreen, paletteblue;  // stored as typed
  std::string palettename;
  Value backred, backgreen, backblue;  // background fill colour
  std::string bitmapname;              // view (and chart) bitmap last named
  double picturemode = 0;              // 1: every redraw starts from the view bitmap

  // The chart's scratch: after a chart is drawn colornumber is 256, chartx 2 and charty 648.
  double colornumber = 0, chartx = 0, charty = 0;
  // The last "+"/"--" click: its entry-number text and the component text shown back.
  std::string colornumbertext, redtext, greentext, bluetext;
  // The last Graduated ramp: its entry numbers as typed, loop entry and per-entry steps.
  std::string rampstart, rampend;
  double rampindex = 0, rampredstep = 0, rampgreenstep = 0, rampbluestep = 0;
};

}  // namespace tarvex
