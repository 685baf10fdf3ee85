// Palette files pals/<name>.pal: entries 1..255 as 255 records of 8 bytes.
#pragma once

#include "model/program.h"

namespace tarvex {

// Writes entries 1..255 to the palette file named by `palettename`. Every entry is converted
// before anything is written, and the file is replaced whole (keeping any bytes past its 255
// records); a missing file is created. A name outside pals/ or an entry that cannot be written
// throws, and nothing is written.
void savepalette(Program& program);

// Reads entries 1..255 from the palette file named by `palettename` (a missing file is created
// empty; records past a short file read as 0), then redraws the chart. A file that cannot be
// opened or read throws, and the palette is unchanged.
void getpalette(Program& program);

}  // namespace tarvex
