// The colour chart: entries 1..255 as small boxes in bands of fifty.
#pragma once

#include "model/program.h"

namespace tarvex {

// Draws entries 1..255 on the chart canvas from the current table, whether or not the chart is
// shown. Every entry is checked first: one that cannot be drawn throws and nothing is drawn.
void drawcolorchart(Program& program);

}  // namespace tarvex
