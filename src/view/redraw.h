// The redraw of the view buttons, the background fill and the focus shifts of the working points.
#pragma once

#include "core/controls.h"
#include "model/program.h"

namespace tarvex {

// Rows 1..H of the drawing area, from x = 1 to W, in the background colour. A background
// component that is no number or lies outside 16 bits throws before any pixel changes.
void fillbackground(Program& program);

// The view bitmap bmps/<bitmapname> as the picture. One that cannot be read (missing, not a
// bitmap, an unsafe name) leaves the picture as it is and says so in `colorprompt`; the caller's
// draw goes on.
void showviewbitmap(Program& program, Controls& controls);

// Repaints the drawing area from the current view: background, the view bitmap in picture mode
// 1, then every wire group, whatever the wire mode. The view boxes are left alone. A view bitmap
// that cannot be read is reported in `colorprompt` and the wires are drawn over the fill.
void redrawview(Program& program, Controls& controls);

// The first view button after a full draw: eye relative to the focus, working points and clip
// origins = model minus focus, then the redraw.
void focuspoints(Program& program, Controls& controls);

// The focus buttons: the working coordinate and clip origin along one axis move by -`viewstep`
// for every point of the layout, then the redraw.
void shiftpointsx(Program& program, Controls& controls);
void shiftpointsy(Program& program, Controls& controls);
void shiftpointsz(Program& program, Controls& controls);

}  // namespace tarvex
