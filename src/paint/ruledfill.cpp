#include "paint/ruledfill.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {

constexpr double kMostLines = 100000;

long pointNumber(double x, const char* what) { return toIndex(x, 0, int(kPointSlots) - 1, what); }

// The fractions i / n of the lines i = 0..last, divided as the plain loop divides, kept for the
// count last filled with (a painting fills every plane with one count); and the run starts of the
// family being filled. One for each thread that fills.
struct FillScratch {
  double n = 0;
  std::vector<double> fraction;
  std::vector<uint64_t> runStarts;  // a bit per line: a run of equal lines starts there
};

FillScratch& scratchFor(double n, long last) {
  thread_local FillScratch s;
  if (s.n != n || s.fraction.size() != size_t(last + 1)) {
    s.n = n;
    s.fraction.resize(size_t(last + 1));
    for (long i = 0; i <= last; ++i) s.fraction[size_t(i)] = double(i) / n;
    s.runStarts.resize(size_t(last / 64 + 1));
  }
  return s;
}

// Finding where an end moves to its next pixel costs about as much as handing the canvas this many
// lines that repeat the one before.
constexpr long kSearchCost = 8;

// One end coordinate of the lines of a family, as the plain loop computes it for line i, and the
// pixel the canvas rounds it to.
struct EndCoordinate {
  EndCoordinate(double from, double to, double count)
      : start(from), span(to - from), perPixel(span != 0 ? count / span : 0) {}
  double start, span;
  double perPixel;  // lines per pixel of movement, for guesses only
  double at(const double* fraction, long i) const { return start + span * fraction[i]; }
  int pixel(const double* fraction, long i) const { return Canvas::pixelOf(at(fraction, i)); }
  // The first line after line i (whose pixel is r) that lands on another pixel; last + 1 if none.
  // The pixel moves one way as i grows, so the answer can be searched for.
  long nextChange(const double* fraction, long i, int r, long last) const;
  // Sets the bit of every line i in 1..last whose pixel differs from that of line i - 1.
  void markChanges(const double* fraction, long last, uint64_t* bits) const;
};

long EndCoordinate::nextChange(const double* fraction, long i, int r, long last) const {
  auto pixelAt = [&](long j) { return pixel(fraction, j); };
  // The guess is where the value crosses the half between pixels; single precision moves that
  // by a hair, so the guess is usually right, as the lines either side of it confirm.
  const double guess = (r + (span > 0 ? 0.5 : -0.5) - start) * perPixel;
  long g = i + 1;
  if (guess >= double(last + 1)) {
    g = last + 1;
  } else if (guess > double(i + 1)) {
    g = long(guess);
    g += double(g) < guess;
  }
  if (g <= last) {
    if ((g - 1 == i || pixelAt(g - 1) == r) && pixelAt(g) != r) return g;
  } else if (pixelAt(last) == r) {
    return last + 1;
  }
  // Else a search: strides doubling away from the guess, then halving.
  long lo = i, hi = last + 1;  // pixel(lo) is r; pixel(hi) is not, or hi lies past the family
  if (g <= last && pixelAt(g) == r) {
    lo = g;
    for (long stride = 1; lo + stride <= last; stride *= 2) {
      if (pixelAt(lo + stride) != r) {
        hi = lo + stride;
        break;
      }
      lo += stride;
    }
  } else {
    hi = g;
    for (long stride = 1; hi - stride > i; stride *= 2) {
      if (pixelAt(hi - stride) == r) {
        lo = hi - stride;
        break;
      }
      hi -= stride;
    }
  }
  while (hi - lo > 1) {
    const long mid = lo + (hi - lo) / 2;
    (pixelAt(mid) == r ? lo : hi) = mid;
  }
  return hi;
}

void EndCoordinate::markChanges(const double* fraction, long last, uint64_t* bits) const {
  if (span == 0) return;
  for (long i = 0, r = pixel(fraction, 0); (i = nextChange(fraction, i, int(r), last)) <= last; r = pixel(fraction, i))
    bits[i >> 6] |= uint64_t(1) << (i & 63);
}

