// A small program with a few points and lines, and the boxes the draws write.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

#include "core/controls.h"
#include "model/program.h"

namespace tarvex {

using Vec = std::array<double, 3>;

inline double dot(const Vec& a, const Vec& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Where the view of eye `n` (focus-relative) puts working point `p`, worked out as a ray meeting
// a plane and an orthonormal split of the plane: (u, v).
inline std::array<double, 2> expectedUV(const Vec& n, const Vec& p) {
  const Vec a = {0.94 * n[0], 0.94 * n[1], 0.95 * n[2]};
  const double nn = dot(n, n), na = dot(n, a);
  auto meet = [&](const Vec& x) {
    const double t = (na - nn) / (dot(n, x) - nn);
    return Vec{n[0] + t * (x[0] - n[0]), n[1] + t * (x[1] - n[1]), n[2] + t * (x[2] - n[2])};
  };
  const Vec g = {n[0] * na / nn, n[1] * na / nn, n[2] * na / nn};
  const Vec q = meet(p), r = meet({0, 0, 1});
  Vec up = {r[0] - g[0], r[1] - g[1], r[2] - g[2]};
  const double len = std::sqrt(dot(up, up));
  for (double& c : up) c /= len;
  const Vec d = {q[0] - g[0], q[1] - g[1], q[2] - g[2]};
  const double u = dot(d, up);
  const Vec side = {d[0] - u * up[0], d[1] - u * up[1], d[2] - u * up[2]};
  const double v = std::sqrt(dot(side, side));
  return {u, g[0] * q[1] - g[1] * q[0] < 0 ? -v : v};
}

class ViewFixture : public ::testing::Test {
 public:
  static constexpr const char* kBoxes[] = {"perptxtx",  "perptxty", "perptxtz", "focustxtx", "focustxty",
                                           "focustxtz", "magtxt",   "verttxt",  "horiztxt",  "colorprompt"};

  void SetUp() override {
    for (const char* box : kBoxes) ui.add(box, "unchanged");
    ui.setVisible("colorprompt", false);
    palette(7, 200, 10, 20);
    palette(9, 0, 0, 250);
    ViewState& v = p->viewstate;
    v.firstdraw = "PROMPT";
    v.magnification = 1;
  }

  void palette(int entry, double r, double g, double b) {
    p->colortable.palettered[entry] = r;
    p->colortable.palettegreen[entry] = g;
    p->colortable.paletteblue[entry] = b;
  }
  void point(long i, double x, double y, double z) {
    p->pointstore.modelx[i] = x, p->pointstore.modely[i] = y, p->pointstore.modelz[i] = z;
  }
  void line(long k, long s, long e) { p->linestore.linestart[k] = s, p->linestore.lineend[k] = e; }
  void eye(double x, double y, double z) { p->viewstate.eyex = x, p->viewstate.eyey = y, p->viewstate.eyez = z; }
  void focus(double x, double y, double z) {
    p->viewstate.focusx = x, p->viewstate.focusy = y, p->viewstate.focusz = z;
  }
  // Points 1..4 of block 1 and three lines: group 1 (entry 7) lines 1-2, group 2 (entry 9) line 3.
  void smallModel() {
    p->loadstate.pointlayout = 1;
    p->loadstate.blockcount[1] = 4;
    point(1, 0, 0, 0), point(2, 2, 0, 0), point(3, 2, 2, 1), point(4, 0, 1, 2);
    line(1, 1, 2), line(2, 2, 3), line(3, 3, 4);
    p->linestore.grouplines[1] = 2, p->linestore.grouplines[2] = 1;
    p->linestore.groupfirstline[1] = 1, p->linestore.grouplastline[1] = 2;
    p->linestore.groupfirstline[2] = 3, p->linestore.grouplastline[2] = 3;
    p->linestore.wirecolors[1] = 7, p->linestore.wirecolors[2] = 9;
    eye(20, 10, 15), focus(1, 1, 1);
  }
  // A copy of the picture, to tell whether an action changed it.
  QImage picture() const { return p->viewport.image().copy(); }

  std::unique_ptr<Program> p = makeProgram(Surface{});
  FakeControls ui;
};

}  // namespace tarvex
