/*
 * Collects every subsystem's Click handlers into one table keyed by control name, and runs the
 * start-up as the window's Load. The same setgroupranges is given to the group handlers and to the
 * start-up.
 */
#include "window/handlers.h"

#include <QCoreApplication>

#include "colors/colorhandlers.h"
#include "model/loaders.h"
#include "startup/startup.h"
#include "paint/paintings.h"
#include "tools/macro.h"
#include "tools/toolhandlers.h"
#include "view/draw.h"
#include "view/viewbuttons.h"

namespace tarvex {

void registerAllHandlers(HandlerTable& table) {
  // One line per subsystem: register<Area>Handlers(table).
  registerGroupHandlers(table, setgroupranges);
  registerViewHandlers(table);
  // Exit ends the event loop with status 0.
  table["exitbtn"] = [](Program&, Controls&) { QCoreApplication::exit(0); };
  registerColorHandlers(table);
  registerToolHandlers(table);
  registerPaintHandlers(table);
  registerMacroHandlers(table);
}

void windowLoad(Program& program, Controls& controls) { loadstartup(program, controls, setgroupranges); }

}  // namespace tarvex
