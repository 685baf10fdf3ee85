/*
 * Checks panel texts: each must parse as a number, and its half-even rounding must land in 0..256
 * or in 16 bits.
 */
#include "colors/panel.h"

#include "core/value.h"

namespace tarvex {

bool wholeEntryNumber(const std::string& text, double& number) {
  if (!parseWhole(text, number)) return false;
  double r = roundHalfEven(number);
  return r >= 0 && r <= kPaletteSlots - 1;
}

bool storableComponent(const std::string& text) {
  double x = 0;
  if (!parseWhole(text, x)) return false;
  double r = roundHalfEven(x);
  return r >= -32768 && r <= 32767;
}

}  // namespace tarvex
