/*
 * Projects points seen from an eye that is held relative to the focus, which sits at the origin.
 * `planeOf` builds the view plane, which is perpendicular to the eye vector and passes through the
 * centre `g`; `completeFrame` adds the sums that `hit` needs to meet each eye ray with that plane.
 * `project` turns a hit into `u` and `v`: its distance from the centre split along, and across,
 * the direction toward the up point's hit, so the order of calls matters. `setviewplane` stores
 * the plane and projects the up point, and only after that can `viewframe` assemble a frame from
 * those stored values. `walkline` pulls each line end that lies on the eye's side of the plane
 * back toward the other end, then projects it.
 */
#include "view/projection.h"

#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {

constexpr double kWalkSteps = 299;
constexpr double kGivenUp = 999;

// The plane of an eye: anchor, centre and the sums every projection reuses.
ViewFrame planeOf(double ex, double ey, double ez) {
  ViewFrame f;
  f.nx = ex, f.ny = ey, f.nz = ez;
  // The anchor sits slightly inside the eye, and the centre is the anchor's projection onto the
  // eye direction. For example, eye (10,0,0) gives anchor (9.4,0,0), s=94, q=100 and centre
  // (9.4,0,0).
  f.ax = 0.94 * ex, f.ay = 0.94 * ey, f.az = 0.95 * ez;
  const double s = ex * f.ax + ey * f.ay + ez * f.az;
  const double q = ex * ex + ey * ey + ez * ez;
  f.gx = ex * s / q, f.gy = ey * s / q, f.gz = ez * s / q;
  return f;
}

// Fills the sums of a frame whose eye, anchor and centre are set.
void completeFrame(ViewFrame& f) {
  // `na` is the plane's constant n·a. `yz`, `xz` and `xy` are the partial squared lengths that
  // `hit` combines.
  f.na = f.nx * f.ax + f.ny * f.ay + f.nz * f.az;
  f.nn = f.nx * f.nx + f.ny * f.ny + f.nz * f.nz;
  f.gg = f.gx * f.gx + f.gy * f.gy + f.gz * f.gz;
  f.yz = f.ny * f.ny + f.nz * f.nz;
  f.xz = f.nx * f.nx + f.nz * f.nz;
  f.xy = f.nx * f.nx + f.ny * f.ny;
}

void setReference(ViewFrame& f, double rx, double ry, double rz) {
  f.rx = rx, f.ry = ry, f.rz = rz;
  const double dx = rx - f.gx, dy = ry - f.gy, dz = rz - f.gz;
  // `project` divides by this distance when it measures cosines, so `checkview` refuses a zero or
  // non-finite value.
  f.refdist = std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Where the ray from the eye through (x, y, z) meets the view plane.
inline void hit(const ViewFrame& f, double x, double y, double z, double& qx, double& qy, double& qz) {
  // `d` is zero when the point lies in the plane through the eye parallel to the view plane, and
  // then the hit is not finite. For eye (10,0,0) and point (0,0,1), d=100 and the hit is (9.4, 0,
  // 0.06).
  const double d = f.nn - (f.nx * x + f.ny * y + f.nz * z);
  qx = ((f.nx - x) * f.na + x * f.yz - f.nx * (f.ny * y + f.nz * z)) / d;
  qy = ((f.ny - y) * f.na + y * f.xz - f.ny * (f.nx * x + f.nz * z)) / d;
  qz = ((f.nz - z) * f.na + z * f.xy - f.nz * (f.nx * x + f.ny * y)) / d;
}

// The store's arrays as raw rows, for loops whose indices were checked before they run.
struct Rows {
  double *px, *py, *pz, *sx, *sy, *sz;
  const double *mx, *my, *mz;
  double *hx, *hy, *hz, *hd, *hc, *u, *v, *scrx, *scry;
};

Rows rowsOf(PointStore& s) {
  return {s.pointx.data(),  s.pointy.data(), s.pointz.data(), s.savedx.data(), s.savedy.data(),  s.savedz.data(),
          s.modelx.data(),  s.modely.data(), s.modelz.data(), s.hitx.data(),   s.hity.data(),    s.hitz.data(),
          s.hitdist.data(), s.hitcos.data(), s.viewu.data(),  s.viewv.data(),  s.screenx.data(), s.screeny.data()};
}

// Projects point i. The reference point measures its cosine against its own hit.
inline void project(const ViewFrame& f, const Rows& r, long i) {
  double qx, qy, qz;
  hit(f, r.px[i], r.py[i], r.pz[i], qx, qy, qz);
  const double dx = qx - f.gx, dy = qy - f.gy, dz = qz - f.gz;
  const double dist = std::sqrt(dx * dx + dy * dy + dz * dz);
  double c = 1, u = 0, v = 0;
  // A hit on the centre itself has no direction: it maps to the centre.
  if (dist != 0) {
    // The up point is measured against its own hit, so its c is exactly 1 and it does not depend
    // on the stale reference in the frame. With the example above it gets dist 0.06, u 0.06 and v
    // 0.
    const bool self = i == kUpPoint;
    const double rdx = self ? dx : f.rx - f.gx, rdy = self ? dy : f.ry - f.gy, rdz = self ? dz : f.rz - f.gz;
    c = (dx * rdx + dy * rdy + dz * rdz) / (dist * (self ? dist : f.refdist));
    u = dist * c;
    // Rounding can push |c| past 1: such points count as on the vertical.
    if (!(c > 0.99999 || c < -0.99999)) {
      v = dist * std::sqrt(1 - c * c);
      // The sign of `v` follows the z part of g × q, so points on either side of the vertical get
      // opposite signs.
      if (f.gx * qy - f.gy * qx < 0) v = -v;
    }
  }
  r.hx[i] = qx, r.hy[i] = qy, r.hz[i] = qz;
  r.hd[i] = dist, r.hc[i] = c, r.u[i] = u, r.v[i] = v;
}

// Puts a point's working coordinates back to model minus focus after `walkline` has moved it. Hit
// and screen values are kept.
inline void restore(const ViewFrame& f, const Rows& r, long j) {
  r.px[j] = r.mx[j] - f.fx;
  r.py[j] = r.my[j] - f.fy;
  r.pz[j] = r.mz[j] - f.fz;
}

}  // namespace

