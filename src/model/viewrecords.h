// The view: eye, focus, magnification, offsets, presets and the projection's plane.
#pragma once

#include <string>

#include "core/value.h"
#include "model/checked.h"

namespace tarvex {

struct ViewState {
  Value eyex, eyey, eyez;  // absolute while eyerelative is 0, then eye minus focus
  double savedeyex = 0, savedeyey = 0, savedeyez = 0;
  Value focusx, focusy, focusz;
  Value magnification;  // ten times the value shown
  Value vertoffset, horizoffset;  // pixels
  double presets[13][10] = {};    // presets 1..12, values 1..9
  double wiremode = 0;            // 0 before the start-up draw, 1 project only, 2 draw
  double eyerelative = 0, pointsfocused = 0, skipsetup = 0, upready = 0;
  std::string firstdraw;  // "AUTOMA" until the first draw has nudged the view, then "PROMPT"
  double shownperpx = 0, shownperpy = 0, shownperpz = 0;  // the absolute eye as the boxes show it
  double shownmag = 0;                                    // the magnification as shown
  double viewstep = 0;  // signed step of the last focus button along its axis
  // The step buttons' copies of their last step, and the absolute eye the P boxes show.
  double focusstep = 0, focusdirection = 0, magstep = 0, offsetstep = 0;
  double buttonperpx = 0, buttonperpy = 0, buttonperpz = 0;
  // The model's turn: the last step (degrees), the angles so far (degrees), the last press (radians).
  double rotationstep = 0;
  double xrotation = 0, yrotation = 0, zrotation = 0;
  double xradians = 0, yradians = 0, zradians = 0;
};

struct ViewPlane {
  double viewcentrex = 0, viewcentrey = 0, viewcentrez = 0;  // centre and normal of the view plane
  double viewanchorx = 0, viewanchory = 0, viewanchorz = 0;  // 0.94, 0.94, 0.95 times the eye
  double pointindex = 0;       // the point projectpoint projects
  double groupindex = 0;       // wire group being drawn; 11 for framing lines
  double colornumber = 0;      // palette entry of the wire group being drawn
  double stepcount = 0;        // countdown of the clipping walk from 299
  double redrawstepcount = 0;  // the same countdown in the redraw
};

}  // namespace tarvex
