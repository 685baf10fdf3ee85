// Deliverable: what one build of the program fixes (drawing size, control places, captions).
#pragma once

#include <string>

#include "model/program.h"

namespace tarvex {

// One of the five builds.
struct Deliverable {
  std::string name;  // "TX_1136x0710"
  Surface surface;
};

const Deliverable& TX_1136x0710();
const Deliverable& TX_4896x3060();
const Deliverable& TX_1632x1020();
const Deliverable& TX_0824x0684();
const Deliverable& TX_1360x1020();

}  // namespace tarvex
