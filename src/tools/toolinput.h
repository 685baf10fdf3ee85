// What the decoration tools share: the colour they accept and the point numbers they may use.
#pragma once

#include <string>

#include "model/program.h"

namespace tarvex {

// The tools draw only in entries 1..236; any other colour just closes the prompt.
inline bool toolcolor(double c) { return c >= 1 && c <= 236; }

// True when `n`, taken as the nearest whole number, names a slot of the point (or plane) store.
bool instore(double n);

// The point `n` as an index; outside 0..10001 throws Range: "<tool>: point <n> is outside 0..10001; nothing was drawn."
long toolpoint(const std::string& tool, double n);

// The largest stroke count a tool fills with; more would keep the program busy for hours.
constexpr double kMaxStrokes = 100000;

}  // namespace tarvex
