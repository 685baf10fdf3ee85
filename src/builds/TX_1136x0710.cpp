#include "window/deliverable.h"

namespace tarvex {

const Deliverable& TX_1136x0710() {
  static const Deliverable d{"TX_1136x0710", Surface{1136, 710}};
  return d;
}

}  // namespace tarvex
