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
};

}  // namespace tarvex
