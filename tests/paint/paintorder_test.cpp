// The sample groups are shaped for the paintings' ordering: painted whole plane after whole plane
// by one key each, they show the plane in front almost everywhere, as a depth buffer would.
// With TARVEX_ORDER_OUT set to a folder, a picture of the wrong pixels of each group and painting
// is written there.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <vector>

#include <QImage>

#include "paint/depthsort.h"
#include "paint/ruledfill.h"
#include "samplegroups.h"

namespace tarvex {
namespace {

// A painting's ordering, as the buttons run it.
struct Ordering {
  const char* caption;
  SortVariant variant;
};
const Ordering kAuto1{"Auto 1", kNearestTie};  // and HL 1
const Ordering kAuto2{"Auto 2", kFarthestTie};
const Ordering kAutoC{"Auto C", kGraded};

// The paintings the README recommends for each group type.
std::vector<Ordering> recommended(const std::string& name) {
  const std::string type = name.substr(0, 2);
  if (type[0] == 'c') return {kAutoC};
  return {kAuto1, kAuto2};  // box and mixed groups
}

// Per pixel: the depth of the nearest plane there, and of the plane painted last there.
struct DepthPicture {
  int width, height;
  std::vector<double> nearest, painted;
  DepthPicture(int w, int h)
      : width(w), height(h), nearest(size_t(w) * h, kNone), painted(size_t(w) * h, kNone) {}
  static constexpr double kNone = std::numeric_limits<double>::infinity();

  // One triangle of screen points with their depths; 1/depth runs linearly across the screen.
  void triangle(const double (&x)[3], const double (&y)[3], const double (&d)[3]) {
    const double area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    if (area == 0) return;
    const int left = std::max(0, int(std::ceil(std::min({x[0], x[1], x[2]}))));
    const int right = std::min(width - 1, int(std::floor(std::max({x[0], x[1], x[2]}))));
    const int top = std::max(0, int(std::ceil(std::min({y[0], y[1], y[2]}))));
    const int bottom = std::min(height - 1, int(std::floor(std::max({y[0], y[1], y[2]}))));
    for (int py = top; py <= bottom; ++py)
      for (int px = left; px <= right; ++px) {
        double w[3];
        for (int i = 0; i < 3; ++i) {
          const int a = (i + 1) % 3, b = (i + 2) % 3;
          w[i] = ((x[b] - x[a]) * (py - y[a]) - (px - x[a]) * (y[b] - y[a])) / area;
        }
        if (w[0] < 0 || w[1] < 0 || w[2] < 0) continue;
        const double depth = 1 / (w[0] / d[0] + w[1] / d[1] + w[2] / d[2]);
        const size_t at = size_t(py) * width + px;
        nearest[at] = std::min(nearest[at], depth);
        painted[at] = depth;
      }
  }
};

// The share of covered pixels where the plane painted last lies more than 1% deeper than the
// nearest plane there, for the group loaded in `p` under one ordering. With `out` set, those
// pixels are drawn red on the grey of the covered ones there.
double wrongShare(Program& p, const Ordering& o, const char* out, const std::string& name) {
  const PointStore& ps = p.pointstore;
  const PlaneStore& planes = p.planestore;
  const double ex = p.viewstate.eyex.number(), ey = p.viewstate.eyey.number(), ez = p.viewstate.eyez.number();
  depthsort(p, o.variant);
  DepthPicture picture(p.surface.width, p.surface.height);
  const SortVariant& v = o.variant;
  for (long k = v.ascending ? v.last : 1; k >= 1 && k <= v.last; k += v.ascending ? -1 : 1) {
    if (emptyslot(planes, k)) continue;
    const PlaneCorners c = planecorners(planes, long(p.sortstate.depthorder[k]));
    double x[4], y[4], d[4];
    bool seen = true;
    const long corner[4] = {c.c1, c.c2, c.c3, c.c4};
    for (int i = 0; i < 4; ++i) {
      const long n = corner[i];
      x[i] = ps.screenx[n], y[i] = ps.screeny[n];
      // Depth along the line of sight, in working coordinates (the eye is relative to the focus).
      d[i] = ex * (ex - ps.pointx[n]) + ey * (ey - ps.pointy[n]) + ez * (ez - ps.pointz[n]);
      seen = seen && d[i] > 0 && y[i] != 999;
    }
    EXPECT_TRUE(seen) << "plane " << p.sortstate.depthorder[k] << " reaches behind the eye";
    if (!seen) continue;
    // Corners 1-2 and 3-4 are opposite edges: the outline runs 1, 2, 4, 3.
    picture.triangle({x[0], x[1], x[3]}, {y[0], y[1], y[3]}, {d[0], d[1], d[3]});
    picture.triangle({x[0], x[3], x[2]}, {y[0], y[3], y[2]}, {d[0], d[3], d[2]});
  }
  long covered = 0, wrong = 0;
  QImage shown(picture.width, picture.height, QImage::Format_RGB32);
  shown.fill(kWhite);
  for (size_t i = 0; i < picture.nearest.size(); ++i) {
    if (picture.nearest[i] == DepthPicture::kNone) continue;
    ++covered;
    const bool bad = picture.painted[i] > picture.nearest[i] * 1.01;
    wrong += bad;
    shown.setPixel(int(i % picture.width), int(i / picture.width), bad ? rgb(255, 0, 0) : rgb(200, 200, 200));
  }
  if (out) shown.save(QString("%1/%2-%3.png").arg(out, name.c_str(), QString(o.caption).remove(' ')));
  return covered ? double(wrong) / double(covered) : 0;
}

TEST(PaintOrder, EverySampleGroupShowsThePlaneInFrontUnderItsPaintings) {
  auto program = makeProgram(Surface{});
  FakeControls controls = sampleControls();
  const char* out = std::getenv("TARVEX_ORDER_OUT");
  const int checked = forEachSampleGroup(*program, controls, [&](const std::string& name) {
    if (name == "999") return;  // the item that closes the list
    for (const Ordering& o : recommended(name)) {
      const double share = wrongShare(*program, o, out, name);
      std::printf("%-14s %-7s %5.2f%% wrong\n", name.c_str(), o.caption, 100 * share);
      EXPECT_LE(share, 0.01) << name << " under " << o.caption;
    }
  });
  EXPECT_GE(checked, 13);
}

}  // namespace
}  // namespace tarvex
