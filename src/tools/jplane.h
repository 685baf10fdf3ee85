// The J-plane tool (one plane, two stroke families) and the String tool (a run of planes).
#pragma once

#include "model/program.h"

namespace tarvex {

// Fills plane `jplanenumber` in entry `drawcolor` with two ruled-fill families. The mode "J", "J1" or "J2" sets the
// count 500, 2000 or 8000 and is then emptied; any other mode keeps the count of the last fill. Refuses (throws) before
// drawing a plane or corner outside 0..10001 and a kept count of 0, not finite or above 100000.
void drawjplane(Program& p);

// What the String prompt's five boxes hold.
struct StringRun {
  double first = 0, last = 0, step = 0;  // planes first..last by step
  double startcolor = 0;                 // entry of the first plane
  double colorstep = 0;                  // added from plane to plane
};

// The String fill: every plane of the run gets its first family, then every plane its second, each in its stepped
// colour, 1200 strokes a family. The whole run is checked before anything is drawn: a plane step of 0 (first <= last)
// or a run of more than 10002 planes, a plane or corner outside 0..10001 and an entry outside 0..256 throw.
void drawstring(Program& p, const StringRun& run);

}  // namespace tarvex
