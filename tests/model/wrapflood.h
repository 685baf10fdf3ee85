// A transformation block of 400 of the largest wraps that stay inside the point store: about a
// billion point writes from a file of 8 KB.
#pragma once

#include <string>

namespace tarvex {

// Each record raises the points of its first pass, point 0 among them, by 1 and writes
// 5001 x 500 = 2,500,500 points.
inline std::string wrapflood() {
  std::string text = "TRAN, ZWRAP:";
  for (int n = 0; n < 400; ++n) text += ", 0, 5000, 0, 500, 1";
  return text + ", 999, 0, 0, 0, 0, TRAN, STOP\n";
}

}  // namespace tarvex
