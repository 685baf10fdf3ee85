// Framing lines: evenly spaced lines across a region, built and projected in three dimensions
// through scratch points from 8001 and wire group 11.
#pragma once

#include "canvas/canvas.h"
#include "model/program.h"
#include "view/projection.h"

namespace tarvex {

constexpr double kMostFramingLines = 1000;  // scratch points 8001..10000

// The side hatcht2-hatchb2 and n framing lines between the segments hatcht1-hatcht2 and
// hatchb1-hatchb2, in palette entry c. A point outside the store, n above 1000, an entry that has
// no colour or a view that is no number throws before anything changes. Where the loaded group's
// own points or lines lie at 8001.., they are put back after the framing.
void framinglines(Program& p, double n, double c);

// The same for checked points and a colour looked up, in the frame of the last draw.
void drawframing(Program& p, const ViewFrame& frame, long t1, long t2, long b1, long b2, double n, Rgb colour);

// The counts of plane framing's passes (0 where a pass is not drawn).
struct FramingPasses {
  bool first = false, second = false;
  double n1 = 0, n2 = 0;
};
FramingPasses framingpasses(double count1, double count2);

// The framing of a plane after its fill, in drawcolor = its entry + 1: pass 1 from side c1-c2
// towards c3-c4, pass 2 from side c1-c3 towards c2-c4, as its counts choose. Corners, counts and
// the colour must have been checked.
void frameplane(Program& p, const ViewFrame& frame, long plane, Rgb colour);

}  // namespace tarvex
