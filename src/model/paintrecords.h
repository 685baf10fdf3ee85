// The painting's and the tools' shared values, and the depth ordering's scratch.
#pragma once

#include <string>

#include "model/checked.h"

namespace tarvex {

struct PaintState {
  double hatchcount = 0;                                     // N of a ruled fill: lines i = 0..N
  double hatcht1 = 0, hatcht2 = 0, hatchb1 = 0, hatchb2 = 0;  // fill edges (point numbers)
  double drawcolor = 0;                                      // palette entry of tools and framing
  double lightestside = 0, darkestside = 0, darkestcolor = 0;
  double planeindex = 0, planefillcolor = 0, framinglinecolor = 0, secondframingpass = 0;
  double planepromptmode = 0, jplanenumber = 0;
  std::string jplanemode;  // "J", "J1", "J2" from the opening button; emptied by the fill that uses it
};

struct SortState {};
struct MacroState {};

}  // namespace tarvex
