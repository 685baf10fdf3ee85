// The depth ordering of the plane slots: keys from the corners' distances to the eye, a selection
// into depthorder at slot-numbered positions, and the direction the painting visits them in.
#pragma once

#include <vector>

#include "model/program.h"

namespace tarvex {

enum class DepthKey { Nearest, Farthest, Mean };

// One painting's ordering. Ascending orderings take the smallest remaining key first and visit
// the positions from `last` down to 1; descending ones take the largest and visit upwards.
struct SortVariant {
  long last = 8000;  // slots 1..last take part
  DepthKey key = DepthKey::Nearest;
  bool tierule = false;  // equal keys: the later slot wins when its tie key beats its neighbour's
  bool ascending = true;
  double mark = 2000000;  // written into planedepth of each placed slot
};

// The paintings' orderings: "Auto 1", "Auto 1N", "HL 1" and "HL 1N" take the nearest corner with
// the tie rule; "Auto 2" and "HL 2" the farthest with it; "Auto 3" and "HL 3" the mean; "Auto C"
// the nearest of slots 1..7998 without it.
constexpr SortVariant kNearestTie{8000, DepthKey::Nearest, true, true, 2000000};
constexpr SortVariant kFarthestTie{8000, DepthKey::Farthest, true, false, 0};
constexpr SortVariant kMean{8000, DepthKey::Mean, false, false, 0};
constexpr SortVariant kGraded{7998, DepthKey::Nearest, false, true, 2000000};

// A non-empty slot as the selection sees it.
struct DepthCandidate {
  double key;  // planedepth as computed, a key that is no number taken as +infinity; NaN once taken
  long slot;
  bool tie;  // with a tie rule: its tie key lies above the entry at slot - 1
};

// The first step of the ordering: corner distances, keys and tie keys of the non-empty slots
// 1..last written to sortstate, and those slots returned in slot order.
std::vector<DepthCandidate> depthkeys(Program& p, const SortVariant& v);

// Fills the keys, tie keys, depthorder and taken marks of the non-empty slots 1..last. Corner
// numbers must have been checked; the eye must be a number (else Input). Every non-empty slot
// is placed once, whatever its key.
void depthsort(Program& p, const SortVariant& v);
// The same by scanning every untaken key for every position: the plain way, slower, for tests
// and benchmarks that hold the two against each other.
void depthscan(Program& p, const SortVariant& v);

}  // namespace tarvex
