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
};

// The curve-band records of the last curve or mixed load (bands 1..400).
struct BandStore {};

}  // namespace tarvex
