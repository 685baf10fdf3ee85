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
// The macro players' fields and their five decoration tables. Rows count from 1 (row 0 is never
// used); every table has a column of 0..100, so a table holds at most 100 rows with its terminator.
struct MacroState {
  std::string macroname;                       // the name typed at the macro prompt
  double stringcount = 0, jplanecount = 0;     // S and J: the fill counts of string and J-plane rows
  double stringcountcopy = 0, jplanecountcopy = 0;  // taken when a string or J-plane replay starts
  std::string macrolabel;                      // the label field read last
  std::string grouptype;                       // type of the current group block
  double autocode = 0;                         // painting code of the current group block
  double macrorow = 0;                         // row of the table being read, from 1
  // Row being replayed in each table; 0 outside a replay. The group macro has its own for lines.
  double stringreplay = 0, jplanereplay = 0, crosshatchreplay = 0, framingreplay = 0, linesreplay = 0;
  double gmacrolinesreplay = 0;

  // String table: start plane, end plane, plane step, start colour, colour step.
  Checked<double, 1001> stringstarts;
  Checked<double, 101> stringends, stringsteps;
  Checked<double, 257> stringcolors, stringcolorsteps;
  // J-plane table: plane, colour (tablecolors).
  Checked<double, 101> jplanes;
  // Crosshatch and framing tables: T1, B1, T2, B2, count, colour.
  Checked<double, 101> tablet1, tableb1, tablet2, tableb2;
  Checked<double, 2002> tablecounts;
  Checked<double, 257> tablecolors;  // colour of the J-plane, crosshatch, framing and lines rows
  // Lines table: point 1, point 2, colour (tablecolors).
  Checked<double, 101> tablepoint1, tablepoint2;
};

}  // namespace tarvex
