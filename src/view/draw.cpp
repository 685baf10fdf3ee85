/*
 * Runs the full draw and the steps it is built from. `fulldraw` first prepares a copy of the view
 * state: it consumes a one-draw skip of the set-up, nudges the eye on an "AUTOMA" first draw,
 * scales the magnification by 10 and makes the eye relative to the focus. It then runs every check
 * that can refuse the draw (`checkview`, `layoutspans`, `checkwiregroups`) before committing that
 * copy to `program.viewstate`. After the commit it moves the layout's points relative to the
 * focus, rebuilds the view plane, builds a `ViewFrame` and walks, projects and maps every wire
 * line, then fills the view boxes. `setgroupranges` is the entry point after a load, and it sets
 * `inLoad` so that unprojectable line ends fail instead of being given up.
 */
#include "view/draw.h"

#include <cmath>
#include <string>

#include "colors/palette.h"
#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

namespace {

// Wire groups are numbered from 1, so arrays indexed by group leave entry 0 unused; `WireColours`
// holds 11 entries for that reason.
constexpr int kWireGroups = 10;

// `nearbyint` follows the current rounding mode, which is round-half-to-even by default.
long wholeLine(double x) { return static_cast<long>(std::nearbyint(x)); }

// Eye and points relative to the focus, the wires drawn or projected, the boxes filled. Inside a
// load a line end that cannot be projected fails the load; elsewhere it is given up.
void fulldraw(Program& program, Controls& controls, bool inLoad) {
  // Everything that can refuse the draw is worked out on a copy first.
  ViewState vs = program.viewstate;
  // A `skipsetup` of 1 lasts for one draw only: it is cleared here, and the set-up is skipped this
  // time. `setgroupranges` sets it in wire modes 1 and 2 after restoring the saved eye.
  if (vs.skipsetup == 1) {
    vs.skipsetup = 0;
  } else {
    // Clearing `upready` makes `setviewplane` project the up point again for the new eye.
    vs.upready = 0;
    // The "AUTOMA" nudge runs once: the nudged eye becomes the saved eye and the state moves to
    // "PROMPT".
    if (vs.firstdraw == "AUTOMA") {
      nudgeview(vs);
      vs.savedeyex = vs.eyex.number(), vs.savedeyey = vs.eyey.number(), vs.savedeyez = vs.eyez.number();
      vs.firstdraw = "PROMPT";
    }
    vs.magnification = 10 * vs.magnification.number();
  }
  const double fx = vs.focusx.number(), fy = vs.focusy.number(), fz = vs.focusz.number();
  // An `eyerelative` of 0 means the eye is still in model coordinates, so the focus is subtracted
  // once. For example, eye (10,0,5) with focus (2,0,1) becomes (8,0,4), and that relative eye is
  // also saved.
  if (vs.eyerelative == 0) {
    vs.eyex = vs.eyex.number() - fx, vs.eyey = vs.eyey.number() - fy, vs.eyez = vs.eyez.number() - fz;
    vs.eyerelative = 1;
    vs.savedeyex = vs.eyex.number(), vs.savedeyey = vs.eyey.number(), vs.savedeyez = vs.eyez.number();
  }
  // Inside a load the set-up stands even when the draw then fails: the load ends where it stands,
  // and the start-up's first draw must leave a prepared view for Set and the presets.
  if (inLoad) program.viewstate = vs;
  // Outside a load, a refusal here or in the two checks below throws while `program.viewstate`
  // still holds the old state.
  checkview(vs.eyex.number(), vs.eyey.number(), vs.eyez.number());
  vs.horizoffset.number(), vs.vertoffset.number();  // the mapping reads them as numbers
  const PointSpans spans = layoutspans(program.loadstate);
  const WireColours colours = checkwiregroups(program);

  // This is the commit point; from here on the draw changes the program's stores.
  program.viewstate = std::move(vs);
  // `fx`, `fy` and `fz` were read before the eye was made relative. Only the eye moves in the
  // set-up, never the focus.
  focuslayout(program, spans, fx, fy, fz);
  // This must come before `viewframe`, which reads the anchor, the centre and the up point's hit
  // that `setviewplane` stores.
  setviewplane(program);
  ViewFrame frame = viewframe(program);
  frame.strict = inLoad;
  ViewState& view = program.viewstate;
  // The pass counts down with `viewplane.stepcount`. In wire mode 1 every line is still walked,
  // projected and given screen coordinates, but nothing is drawn.
  drawwiregroups(program, frame, program.viewplane.stepcount, view.wiremode != 1, colours);
  view.pointsfocused = 0;

  // The shown eye goes back to model coordinates as the saved relative eye plus the focus. For
  // example, (8,0,4) + (2,0,1) gives (10,0,5).
  view.shownperpx = view.savedeyex + fx, view.shownperpy = view.savedeyey + fy, view.shownperpz = view.savedeyez + fz;
  view.shownmag = view.magnification.number() * 0.1;
  controls.setText("perptxtx", numberText(view.shownperpx));
  controls.setText("perptxty", numberText(view.shownperpy));
  controls.setText("perptxtz", numberText(view.shownperpz));
  controls.setText("focustxtx", view.focusx.display());
  controls.setText("focustxty", view.focusy.display());
  controls.setText("focustxtz", view.focusz.display());
  controls.setText("magtxt", numberText(view.shownmag));
  controls.setText("verttxt", view.vertoffset.display());
  controls.setText("horiztxt", view.horizoffset.display());
}

}  // namespace

