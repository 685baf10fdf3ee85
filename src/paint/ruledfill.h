// The ruled fill between two screen edges, and the shaded fill of the plane at the current sort position.
#pragma once

#include "canvas/canvas.h"
#include "model/program.h"

namespace tarvex {

// Lines i = 0..n on the viewport from the point at i/n along t1->t2 to the point at i/n along
// b1->b2 (screen positions of the points), in palette entry c. Throws Input for n = 0 and Range
// for a point or entry outside its store, before any pixel changes.
void ruledfill(Program& p, double t1, double t2, double b1, double b2, double n, double c);

// The shaded fill of plane depthorder(sortposition) with hatchcount lines a family.
void fillsortedplane(Program& p);

}  // namespace tarvex
