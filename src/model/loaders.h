// The thirteen group loaders, the choice of a group from the group list, and the read-error text.
#pragma once

#include <functional>
#include <string>

#include "core/controls.h"
#include "model/handlers.h"
#include "model/program.h"

namespace tarvex {

// What a load hands over to when its sections are read: the wire-group ranges and the draw.
using DrawStep = std::function<void(Program&, Controls&)>;

// Shown in `colorprompt` when a load fails; a click on the box hides it.
extern const char* const kReadErrorText;

// Shows the read-error text in `colorprompt`.
void showreaderror(Controls& controls);

// Loads `groupfile` from datah/ by the loader of `groupprefix`; any other prefix loads nothing.
// A failure shows the read-error text and ends the load where it stands; nothing throws.
void loadgroup(Program& p, Controls& controls, const DrawStep& draw);

// The loaders themselves, each reading `groupfile`.
void loadsgroup(Program& p, Controls& controls, const DrawStep& draw);
void loadaxgroup(Program& p, Controls& controls, const DrawStep& draw);
void loadaygroup(Program& p, Controls& controls, const DrawStep& draw);
void loadazgroup(Program& p, Controls& controls, const DrawStep& draw);
void loadx8group(Program& p, Controls& controls, const DrawStep& draw);
void loady8group(Program& p, Controls& controls, const DrawStep& draw);
void loadz8group(Program& p, Controls& controls, const DrawStep& draw);
void loadcxgroup(Program& p, Controls& controls, const DrawStep& draw);
void loadcygroup(Program& p, Controls& controls, const DrawStep& draw);
void loadczgroup(Program& p, Controls& controls, const DrawStep& draw);
void loadmxgroup(Program& p, Controls& controls, const DrawStep& draw);
void loadmygroup(Program& p, Controls& controls, const DrawStep& draw);
void loadmzgroup(Program& p, Controls& controls, const DrawStep& draw);

// Clicks of "Group" (shows the group list) and of the group list (loads the name clicked).
void registerGroupHandlers(HandlerTable& table, DrawStep draw);

}  // namespace tarvex
