#include "paint/framing.h"

namespace tarvex {

void framinglines(Program&, double, double) {}
void frameplane(Program&, long) {}

}  // namespace tarvex
