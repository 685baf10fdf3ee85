// The full draw: wire-group ranges, the one-time set-up, the view nudges and the view boxes.
#pragma once

#include "canvas/canvas.h"
#include "core/controls.h"
#include "model/program.h"
#include "view/projection.h"
#include "view/redraw.h"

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

// The view nudges: move the eye off the lines through the focus parallel to the axes.
void nudgeview(ViewState& view);

// Working coordinates of the layout's points = model coordinates; the clip origins stay.
void resetpoints(Program& program);

// The points a draw translates: up to four spans of point numbers, each first..last.
struct PointSpans {
  int count = 0;
  long first[4] = {}, last[4] = {};
};
// The spans of the loaded group's layout; a span reaching past the point store throws Range.
PointSpans layoutspans(const LoadState& load);
// Working coordinates and clip origins of the spans' points = model minus the focus.
void focuslayout(Program& program, const PointSpans& spans, double fx, double fy, double fz);

// The colour of each non-empty wire group 1..10, found after checking every line end and the
// group's palette entry. Anything outside its store throws Range: nothing may be drawn.
struct WireColours {
  Rgb colour[11] = {};
};
WireColours checkwiregroups(const Program& program);

// Walks, projects and maps every line of the non-empty wire groups, drawing each line not given
// up when `draw` is set. `counter` is the pass's countdown (`stepcount` or `redrawstepcount`).
void drawwiregroups(Program& program, const ViewFrame& frame, double& counter, bool draw, const WireColours& colours);

}  // namespace tarvex
