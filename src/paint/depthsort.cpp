#include "paint/depthsort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "core/value.h"
#include "paint/ruledfill.h"

namespace tarvex {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using Candidate = DepthCandidate;

// The selection of one position: the literal scan, with the start value taken as +/-infinity.
template <bool Ascending, bool Tie>
long pickOne(const std::vector<Candidate>& list) {
  double best = Ascending ? kInf : -kInf;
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

// Positions from `first` on, by the scan: each takes the pick of the untaken candidates, or the
// lowest untaken one when only infinite keys are left.
void scanfrom(std::vector<Candidate> list, const std::vector<long>& positions, size_t first, const SortVariant& v,
              SortState& s) {
  std::erase_if(list, [](const Candidate& c) { return std::isnan(c.key); });
  size_t taken = 0;
  for (size_t r = first; r < positions.size(); ++r) {
    const long k = positions[r];
    s.sortposition = double(k);
    long i = pick(list, v);
    if (i < 0)
      for (i = 0; std::isnan(list[size_t(i)].key); ++i) {
      }
    const long slot = list[size_t(i)].slot;
    s.depthorder[k] = double(slot);
    s.planedepth[slot] = v.mark;
    list[size_t(i)].key = kNaN;
    // Drop taken entries now and then so the scans shrink with the work left.
    if (++taken * 2 > list.size()) {
      std::erase_if(list, [](const Candidate& c) { return std::isnan(c.key); });
      taken = 0;
    }
  }
}

// Minimum for which NaN (a taken candidate, or none) is no value at all.
inline double lower(double a, double b) { return b < a || a != a ? b : a; }

// Min-trees over the candidates in slot order, keys turned so that every ordering takes the
// smallest: `all` holds the untaken keys, `ties` those of untaken candidates with the tie flag.
// A subtree holds a key below (or at) a bound exactly when its minimum does, so the places where
// the scan would change its pick are found by descending, without testing every key. Taking a
// candidate leaves the scan before it as it was, so the scan's states at its changes are kept
// and the next pick resumes from the last one before the taken candidate.
class Selection {
 public:
  Selection(const std::vector<Candidate>& list, double sign) : n_(long(list.size())) {
    while (size_ < n_) size_ *= 2;
    all_.assign(size_t(2 * size_), kNaN);
    ties_.assign(size_t(2 * size_), kNaN);
    tie_.reserve(list.size());
    for (long i = 0; i < n_; ++i) {
      all_[size_t(size_ + i)] = sign * list[size_t(i)].key;
      if (list[size_t(i)].tie) ties_[size_t(size_ + i)] = all_[size_t(size_ + i)];
      tie_.push_back(list[size_t(i)].tie);
    }
    for (long i = size_ - 1; i >= 1; --i) {
      all_[size_t(i)] = lower(all_[size_t(2 * i)], all_[size_t(2 * i + 1)]);
      ties_[size_t(i)] = lower(ties_[size_t(2 * i)], ties_[size_t(2 * i + 1)]);
    }
  }

  // The scan's pick among the untaken candidates, -1 when it picks none; false when the places
  // where the pick changes exceed `budget` (the caller then scans instead).
  bool pick(long budget, long& result) {
    State st = states_.back();
    for (long events = 0; st.from < n_ && !(st.floor > st.best); ++events) {
      if (events > budget) {
        states_.resize(1);
        return false;
      }
      long at = 0;
      if (st.floor < st.best) {
        double least;
        at = argmin(st.from, least);
        if (!(least <= st.best)) break;  // nothing left, or every key beyond the best
        st.floor = least;
        if (least < st.best) {
          // Unless a tie before it leaves the best within 0.1 above the least key, the scan
          // reaches the least key with a larger best and takes it, whatever came before.
          if (!(rangeMin(ties_, st.from, at) - 0.1 <= least)) {
            st = {at + 1, least, at, least};
            states_.push_back(st);
            continue;
          }
          const double best = st.best;
          at = std::min(first(all_, st.from, [best](double x) { return x < best; }),
                        first(ties_, st.from, [best](double x) { return x <= best; }));
        }
      }
      if (!(st.floor < st.best)) {
        // No key lies below the best: only a tie on the best itself can still be taken.
        const double best = st.best;
        at = first(ties_, st.from, [best](double x) { return x <= best; });
        if (at >= n_) break;
      }
      // The scan's two tests at that candidate.
      const double key = all_[size_t(size_ + at)];
      if (tie_[size_t(at)] && key == st.best) st.pick = at, st.best = key - 0.1;
      if (key < st.best) st.pick = at, st.best = key;
      st.from = at + 1;
      states_.push_back(st);
    }
    result = st.pick;
    return true;
  }

  // The literal scan over the untaken candidates, for a pick with too many changes.
  long scan() const {
    double best = kInf;
    long pick = -1;
    for (long i = 0; i < n_; ++i) {
      const double key = all_[size_t(size_ + i)];
      if (tie_[size_t(i)] && key == best) pick = i, best = key - 0.1;
      if (key < best) pick = i, best = key;
    }
    return pick;
  }

  long lowestUntaken() const {
    return first(all_, 0, [](double x) { return x == x; });
  }

  void take(long i) {
    // The scan up to the taken candidate is untouched: the next pick resumes there.
    while (states_.back().from > i) states_.pop_back();
    remove(all_, i);
    remove(ties_, i);
  }

 private:
  // The first candidate at or after `from` whose key satisfies `test` (n_ or more when none);
  // `test` must hold for a subtree's minimum whenever it holds for any of its keys.
  template <class Test>
  long first(const std::vector<double>& tree, long from, Test test) const {
    for (long lo = size_ + from, hi = 2 * size_; lo < hi; lo /= 2, hi /= 2) {
      if (!(lo & 1)) continue;
      if (test(tree[size_t(lo)])) {
        while (lo < size_) lo = 2 * lo + long(!test(tree[size_t(2 * lo)]));
        return lo - size_;
      }
      ++lo;
    }
    return size_;
  }
  double rangeMin(const std::vector<double>& tree, long from, long to) const {
    double m = kNaN;
    for (long lo = size_ + from, hi = size_ + to; lo < hi; lo /= 2, hi /= 2) {
      if (lo & 1) m = lower(m, tree[size_t(lo++)]);
      if (hi & 1) m = lower(m, tree[size_t(--hi)]);
    }
    return m;
  }
  // The first candidate at or after `from` with the least key there (size_ and NaN when none).
  long argmin(long from, double& least) const {
    least = kNaN;
    long node = 0;
    for (long lo = size_ + from, hi = 2 * size_; lo < hi; lo /= 2, hi /= 2)
      if (lo & 1) {
        if (all_[size_t(lo)] < least || least != least) least = all_[size_t(lo)], node = lo;
        ++lo;
      }
    if (least != least) return size_;
    while (node < size_) node = 2 * node + long(!(all_[size_t(2 * node)] == least));
    return node - size_;
  }
  void remove(std::vector<double>& tree, long i) {
    size_t node = size_t(size_ + i);
    tree[node] = kNaN;
    // Above a node whose minimum stays, nothing changes.
    for (node /= 2; node >= 1; node /= 2) {
      const double m = lower(tree[2 * node], tree[2 * node + 1]);
      if (m == tree[node]) break;
      tree[node] = m;
    }
  }

  // Where the scan stands after the candidates before `from`: its best and its pick so far.
  struct State {
    long from;
    double best;
    long pick;
    double floor;  // no untaken key from `from` on lies below it
  };

  long n_, size_ = 1;
  std::vector<double> all_, ties_;
  std::vector<bool> tie_;
  std::vector<State> states_{{0, kInf, -1, -kInf}};  // the scan's states at its changes, from the start
};

// The tie-rule orderings through the min-trees. A pick that changes at very many places (ties
// crowding within 0.1 of the least key) gains nothing from them: it is scanned, and after a run
// of such picks the rest goes to the scan.
void treeselect(std::vector<Candidate>& list, const std::vector<long>& positions, const SortVariant& v, SortState& s) {
  Selection sel(list, v.ascending ? 1 : -1);
  int scanned = 0;
  for (size_t r = 0; r < positions.size(); ++r) {
    if (scanned >= 16) {
      scanfrom(list, positions, r, v, s);
      return;
    }
    const long k = positions[r];
    s.sortposition = double(k);
    const long left = long(positions.size() - r);
    long i;
    if (sel.pick(8 + left / 64, i)) {
      scanned = 0;
    } else {
      i = sel.scan();
      ++scanned;
    }
    if (i < 0) i = sel.lowestUntaken();
    const long slot = list[size_t(i)].slot;
    s.depthorder[k] = double(slot);
    s.planedepth[slot] = v.mark;
    list[size_t(i)].key = kNaN;
    sel.take(i);
  }
}

// Without a tie rule the scan takes the first of the least keys: a stable sort by key, the
// infinite keys (the far end) last in slot order.
void sortselect(const std::vector<Candidate>& list, const std::vector<long>& positions, const SortVariant& v,
                SortState& s) {
  std::vector<Candidate> sorted = list;
  if (v.ascending)
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key < b.key; });
  else
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Candidate& a, const Candidate& b) { return a.key > b.key; });
  for (size_t r = 0; r < positions.size(); ++r) {
    s.depthorder[positions[r]] = double(sorted[r].slot);
    s.planedepth[sorted[r].slot] = v.mark;
  }
}

}  // namespace

std::vector<DepthCandidate> depthkeys(Program& p, const SortVariant& v) {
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
  return list;
}

namespace {

// The positions of the selection: the non-empty slot numbers, ascending.
std::vector<long> positionsOf(const std::vector<Candidate>& list) {
  std::vector<long> positions;
  positions.reserve(list.size());
  for (const Candidate& c : list) positions.push_back(c.slot);
  return positions;
}

}  // namespace

void depthsort(Program& p, const SortVariant& v) {
  std::vector<Candidate> list = depthkeys(p, v);
  const std::vector<long> positions = positionsOf(list);
  if (v.tierule)
    treeselect(list, positions, v, p.sortstate);
  else
    sortselect(list, positions, v, p.sortstate);
  p.sortstate.sortposition = double(v.last + 1);
}

void depthscan(Program& p, const SortVariant& v) {
  std::vector<Candidate> list = depthkeys(p, v);
  const std::vector<long> positions = positionsOf(list);
  scanfrom(std::move(list), positions, 0, v, p.sortstate);
  p.sortstate.sortposition = double(v.last + 1);
}

}  // namespace tarvex
