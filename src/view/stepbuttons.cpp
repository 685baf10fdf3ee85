/*
 * Carries out the step and rotation buttons. Each press reads its step from the step list and
 * checks the wire groups. Eye and focus steps also try the moved eye on a trial copy before the
 * view changes. preparepoints then brings the working points to model minus focus, on the first
 * press after a full draw. The picture is redrawn, and the boxes are rewritten with the absolute
 * eye, which is the focus plus the relative eye.
 */
#include <cmath>
#include <string>

#include "core/errors.h"
#include "core/value.h"
#include "view/draw.h"
#include "view/redraw.h"
#include "view/viewbuttons.h"

namespace tarvex {

namespace {

// Before the first press after a full draw the working points are brought to model minus focus.
void preparepoints(Program& program, Controls& controls) {
  ViewState& view = program.viewstate;
  // upready 0 makes setviewplane project the reference point again on the coming redraw.
  view.upready = 0;
  // focuspoints runs only while pointsfocused is 0; the flag is set first, so later presses skip
  // it.
  if (view.pointsfocused == 0) {
    view.pointsfocused = 1;
    focuspoints(program, controls);
  }
}

// A step that would put the eye where nothing can be projected is refused before it is made.
void checkmovedeye(const ViewState& v, double ex, double ey, double ez) {
  if (v.eyerelative == 0) ex -= v.focusx.number(), ey -= v.focusy.number(), ez -= v.focusz.number();
  checkview(ex, ey, ez);
}

void writeeyeboxes(Controls& controls, ViewState& view) {
  view.buttonperpx = view.focusx.number() + view.eyex.number();
  view.buttonperpy = view.focusy.number() + view.eyey.number();
  view.buttonperpz = view.focusz.number() + view.eyez.number();
  writecutboxes(controls, view, view.buttonperpx, view.buttonperpy, view.buttonperpz, view.shownmag);
}

// Member pointers for one axis, so each step case is written once for x, y and z. An eye step and
// a focus step on the same axis share an entry.
struct Axis {
  Value ViewState::*eye;
  double ViewState::*savedeye;
  Value ViewState::*focus;
  void (*shift)(Program&, Controls&);
};

Axis axisof(StepTarget target) {
  switch (target) {
    case StepTarget::EyeX:
    case StepTarget::FocusX:
      return {&ViewState::eyex, &ViewState::savedeyex, &ViewState::focusx, shiftpointsx};
    case StepTarget::EyeY:
    case StepTarget::FocusY:
      return {&ViewState::eyey, &ViewState::savedeyey, &ViewState::focusy, shiftpointsy};
    // Both z targets land here; stepview passes no other target to axisof.
    default:
      return {&ViewState::eyez, &ViewState::savedeyez, &ViewState::focusz, shiftpointsz};
  }
}

}  // namespace

void writecutboxes(Controls& controls, const ViewState& view, double eyex, double eyey, double eyez, double mag) {
  controls.setText("perptxtx", cutFive(numberText(eyex)));
  controls.setText("perptxty", cutFive(numberText(eyey)));
  controls.setText("perptxtz", cutFive(numberText(eyez)));
  controls.setText("focustxtx", cutFive(view.focusx.display()));
  controls.setText("focustxty", cutFive(view.focusy.display()));
  controls.setText("focustxtz", cutFive(view.focusz.display()));
  controls.setText("magtxt", cutFive(numberText(mag)));
}

double viewliststep(const Controls& controls) { return leadingNumber(controls.text("incrementlist")); }

void stepview(Program& program, Controls& controls, StepTarget target, int sign) {
  ViewState& view = program.viewstate;
  const double s = viewliststep(controls);
  checkwiregroups(program);
  switch (target) {
    case StepTarget::EyeX:
    case StepTarget::EyeY:
    case StepTarget::EyeZ: {
      const Axis a = axisof(target);
      ViewState trial = view;
      // The move is tried on a copy: eye x 10 with step 5 and sign -1 gives 5, which checkmovedeye
      // must accept before the view takes it.
      trial.*a.eye = (view.*a.eye).number() + sign * s;
      checkmovedeye(trial, trial.eyex.number(), trial.eyey.number(), trial.eyez.number());
      view.viewstep = s;
      view.*a.eye = trial.*a.eye;
      view.*a.savedeye = (view.*a.eye).number();
      preparepoints(program, controls);
      redrawview(program, controls);
      writeeyeboxes(controls, view);
      return;
    }
    case StepTarget::FocusX:
    case StepTarget::FocusY:
    case StepTarget::FocusZ: {
      const Axis a = axisof(target);
      // The absolute eye stays: the relative eye moves against the focus, and so may the view.
      ViewState trial = view;
      trial.*a.focus = (view.*a.focus).number() + sign * s;
      // Moving focus x from 0 to 3 with step 3 moves the relative eye x by -3, so the absolute eye
      // stays put.
      trial.*a.eye = (view.*a.eye).number() - sign * s;
      checkmovedeye(trial, trial.eyex.number(), trial.eyey.number(), trial.eyez.number());
      view.focusstep = s;
      // Called before the new focus is stored, so any first focusing subtracts the old focus. The
      // shift below then moves every working coordinate on the axis by -viewstep, which is -sign *
      // s. That gives model minus the new focus: a model x of 10 becomes 10, then 7.
      preparepoints(program, controls);
      view.*a.focus = trial.*a.focus;
      view.*a.eye = trial.*a.eye;
      view.*a.savedeye = (view.*a.eye).number();
      view.focusdirection = sign;
      view.viewstep = view.focusdirection == 1 ? s : -s;
      a.shift(program, controls);
      writeeyeboxes(controls, view);
      return;
    }
    case StepTarget::Magnification: {
      // The step counts tenfold here: magnification 100 with step 2 and "+" gives 120, shown as
      // 12.
      const double mag = view.magnification.number() + sign * 10 * s;
      view.magstep = s;
      view.magnification = mag;
      view.shownmag = mag * 0.1;
      preparepoints(program, controls);
      redrawview(program, controls);
      writeeyeboxes(controls, view);
      return;
    }
    case StepTarget::Vertical:
    case StepTarget::Horizontal: {
      Value& offset = target == StepTarget::Vertical ? view.vertoffset : view.horizoffset;
      view.offsetstep = s;
      offset = offset.number() + sign * s;
      preparepoints(program, controls);
      redrawview(program, controls);
      // This box gets the full number text, not cut to five characters.
      controls.setText(target == StepTarget::Vertical ? "verttxt" : "horiztxt", numberText(offset.number()));
      return;
    }
  }
}

void rotatemodel(Program& program, Controls& controls, int axis, int sign) {
  ViewState& view = program.viewstate;
  const double s = viewliststep(controls);
  const double fx = view.focusx.number(), fy = view.focusy.number(), fz = view.focusz.number();
  checkwiregroups(program);
  view.rotationstep = s;
  double* turned[3] = {&view.xrotation, &view.yrotation, &view.zrotation};
  double* radians[3] = {&view.xradians, &view.yradians, &view.zradians};
  *turned[axis] += sign * s;
  // Only this press's angle is turned, while turned[] keeps the running total shown in the box. At
  // 90 degrees cos is 0 and sin is 1 (to rounding), so for axis 2 a point (1, 0) in x, y becomes
  // (0, 1).
  const double a = (s * sign) * 3.14159 / 180;
  *radians[axis] = a;
  const double c = std::cos(a), t = std::sin(a);

  // The two model axes the turn mixes: x turns y towards z, y turns x towards z, z turns x towards y.
  PointStore& ps = program.pointstore;
  double* model[3] = {ps.modelx.data(), ps.modely.data(), ps.modelz.data()};
  double* p = model[axis == 0 ? 1 : 0];
  double* q = model[axis == 2 ? 1 : 2];
  for (long i = 1; i <= 8000; ++i) {
    const double u = c * p[i] - t * q[i], w = t * p[i] + c * q[i];
    p[i] = u, q[i] = w;
    // Working and saved coordinates are recomputed from the turned model minus the current focus,
    // for every slot from 1 to 8000.
    ps.savedx.data()[i] = ps.pointx.data()[i] = ps.modelx.data()[i] - fx;
    ps.savedy.data()[i] = ps.pointy.data()[i] = ps.modely.data()[i] - fy;
    ps.savedz.data()[i] = ps.pointz.data()[i] = ps.modelz.data()[i] - fz;
  }
  preparepoints(program, controls);
  redrawview(program, controls);
  static const char* const kBoxes[3] = {"xrot", "yrot", "zrot"};
  controls.setText(kBoxes[axis], cutFive(numberText(*turned[axis])));
}

}  // namespace tarvex
