/*
 * Looks up one entry's three stored components and turns them into a drawing colour.
 */
#include "colors/palette.h"

#include <algorithm>
#include <string>

#include "core/value.h"

namespace tarvex {

Rgb paletteColor(const ColorTable& table, double entry) {
  const int e = toIndex(entry, 0, int(kPaletteSlots) - 1, "Palette entry");
  auto component = [e](const Value& v, const char* name) {
    int c = toInt16(v.number(), std::string("The ") + name + " of palette entry " + std::to_string(e));
    // A component that passed the 16-bit check is narrowed only here: -7 draws as 0 and 300 as
    // 255.
    return std::clamp(c, 0, 255);
  };
  return rgb(component(table.palettered[e], "red"), component(table.palettegreen[e], "green"),
             component(table.paletteblue[e], "blue"));
}

}  // namespace tarvex