// Lays the groups' line ranges end to end. For example, counts 3, 0 and 2 for groups 1 to 3 give
// 1..3, 4..3 (empty) and 4..5. Group 10 ends one line past its running sum.
void setgroupranges(Program& program, Controls& controls) {
  LineStore& lines = program.linestore;
  double sum = 0;
  for (int g = 1; g <= kWireGroups; ++g) {
    lines.groupfirstline[g] = 1 + sum;
    sum += lines.grouplines[g];
    // The last group reaches one line further than its count.
    lines.grouplastline[g] = g == kWireGroups ? sum + 1 : sum;
  }
  ViewState& view = program.viewstate;
  // In wire modes 1 and 2 a load restores the saved eye and skips the set-up, so the magnification
  // is not multiplied again and no nudge runs. `upready` is still cleared so that the up point is
  // projected for that eye.
  if (view.wiremode == 1 || view.wiremode == 2) {
    view.eyex = view.savedeyex, view.eyey = view.savedeyey, view.eyez = view.savedeyez;
    view.upready = 0;
    view.skipsetup = 1;
  }
  fulldraw(program, controls, true);
}

void drawview(Program& program, Controls& controls) { fulldraw(program, controls, false); }

// Each of the first three tests finds the eye sharing two coordinates with the focus and scales
// one eye coordinate by just under 1. For example, eye (5,5,3) with focus (5,5,0) gets eyex 4.985.
// Zero coordinates then become 0.1, which keeps the ratio tests below from dividing by zero.
void nudgeview(ViewState& v) {
  if (v.focusx == v.eyex && v.focusy == v.eyey) v.eyex = v.eyex.number() * 0.997;
  if (v.focusx == v.eyex && v.focusz == v.eyez) v.eyex = v.eyex.number() * 0.998;
  if (v.focusy == v.eyey && v.focusz == v.eyez) v.eyey = v.eyey.number() * 0.999;
  for (Value* x : {&v.focusy, &v.focusx, &v.focusz, &v.eyex, &v.eyey, &v.eyez})
    if (x->equalsNumber(0)) *x = 0.1;
  const double ex = v.eyex.number(), ey = v.eyey.number(), ez = v.eyez.number();
  const double fx = v.focusx.number(), fy = v.focusy.number(), fz = v.focusz.number();
  if (ex / ey == fx / fy) v.eyex = ex * 0.997;
  if (v.eyex.number() / ez == fx / fz) v.eyex = v.eyex.number() * 0.998;
  if (ey / ez == fy / fz) v.eyey = ey * 0.999;
}

// Only the working coordinates are reset; the saved clip origins that `walkline` interpolates
// toward are left as they were.
void resetpoints(Program& program) {
  const PointSpans spans = layoutspans(program.loadstate);
  PointStore& ps = program.pointstore;
  for (int b = 0; b < spans.count; ++b)
    for (long i = spans.first[b]; i <= spans.last[b]; ++i) {
      ps.pointx.data()[i] = ps.modelx.data()[i];
      ps.pointy.data()[i] = ps.modely.data()[i];
      ps.pointz.data()[i] = ps.modelz.data()[i];
    }
}

// The working and saved copies both become model minus the focus. `walkline` later moves a working
// point along its line toward its saved copy.
void focuslayout(Program& program, const PointSpans& spans, double fx, double fy, double fz) {
  PointStore& ps = program.pointstore;
  for (int b = 0; b < spans.count; ++b)
    for (long i = spans.first[b]; i <= spans.last[b]; ++i) {
      ps.savedx.data()[i] = ps.pointx.data()[i] = ps.modelx.data()[i] - fx;
      ps.savedy.data()[i] = ps.pointy.data()[i] = ps.modely.data()[i] - fy;
      ps.savedz.data()[i] = ps.pointz.data()[i] = ps.modelz.data()[i] - fz;
    }
}

PointSpans layoutspans(const LoadState& load) {
  PointSpans spans;
  // The count is rounded, and a span is added only when the count is positive. The `!(n <= 0)`
  // form lets a NaN count reach the range test, where it fails instead of being skipped.
  auto add = [&spans](long first, double count, const std::string& what) {
    const double n = std::nearbyint(count);
    if (!(n <= 0) && !(first - 1 + n <= kPointSlots - 1))
      fail(ErrorKind::Range, what + " holds " + numberText(count) + " points and would reach point " +
                                 numberText(first - 1 + n) + ", outside 0.." + std::to_string(kPointSlots - 1) +
                                 "; nothing was drawn.");
    if (n > 0) spans.first[spans.count] = first, spans.last[spans.count++] = first - 1 + long(n);
  };
  // Block `b` starts at point 1 + 2000·(b−1). For example, block 3 with 500 points spans
  // 4001..4500.
  auto block = [&](int b) { add(1 + 2000L * (b - 1), load.blockcount[b], "Point block " + std::to_string(b)); };
  // Layout 3 is one curve span starting at point 1. Any other layout uses blocks 1, 3 and 4, and
  // adds block 2 only for layout 2, so there are at most four spans.
  if (load.pointlayout == 3) {
    add(1, load.curvepoints, "The curve group");
  } else {
    block(1);
    if (load.pointlayout == 2) block(2);
    block(3);
    block(4);
  }
  return spans;
}

