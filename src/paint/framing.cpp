/*
 * Draws framing lines: count lines joining evenly spaced points on two segments, each built in
 * three dimensions at scratch points from kScratch on and clipped by walkline, plus the side t2-b2
 * drawn straight from its screen coordinates. framinglines checks a typed request and passes it
 * on; frameplane picks one or two passes from a plane's counts and runs drawframing for each.
 * drawframing works inside a ScratchGuard, whose destructor puts back the scratch model
 * coordinates and any of the loaded group's points and lines in that range, on return or on a
 * throw.
 */
#include "paint/framing.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/value.h"
#include "paint/ruledfill.h"
#include "view/draw.h"

namespace tarvex {

namespace {

constexpr long kScratch = kFirstScratchPoint;  // 8001

// Keeps what a framing overwrites that the framing must not destroy: the model coordinates of
// every scratch point (the walk restores ends from them, and they hold the built point while
// it runs), and all of the loaded group's own points and lines that fall in the scratch range.
class ScratchGuard {
 public:
  ScratchGuard(Program& p, long points, long lines) : p_(p) {
    PointStore& s = p.pointstore;
    last_ = kScratch + points - 1;
    for (auto* a : {&s.modelx, &s.modely, &s.modelz}) model_.emplace_back(a->data() + kScratch, a->data() + last_ + 1);
    // The group's own points: the spans its draws translate.
    const PointSpans spans = layoutspans(p.loadstate);
    // Only the overlap of each span with kScratch..last_ is kept; a span wholly outside gives lo >
    // hi and adds nothing.
    for (int b = 0; b < spans.count; ++b) {
      const long lo = std::max(spans.first[b], kScratch), hi = std::min(spans.last[b], last_);
      for (long i = lo; i <= hi; ++i) ownPoints_.push_back(i);
    }
    // All eighteen arrays are saved for each own point, array by array within a point, and the
    // destructor reads saved_ back in that same order.
    if (!ownPoints_.empty()) arrays_ = arrays();
    for (long i : ownPoints_)
      for (auto* a : arrays_) saved_.push_back(a->data()[i]);
    // The group's own lines: wire groups 1..10 run from line 1 to the last group's last line.
    const double lastLine = p.linestore.grouplastline[10];
    // A last line that is NaN or infinite counts as 0, so no own lines are kept; otherwise it is
    // clamped into the line store.
    const long ownLast = std::isfinite(lastLine) ? long(std::clamp(lastLine, 0.0, double(kLineSlots - 1))) : 0;
    for (long i = kScratch; i <= std::min(ownLast, kScratch + lines - 1); ++i) {
      ownLines_.push_back(i);
      savedLines_.push_back(p.linestore.linestart.data()[i]);
      savedLines_.push_back(p.linestore.lineend.data()[i]);
    }
  }
  // Scratch model coordinates go back first, then the own points' full rows, which hold model
  // coordinates too, so own points end with their saved values.
  ~ScratchGuard() {
    PointStore& s = p_.pointstore;
    int a = 0;
    for (auto* m : {&s.modelx, &s.modely, &s.modelz})
      std::copy(model_[a].begin(), model_[a].end(), m->data() + kScratch), ++a;
    size_t k = 0;
    for (long i : ownPoints_)
      for (auto* arr : arrays_) arr->data()[i] = saved_[k++];
    k = 0;
    for (long i : ownLines_) {
      p_.linestore.linestart.data()[i] = savedLines_[k++];
      p_.linestore.lineend.data()[i] = savedLines_[k++];
    }
  }
  ScratchGuard(const ScratchGuard&) = delete;
  ScratchGuard& operator=(const ScratchGuard&) = delete;

