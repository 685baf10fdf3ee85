// The table through which the window finds the handler of each control's Click.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/controls.h"
#include "model/program.h"

namespace tarvex {

// A Click handler: it reads and writes controls by name and works on the program's records.
// It throws TarvexError to refuse; the window's boundary shows the text in `colorprompt`.
using Handler = std::function<void(Program&, Controls&)>;

// Handlers by control name ("groupbtn", "cventerbtn", ...). Each subsystem adds its own with
// a register...Handlers(HandlerTable&) function; the window calls them all.
using HandlerTable = std::map<std::string, Handler>;

}  // namespace tarvex
