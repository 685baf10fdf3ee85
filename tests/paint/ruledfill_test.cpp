// The ruled fill hands the canvas only the first line of each run of equal lines: the pictures,
// the lines drawn and the stored colours are those of the plain loop that hands it every line.
#include "paint/ruledfill.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/controls.h"
#include "literal.h"
#include "paint/paintings.h"
#include "samplegroups.h"
#include "view/draw.h"

namespace tarvex {
namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// A screen position on a W x H picture, mostly inside it and often where rounding has a decision
// to make: on a pixel half, a hair either side of one, on a coarse grid that makes ties common.
double screenAt(std::mt19937& random, int extent) {
  std::uniform_int_distribution<int> kind(0, 19), pixel(0, extent - 1);
  const double half = pixel(random) + 0.5;
  switch (kind(random)) {
    case 0:
      return half;
    case 1:
      return half - 1e-9;
    case 2:
      return std::nextafter(half, kInf);
    case 3:
      return std::nextafter(double(std::nextafter(float(half), -1e30f)), kInf);
    case 4:
      return pixel(random) * 0.25;
    case 5:
      return pixel(random);
    case 6:
      return std::uniform_real_distribution<double>(-4, extent + 3)(random);  // a little outside
    case 7:
      return std::vector<double>{
          999, -1e12, 1e300, kNaN, kInf, -0.5, extent - 0.5, extent - 1.0}[std::uniform_int_distribution<size_t>(
          0, 7)(random)];
    default:
      return std::uniform_real_distribution<double>(0, extent - 1)(random);
  }
}

// Random families drawn one after another on one picture, each also by the plain loop on the
// plain canvas: corners shared between the edges, whole planes on one pixel or one line, counts
// whole and fractional, the same family twice in a row.
TEST(RunSkipping, FamiliesMatchThePlainLoopOnThePlainCanvas) {
  std::mt19937 random(31);
  for (const Surface& s : {Surface{23, 17}, Surface{300, 200}}) {
    auto p = makeProgram(s);
    literal::LineCanvas plain(s.width, s.height, p->viewport.back());
    const Rgb colours[] = {rgb(200, 0, 0), rgb(0, 200, 0), rgb(0, 0, 200)};
    const double counts[] = {1800, 200, 900, 1200, 1, 2.5, 0.5, 7, 37.7, 100000, -3};
    std::uniform_int_distribution<int> pick(0, 99);
    double* sx = p->pointstore.screenx.data();
    double* sy = p->pointstore.screeny.data();
    long ends[4] = {1, 2, 3, 4};
    double n = 1800;
    Rgb colour = colours[0];
    for (int family = 0; family < 3000; ++family) {
      const int shape = pick(random);
      if (shape >= 10) {  // else the family before again
        for (long point = 1; point <= 4; ++point)
          sx[point] = screenAt(random, s.width), sy[point] = screenAt(random, s.height);
        for (long& e : ends) e = std::uniform_int_distribution<long>(1, 4)(random);  // shared corners
        if (shape < 15) ends[1] = ends[2] = ends[3] = ends[0];                       // one point
        if (shape >= 15 && shape < 20) {                                             // one line
          sx[3] = sx[1] + (sx[2] - sx[1]) * 0.5, sy[3] = sy[1] + (sy[2] - sy[1]) * 0.5;
          sx[4] = sx[2], sy[4] = sy[2];
        }
        n = counts[std::uniform_int_distribution<size_t>(0, std::size(counts) - 1)(random)];
        if (n == 100000 && s.width > 100) n = 1800;  // the longest count on the small picture only
        colour = colours[std::uniform_int_distribution<size_t>(0, 2)(random)];
      }
      rulelines(*p, ends[0], ends[1], ends[2], ends[3], n, colour);
      const literal::FamilyEnds e{sx[ends[0]], sy[ends[0]], sx[ends[1]], sy[ends[1]],
                                  sx[ends[2]], sy[ends[2]], sx[ends[3]], sy[ends[3]]};
      literal::rulelines(e, n, colour,
                         [&](double x1, double y1, double x2, double y2, Rgb c) { plain.line(x1, y1, x2, y2, c); });
      ASSERT_EQ(p->viewport.generation(), plain.drawn()) << "family " << family << " n " << n;
      if (family % 50 == 49) {
        ASSERT_EQ(p->viewport.image(), plain.image()) << "family " << family;
      }
    }
    EXPECT_EQ(p->viewport.image(), plain.image());
  }
}

using Painting = void (*)(Program&);
const std::pair<const char*, Painting> kPaintings[] = {
    {"Auto 1", autofill1}, {"Auto 2", autofill2}, {"Auto 3", autofill3}, {"Auto 1N", autofill1n}, {"Auto C", autofillc},
    {"HL 1", hidelines1},  {"HL 2", hidelines2},  {"HL 3", hidelines3},  {"HL 1N", hidelines1n}};

// Runs the painting twice (the second shades from the first's entries) as it runs, and with every
// line drawn when given (no run skipping, no batch), on copies of one program, and compares
// pictures, lines drawn and plane entries.
void expectSamePaintings(const Program& start, const std::string& what) {
  for (const auto& [caption, painting] : kPaintings) {
    auto runs = std::make_unique<Program>(start), every = std::make_unique<Program>(start);
    for (int time = 1; time <= 2; ++time) {
      setrunskipping(true);
      painting(*runs);
      setrunskipping(false);
      Canvas::Batch::setEnabled(false);
      painting(*every);
      Canvas::Batch::setEnabled(true);
      setrunskipping(true);
      const std::string where = what + ", " + caption + " #" + std::to_string(time);
      ASSERT_EQ(runs->viewport.image(), every->viewport.image()) << where;
      ASSERT_EQ(runs->viewport.generation(), every->viewport.generation()) << where;
      ASSERT_EQ(runs->planestore.planecolorindex.v, every->planestore.planecolorindex.v) << where;
    }
  }
}

TEST(RunSkipping, EverySampleGroupPaintsAsWithEveryLine) {
  auto p = makeProgram(Surface{});
  FakeControls controls = sampleControls();
  EXPECT_GE(forEachSampleGroup(*p, controls, [&](const std::string& name) { expectSamePaintings(*p, name); }), 10);
}

// Random planes over random screen positions: inside, on pixel halves, partly and wholly outside,
// 999, huge and not finite, shared corners and collapsed planes.
TEST(RunSkipping, RandomModelsPaintAsWithEveryLine) {
  std::mt19937 random(5);
  for (int model = 0; model < 6; ++model) {
    auto p = makeProgram(Surface{160, 100});
    PointStore& ps = p->pointstore;
    PlaneStore& planes = p->planestore;
    const long points = 30;
    for (long i = 1; i <= points; ++i) {
      ps.screenx[i] = screenAt(random, 160), ps.screeny[i] = screenAt(random, 100);
      ps.pointx[i] = std::uniform_int_distribution<int>(-5, 5)(random);  // equal keys: ties
      ps.pointy[i] = std::uniform_int_distribution<int>(-5, 5)(random);
      ps.pointz[i] = std::uniform_int_distribution<int>(-5, 5)(random);
    }
    std::uniform_int_distribution<long> point(1, points);
    for (long j = 1; j <= 120; ++j) {
      planes.planecorner1[j] = point(random), planes.planecorner2[j] = point(random);
      planes.planecorner3[j] = point(random), planes.planecorner4[j] = point(random);
      if (j % 7 == 0) planes.planecorner2[j] = planes.planecorner3[j] = planes.planecorner4[j] = planes.planecorner1[j];
      planes.planeface[j] = std::uniform_int_distribution<int>(1, 6)(random);
      planes.planecolorindex[j] = std::uniform_int_distribution<int>(0, 200)(random);
    }
    for (int e = 0; e <= 256; ++e)
      p->colortable.palettered[e] = e, p->colortable.palettegreen[e] = 255 - e, p->colortable.paletteblue[e] = e / 2;
    p->paintstate.lightestside = 1, p->paintstate.darkestside = 2;
    p->paintstate.darkestcolor = 90;
    p->viewstate.eyex = 20, p->viewstate.eyey = 30, p->viewstate.eyez = 40;
    expectSamePaintings(*p, "model " + std::to_string(model));
  }
}

}  // namespace
}  // namespace tarvex
