// The depth ordering as one scan of every untaken key per position: the oracle of the fast one.
#include "paint/depthscan.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/value.h"
#include "paint/ruledfill.h"

namespace tarvex {

namespace {

struct Candidate {
  double key;  // NaN once taken, so that no comparison picks it again
  long slot;
  bool tie;  // tie key above the entry at slot - 1
};

// The selection of one position: the literal scan, with the start value taken as +/-infinity.
template <bool Ascending, bool Tie>
long pickOne(const std::vector<Candidate>& list) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  double best = Ascending ? inf : -inf;
  long pick = -1;
  const Candidate* c = list.data();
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

long pick(const std::vector<Candidate>& list, const SortVariant& v) {
  if (v.ascending) return v.tierule ? pickOne<true, true>(list) : pickOne<true, false>(list);
  return v.tierule ? pickOne<false, true>(list) : pickOne<false, false>(list);
}

}  // namespace

void depthscan(Program& p, const SortVariant& v) {
  const ViewState& view = p.viewstate;
  const double ex = view.eyex.number(), ey = view.eyey.number(), ez = view.eyez.number();
  const PlaneStore& planes = p.planestore;
  const double* corner[4] = {planes.planecorner1.data(), planes.planecorner2.data(), planes.planecorner3.data(),
                             planes.planecorner4.data()};
  const double* px = p.pointstore.pointx.data();
  const double* py = p.pointstore.pointy.data();
  const double* pz = p.pointstore.pointz.data();
  SortState& s = p.sortstate;
  double* dist[4] = {s.cornerdistance1.data(), s.cornerdistance2.data(), s.cornerdistance3.data(),
                     s.cornerdistance4.data()};
  double* order1[4] = {s.order1distance1.data(), s.order1distance2.data(), s.order1distance3.data(),
                       s.order1distance4.data()};
  double* order2[4] = {s.order2distance1.data(), s.order2distance2.data(), s.order2distance3.data(),
                       s.order2distance4.data()};
  double* depth = s.planedepth.data();
  double* tiekey = v.key == DepthKey::Farthest ? s.order2tiekey.data() : s.order1tiekey.data();
  double** tiedist = v.key == DepthKey::Farthest ? order2 : order1;
  const long last = v.last;

  // Keys.
  std::vector<Candidate> list;
  list.reserve(size_t(last));
  for (long j = 1; j <= last; ++j) {
    if (emptyslot(planes, j)) continue;
    double d[4];
    for (int i = 0; i < 4; ++i) {
      const long c = long(roundHalfEven(corner[i][j]));
      const double dx = px[c] - ex, dy = py[c] - ey, dz = pz[c] - ez;
      d[i] = std::sqrt(dx * dx + dy * dy + dz * dz);
      dist[i][j] = d[i];
    }
    double key = d[0];
    if (v.key == DepthKey::Mean) {
      key = (d[0] + d[1] + d[2] + d[3]) / 4;
    } else {
      for (int i = 1; i < 4; ++i)
        if (v.key == DepthKey::Nearest ? d[i] < key : d[i] > key) key = d[i];
    }
    depth[j] = key;
    if (v.tierule) {
      double far = d[0];
      for (int i = 0; i < 4; ++i) {
        tiedist[i][j] = d[i];
        if (d[i] > far) far = d[i];
      }
      tiekey[j] = far;
    }
    // A key that is no number would never be taken: it joins the far end with the infinite ones.
    list.push_back({std::isnan(key) ? std::numeric_limits<double>::infinity() : key, j, false});
  }
  if (v.tierule)
    for (Candidate& c : list) c.tie = tiekey[c.slot] > tiekey[c.slot - 1];

  // Selection: the positions are the non-empty slot numbers, ascending.
  std::vector<long> positions;
  positions.reserve(list.size());
  for (const Candidate& c : list) positions.push_back(c.slot);
  double* order = s.depthorder.data();
  size_t taken = 0;
  for (long k : positions) {
    s.sortposition = double(k);
    long i = pick(list, v);
    // Only an infinite key escapes the comparisons: the lowest such slot left takes the position.
    if (i < 0)
      for (i = 0; std::isnan(list[size_t(i)].key); ++i) {
      }
    const long slot = list[size_t(i)].slot;
    order[k] = double(slot);
    depth[slot] = v.mark;
    list[size_t(i)].key = std::numeric_limits<double>::quiet_NaN();
    // Drop taken entries now and then so the scans shrink with the work left.
    if (++taken * 2 > list.size()) {
      std::erase_if(list, [](const Candidate& c) { return std::isnan(c.key); });
      taken = 0;
    }
  }
  s.sortposition = double(last + 1);
}

}  // namespace tarvex
