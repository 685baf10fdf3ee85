#include "window/deliverable.h"

namespace tarvex {

const Deliverable& TX_4896x3060() {
  static const Deliverable d{"TX_4896x3060", Surface{4896, 3060}};
  return d;
}

}  // namespace tarvex
