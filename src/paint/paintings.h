// The depth-ordered paintings: the shaded "Auto" ones, "Auto C", the hidden-line ones, and the
// one-plane fill and hide of the Plane prompt.
#pragma once

#include "core/controls.h"
#include "model/handlers.h"
#include "model/program.h"

namespace tarvex {

void autofill1(Program& p);
void autofill2(Program& p);
void autofill3(Program& p);
void autofill1n(Program& p);
void autofillc(Program& p);
void hidelines1(Program& p);
void hidelines2(Program& p);
void hidelines3(Program& p);
void hidelines1n(Program& p);

// The painting a macro's group block names by its code (1-7, 10); false for a code that names none.
bool runpainting(Program& p, double autocode);

// The one-plane fill and hide of plane `planeindex`.
void fillnumberedplane(Program& p);
void hidenumberedplane(Program& p);

void registerPaintHandlers(HandlerTable& table);

}  // namespace tarvex
