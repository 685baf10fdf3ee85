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

// The depth ordering's scratch, per plane slot (0..10001); never cleared, index 0 never written.
struct SortState {
  Checked<double, 10002> cornerdistance1, cornerdistance2, cornerdistance3, cornerdistance4;
  Checked<double, 10002> planedepth;  // the key, then the taken mark once the slot is placed
  Checked<double, 10002> order1distance1, order1distance2, order1distance3, order1distance4, order1tiekey;
  Checked<double, 10002> order2distance1, order2distance2, order2distance3, order2distance4, order2tiekey;
  Checked<double, 10002> depthorder;  // position k (a non-empty slot number) -> plane slot
  double sortposition = 0;            // the position counter k
};
struct MacroState {};

}  // namespace tarvex
