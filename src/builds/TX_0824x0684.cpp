#include "window/deliverable.h"

namespace tarvex {

const Deliverable& TX_0824x0684() {
  static const Deliverable d{"TX_0824x0684", Surface{824, 684}};
  return d;
}

}  // namespace tarvex
