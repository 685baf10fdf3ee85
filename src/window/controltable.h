// The control table: every control of the window with its kind, caption, colour and start state.
#pragma once

#include <optional>
#include <vector>

#include "canvas/canvas.h"

namespace tarvex {

// What a control is on screen.
enum class ControlKind {
  Button,      // standard face
  FaceButton,  // painted in its face colour
  Label,
  TextBox,
  MultiLineBox,
  List,
  Canvas,
};

// The widget a control lies in.
enum class ControlParent { Window, Viewport, Chart };

// The few controls that do not use the default dialogue font.
enum class ControlFont { Default, MacroText, StepList, ColorStepList, GroupList };

// A control as every build has it; a build changes captions and colours through its differences.
struct ControlSpec {
  const char* name;
  ControlKind kind;
  const char* caption;       // exactly as shown, blanks included
  std::optional<Rgb> color;  // face of a graphical button, back of a label or canvas
  bool shown;                // visibility at start
  ControlParent parent = ControlParent::Window;
  ControlFont font = ControlFont::Default;
};

// Every control in stacking order: a later control lies above an earlier one that it overlaps.
const std::vector<ControlSpec>& controlTable();

}  // namespace tarvex
