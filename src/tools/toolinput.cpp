/*
 * Checks the point numbers the tools are given: `instore` rounds half to even and accepts only
 * slot numbers, and `toolpoint` returns that index or throws Range naming the tool.
 */
#include "tools/toolinput.h"

#include "core/errors.h"
#include "core/value.h"

namespace tarvex {

bool instore(double n) {
  const double i = roundHalfEven(n);
  return i >= 0 && i <= double(kPointSlots - 1);
}

long toolpoint(const std::string& tool, double n) {
  if (!instore(n))
    fail(ErrorKind::Range, tool + ": point " + numberText(n) + " is outside 0..10001; nothing was drawn.");
  return long(roundHalfEven(n));
}

}  // namespace tarvex
