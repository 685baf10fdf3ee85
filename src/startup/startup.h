// The window's Load: pick lists, group list, start file, start-up group and the first draw.
#pragma once

#include <string>
#include <vector>

#include "core/controls.h"
#include "core/fields.h"
#include "model/loaders.h"
#include "model/program.h"

namespace tarvex {

// The items of the view step list, the colour step list and the preset list.
extern const std::vector<std::string> kIncrementItems;
extern const std::vector<std::string> kColorIncrementItems;
extern const std::vector<std::string> kPresetItems;

// Fills `incrementlist`, `cincrementlist` and `quickchange`.
void filllists(Controls& controls);

// Reads datah/groupnames.txt into `groupnamelist` and `groupnames` (the closing "999" included).
// Whatever stops the reading keeps the names read so far; the returned text says what happened
// ("" when the list was read whole).
std::string readgroupnames(Program& program, Controls& controls);

// Reads datah/start.txt: the default view, palette name, background colour and the twelve
// presets (each preset's eye made relative to its focus). Every field is checked as it is read;
// a file that cannot be read, a missing keyword, an early end or a bad field throws File or Read
// with the text of the fatal start-up dialog, and nothing has changed.
void readstartfile(Program& program);

// The sections the start-up reads of datah/s-0.txt, in order.
void readstartupgroup(Program& program, FieldReader& file);

// The whole start-up. Only a bad start file throws (it ends the program); everything else that
// fails is reported together in `colorprompt` once the first draw is done.
void loadstartup(Program& program, Controls& controls, const DrawStep& draw);

}  // namespace tarvex
