// What the group loaders keep between sections and hand to the view code.
#pragma once

#include <string>

#include "model/checked.h"

namespace tarvex {

// The loaders' progress and the shape of the loaded group.
struct LoadState {
  double nextpoint = 0, nextline = 0, nextplane = 0;  // next free slot of each store
  std::string groupfile;                              // "<type>-<name>.txt" of the last chosen group
  std::string groupprefix;                            // its two-letter type
  double pointlayout = 0;                             // 1: blocks 1, 3, 4; 2: all four; 3: 1..curvepoints
  Checked<double, 5> blockcount;                      // span of point blocks 1..4
  double curvepoints = 0;                             // points of a curve group

  // The box being built and the box records by box number.
  double boxx1 = 0, boxy1 = 0, boxz1 = 0, boxx2 = 0, boxy2 = 0, boxz2 = 0;  // its two corners
  Checked<double, 9> boxcorner;        // point numbers of its corners P1..P8
  double boxindex = 0;                 // box number within its section
  Checked<double, 8001> boxturn;       // quarter turns of list boxes, by box number
  Checked<double, 801> boxcolor;       // palette entry of list boxes, by box number
  double rowturn = 0, rowcolor = 0;    // turn and colour of every box of a row
  double wireskip = 0;                 // first "WIRECOLORS:" number of curve and mixed files; unused

  Checked<std::string, 201> groupnamelist;  // the group list's names as read, from 1
};

constexpr long kBandSlots = 401;  // bands 1..400; 0 unused

// The curve-band records of the last curve or mixed load (bands 1..400).
struct BandStore {
  Checked<double, kBandSlots> bandpoints;      // N, points of the band; 999 ends the section
  Checked<double, kBandSlots> ringpoints;      // N / 2
  Checked<double, kBandSlots> ringsegments;    // ringpoints - 1
  Checked<double, kBandSlots> bandpointscopy;  // N; the step from one band's first point to the next
  // Both rings: start angle and sweep (degrees), radii, centre, axial start and step (degrees), amplitude.
  Checked<double, kBandSlots> ring1start, ring1sweep, ring1xradius, ring1yradius, ring1zradius;
  Checked<double, kBandSlots> ring1centrex, ring1centrey, ring1centrez;
  Checked<double, kBandSlots> ring1axialstart, ring1axialstep, ring1amplitude;
  Checked<double, kBandSlots> ring2start, ring2sweep, ring2xradius, ring2yradius, ring2zradius;
  Checked<double, kBandSlots> ring2centrex, ring2centrey, ring2centrez;
  Checked<double, kBandSlots> ring2axialstart, ring2axialstep, ring2amplitude;
  double curvecount = 0;  // bands of the last "CURVDATA:" section
};

}  // namespace tarvex
