// The full draw: wire-group ranges, the one-time set-up, the view nudges and the view boxes.
#pragma once

#include "core/controls.h"
#include "model/program.h"

namespace tarvex {

// Lays wire groups 1..10 end to end from line 1, applies the wire-mode rule of a load and runs
// the full draw. The loaders call it as the last step of every load; a failure throws and the
// loader shows its read-error text.
void setgroupranges(Program& program, Controls& controls);

// The full draw: set-up, eye and points made relative to the focus, the wire groups drawn (or
// only projected in wire mode 1), and the view boxes filled. A view that cannot be drawn, a line
// end outside the point store or a wire colour outside the palette is refused before anything
// changes.
void drawview(Program& program, Controls& controls);

}  // namespace tarvex
