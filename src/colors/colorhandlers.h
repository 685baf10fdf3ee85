// The Click handlers of the palette panel, the chart buttons and the colour step list.
#pragma once

#include "model/handlers.h"

namespace tarvex {

// Adds every Click handler of the colour table's controls.
void registerColorHandlers(HandlerTable& table);

// The parts of it, one per file.
void registerEntryEditingHandlers(HandlerTable& table);
void registerRampHandlers(HandlerTable& table);
void registerPaletteFileHandlers(HandlerTable& table);

}  // namespace tarvex
