// The ruled fill between two screen edges, the plane fill, and the shading of the Auto paintings.
#pragma once

#include <string>

#include "canvas/canvas.h"
#include "model/program.h"

namespace tarvex {

// Lines i = 0..n on the viewport from the point at i/n along t1->t2 to the point at i/n along
// b1->b2 (the points' screen positions), in palette entry c. A count of 0, above 100000 or not
// finite throws Input, a point or entry outside its store Range, before any pixel changes.
void ruledfill(Program& p, double t1, double t2, double b1, double b2, double n, double c);

// The shaded fill of plane depthorder(sortposition) with hatchcount lines a family: facing, entry
// and fill colour stored, then the plane fill. A corner or shaded entry outside its store throws
// before anything changes.
void fillsortedplane(Program& p);

// The four corner point numbers of a plane, checked to lie in the point store.
struct PlaneCorners {
  long c1 = 0, c2 = 0, c3 = 0, c4 = 0;
};
// Throws Range "Plane <j>: corner <i> is point <c>, outside 0..10001; nothing was painted."
PlaneCorners planecorners(const PlaneStore& planes, long plane);
inline bool emptyslot(const PlaneStore& s, long j) {
  return s.planecorner1.data()[j] == 0 && s.planecorner2.data()[j] == 0 && s.planecorner3.data()[j] == 0 &&
         s.planecorner4.data()[j] == 0;
}

// One family of lines between checked points, in a colour already looked up. n must be non-zero.
// Lines that would repeat the one before on the canvas are not handed to it.
void rulelines(Program& p, long t1, long t2, long b1, long b2, double n, Rgb colour);
// Off, every line of a family goes to the canvas: the same picture, slower. For tests and
// benchmarks that hold the two against each other.
void setrunskipping(bool on);
// Both families of a plane: c1-c3 to c2-c4, then c1-c2 to c3-c4.
void fillplane(Program& p, const PlaneCorners& c, double n, Rgb colour);
// The black outline of the hidden-line paintings: c1-c2, c3-c4, c1-c3, c2-c4.
void outlineplane(Program& p, const PlaneCorners& c);

// The direction a face looks in after the box's quarter turns; `previous` where no row matches.
double facedirection(double face, double turn, double previous);

// True when entry e is a palette slot (0..256 once rounded) whose colour can be made.
bool entryfits(const ColorTable& table, double e);

}  // namespace tarvex
