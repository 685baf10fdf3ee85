// The depth ordering as one scan of every untaken key per position: the oracle of the fast one.
#include "paint/depthscan.h"

#include <cmath>
#include <limits>
#include <vector>

namespace tarvex {

namespace {

// The selection of one position: the literal scan, with the start value taken as +/-infinity.
template <bool Ascending, bool Tie>
long pickOne(const std::vector<DepthCandidate>& list) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  double best = Ascending ? inf : -inf;
  long pick = -1;
  const DepthCandidate* c = list.data();
  const long n = long(list.size());
  for (long i = 0; i < n; ++i) {
    const double key = c[i].key;
    if (Tie && c[i].tie && key == best) {
      pick = i;
      best = Ascending ? key - 0.1 : key + 0.1;
    }
    if (Ascending ? key < best : key > best) {
      best = key;
      pick = i;
    }
  }
  return pick;
}

long pick(const std::vector<DepthCandidate>& list, const SortVariant& v) {
  if (v.ascending) return v.tierule ? pickOne<true, true>(list) : pickOne<true, false>(list);
  return v.tierule ? pickOne<false, true>(list) : pickOne<false, false>(list);
}

}  // namespace

void depthscan(Program& p, const SortVariant& v) {
  std::vector<DepthCandidate> list = depthkeys(p, v);
  SortState& s = p.sortstate;
  // Selection: the positions are the non-empty slot numbers, ascending.
  std::vector<long> positions;
  positions.reserve(list.size());
  for (const DepthCandidate& c : list) positions.push_back(c.slot);
  size_t taken = 0;
  for (long k : positions) {
    s.sortposition = double(k);
    long i = pick(list, v);
    // Only an infinite key escapes the comparisons: the lowest such slot left takes the position.
    if (i < 0)
      for (i = 0; std::isnan(list[size_t(i)].key); ++i) {
      }
    const long slot = list[size_t(i)].slot;
    s.depthorder[k] = double(slot);
    s.planedepth[slot] = v.mark;
    list[size_t(i)].key = std::numeric_limits<double>::quiet_NaN();
    // Drop taken entries now and then so the scans shrink with the work left.
    if (++taken * 2 > list.size()) {
      std::erase_if(list, [](const DepthCandidate& c) { return std::isnan(c.key); });
      taken = 0;
    }
  }
  s.sortposition = double(v.last + 1);
}

}  // namespace tarvex
