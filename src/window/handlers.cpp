#include "window/handlers.h"

#include "colors/colorhandlers.h"
#include "model/loaders.h"
#include "view/draw.h"
#include "view/viewbuttons.h"

namespace tarvex {

void registerAllHandlers(HandlerTable& table) {
  // One line per subsystem: register<Area>Handlers(table).
  registerGroupHandlers(table, setgroupranges);
  registerViewHandlers(table);
  registerColorHandlers(table);
}

void windowLoad(Program& program, Controls& controls) {
  // The start-up (lists, start file, first draw) is called from here.
  (void)program;
  (void)controls;
}

}  // namespace tarvex
