// The group macro: the decorations kept for the current group in datah/macro-g.txt.
#pragma once

#include "model/program.h"

namespace tarvex {

// Replays the section of datah/macro-g.txt whose key is `groupfile` at the screen positions of
// the last draw; loads nothing and leaves the wire mode alone. A missing file or section throws
// before anything is drawn; a section that stops part-way throws, keeping the tables drawn before.
void playgroupmacro(Program& p);

}  // namespace tarvex
