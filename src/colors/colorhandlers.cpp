#include "colors/colorhandlers.h"

namespace tarvex {

void registerColorHandlers(HandlerTable& table) {
  // The chart canvas keeps its image while hidden: showing and hiding neither draws nor erases.
  table["pbyellow"] = [](Program&, Controls& c) {
    c.show({"colorchart", "pborange"});
    c.hide({"pbyellow"});
  };
  table["pborange"] = [](Program&, Controls& c) {
    c.hide({"colorchart", "pborange"});
    c.show({"pbyellow"});
  };
  registerEntryEditingHandlers(table);
  registerRampHandlers(table);
  registerPaletteFileHandlers(table);
}

}  // namespace tarvex
