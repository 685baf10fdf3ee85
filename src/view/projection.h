// Perspective projection onto the view plane, the clipping walk and the mapping to pixels.
#pragma once

#include "model/program.h"

namespace tarvex {

// The view of one eye position, read once for a pass of many lines. Working frame: the focus is
// the origin, n points from the focus to the eye.
struct ViewFrame {
  double nx = 0, ny = 0, nz = 0;  // the eye, focus-relative
  double ax = 0, ay = 0, az = 0;  // anchor: 0.94, 0.94, 0.95 times the eye
  double gx = 0, gy = 0, gz = 0;  // centre of the view plane, and the normal of the clip test
  double na = 0, nn = 0, gg = 0;  // n.a, n.n, G.G
  double yz = 0, xz = 0, xy = 0;  // n.y^2 + n.z^2, n.x^2 + n.z^2, n.x^2 + n.y^2
  double rx = 0, ry = 0, rz = 0;  // hit of the reference point
  double refdist = 0;             // its distance from the centre
  double fx = 0, fy = 0, fz = 0;  // the focus, to restore walked points
  double scalex = 0, scaley = 0;  // magnification x 15.2 and x -15.2
  double halfw = 0, halfh = 0;    // W/2 and H/2 of the drawing area
  double horiz = 0, vert = 0;     // offsets, pixels
  // A non-finite projection fails the pass (inside a load) instead of giving the end up.
  bool strict = false;
};

// The frame of the current records: eye, anchor, centre, the stored reference hit, focus,
// magnification and offsets. A typed value that is no number throws Input.
ViewFrame viewframe(const Program& program);

// Refuses (throws View) an eye, relative to the focus, from which no picture can be projected:
// the eye on the focus, straight above or below it, or the reference point in the eye's plane.
void checkview(double eyex, double eyey, double eyez);

// Sets the reference point, the anchor and the centre from the eye, and projects the reference
// point again when `upready` is 0.
void setviewplane(Program& program);

// Projects point `pointindex` onto the view plane: hit, distance, cosine, in-plane u and v.
void projectpoint(Program& program);

// Walks both ends of line `line` to the focus side of the view plane and projects them; the
// ends' working coordinates are restored afterwards. `counter` is the caller's countdown (set to
// 299 before the line) and `endflag` its end flag for the pass (0 when the pass starts). Returns
// false when the line was given up: the walk ran out, or an end could not be projected to a
// finite point; that end's `screeny` is then 999.
bool clipwalk(Program& program, const ViewFrame& frame, long line, double& counter, int& endflag);
bool clipwalk(Program& program, long line, double& counter, int& endflag);
// The same for a line whose end points `start` and `end` were checked to lie in the point store.
bool walkline(Program& program, const ViewFrame& frame, long line, long start, long end, double& counter, int& endflag);

// The pixel position of in-plane (u, v); x grows right with v, y grows down as u falls.
inline void mappoint(const ViewFrame& f, double u, double v, double& x, double& y) {
  x = f.scalex * v + f.halfw + f.horiz;
  y = f.scaley * u + f.halfh - f.vert;
}

// Writes `screenx`, `screeny` of a point from its `viewu`, `viewv`.
void screenmap(Program& program, const ViewFrame& frame, long point);
void screenmap(Program& program, long point);

}  // namespace tarvex
