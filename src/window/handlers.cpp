#include "window/handlers.h"

namespace tarvex {

void registerAllHandlers(HandlerTable& table) {
  // One line per subsystem: register<Area>Handlers(table).
  (void)table;
}

void windowLoad(Program& program, Controls& controls) {
  // The start-up (lists, start file, first draw) is called from here.
  (void)program;
  (void)controls;
}

}  // namespace tarvex
