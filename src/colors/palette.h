// The colour of a palette entry, as every line, box and fill is drawn.
#pragma once

#include "canvas/canvas.h"
#include "model/colortable.h"

namespace tarvex {

// The colour of entry `entry` (0..256): each component rounded to a whole number (halves to
// even); a component outside 0..255 but inside 16 bits is taken as the nearest of 0 and 255. An
// entry outside 0..256, a component that is no number or lies outside 16 bits throws.
Rgb paletteColor(const ColorTable& table, double entry);

}  // namespace tarvex
