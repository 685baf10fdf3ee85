// The fast depth ordering against the literal scan: every array it writes, bit for bit, on random
// models built to hit the tie rule, on models that defeat the trees, and on the sample groups.
#include <gtest/gtest.h>

#include <QDir>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/controls.h"
#include "model/loaders.h"
#include "paint/depthsort.h"

namespace tarvex {
namespace {

// The orderings of the paintings: nearest corner with ties ("Auto 1", "Auto 1N", "HL 1", "HL 1N"),
// farthest with ties ("Auto 2", "HL 2"), mean ("Auto 3", "HL 3"), nearest without ties ("Auto C").
const SortVariant kVariants[] = {{8000, DepthKey::Nearest, true, true, 2000000},
                                 {8000, DepthKey::Farthest, true, false, 0},
                                 {8000, DepthKey::Mean, false, false, 0},
                                 {7998, DepthKey::Nearest, false, true, 2000000}};

const char* name(const SortVariant& v) {
  return v.key == DepthKey::Mean ? "mean" : v.tierule ? (v.ascending ? "nearest, ties" : "farthest, ties") : "graded";
}

bool sameBits(const SortState& a, const SortState& b) { return std::memcmp(&a, &b, sizeof(SortState)) == 0; }

// Runs the scan and the fast ordering from the same state and compares everything they write;
// the first differing entry is named.
void expectSameOrdering(Program& p, const SortVariant& v, const std::string& what) {
  const auto before = std::make_unique<SortState>(p.sortstate);
  depthscan(p, v);
  const auto kept = std::make_unique<SortState>(p.sortstate);
  const SortState& scanned = *kept;
  p.sortstate = *before;
  depthsort(p, v);
  if (sameBits(p.sortstate, scanned)) return;
  const struct {
    const char* name;
    const Checked<double, 10002>& fast;
    const Checked<double, 10002>& scan;
  } arrays[] = {{"depthorder", p.sortstate.depthorder, scanned.depthorder},
                {"planedepth", p.sortstate.planedepth, scanned.planedepth},
                {"order1tiekey", p.sortstate.order1tiekey, scanned.order1tiekey},
                {"order2tiekey", p.sortstate.order2tiekey, scanned.order2tiekey}};
  for (const auto& a : arrays)
    for (long j = 0; j < 10002; ++j)
      if (std::memcmp(&a.fast[j], &a.scan[j], sizeof(double)) != 0) {
        ADD_FAILURE() << what << ", " << name(v) << ": " << a.name << "(" << j << ") is " << a.fast[j]
                      << ", the scan gives " << a.scan[j];
        return;
      }
  ADD_FAILURE() << what << ", " << name(v) << ": the orderings differ";
}

class DepthOrder : public ::testing::Test {
 protected:
  void SetUp() override { p.viewstate.eyex = 0, p.viewstate.eyey = 0, p.viewstate.eyez = 0; }
  void point(long i, double x, double y, double z) {
    p.pointstore.pointx[i] = x, p.pointstore.pointy[i] = y, p.pointstore.pointz[i] = z;
  }
  void plane(long j, long c1, long c2, long c3, long c4) {
    PlaneStore& s = p.planestore;
    s.planecorner1[j] = double(c1), s.planecorner2[j] = double(c2);
    s.planecorner3[j] = double(c3), s.planecorner4[j] = double(c4);
  }
  void clearPlanes() { p.planestore = PlaneStore{}; }

  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
};

// Distances on the x axis are exact (the root of a square gives the number back), so keys land
// exactly on each other, exactly 0.1 apart, or one step of the last bit beside that.
double nearKey(std::mt19937& random, const std::vector<double>& bases) {
  std::uniform_int_distribution<int> any(0, int(bases.size()) - 1), how(0, 5);
  const double base = bases[size_t(any(random))];
  switch (how(random)) {
    case 0:
      return base - 0.1;
    case 1:
      return base + 0.1;
    case 2:
      return std::nextafter(base - 0.1, 0.0);
    case 3:
      return std::nextafter(base - 0.1, 1e9);
    case 4:
      return std::nextafter(base + 0.1, 1e9);
    default:
      return base;
  }
}

TEST_F(DepthOrder, RandomModelsWithTiesTenthsAndSharedCornersMatchTheScan) {
  std::mt19937 random(11);
  for (int round = 0; round < 60; ++round) {
    clearPlanes();
    // A few hundred points: lattice points (many equal distances) and points on the axis at keys
    // a tenth apart from each other.
    std::vector<double> bases;
    std::uniform_int_distribution<int> lattice(-4, 4), percent(0, 99);
    std::uniform_real_distribution<double> far(5, 60);
    const long points = 40 + round * 5;
    for (long i = 1; i <= points; ++i) {
      if (percent(random) < 50) {
        point(i, lattice(random), lattice(random), lattice(random));
      } else {
        const double x =
            bases.empty() || percent(random) < 30 ? std::round(far(random) * 10) / 10 : nearKey(random, bases);
        bases.push_back(x);
        point(i, x, 0, 0);
      }
    }
    // Slots spread over 1..8000 with gaps, some at the top two slots; corners shared, repeated
    // (degenerate planes) or point 0 (the origin, the eye itself).
    std::uniform_int_distribution<long> corner(0, points), gap(1, round % 3 == 0 ? 40 : 3);
    long j = round % 2 ? 7990 - 4 * (40 + round * 8) : 1;
    for (int n = 0; n < 40 + round * 8 && j <= 8000; ++n, j += gap(random)) {
      const long c = corner(random);
      if (percent(random) < 10)
        plane(j, c, c, c, c);
      else
        plane(j, c, percent(random) < 40 ? c : corner(random), corner(random), corner(random));
    }
    if (round % 4 == 1) plane(7999, 1, 2, 3, 4), plane(8000, 2, 3, 4, 5);
    // Stale tie keys of empty slots, as an earlier ordering may have left them.
    for (long k = 1; k <= 8000; k += 7) p.sortstate.order1tiekey[k] = p.sortstate.order2tiekey[k] = far(random);
    for (const SortVariant& v : kVariants) expectSameOrdering(p, v, "round " + std::to_string(round));
  }
}

// Infinite distances (a corner too far to square) and distances that are no number, mixed with
// finite ones, ties among them included.
TEST_F(DepthOrder, InfiniteAndNaNKeysKeepTheScansPlaces) {
  const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
  point(1, 1e300, 0, 0), point(2, -1e300, 5, 0), point(3, inf, 0, 0), point(4, nan, 0, 0);
  point(5, 3, 0, 0), point(6, 4, 0, 0), point(7, 3.1, 0, 0), point(8, 2.9, 0, 0);
  std::mt19937 random(5);
  std::uniform_int_distribution<long> corner(1, 8), which(0, 3);
  for (int round = 0; round < 200; ++round) {
    clearPlanes();
    for (long j = 1; j <= 30; ++j)
      if (which(random)) plane(j, corner(random), corner(random), corner(random), corner(random));
    for (long k = 0; k <= 30; ++k) p.sortstate.order1tiekey[k] = p.sortstate.order2tiekey[k] = double(which(random));
    for (const SortVariant& v : kVariants) expectSameOrdering(p, v, "round " + std::to_string(round));
  }
}

// Keys falling slot by slot make the pick change at every slot: with equal keys in between, and
// with every slot's tie key rising and every key within 0.1 of the next, where the trees give up
// and the scan takes over. The same result every time.
TEST_F(DepthOrder, KeysFallingSlotBySlotMatchTheScan) {
  for (long i = 1; i <= 3000; ++i) point(i, 10000 - i * 0.5, 0, 0), point(4000 + i, 20000 + i, 0, 0);
  for (long j = 1; j <= 3000; ++j) plane(j, j, j, j, j);
  for (const SortVariant& v : kVariants) expectSameOrdering(p, v, "falling");
  for (long j = 1; j <= 3000; ++j) plane(j, j - j % 3, j, j, j);
  for (const SortVariant& v : kVariants) expectSameOrdering(p, v, "falling in threes");
  for (long i = 1; i <= 3000; ++i) point(i, 100 - i * 0.001, 0, 0);
  for (long j = 1; j <= 3000; ++j) plane(j, j, 4000 + j, j, j);
  for (const SortVariant& v : kVariants) expectSameOrdering(p, v, "falling by thousandths, ties rising");
}

// Every sample group with planes, from three eyes.
TEST_F(DepthOrder, SampleGroupsMatchTheScan) {
  const QString before = QDir::currentPath();
  ASSERT_TRUE(QDir::setCurrent(TARVEX_SAMPLES));
  FakeControls controls;
  controls.add("colorprompt", "", false);
  int withPlanes = 0;
  for (const char* group : {"s-house", "ax-colonnade", "ay-bridge", "az-pagoda", "x8-stair", "y8-wall", "z8-skyline",
                            "cx-vault", "cy-arch", "cz-rotunda", "mx-hall", "my-arcade", "mz-lighthouse"}) {
    auto loaded = makeProgram(Surface{});
    Program& q = *loaded;
    q.loadstate.groupfile = std::string(group) + ".txt";
    q.loadstate.groupprefix = std::string(group).substr(0, 2);
    loadgroup(q, controls, [](Program&, Controls&) {});
    ASSERT_FALSE(controls.visible("colorprompt")) << group << ": " << controls.text("colorprompt");
    bool planes = false;
    for (long j = 1; j <= 8000; ++j) planes = planes || q.planestore.planecorner1[j] != 0;
    withPlanes += planes;
    q.pointstore.pointx = q.pointstore.modelx, q.pointstore.pointy = q.pointstore.modely;
    q.pointstore.pointz = q.pointstore.modelz;
    for (const auto& eye : {std::array<double, 3>{40, -30, 25}, {-15, 5, 60}, {0.5, 200, 3}}) {
      q.viewstate.eyex = eye[0], q.viewstate.eyey = eye[1], q.viewstate.eyez = eye[2];
      for (const SortVariant& v : kVariants) expectSameOrdering(q, v, group);
    }
  }
  EXPECT_GE(withPlanes, 6);
  QDir::setCurrent(before);
}

}  // namespace
}  // namespace tarvex
