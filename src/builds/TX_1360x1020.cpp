#include "window/deliverable.h"

namespace tarvex {

const Deliverable& TX_1360x1020() {
  static const Deliverable d{"TX_1360x1020", Surface{1360, 1020}};
  return d;
}

}  // namespace tarvex
