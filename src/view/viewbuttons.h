// The view controls: "Set" and the presets, the step buttons, the model's turn, the background,
// view bitmaps, picture mode and wire mode.
#pragma once

#include <string>

#include "core/controls.h"
#include "model/handlers.h"
#include "model/program.h"

namespace tarvex {

// "Set": the nine view boxes, as typed, become the view; the picture is drawn afresh.
void setview(Program& program, Controls& controls);

// A click on the preset list: the preset whose caption equals the list's text becomes the view
// (no match keeps the values); the picture is drawn afresh and redrawn.
void choosepreset(Program& program, Controls& controls);

// The values a step button moves.
enum class StepTarget { EyeX, EyeY, EyeZ, FocusX, FocusY, FocusZ, Magnification, Vertical, Horizontal };
// A "+" (sign +1) or "--" (sign -1) press of a view step button.
void stepview(Program& program, Controls& controls, StepTarget target, int sign);

// A "+" (sign +1) or "--" (sign -1) press of a rotation button; axis 0, 1, 2 is x, y, z.
void rotatemodel(Program& program, Controls& controls, int axis, int sign);

// Writes the P boxes (the absolute eye given), the F boxes and the M box, each cut to five
// characters.
void writecutboxes(Controls& controls, const ViewState& view, double eyex, double eyey, double eyez, double mag);

// The step of the view step list: the leading number of its selected item; 0 when none.
double viewliststep(const Controls& controls);

// Registers the Clicks of the view boxes' buttons, the rotation buttons, the background, bitmap,
// picture-mode and wire-mode buttons.
void registerViewHandlers(HandlerTable& table);

}  // namespace tarvex
