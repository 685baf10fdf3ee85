/*
 * Repaints the drawing area for the view buttons. Every entry point first runs checkredraw, which
 * reads each value that can refuse the redraw and packs the wire colours and the background into a
 * RedrawPlan. Only after that are points, view values or pixels changed. redrawchecked then fills
 * the area, lays the view bitmap in picture mode 1, resets the view plane and draws all wire
 * groups inside one canvas batch. focuspoints and the shift buttons move the working points
 * between the check and the draw.
 */
#include "view/redraw.h"

#include <algorithm>
#include <string>

#include "core/errors.h"
#include "core/names.h"
#include "core/prompt.h"
#include "core/value.h"
#include "view/draw.h"

namespace tarvex {

namespace {

Rgb backgroundcolour(const ColorTable& ct) {
  // toInt16 refuses a component that is no 16-bit number; one that passes is clamped, so 300 gives
  // 255 and -5 gives 0.
  auto component = [](const Value& v, const char* name) {
    return std::clamp(toInt16(v.number(), std::string("The background ") + name), 0, 255);
  };
  return rgb(component(ct.backred, "red"), component(ct.backgreen, "green"), component(ct.backblue, "blue"));
}

void fillwith(Program& program, Rgb colour) {
  // The lines (1, row)..(W, row), row = 1..H, as whole rows: x = W and row H lie outside the
  // picture, so row 0 and column 0 keep what they hold.
  program.viewport.fillRows(1, 1, program.surface.width, program.surface.height, colour);
}

}  // namespace

void showviewbitmap(Program& program, Controls& controls) {
  const std::string& name = program.colortable.bitmapname;
  std::string reason;
  try {
    const std::string path = nameInFolder("bmps", name, "", NameRule::UserFileNonEmpty, "read");
    program.viewport.loadBmp(path, shownPath("bmps", name));
    return;
  } catch (const TarvexError& e) {
    if (e.kind() == ErrorKind::Input) {
      reason = "not a file name inside bmps/";
    } else {
      reason = e.what();
      const size_t colon = reason.rfind(": ");
      if (colon != std::string::npos) reason = reason.substr(colon + 2);
    }
  }
  showMessage(controls, "The background bitmap " + shownPath("bmps", name) + " cannot be read (" + reason +
                            "); the view was drawn without it.");
}

namespace {

// What a redraw reads that can refuse it, checked before anything changes.
struct RedrawPlan {
  WireColours wires;
  Rgb back;
};
RedrawPlan checkredraw(const Program& program, double eyex, double eyey, double eyez) {
  checkview(eyex, eyey, eyez);
  const ViewState& vs = program.viewstate;
  // Typed values the mapping and the restores read must be numbers.
  vs.magnification.number(), vs.horizoffset.number(), vs.vertoffset.number();
  vs.focusx.number(), vs.focusy.number(), vs.focusz.number();
  layoutspans(program.loadstate);
  return {checkwiregroups(program), backgroundcolour(program.colortable)};
}

void redrawchecked(Program& program, Controls& controls, const RedrawPlan& plan) {
  // The fill and the wires drawn together, a band of the picture at a time.
  Canvas::Batch batch(program.viewport);
  fillwith(program, plan.back);
  if (program.colortable.picturemode == 1) showviewbitmap(program, controls);
  // Runs before viewframe is read, since viewframe takes the centre and the reference hit that
  // setviewplane stores.
  setviewplane(program);
  drawwiregroups(program, viewframe(program), program.viewplane.redrawstepcount, true, plan.wires);
  batch.finish();
}

// Moves one working axis and its clip origins by -viewstep over the layout, then redraws.
void shiftpoints(Program& program, Controls& controls, Checked<double, kPointSlots>& working,
                 Checked<double, kPointSlots>& saved) {
  const ViewState& vs = program.viewstate;
  const RedrawPlan plan = checkredraw(program, vs.eyex.number(), vs.eyey.number(), vs.eyez.number());
  const PointSpans spans = layoutspans(program.loadstate);
  const double step = vs.viewstep;
  for (int b = 0; b < spans.count; ++b)
    for (long i = spans.first[b]; i <= spans.last[b]; ++i) saved.data()[i] = working.data()[i] -= step;
  redrawchecked(program, controls, plan);
}

}  // namespace

void fillbackground(Program& program) { fillwith(program, backgroundcolour(program.colortable)); }

void redrawview(Program& program, Controls& controls) {
  const ViewState& vs = program.viewstate;
  redrawchecked(program, controls, checkredraw(program, vs.eyex.number(), vs.eyey.number(), vs.eyez.number()));
}

void focuspoints(Program& program, Controls& controls) {
  ViewState& vs = program.viewstate;
  const double fx = vs.focusx.number(), fy = vs.focusy.number(), fz = vs.focusz.number();
  double ex = vs.eyex.number(), ey = vs.eyey.number(), ez = vs.eyez.number();
  // An absolute eye becomes focus-relative: eye x 12 with focus x 2 is checked as 10. The
  // conversion is stored only after the check passes, and eyerelative is set so that it happens
  // once.
  if (vs.eyerelative == 0) ex -= fx, ey -= fy, ez -= fz;
  const RedrawPlan plan = checkredraw(program, ex, ey, ez);
  if (vs.eyerelative == 0) {
    vs.eyex = ex, vs.eyey = ey, vs.eyez = ez;
    vs.eyerelative = 1;
    vs.savedeyex = ex, vs.savedeyey = ey, vs.savedeyez = ez;
  }
  focuslayout(program, layoutspans(program.loadstate), fx, fy, fz);
  redrawchecked(program, controls, plan);
}

void shiftpointsx(Program& program, Controls& controls) {
  shiftpoints(program, controls, program.pointstore.pointx, program.pointstore.savedx);
}
void shiftpointsy(Program& program, Controls& controls) {
  shiftpoints(program, controls, program.pointstore.pointy, program.pointstore.savedy);
}
void shiftpointsz(Program& program, Controls& controls) {
  shiftpoints(program, controls, program.pointstore.pointz, program.pointstore.savedz);
}

}  // namespace tarvex
