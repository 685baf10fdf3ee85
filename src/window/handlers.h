// The handlers of every subsystem, and the window's Load, gathered for the window.
#pragma once

#include "core/controls.h"
#include "model/handlers.h"

namespace tarvex {

// Adds every subsystem's Click handlers to `table`.
void registerAllHandlers(HandlerTable& table);

// The window's Load: the start-up, run once before the user can act.
void windowLoad(Program& program, Controls& controls);

}  // namespace tarvex
