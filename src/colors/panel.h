// The palette panel's two rows of boxes and the checks its Enter buttons share.
#pragma once

#include <string>

#include "model/colortable.h"

namespace tarvex {

// One row of the panel: an entry-number box and the red, green and blue boxes.
struct PanelRow {
  const char* name;  // "Top row", as messages call it
  const char* side;  // "top", as a box is called in messages ("the top red box")
  const char* entryBox;
  const char* componentBoxes[3];  // red, green, blue
};

inline constexpr PanelRow kTopRow{"Top row", "top", "currentcol", {"redtop", "greentop", "bluetop"}};
inline constexpr PanelRow kBottomRow{"Bottom row", "bottom", "bottomcolor", {"redbottom", "greenbottom", "bluebottom"}};
inline constexpr const char* kComponentNames[3] = {"red", "green", "blue"};

// The red (0), green (1) or blue (2) array of the table.
inline Checked<Value, kPaletteSlots>& componentArray(ColorTable& table, int component) {
  return component == 0 ? table.palettered : component == 1 ? table.palettegreen : table.paletteblue;
}

// An entry number typed as a whole (blanks around allowed) that rounds into 0..256. `number`
// keeps the text's value, fraction included.
bool wholeEntryNumber(const std::string& text, double& number);

// A component text that can be stored: wholly a number that rounds into -32768..32767.
bool storableComponent(const std::string& text);

}  // namespace tarvex