// The lines of a family one by one, as the canvas is handed them.
void everyline(LineSink& sink, const EndCoordinate (&e)[4], double n, Rgb colour) {
  for (double i = 0; i <= n; i += 1) {
    const double f = i / n;
    sink.line(e[0].start + e[0].span * f, e[1].start + e[1].span * f, e[2].start + e[2].span * f,
              e[3].start + e[3].span * f, colour);
  }
}

// The first line of each run of equal lines of a family of lines 0..last, all inside the picture.
void runlines(LineSink& sink, const EndCoordinate (&e)[4], double n, long last, Rgb colour) {
  FillScratch& scratch = scratchFor(n, last);
  const double* f = scratch.fraction.data();
  uint64_t* starts = scratch.runStarts.data();
  const size_t words = scratch.runStarts.size();
  std::fill(starts, starts + words, 0);
  starts[0] = 1;
  for (const EndCoordinate& c : e) c.markChanges(f, last, starts);
  for (size_t w = 0; w < words; ++w)
    for (uint64_t bits = starts[w]; bits != 0; bits &= bits - 1) {
      const long i = long(w * 64) + std::countr_zero(bits);
      sink.pixelLine(e[0].pixel(f, i), e[1].pixel(f, i), e[2].pixel(f, i), e[3].pixel(f, i), colour);
    }
}

bool runSkipping = true;

}  // namespace

void setrunskipping(bool on) { runSkipping = on; }

void rulelines(Program& p, long t1, long t2, long b1, long b2, double n, Rgb colour) {
  const double* sx = p.pointstore.screenx.data();
  const double* sy = p.pointstore.screeny.data();
  const double xt1 = sx[t1], yt1 = sy[t1], xt2 = sx[t2], yt2 = sy[t2];
  const double xb1 = sx[b1], yb1 = sy[b1], xb2 = sx[b2], yb2 = sy[b2];
  Canvas& canvas = p.viewport;
  const EndCoordinate e[4] = {{xt1, xt2, n}, {yt1, yt2, n}, {xb1, xb2, n}, {yb1, yb2, n}};
  // The lines are made when the canvas asks for them, perhaps beside other families: each maker
  // keeps its own copy of the ends.
  auto every = [&canvas, &e, n, colour](size_t most) {
    canvas.lines([e, n, colour](LineSink& sink) { everyline(sink, e, n, colour); }, most);
  };
  // With every corner inside the picture every end lies inside it too (give or take rounding),
  // so no line is clipped: the canvas draws the line between the ends' pixels, and skips a line
  // whose pixels repeat the one before. Each end moves one way as i grows, so such lines come in
  // runs, and the first line of each run is all the canvas needs.
  auto inside = [&](double x, double y) {
    return x >= 0 && x <= canvas.width() - 1 && y >= 0 && y <= canvas.height() - 1;
  };
  if (!runSkipping || !(n > 0 && n <= kMostLines) || !inside(xt1, yt1) || !inside(xt2, yt2) || !inside(xb1, yb1) ||
      !inside(xb2, yb2)) {
    every(n >= 0 ? size_t(std::min(n, kMostLines)) + 1 : 0);
    return;
  }
  const long last = long(std::floor(n));
  const double* f = scratchFor(n, last).fraction.data();
  long moves = 0;  // pixels the ends move in all: at least one per run after the first, so runs <= moves + 1
  for (const EndCoordinate& c : e) moves += std::abs(c.pixel(f, last) - c.pixel(f, 0));
  if (moves * kSearchCost > last) {
    // Runs of a few lines: the canvas tells a repeat for less than finding where the run ends.
    every(size_t(std::min(moves, last)) + 1);
    return;
  }
  canvas.lines([e, n, last, colour](LineSink& sink) { runlines(sink, e, n, last, colour); }, size_t(moves) + 1);
}