 private:
  std::vector<Checked<double, kPointSlots>*> arrays() {
    PointStore& s = p_.pointstore;
    return {&s.modelx, &s.modely, &s.modelz, &s.pointx,  &s.pointy, &s.pointz, &s.savedx, &s.savedy,  &s.savedz,
            &s.hitx,   &s.hity,   &s.hitz,   &s.hitdist, &s.hitcos, &s.viewu,  &s.viewv,  &s.screenx, &s.screeny};
  }
  Program& p_;
  long last_ = 0;
  std::vector<std::vector<double>> model_;
  std::vector<Checked<double, kPointSlots>*> arrays_;
  std::vector<long> ownPoints_, ownLines_;
  std::vector<double> saved_, savedLines_;
};

long pointNumber(double x, const char* what) { return toIndex(x, 0, int(kPointSlots) - 1, what); }

}  // namespace

void drawframing(Program& p, const ViewFrame& frame, long t1, long t2, long b1, long b2, double n, Rgb colour) {
  PointStore& s = p.pointstore;
  LineStore& lines = p.linestore;
  ViewPlane& vp = p.viewplane;
  Canvas& canvas = p.viewport;
  // Group 11 is the framing lines' wire group; its last line is stored as 8000 + n even when n is
  // fractional.
  vp.groupindex = 11;
  // The side is drawn first, from the last draw's screen coordinates, even when no lines follow
  // it.
  canvas.line(s.screenx[t2], s.screeny[t2], s.screenx[b2], s.screeny[b2], colour);
  lines.groupfirstline[11] = 8001;
  lines.grouplastline[11] = 8000 + n;
  // Fractional counts build as many lines as their whole part, spaced by the count as given.
  const long count = n >= 1 ? long(std::floor(n)) : 0;
  if (count == 0) return;
  // The guard lives until drawframing returns, so any return or throw below restores the scratch
  // range.
  ScratchGuard guard(p, 2 * count, count);
  const double tx = s.pointx[t1], ty = s.pointy[t1], tz = s.pointz[t1];
  const double tdx = s.pointx[t2] - tx, tdy = s.pointy[t2] - ty, tdz = s.pointz[t2] - tz;
  const double bx = s.pointx[b1], by = s.pointy[b1], bz = s.pointz[b1];
  const double bdx = s.pointx[b2] - bx, bdy = s.pointy[b2] - by, bdz = s.pointz[b2] - bz;
  double *px = s.pointx.data(), *py = s.pointy.data(), *pz = s.pointz.data();
  double *mx = s.modelx.data(), *my = s.modely.data(), *mz = s.modelz.data();
  auto place = [&](long i, double x, double y, double z) {
    px[i] = x, py[i] = y, pz[i] = z;
    s.savedx.data()[i] = x, s.savedy.data()[i] = y, s.savedz.data()[i] = z;
    // The walk puts a projected end back from its model coordinates: keep the built point there,
    // so that a line walked at its other end is shortened along itself.
    mx[i] = x + frame.fx, my[i] = y + frame.fy, mz[i] = z + frame.fz;
  };
  // Top points go along t1-t2 at fractions (m - 1) / n: n = 4 gives 0, 0.25, 0.5 and 0.75,
  // fraction 1 being the side already drawn; n = 2.5 gives 0 and 0.4.
  for (long m = 1; m <= count; ++m) {
    const double f = double(m - 1) / n;
    place(kScratch - 1 + m, tx + tdx * f, ty + tdy * f, tz + tdz * f);
    lines.linestart.data()[kScratch - 1 + m] = double(kScratch - 1 + m);
  }
  for (long m = 1; m <= count; ++m) {
    const double f = double(m - 1) / n;
    place(kScratch - 1 + count + m, bx + bdx * f, by + bdy * f, bz + bdz * f);
    lines.lineend.data()[kScratch - 1 + m] = double(kScratch - 1 + count + m);
  }
  const double* u = s.viewu.data();
  const double* v = s.viewv.data();
  double* sx = s.screenx.data();
  double* sy = s.screeny.data();
  int endflag = 0;
  for (long l = kScratch; l < kScratch + count; ++l) {
    // Each line starts its clipping walk with a fresh countdown of 299; a line walkline turns down
    // is skipped, and only the ends it leaves are drawn.
    vp.stepcount = 299;
    const long a = l, b = l + count;
    if (!walkline(p, frame, l, a, b, vp.stepcount, endflag)) continue;
    mappoint(frame, u[a], v[a], sx[a], sy[a]);
    mappoint(frame, u[b], v[b], sx[b], sy[b]);
    canvas.line(sx[a], sy[a], sx[b], sy[b], colour);
  }
}

void framinglines(Program& p, double n, double c) {
  const PaintState& paint = p.paintstate;
  const long t1 = pointNumber(paint.hatcht1, "Framing point T1"), t2 = pointNumber(paint.hatcht2, "Framing point T2");
  const long b1 = pointNumber(paint.hatchb1, "Framing point B1"), b2 = pointNumber(paint.hatchb2, "Framing point B2");
  // NaN is turned down with counts above 1000; a count below 1, zero or negative, still draws the
  // side.
  if (std::isnan(n) || n > kMostFramingLines)
    fail(ErrorKind::Input, "Framing lines: count " + numberText(n) + " is above 1000; nothing was drawn.");
  const Rgb colour = paletteColor(p.colortable, c);
  const ViewFrame frame = viewframe(p);
  // Checks, colour, frame and layoutspans are all done before drawframing draws or writes
  // anything.
  layoutspans(p.loadstate);
  drawframing(p, frame, t1, t2, b1, b2, n, colour);
}

FramingPasses framingpasses(double count1, double count2) {
  // Example: (0, 5) draws pass 2 alone, (3, 5) both. A negative or NaN count reaches the last
  // line: (-2, 5) runs pass 1 alone, which draws only its side.
  if (count1 == 0 && count2 == 0) return {};
  if (count1 == 0 && count2 > 0) return {false, true, 0, count2};
  if (count1 > 0 && count2 == 0) return {true, false, count1, 0};
  if (count1 > 0 && count2 > 0) return {true, true, count1, count2};
  return {true, false, count1, 0};
}

void frameplane(Program& p, const ViewFrame& frame, long plane, Rgb colour) {
  PlaneStore& planes = p.planestore;
  PaintState& paint = p.paintstate;
  const FramingPasses passes = framingpasses(planes.framingcount1[plane], planes.framingcount2[plane]);
  if (!passes.first && !passes.second) return;
  const PlaneCorners c = planecorners(planes, plane);
  paint.drawcolor = planes.planecolorindex[plane] + 1;
  // secondframingpass tells the code after pass 1 whether pass 2 follows.
  paint.secondframingpass = passes.first && passes.second ? 1 : 0;
  auto pass = [&](long t1, long t2, long b1, long b2, double n) {
    paint.hatcht1 = double(t1), paint.hatcht2 = double(t2), paint.hatchb1 = double(b1), paint.hatchb2 = double(b2);
    paint.framinglinecolor = paint.drawcolor;
    drawframing(p, frame, t1, t2, b1, b2, n, colour);
  };
  if (passes.first) {
    // Pass 1 joins points on c1-c3 to points on c2-c4, stepping from side c1-c2 towards c3-c4,
    // whose side it draws.
    pass(c.c1, c.c3, c.c2, c.c4, passes.n1);
    if (paint.secondframingpass == 1)
      paint.secondframingpass = 0;
    else
      return;
  }
  pass(c.c1, c.c2, c.c3, c.c4, passes.n2);
}

}  // namespace tarvex
