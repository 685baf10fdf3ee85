/*
 * Handles "Set" and the preset list. Each copies the view into a trial and fills it from the nine
 * boxes or from the chosen preset. The nudged trial and the wire groups are then checked, so a
 * refusal leaves the view, the points and the picture untouched. Only then is the real view
 * changed and drawn. kViewBoxes, kBoxNames and viewvalues are matched by index, so all three must
 * keep one order.
 */
#include <array>
#include <string>

#include "core/errors.h"
#include "core/value.h"
#include "view/draw.h"
#include "view/redraw.h"
#include "view/viewbuttons.h"

namespace tarvex {

namespace {

// The nine view boxes in the order of the view values.
constexpr std::array<const char*, 9> kViewBoxes = {"perptxtx",  "perptxty",  "perptxtz", "focustxtx", "focustxty",
                                                   "focustxtz", "magtxt",    "verttxt",  "horiztxt"};
constexpr std::array<const char*, 9> kBoxNames = {"eye x",   "eye y",         "eye z",           "focus x",
                                                  "focus y", "focus z",       "magnification",   "vertical offset",
                                                  "horizontal offset"};

std::array<Value*, 9> viewvalues(ViewState& v) {
  return {&v.eyex, &v.eyey, &v.eyez, &v.focusx, &v.focusy, &v.focusz, &v.magnification, &v.vertoffset,
          &v.horizoffset};
}

// The full draw will take the eye relative to the focus unless it already is; a view it cannot
// project is refused here, before anything changes.
void checknudgedview(const ViewState& v) {
  double ex = v.eyex.number(), ey = v.eyey.number(), ez = v.eyez.number();
  if (v.eyerelative == 0) ex -= v.focusx.number(), ey -= v.focusy.number(), ez -= v.focusz.number();
  checkview(ex, ey, ez);
}

}  // namespace

void setview(Program& program, Controls& controls) {
  // Validate: every box a number, and a view that can be drawn once nudged.
  ViewState trial = program.viewstate;
  // The P boxes show the absolute eye, so the trial is marked as not yet focus-relative, and
  // checknudgedview subtracts the focus.
  trial.eyerelative = 0;
  std::array<Value*, 9> trialvalues = viewvalues(trial);
  for (size_t i = 0; i < kViewBoxes.size(); ++i) {
    const std::string text = controls.text(kViewBoxes[i]);
    double unused = 0;
    // Only the parse's success matters; the value stored is the typed text itself.
    if (!parseWhole(text, unused))
      fail(ErrorKind::Input, "Set: the " + std::string(kBoxNames[i]) + " box holds \"" + text +
                                 "\", which is not a number; the view was not changed.");
    *trialvalues[i] = Value::typed(text);
  }
  nudgeview(trial);
  checknudgedview(trial);
  checkwiregroups(program);

  ViewState& view = program.viewstate;
  view.eyerelative = 0;
  resetpoints(program);
  std::array<Value*, 9> values = viewvalues(view);
  // The texts are read from the boxes a second time, the same texts the trial checked.
  for (size_t i = 0; i < kViewBoxes.size(); ++i) *values[i] = Value::typed(controls.text(kViewBoxes[i]));
  nudgeview(view);
  view.savedeyex = view.eyex.number(), view.savedeyey = view.eyey.number(), view.savedeyez = view.eyez.number();
  fillbackground(program);
  if (program.colortable.picturemode == 1) showviewbitmap(program, controls);
  drawview(program, controls);

  view.shownperpx = view.savedeyex + view.focusx.number();
  view.shownperpy = view.savedeyey + view.focusy.number();
  view.shownperpz = view.savedeyez + view.focusz.number();
  // The M box shows a tenth of the magnification: 150 is shown as 15.
  writecutboxes(controls, view, view.shownperpx, view.shownperpy, view.shownperpz, view.magnification.number() / 10);
  controls.setText("verttxt", cutFive(view.vertoffset.display()));
  controls.setText("horiztxt", cutFive(view.horizoffset.display()));
}

void choosepreset(Program& program, Controls& controls) {
  static const char* const kCaptions[12] = {"High Z (full)", "High Z (zoom)", "Far X (full)",  "Far X (zoom)",
                                            "Far Y (full)",  "Far Y (zoom)",  "Perspective 1", "Perspective 2",
                                            "Perspective 3", "Perspective 4", "Perspective 5", "Perspective 6"};
  ViewState trial = program.viewstate;
  const std::string chosen = controls.text("quickchange");
  for (int j = 0; j < 12; ++j)
    if (chosen == kCaptions[j]) {
      std::array<Value*, 9> values = viewvalues(trial);
      // A preset row keeps its nine values at indexes 1 to 9, in viewvalues order. A list text
      // that matches no caption leaves the trial as copied, and it is still checked and drawn.
      for (int k = 0; k < 9; ++k) *values[k] = program.viewstate.presets[j][k + 1];
    }
  nudgeview(trial);
  checknudgedview(trial);
  checkwiregroups(program);

  ViewState& view = program.viewstate;
  // The whole trial is taken, including its eye mode and every other view field.
  view = trial;
  view.savedeyex = view.eyex.number(), view.savedeyey = view.eyey.number(), view.savedeyez = view.eyez.number();
  fillbackground(program);
  drawview(program, controls);
  redrawview(program, controls);
  controls.setVisible("quickchange", false);
}

}  // namespace tarvex
