#include "paint/ruledfill.h"

#include <algorithm>
#include <cmath>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {

constexpr double kMostLines = 100000;

long pointNumber(double x, const char* what) { return toIndex(x, 0, int(kPointSlots) - 1, what); }

// One end coordinate of the lines of a family, as the plain loop computes it for line i, and the
// pixel the canvas rounds it to.
struct EndCoordinate {
  double start, span, n;
  double at(long i) const { return start + span * (double(i) / n); }
  int pixel(long i) const { return Canvas::pixelOf(at(i)); }
  // The first line after line i (whose pixel is r) that lands on another pixel, last + 1 when none.
  // The pixel moves one way as i grows, so the answer is found by search; a guess from the line's
  // slope makes it a step or two.
  long nextChange(long i, int r, long last) const;
};

long EndCoordinate::nextChange(long i, int r, long last) const {
  if (span == 0) return last + 1;
  // The first single-precision value that rounds to the next pixel, or the last below the pixel
  // before; the double halfway to its neighbour is where the conversion starts to reach it.
  const float edge = span > 0 ? float(r) + 0.5f : std::nextafter(float(r) - 0.5f, -INFINITY);
  const float beside = std::nextafter(edge, span > 0 ? -INFINITY : INFINITY);
  const double guess = std::ceil((0.5 * (double(edge) + double(beside)) - start) / span * n);
  long lo = i, hi = last + 1;  // pixel(lo) == r; hi changes or lies past the family
  const long g = guess > double(i) ? (guess < double(last + 1) ? long(guess) : last + 1) : i + 1;
  long stride = 1;
  if (g <= last && pixel(g) == r) {
    for (lo = g;; stride *= 2) {
      const long t = lo + stride;
      if (t > last) break;
      if (pixel(t) != r) {
        hi = t;
        break;
      }
      lo = t;
    }
  } else {
    for (hi = g;; stride *= 2) {
      const long t = hi - stride;
      if (t <= i) break;
      if (pixel(t) == r) {
        lo = t;
        break;
      }
      hi = t;
    }
  }
  while (hi - lo > 1) {
    const long mid = lo + (hi - lo) / 2;
    (pixel(mid) == r ? lo : hi) = mid;
  }
  return hi;
}

// The lines of a family one by one, as the canvas is handed them.
void everyline(Canvas& canvas, const EndCoordinate (&e)[4], double n, Rgb colour) {
  for (double i = 0; i <= n; i += 1) {
    const double f = i / n;
    canvas.line(e[0].start + e[0].span * f, e[1].start + e[1].span * f, e[2].start + e[2].span * f,
                e[3].start + e[3].span * f, colour);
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
  const EndCoordinate e[4] = {{xt1, xt2 - xt1, n}, {yt1, yt2 - yt1, n}, {xb1, xb2 - xb1, n}, {yb1, yb2 - yb1, n}};
  // With every corner inside the picture no line is clipped, so two lines whose ends round to the
  // same pixels draw the same pixels, and the canvas would skip the second as a repeat. Each end
  // moves one way as i grows, so such lines come in runs: the first line of each run is drawn.
  auto inside = [&](double x, double y) {
    return x >= 0 && x <= canvas.width() - 1 && y >= 0 && y <= canvas.height() - 1;
  };
  if (!runSkipping || !(n > 0 && n <= kMostLines) || !inside(xt1, yt1) || !inside(xt2, yt2) || !inside(xb1, yb1) ||
      !inside(xb2, yb2)) {
    everyline(canvas, e, n, colour);
    return;
  }
  const long last = long(std::floor(n));
  int r[4];
  long next[4];
  for (int k = 0; k < 4; ++k) r[k] = e[k].pixel(0), next[k] = e[k].nextChange(0, r[k], last);
  for (long i = 0;;) {
    canvas.line(e[0].at(i), e[1].at(i), e[2].at(i), e[3].at(i), colour);
    const long j = std::min({next[0], next[1], next[2], next[3]});
    if (j > last) break;
    for (int k = 0; k < 4; ++k)
      if (next[k] == j) r[k] = e[k].pixel(j), next[k] = e[k].nextChange(j, r[k], last);
    i = j;
  }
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
