#include "tools/macro.h"

#include <string_view>

#include "core/errors.h"
#include "core/names.h"
#include "core/prompt.h"
#include "paint/paintings.h"
#include "tools/groupmacro.h"
#include "tools/macrotables.h"
#include "view/draw.h"

namespace tarvex {

namespace {

// The loader prefix of a group block's type ("s" stands for "s-"); null for a type no loader has.
const char* loaderprefix(const std::string& type) {
  static constexpr const char* kTypes[] = {"s", "ax", "ay", "az", "x8", "y8", "z8",
                                           "cx", "cy", "cz", "mx", "my", "mz"};
  if (type == "s") return "s-";
  for (const char* t : kTypes)
    if (type == t) return t;
  return nullptr;
}

// The group blocks of an open macro file, up to "GROUPEND". `block` counts the blocks begun and
// `current` names the one being played, for the message of a macro that stops.
void playblocks(Program& p, Controls& controls, const DrawStep& draw, FieldReader& file, int& block,
                std::string& current) {
  MacroState& m = p.macrostate;
  double& wiremode = p.viewstate.wiremode;
  file.find("MACROGROUPS:");
  m.stringcount = file.number();
  m.jplanecount = file.number();
  for (;;) {
    m.macrolabel = file.text();
    m.grouptype = file.text();
    const std::string name = file.text();
    if (m.macrolabel == "GROUPEND") return;

    ++block;
    current = m.grouptype + "-" + name;
    p.loadstate.groupfile = current + ".txt";
    wiremode = 1;
    const char* prefix = loaderprefix(m.grouptype);
    if (!prefix)
      showMessage(controls, "Macro " + m.macroname + ": group type \"" + m.grouptype + "\" is not known; block " +
                                std::to_string(block) + " was drawn without loading.");
    auto load = [&] {
      if (!prefix) return;
      p.loadstate.groupprefix = prefix;
      loadgroup(p, controls, draw);
    };

    m.macrolabel = file.text();
    const double code = file.number();
    if (code != 0) {
      m.autocode = code;
      load();
      m.autocode = 0;
      runpainting(p, code);
    }
    for (MacroTable t : {MacroTable::String, MacroTable::JPlane, MacroTable::Crosshatch, MacroTable::Framing}) {
      wiremode = 1;
      m.macrolabel = file.text();
      readandplaytable(p, file, t, load, false);
    }
    wiremode = 1;
    m.macrolabel = file.text();
    if (file.number() != 0) {
      wiremode = 2;
      load();
    }
    wiremode = 1;
    m.macrolabel = file.text();
    readandplaytable(p, file, MacroTable::Lines, load, false);
  }
}

}  // namespace

void playmacro(Program& p, Controls& controls, const DrawStep& draw) {
  MacroState& m = p.macrostate;
  clearreplaycounters(m);
  FieldReader file = openmacrofile("macro-" + m.macroname + ".txt", "played");
  int block = 0;
  std::string current;
  try {
    playblocks(p, controls, draw, file, block, current);
  } catch (const TarvexError& e) {
    // A macro that stops ends as at "GROUPEND", so later loads draw their wires again.
    p.viewstate.wiremode = 2;
    clearreplaycounters(m);
    const std::string where = block == 0 ? "stopped before its first group block"
                                         : "stopped in group block " + std::to_string(block) + " (" + current + ")";
    fail(e.kind(), stoppedtext("Macro " + m.macroname + " " + where, e.what()));
  }
  p.viewstate.wiremode = 2;
}

void registerMacroHandlers(HandlerTable& table) {
  table["amacrobtn"] = [](Program&, Controls& c) { c.show({"amacrotext", "amacroenterbtn"}); };
  table["amacroenterbtn"] = [](Program& p, Controls& c) {
    const std::string name = c.text("amacrotext");
    c.hide({"amacrotext", "amacroenterbtn"});
    // A name that would leave datah/ is refused before anything changes.
    nameInFolder("datah", name, ".txt", NameRule::Plain, "played", "macro-");
    p.macrostate.macroname = name;
    playmacro(p, c, setgroupranges);
  };
  table["macrobtn"] = [](Program& p, Controls&) { playgroupmacro(p); };
}

}  // namespace tarvex