void ruledfill(Program& p, double t1, double t2, double b1, double b2, double n, double c) {
  if (n == 0 || !(n <= kMostLines))
    fail(ErrorKind::Input, "A ruled fill needs a count other than 0 and at most 100000 (it was " + numberText(n) +
                               "); nothing was drawn.");
  const long a = pointNumber(t1, "Fill point T1"), b = pointNumber(t2, "Fill point T2");
  const long d = pointNumber(b1, "Fill point B1"), e = pointNumber(b2, "Fill point B2");
  const Rgb colour = paletteColor(p.colortable, c);
  rulelines(p, a, b, d, e, n, colour);
}

PlaneCorners planecorners(const PlaneStore& planes, long plane) {
  const double corner[4] = {planes.planecorner1[plane], planes.planecorner2[plane], planes.planecorner3[plane],
                            planes.planecorner4[plane]};
  long c[4];
  for (int i = 0; i < 4; ++i) {
    const double r = roundHalfEven(corner[i]);
    if (!(r >= 0 && r <= double(kPointSlots) - 1))
      fail(ErrorKind::Range, "Plane " + std::to_string(plane) + ": corner " + std::to_string(i + 1) + " is point " +
                                 numberText(corner[i]) + ", outside 0..10001; nothing was painted.");
    c[i] = long(r);
  }
  return {c[0], c[1], c[2], c[3]};
}

void fillplane(Program& p, const PlaneCorners& c, double n, Rgb colour) {
  rulelines(p, c.c1, c.c3, c.c2, c.c4, n, colour);
  rulelines(p, c.c1, c.c2, c.c3, c.c4, n, colour);
}

void outlineplane(Program& p, const PlaneCorners& c) {
  const double* sx = p.pointstore.screenx.data();
  const double* sy = p.pointstore.screeny.data();
  Canvas& canvas = p.viewport;
  canvas.line(sx[c.c1], sy[c.c1], sx[c.c2], sy[c.c2], kBlack);
  canvas.line(sx[c.c3], sy[c.c3], sx[c.c4], sy[c.c4], kBlack);
  canvas.line(sx[c.c1], sy[c.c1], sx[c.c3], sy[c.c3], kBlack);
  canvas.line(sx[c.c2], sy[c.c2], sx[c.c4], sy[c.c4], kBlack);
}

double facedirection(double face, double turn, double previous) {
  if (face == 5 || face == 6) return face;
  for (int f = 1; f <= 4; ++f)
    for (int t = 0; t <= 3; ++t)
      if (face == f && turn == t) return ((f - 1 - t + 4) % 4) + 1;
  return previous;
}

bool entryfits(const ColorTable& table, double e) {
  try {
    paletteColor(table, e);
    return true;
  } catch (const TarvexError&) {
    return false;
  }
}

void fillsortedplane(Program& p) {
  SortState& sort = p.sortstate;
  PlaneStore& planes = p.planestore;
  PaintState& paint = p.paintstate;
  const long k = toIndex(sort.sortposition, 0, int(kPlaneSlots) - 1, "The sort position");
  const long plane = toIndex(sort.depthorder[k], 0, int(kPlaneSlots) - 1, "The plane at the sort position");
  const PlaneCorners corners = planecorners(planes, plane);
  const double facing = facedirection(planes.planeface[plane], planes.planeturn[plane], planes.planefacing[plane]);
  double entry = planes.planecolorindex[plane];
  if (entry == 0) entry = 1;
  if (facing == paint.lightestside) entry -= 1;
  if (facing == paint.darkestside) entry += 1;
  const Rgb colour = paletteColor(p.colortable, entry);
  if (paint.hatchcount == 0 || !(paint.hatchcount <= kMostLines))
    fail(ErrorKind::Input, "A plane fill needs a count other than 0 and at most 100000; nothing was painted.");
  planes.planefacing[plane] = facing;
  planes.planecolorindex[plane] = entry;
  paint.planefillcolor = entry;
  fillplane(p, corners, paint.hatchcount, colour);
}

}  // namespace tarvex
