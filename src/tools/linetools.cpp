/*
 * Draws the LN and Cr htch tools from typed point numbers: one line between two points' screen
 * positions, or one ruled fill across four points. A colour refused by toolcolor only stores
 * values; otherwise the inputs are checked before any paint value changes.
 */
#include "tools/linetools.h"

#include <cmath>

#include "colors/palette.h"
#include "core/errors.h"
#include "paint/ruledfill.h"
#include "tools/toolinput.h"

namespace tarvex {

void drawtoolline(Program& p, double a, double b, double color) {
  // A refused colour still becomes drawcolor, and the points are not looked at.
  if (!toolcolor(color)) {
    p.paintstate.drawcolor = color;
    return;
  }
  const long from = toolpoint("LN", a), to = toolpoint("LN", b);
  const Rgb rgb = paletteColor(p.colortable, color);
  p.paintstate.drawcolor = color;
  const PointStore& s = p.pointstore;
  p.viewport.line(s.screenx[from], s.screeny[from], s.screenx[to], s.screeny[to], rgb);
}

void setedges(PaintState& ps, const Crosshatch& h) {
  ps.hatcht1 = h.t1, ps.hatchb1 = h.b1, ps.hatcht2 = h.t2, ps.hatchb2 = h.b2;
  ps.drawcolor = h.color;
}

void drawcrosshatch(Program& p, const Crosshatch& h) {
  PaintState& ps = p.paintstate;
  if (!toolcolor(h.color)) {
    setedges(ps, h);
    ps.hatchcount = h.num;
    return;
  }
  const bool points = instore(h.t1) && instore(h.b1) && instore(h.t2) && instore(h.b2);
  if (h.num == 0 || !std::isfinite(h.num) || h.num > kMaxStrokes || !points)
    fail(ErrorKind::Limit,
         "Cr htch: Num must not be 0 or above 100000, and the points must lie in 0..10001; nothing was drawn.");
  paletteColor(p.colortable, h.color);
  setedges(ps, h);
  ps.hatchcount = h.num;
  // Reads back the values just stored, so the fill and the paint state agree.
  ruledfill(p, ps.hatcht1, ps.hatcht2, ps.hatchb1, ps.hatchb2, ps.hatchcount, ps.drawcolor);
}

}  // namespace tarvex
