// A fixed array whose every access is checked: an index outside it throws Range, never corrupts.
#pragma once

#include <array>
#include <string>

#include "core/errors.h"

namespace tarvex {

[[noreturn]] void outsideStore(const char* store, long index, long last);

// N slots indexed 0..N-1. `Name` names the store in the message ("point", "line", ...).
template <typename T, size_t N>
struct Checked {
  std::array<T, N> v{};

  T& operator[](long i) {
    if (static_cast<unsigned long>(i) >= N) outsideStore("store", i, long(N) - 1);
    return v[size_t(i)];
  }
  const T& operator[](long i) const {
    if (static_cast<unsigned long>(i) >= N) outsideStore("store", i, long(N) - 1);
    return v[size_t(i)];
  }
  // Unchecked access for loops whose range was checked once before they run.
  T* data() { return v.data(); }
  const T* data() const { return v.data(); }
  static constexpr long last() { return long(N) - 1; }
  void fill(const T& x) { v.fill(x); }
};

}  // namespace tarvex
