// The macro player: the " ma" prompt and the replay of a whole drawing from datah/macro-<name>.txt.
#pragma once

#include "core/controls.h"
#include "model/handlers.h"
#include "model/loaders.h"
#include "model/program.h"

namespace tarvex {

// Plays datah/macro-<macroname>.txt: for each group block its group file name and wire mode 1,
// the load and painting its autocode names, a load before each decoration table that has rows
// and the rows drawn, and a load with wire mode 2 when its wire flag asks for the wires. Loads go
// through `draw` (the wire-group ranges and the full draw); a failed load shows the read error and
// the macro goes on. Every end of the macro leaves wire mode 2. A missing file throws File before
// anything changes; a macro that stops part-way throws with the block it stopped in, keeping what
// was drawn; a table that fails its check draws nothing.
void playmacro(Program& p, Controls& controls, const DrawStep& draw);

// " ma" (the macro prompt), its "Enter", and " mg" (the group macro).
void registerMacroHandlers(HandlerTable& table);

}  // namespace tarvex
