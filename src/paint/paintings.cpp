#include "paint/paintings.h"

#include "paint/framing.h"
#include "paint/ruledfill.h"

namespace tarvex {

void autofill1(Program&) {}
void autofill2(Program&) {}
void autofill3(Program&) {}
void autofill1n(Program&) {}
void autofillc(Program&) {}
void hidelines1(Program&) {}
void hidelines2(Program&) {}
void hidelines3(Program&) {}
void hidelines1n(Program&) {}
bool runpainting(Program&, double) { return false; }
void fillnumberedplane(Program&) {}
void hidenumberedplane(Program&) {}
void registerPaintHandlers(HandlerTable&) {}

}  // namespace tarvex
