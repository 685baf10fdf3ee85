// The Clicks of the decoration tools' buttons and prompts.
#pragma once

#include "model/handlers.h"

namespace tarvex {

// "J plane", "pl 1", "pl 2", "String", "LN", "Cr htch", "Frm ln", and their Enter and Escape.
void registerToolHandlers(HandlerTable& table);

}  // namespace tarvex
