#include "tools/jplane.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/value.h"
#include "paint/ruledfill.h"
#include "tools/toolinput.h"

namespace tarvex {
namespace {

// The first corner of `plane` that lies outside the point store.
std::optional<double> badcorner(const PlaneStore& s, long plane) {
  for (double c : {s.planecorner1[plane], s.planecorner2[plane], s.planecorner3[plane], s.planecorner4[plane]})
    if (!instore(c)) return c;
  return std::nullopt;
}

// Refuses a plane that is no slot or has a corner outside the point store: "<tool>: plane <n> ...".
long checkedplane(const Program& p, const char* tool, double n) {
  const std::string head = std::string(tool) + ": plane " + numberText(n);
  if (!instore(n)) fail(ErrorKind::Range, head + " is outside 0..10001; nothing was drawn.");
  const long plane = long(roundHalfEven(n));
  if (const auto corner = badcorner(p.planestore, plane))
    fail(ErrorKind::Range, head + " has corner " + numberText(*corner) + " outside 0..10001; nothing was drawn.");
  return plane;
}

// One family across `plane`: edge T from corner a to b, edge B from corner c to d.
void family(Program& p, long plane, int a, int b, int c, int d) {
  const PlaneStore& s = p.planestore;
  const double corner[] = {0, s.planecorner1[plane], s.planecorner2[plane], s.planecorner3[plane],
                           s.planecorner4[plane]};
  PaintState& ps = p.paintstate;
  ps.hatcht1 = corner[a], ps.hatcht2 = corner[b], ps.hatchb1 = corner[c], ps.hatchb2 = corner[d];
  ruledfill(p, ps.hatcht1, ps.hatcht2, ps.hatchb1, ps.hatchb2, ps.hatchcount, ps.drawcolor);
}

double modecount(const std::string& mode) {
  if (mode == "J") return 500;
  if (mode == "J1") return 2000;
  if (mode == "J2") return 8000;
  return 0;
}

// The colour before the first plane of a String pass.
double stringsetup(const StringRun& run) {
  double c = run.startcolor - 1;
  if (run.colorstep < 0) c += 2;
  if (run.colorstep == 0) c += 1;
  return c;
}

// The String colour step, with 0 turned back to 1 and 237 to 236.
double stringstep(double c, double step) {
  c += step;
  if (c == 0) c = 1;
  if (c == 237) c = 236;
  return c;
}

constexpr long kMaxRun = 10002;

}  // namespace

void drawjplane(Program& p) {
  PaintState& ps = p.paintstate;
  const double modeN = modecount(ps.jplanemode);
  const double n = modeN != 0 ? modeN : ps.hatchcount;
  if (n == 0)
    fail(ErrorKind::Input, "J plane: no stroke count is set; open the prompt with J plane, pl 1 or pl 2 again.");
  if (!std::isfinite(n) || n > kMaxStrokes)
    fail(ErrorKind::Limit,
         "J plane: the stroke count " + numberText(n) + " left by the last fill is above 100000; nothing was drawn.");
  const long plane = checkedplane(p, "J plane", ps.jplanenumber);
  paletteColor(p.colortable, ps.drawcolor);
  if (modeN != 0) {
    ps.hatchcount = modeN;
    ps.jplanemode.clear();
  }
  family(p, plane, 1, 2, 3, 4);
  family(p, plane, 1, 3, 2, 4);
}

void drawstring(Program& p, const StringRun& run) {
  const char* const kStepText =
      "String: the plane step must not be 0, and a run may not exceed 10002 planes; nothing was drawn.";
  if (run.step == 0 && run.first <= run.last) fail(ErrorKind::Limit, kStepText);
  struct Fill {
    long plane;
    double color;
  };
  std::vector<Fill> fills;
  double color = stringsetup(run);
  // The loop counter keeps a fractional step's fractions; only the index is rounded.
  for (double q = run.first; run.step >= 0 ? q <= run.last : q >= run.last; q += run.step) {
    if (long(fills.size()) == kMaxRun) fail(ErrorKind::Limit, kStepText);
    const long plane = checkedplane(p, "String", q);
    color = stringstep(color, run.colorstep);
    const double entry = roundHalfEven(color);
    if (!(entry >= 0 && entry <= 256))
      fail(ErrorKind::Range, "String: plane " + std::to_string(plane) + " would be filled in entry " +
                                 numberText(color) + ", outside 0..256; nothing was drawn.");
    paletteColor(p.colortable, color);
    fills.push_back({plane, color});
  }
  PaintState& ps = p.paintstate;
  ps.hatchcount = 1200;
  ps.drawcolor = stringsetup(run);
  for (const Fill& f : fills) {
    ps.drawcolor = f.color;
    family(p, f.plane, 1, 3, 2, 4);
  }
  for (const Fill& f : fills) {
    ps.drawcolor = f.color;
    family(p, f.plane, 1, 2, 3, 4);
  }
}

}  // namespace tarvex