WireColours checkwiregroups(const Program& program) {
  const LineStore& lines = program.linestore;
  const double* starts = lines.linestart.data();
  const double* ends = lines.lineend.data();
  WireColours colours;
  for (int g = 1; g <= kWireGroups; ++g) {
    // Empty groups are skipped here, and `drawwiregroups` skips the same groups.
    if (lines.grouplines[g] == 0) continue;
    const std::string group = "Wire group " + std::to_string(g);
    const double entry = lines.wirecolors[g];
    if (!(std::nearbyint(entry) >= 0 && std::nearbyint(entry) < kPaletteSlots))
      fail(ErrorKind::Range, group + " is drawn in palette entry " + numberText(entry) + ", outside 0.." +
                                 std::to_string(kPaletteSlots - 1) + "; nothing was drawn.");
    colours.colour[g] = paletteColor(program.colortable, entry);
    const double first = std::nearbyint(lines.groupfirstline[g]), last = std::nearbyint(lines.grouplastline[g]);
    // A finite range with first after last, such as 4..3, is an empty group and passes. A
    // non-finite bound falls through to the Range failure below.
    if (!(first <= last)) {
      if (std::isfinite(first) && std::isfinite(last)) continue;
    } else if (first >= 0 && last <= kLineSlots - 1) {
      // Both ends of every line in range are checked, so the drawing loop can index the point rows
      // directly.
      for (long k = long(first); k <= long(last); ++k)
        for (double end : {starts[k], ends[k]})
          if (!(std::nearbyint(end) >= 0 && std::nearbyint(end) <= kPointSlots - 1))
            fail(ErrorKind::Range, group + ": line " + std::to_string(k) + " ends at point " + numberText(end) +
                                       ", outside 0.." + std::to_string(kPointSlots - 1) + "; nothing was drawn.");
      continue;
    }
    fail(ErrorKind::Range, group + ": lines " + numberText(lines.groupfirstline[g]) + ".." +
                               numberText(lines.grouplastline[g]) + " lie outside 0.." +
                               std::to_string(kLineSlots - 1) + "; nothing was drawn.");
  }
  return colours;
}

void drawwiregroups(Program& program, const ViewFrame& frame, double& counter, bool draw, const WireColours& colours) {
  const LineStore& lines = program.linestore;
  const double* starts = lines.linestart.data();
  const double* ends = lines.lineend.data();
  PointStore& ps = program.pointstore;
  const double* u = ps.viewu.data();
  const double* v = ps.viewv.data();
  double* sx = ps.screenx.data();
  double* sy = ps.screeny.data();
  ViewPlane& vp = program.viewplane;
  Canvas& canvas = program.viewport;
  // Many long lines over a large picture: drawn band by band when the pass ends, even a failed one.
  Canvas::Batch batch(canvas);
  // `walkline` leaves `endflag` at 0 on every return, so each line starts its walk from its start
  // point.
  int endflag = 0;
  for (int g = 1; g <= kWireGroups; ++g) {
    // `groupindex` follows the loop even through empty groups, and is left at 11 after the pass.
    vp.groupindex = g;
    if (lines.grouplines[g] == 0) continue;
    vp.colornumber = lines.wirecolors[g];
    const Rgb colour = colours.colour[g];
    const long first = wholeLine(lines.groupfirstline[g]), last = wholeLine(lines.grouplastline[g]);
    for (long k = first; k <= last; ++k) {
      // Each line gets a fresh budget of 299 steps, and both of its ends share it.
      counter = 299;
      const long s = wholeLine(starts[k]), e = wholeLine(ends[k]);
      if (!walkline(program, frame, k, s, e, counter, endflag)) continue;
      double x1, y1, x2, y2;
      mappoint(frame, u[s], v[s], x1, y1);
      mappoint(frame, u[e], v[e], x2, y2);
      // A mapped end that is not finite fails a strict draw. Otherwise each bad end's screen y is
      // marked 999 and the line is not drawn.
      if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        if (frame.strict) fail(ErrorKind::View, "Line " + std::to_string(k) + " lies too far out to be drawn.");
        if (!std::isfinite(x1) || !std::isfinite(y1)) sy[s] = 999;
        if (!std::isfinite(x2) || !std::isfinite(y2)) sy[e] = 999;
        continue;
      }
      sx[s] = x1, sy[s] = y1;
      sx[e] = x2, sy[e] = y2;
      if (draw) canvas.line(x1, y1, x2, y2, colour);
    }
  }
  vp.groupindex = kWireGroups + 1;
  // On success the batch is finished here.
  batch.finish();
}

}  // namespace tarvex
