#include "window/deliverable.h"

namespace tarvex {

const Deliverable& TX_1632x1020() {
  static const Deliverable d{"TX_1632x1020", Surface{1632, 1020}};
  return d;
}

}  // namespace tarvex
