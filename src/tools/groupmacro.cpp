/*
 * Replays the decoration tables kept for the current group. It finds the section keyed by the
 * group file name in macro-g.txt, reads the S and J counts, then reads, checks and plays the five
 * tables in order without reloading anything. A failed search and a failure inside the section
 * give different messages.
 */
#include "tools/groupmacro.h"

#include "core/errors.h"
#include "core/names.h"
#include "tools/macrotables.h"

namespace tarvex {

void playgroupmacro(Program& p) {
  MacroState& m = p.macrostate;
  const std::string key = p.loadstate.groupfile;
  clearreplaycounters(m);
  FieldReader file = openmacrofile("macro-g.txt", "drawn");
  // The first field equal to the key starts the section; an empty key matches before any read.
  try {
    for (std::string last; last != key;) last = file.text();
  } catch (const TarvexError&) {
    fail(ErrorKind::Read,
         shownPath("datah", "macro-g.txt") + " has no section for \"" + key + "\"; nothing was drawn.");
  }
  try {
    m.stringcount = file.number();
    m.jplanecount = file.number();
    for (MacroTable t : {MacroTable::String, MacroTable::JPlane, MacroTable::Crosshatch, MacroTable::Framing,
                         MacroTable::Lines}) {
      m.macrolabel = file.text();
      readandplaytable(p, file, t, nullptr, true);
    }
  } catch (const TarvexError& e) {
    // Counters are zeroed again because playtable leaves the failing row's number in its counter.
    clearreplaycounters(m);
    fail(e.kind(), stoppedtext("Group macro for \"" + key + "\" stopped", e.what()));
  }
}

}  // namespace tarvex
