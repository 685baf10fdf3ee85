// The depth ordering by the literal scan, kept as the oracle of the fast ordering.
#pragma once

#include "paint/depthsort.h"

namespace tarvex {

// Keys, tie keys, depthorder, marks and sortposition exactly as depthsort writes them, found by
// scanning every untaken key for every position.
void depthscan(Program& p, const SortVariant& v);

}  // namespace tarvex