ViewFrame viewframe(const Program& program) {
  const ViewState& vs = program.viewstate;
  const ViewPlane& vp = program.viewplane;
  ViewFrame f;
  f.nx = vs.eyex.number(), f.ny = vs.eyey.number(), f.nz = vs.eyez.number();
  f.ax = vp.viewanchorx, f.ay = vp.viewanchory, f.az = vp.viewanchorz;
  f.gx = vp.viewcentrex, f.gy = vp.viewcentrey, f.gz = vp.viewcentrez;
  completeFrame(f);
  const PointStore& ps = program.pointstore;
  setReference(f, ps.hitx[kUpPoint], ps.hity[kUpPoint], ps.hitz[kUpPoint]);
  f.fx = vs.focusx.number(), f.fy = vs.focusy.number(), f.fz = vs.focusz.number();
  const double mag = vs.magnification.number();
  // One magnification unit is 15.2 pixels, and the y scale is negative so that up in the view is
  // up on screen.
  f.scalex = mag * 15.2, f.scaley = mag * -15.2;
  f.halfw = program.surface.width / 2, f.halfh = program.surface.height / 2;
  f.horiz = vs.horizoffset.number(), f.vert = vs.vertoffset.number();
  return f;
}

void checkview(double eyex, double eyey, double eyez) {
  const char* reason = nullptr;
  const double nn = eyex * eyex + eyey * eyey + eyez * eyez;
  // The tests run in this order so that each later formula has a nonzero divisor. For example, `nn
  // - eyez` is `d` for the point (0,0,1), so a zero there would make its hit divide by zero.
  if (nn == 0) {
    reason = "the eye lies on the focus";
  } else if (!std::isfinite(nn)) {
    reason = "the eye lies too far from the focus";
  } else if (nn - eyez == 0) {
    reason = "the reference point (0, 0, 1) lies in the eye's plane";
  } else if (eyex == 0 && eyey == 0) {
    // The reference hit is the centre; rounding may hide that, and leave "up" as noise.
    reason = "the eye lies straight above or below the focus";
  } else {
    // This repeats the set-up that `setviewplane` and `viewframe` will do, and looks for a
    // reference hit that falls on the centre or is not finite.
    ViewFrame f = planeOf(eyex, eyey, eyez);
    completeFrame(f);
    double qx, qy, qz;
    hit(f, 0, 0, 1, qx, qy, qz);
    setReference(f, qx, qy, qz);
    if (f.refdist == 0)
      reason = "the eye lies straight above or below the focus";
    else if (!std::isfinite(f.refdist) || !std::isfinite(f.gg))
      reason = "the eye lies too far from the focus";
  }
  if (reason) fail(ErrorKind::View, std::string("The view cannot be drawn: ") + reason + "; the view was not changed.");
}

