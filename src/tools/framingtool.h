// The framing-line tool ("Frm ln"): framing lines in perspective between two typed segments.
#pragma once

#include "model/program.h"
#include "tools/linetools.h"

namespace tarvex {

// "Frm ln": stores T1, B1, T2, B2 and the colour, then draws the side T2-B2 and `num` framing lines from T1-B1 on
// (scratch points from 8001, wire group 11). Num above 100 or a colour outside 1..236 draws nothing; a point outside
// 0..10001 throws before any value, point, line or pixel changes. The count is the crosshatch prompt's Num and is not
// stored.
void drawframingtool(Program& p, const Crosshatch& h);

}  // namespace tarvex
