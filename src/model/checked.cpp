/*
 * Builds and throws the Range failure for an index outside a Checked store.
 */
#include "model/checked.h"

namespace tarvex {

void outsideStore(const char* store, long index, long last) {
  fail(ErrorKind::Range, "Index " + std::to_string(index) + " is outside the " + store + " 0.." + std::to_string(last));
}

}  // namespace tarvex
