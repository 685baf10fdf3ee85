#include "view/draw.h"

namespace tarvex {

void setgroupranges(Program& program, Controls& controls) { drawview(program, controls); }

void drawview(Program&, Controls&) {}

}  // namespace tarvex