void setviewplane(Program& program) {
  PointStore& ps = program.pointstore;
  // The up point is put back at (0,0,1) on every call, and its hit becomes the reference direction
  // for all later projections.
  ps.pointx[kUpPoint] = 0, ps.pointy[kUpPoint] = 0, ps.pointz[kUpPoint] = 1;
  const ViewState& vs = program.viewstate;
  const ViewFrame f = planeOf(vs.eyex.number(), vs.eyey.number(), vs.eyez.number());
  ViewPlane& vp = program.viewplane;
  vp.viewanchorx = f.ax, vp.viewanchory = f.ay, vp.viewanchorz = f.az;
  vp.viewcentrex = f.gx, vp.viewcentrey = f.gy, vp.viewcentrez = f.gz;
  // The up point is projected only when `upready` is 0. The frame this builds carries the anchor
  // and centre stored just above.
  if (program.viewstate.upready == 0) {
    vp.pointindex = kUpPoint;
    projectpoint(program);
    program.viewstate.upready = 1;
  }
}

void projectpoint(Program& program) {
  const long i = toIndex(program.viewplane.pointindex, 0, int(kPointSlots) - 1, "The point to project");
  project(viewframe(program), rowsOf(program.pointstore), i);
}

// The first pass takes the start end against the end, and the second takes the end against the
// start. While the end lies on the eye's side of the plane it is moved to other + t·(saved −
// other), with t = counter/299. For example, the first step uses t = 298/299. When the shared
// countdown reaches 0, the line is given up.
bool walkline(Program& program, const ViewFrame& f, long line, long start, long end, double& counter, int& endflag) {
  const Rows r = rowsOf(program.pointstore);
  double& pointindex = program.viewplane.pointindex;
  for (;;) {
    long j, o;
    const bool atStart = endflag != 1;
    if (atStart)
      j = start, o = end, endflag = 1;
    else
      j = end, o = start, endflag = 0;
    pointindex = double(j);
    while (f.gx * r.px[j] + f.gy * r.py[j] + f.gz * r.pz[j] > f.gg) {
      counter -= 1;
      if (counter == 0) {
        counter = kWalkSteps, endflag = 0;
        restore(f, r, j);
        r.scry[j] = kGivenUp;
        return false;
      }
      const double t = counter / kWalkSteps;
      // `o` holds its restored coordinates here, because each end is restored right after it is
      // projected.
      r.px[j] = r.px[o] + t * (r.sx[j] - r.px[o]);
      r.py[j] = r.py[o] + t * (r.sy[j] - r.py[o]);
      r.pz[j] = r.pz[o] + t * (r.sz[j] - r.pz[o]);
    }
    project(f, r, j);
    restore(f, r, j);
    if (!std::isfinite(r.u[j]) || !std::isfinite(r.v[j])) {
      if (f.strict)
        fail(ErrorKind::View, "Line " + std::to_string(line) + " cannot be projected: its end at point " +
                                  std::to_string(j) + " lies too far out.");
      counter = kWalkSteps, endflag = 0;
      r.scry[j] = kGivenUp;
      return false;
    }
    if (!atStart) return true;
  }
}

bool clipwalk(Program& program, const ViewFrame& frame, long line, double& counter, int& endflag) {
  const LineStore& ls = program.linestore;
  const long last = kPointSlots - 1;
  // Both ends are range-checked before `walkline`, which indexes the rows unchecked.
  const long start = toIndex(ls.linestart[line], 0, last, "Line " + std::to_string(line) + " starts at a point that");
  const long end = toIndex(ls.lineend[line], 0, last, "Line " + std::to_string(line) + " ends at a point that");
  return walkline(program, frame, line, start, end, counter, endflag);
}

bool clipwalk(Program& program, long line, double& counter, int& endflag) {
  return clipwalk(program, viewframe(program), line, counter, endflag);
}

void screenmap(Program& program, const ViewFrame& frame, long point) {
  PointStore& ps = program.pointstore;
  // Writes the point's screen coordinates from its stored `u` and `v`, so the point must have been
  // projected first.
  mappoint(frame, ps.viewu[point], ps.viewv[point], ps.screenx[point], ps.screeny[point]);
}

void screenmap(Program& program, long point) { screenmap(program, viewframe(program), point); }

}  // namespace tarvex
