#include <gtest/gtest.h>

namespace {

// The pictures depend on products and sums being rounded one at a time. Where a compiler fuses
// a multiply and an add into one rounding, x * y - 1 below keeps a bit that the separate
// product rounds away, and a build on such a CPU would draw other pixels.
TEST(Arithmetic, ProductsAreRoundedBeforeTheyAreAdded) {
  volatile double x = 1.0 + 0x1p-30, y = 1.0 - 0x1p-30;
  const double a = x, b = y;
  EXPECT_EQ(a * b - 1.0, 0.0);
}

}  // namespace
