// The line tool ("LN") and the crosshatch tool ("Cr htch"): strokes between stored pixel positions.
#pragma once

#include "model/program.h"

namespace tarvex {

// "LN": one line on the viewport from point a's pixel position to point b's in entry `color`, which becomes
// `drawcolor`. A colour outside 1..236 draws nothing; a point outside 0..10001 throws before any value or pixel
// changes.
void drawtoolline(Program& p, double a, double b, double color);

// The crosshatch's inputs, as typed.
struct Crosshatch {
  double t1 = 0, b1 = 0, t2 = 0, b2 = 0;  // point numbers
  double num = 0;                         // strokes 0..num
  double color = 0;
};

// Stores the four points and the colour as typed in the fill's shared values.
void setedges(PaintState& ps, const Crosshatch& h);

// "Cr htch": stores the inputs (and Num as the count) and draws one ruled fill from T1-T2 to B1-B2. A colour outside
// 1..236 draws nothing; Num = 0, not finite or above 100000, or a point outside 0..10001 throws before any value or
// pixel changes.
void drawcrosshatch(Program& p, const Crosshatch& h);

}  // namespace tarvex
