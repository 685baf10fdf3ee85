#include "paint/ruledfill.h"

namespace tarvex {

void ruledfill(Program&, double, double, double, double, double, double) {}
void fillsortedplane(Program&) {}

}  // namespace tarvex
