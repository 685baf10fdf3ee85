#include "paint/ruledfill.h"

#include <cmath>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {

constexpr double kMostLines = 100000;

long pointNumber(double x, const char* what) { return toIndex(x, 0, int(kPointSlots) - 1, what); }

}  // namespace

void rulelines(Program& p, long t1, long t2, long b1, long b2, double n, Rgb colour) {
  const double* sx = p.pointstore.screenx.data();
  const double* sy = p.pointstore.screeny.data();
  const double xt1 = sx[t1], yt1 = sy[t1], xt2 = sx[t2], yt2 = sy[t2];
  const double xb1 = sx[b1], yb1 = sy[b1], xb2 = sx[b2], yb2 = sy[b2];
  Canvas& canvas = p.viewport;
  for (double i = 0; i <= n; i += 1) {
    const double f = i / n;
    canvas.line(xt1 + (xt2 - xt1) * f, yt1 + (yt2 - yt1) * f, xb1 + (xb2 - xb1) * f, yb1 + (yb2 - yb1) * f, colour);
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
