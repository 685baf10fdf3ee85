/*
 * Builds curved bands, each two rings of points joined into a strip, from the band records of a
 * model file. readcurvebands reads up to `limit` records into BandStore and sizes each band.
 * makebandpoints places the ring points from a base slot, and makebands joins them with lines and
 * quads. All three walk bands 1..curvecount, so the read comes first, and points and faces need
 * the same base for the corners to name the points just placed. Ring gathers one ring's ten arrays
 * so both rings share one reader and one point maker.
 */
#include "model/curvebands.h"

#include <cmath>
#include <string>

#include "model/sections.h"

namespace tarvex {

namespace {

constexpr double kPi = 3.14159;

// Band j's ten fields of one ring, by axis where they depend on it.
struct Ring {
  // Pointers into BandStore; radius and centre are indexed by an Axis cast to int: 0 is x, 1 is y
  // and 2 is z.
  Checked<double, kBandSlots>*start, *sweep, *radius[3], *centre[3], *axialstart, *axialstep, *amplitude;
};

Ring ring1(BandStore& b) {
  return {&b.ring1start,      &b.ring1sweep,      {&b.ring1xradius, &b.ring1yradius, &b.ring1zradius},
          {&b.ring1centrex, &b.ring1centrey, &b.ring1centrez}, &b.ring1axialstart, &b.ring1axialstep,
          &b.ring1amplitude};
}

Ring ring2(BandStore& b) {
  return {&b.ring2start,      &b.ring2sweep,      {&b.ring2xradius, &b.ring2yradius, &b.ring2zradius},
          {&b.ring2centrex, &b.ring2centrey, &b.ring2centrez}, &b.ring2axialstart, &b.ring2axialstep,
          &b.ring2amplitude};
}

// Start, sweep, cos radius, sin radius, centre x, y, z, axial start, step, amplitude.
void readring(FieldReader& file, const Ring& r, int j, const BandAxes& axes) {
  (*r.start)[j] = file.number();
  (*r.sweep)[j] = file.number();
  (*r.radius[int(axes.cosine)])[j] = file.number();
  (*r.radius[int(axes.sine)])[j] = file.number();
  // Centres are read in x, y, z order whatever the axes; only the two radii follow the cosine and
  // sine axes, so the axial radius slot is never written.
  for (int a = 0; a < 3; ++a) (*r.centre[a])[j] = file.number();
  (*r.axialstart)[j] = file.number();
  (*r.axialstep)[j] = file.number();
  (*r.amplitude)[j] = file.number();
}

void makering(PointStore& pt, const Ring& r, int j, const BandAxes& axes, double segments, double& point) {
  // Start and sweep are taken in degrees.
  double a0 = (*r.start)[j] * kPi / 180;
  double a1 = ((*r.start)[j] + (*r.sweep)[j]) * kPi / 180;
  double accumulator = (*r.axialstart)[j];
  double step = (*r.axialstep)[j];
  int ax = int(axes.axial), co = int(axes.cosine), si = int(axes.sine);
  // k runs 0..segments inclusive, so a ring gets ringpoints points: n of 10 gives two rings of
  // five.
  for (double k = 0; k <= segments; k += 1) {
    // point is raised before use, so starting from base-1 the first point lands on slot base.
    point += 1;
    // k/segments goes from 0 to 1, and segments is at least 1 because n is at least 4.
    double angle = (a0 - a1) * (k / segments) + a0;
    double xyz[3];
    xyz[co] = (*r.centre[co])[j] + std::cos(angle) * (*r.radius[co])[j];
    xyz[si] = (*r.centre[si])[j] + std::sin(angle) * (*r.radius[si])[j];
    // A zero step keeps the axial coordinate at the centre; otherwise the accumulator drops before
    // each point, so the first point already uses axialstart minus step.
    if (step == 0) {
      xyz[ax] = (*r.centre[ax])[j];
    } else {
      accumulator -= step;
      xyz[ax] = (*r.centre[ax])[j] - (*r.amplitude)[j] * std::cos(accumulator * kPi / 180);
    }
    int i = pointNumber(point);
    pt.pointx[i] = pt.modelx[i] = xyz[0];
    pt.pointy[i] = pt.modely[i] = xyz[1];
    pt.pointz[i] = pt.modelz[i] = xyz[2];
  }
}

// Each call fills slot nextline and then moves it on by one.
void line(Program& p, double from, double to) {
  int l = lineNumber(p.loadstate.nextline);
  p.linestore.linestart[l] = from;
  p.linestore.lineend[l] = to;
  p.loadstate.nextline += 1;
}

void makebands(Program& p, double base) {
  BandStore& b = p.bandstore;
  PlaneStore& pl = p.planestore;
  int count = int(b.curvecount);
  double s = base;
  for (int i = 1; i <= count; ++i) {
    // A band starts after all earlier bands' points: with base 1 and bands of 10 and 6 points,
    // band 2 starts at 11 and band 3 at 17.
    if (i > 1) s += b.bandpointscopy[i - 1];
    double r = b.ringpoints[i], g = b.ringsegments[i];
    // r rungs join point k of ring 1 to point k of ring 2, then g lines run along each ring: r of
    // 5 gives 5+4+4 = 13 lines.
    for (double k = 0; k <= r - 1; k += 1) line(p, s + k, s + k + r);
    for (double k = 0; k <= g - 1; k += 1) line(p, s + k, s + k + 1);
    for (double k = 0; k <= g - 1; k += 1) line(p, s + r + k, s + r + k + 1);
  }
  s = base;
  for (int i = 1; i <= count; ++i) {
    if (i > 1) s += b.bandpointscopy[i - 1];
    double r = b.ringpoints[i], g = b.ringsegments[i];
    // Face slots start at the band's first point, so a band's quads take the numbers of its ring-1
    // points.
    p.loadstate.nextplane = s;
    for (double k = 0; k <= g - 1; k += 1) {
      // A quad's slot is the number of its corner 2.
      int slot = planeNumber(p.loadstate.nextplane);
      pl.planecorner1[slot] = s + k + 1;
      pl.planecorner2[slot] = s + k;
      pl.planecorner3[slot] = s + k + r + 1;
      pl.planecorner4[slot] = s + k + r;
      p.loadstate.nextplane += 1;
    }
  }
}

}  // namespace

BandAxes bandaxes(Axis axial) {
  // In every case the first member given is the `axial` argument, and each axis appears once.
  if (axial == Axis::X) return {Axis::X, Axis::Z, Axis::Y};
  if (axial == Axis::Y) return {Axis::Y, Axis::X, Axis::Z};
  return {Axis::Z, Axis::X, Axis::Y};
}

void readcurvebands(Program& p, FieldReader& file, int limit, const BandAxes& axes, double& pointtotal, int base) {
  BandStore& b = p.bandstore;
  for (int j = 1; j <= limit; ++j) {
    // All 21 fields are read before the 999 check, so the end record fills slot j and the reader
    // moves past it.
    double n = b.bandpoints[j] = file.number();
    readring(file, ring1(b), j, axes);
    readring(file, ring2(b), j, axes);
    if (n == 999) return;
    // Two rings of at least two points each, and whole ones: other counts number the next
    // band's points wrongly or divide 0 by 0.
    if (!(n >= 4 && std::fmod(n, 2) == 0))
      fail(ErrorKind::Read, "Band " + std::to_string(j) + " has " + std::to_string(n) + " points");
    // Point 10001 is the view's reference point, rewritten by every draw.
    if (base - 1 + pointtotal + n >= kUpPoint)
      fail(ErrorKind::Limit, "Band " + std::to_string(j) + " reaches the reference point");
    // n of 10 gives ringpoints 5 and ringsegments 4.
    b.ringpoints[j] = 0.5 * n;
    b.ringsegments[j] = b.ringpoints[j] - 1;
    b.bandpointscopy[j] = n;
    pointtotal += n;
    // pointtotal is the caller's running count, which the limit check of later bands uses.
    b.curvecount += 1;
  }
}

void makebandpoints(Program& p, const BandAxes& axes, int base) {
  BandStore& b = p.bandstore;
  double point = base - 1;
  for (int j = 1; j <= int(b.curvecount); ++j) {
    makering(p.pointstore, ring1(b), j, axes, b.ringsegments[j], point);
    makering(p.pointstore, ring2(b), j, axes, b.ringsegments[j], point);
  }
}

void makecurvebands(Program& p) { makebands(p, 1); }

// Lines and faces are numbered from slot 6001, matching points placed by makebandpoints with base
// 6001.
void makemixedcurvebands(Program& p) { makebands(p, 6001); }

}  // namespace tarvex
