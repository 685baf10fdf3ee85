// Row fills against the same rows drawn as one line each, on pictures that already hold a drawing.
#include <gtest/gtest.h>

#include <random>

#include "canvas/canvas.h"

namespace tarvex {
namespace {

// A picture with random short lines in many colours, so that every kept pixel is told apart.
Canvas scribbled(int w, int h) {
  Canvas c(w, h, rgb(1, 2, 3));
  std::mt19937 random(3);
  std::uniform_real_distribution<double> x(-3, w + 3), y(-3, h + 3);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 400; ++i) c.line(x(random), y(random), x(random), y(random), rgb(byte(random), byte(random), 7));
  return c;
}

TEST(CanvasFillRows, PaintsTheSamePixelsAsOneLineARow) {
  const struct {
    int left, top, right, bottom;
  } cases[] = {{0, 0, 36, 22}, {1, 1, 37, 23}, {3, 5, 3, 5},   {-10, -4, 60, 40}, {5, 2, 33, 2},   {7, 0, 7, 22},
               {2, 3, 1, 9},   {4, 9, 30, 8},  {37, 0, 50, 5}, {-9, -9, -1, -1},  {0, 23, 36, 30}, {1, 1, 1000, 1000}};
  for (const auto& k : cases)
    for (int w : {37, 40}) {  // odd widths start rows off the 16-byte grid
      Canvas filled = scribbled(w, 23), drawn = scribbled(w, 23);
      const Rgb colour = rgb(90, 80, 70);
      filled.fillRows(k.left, k.top, k.right, k.bottom, colour);
      if (k.left <= k.right)
        for (int y = k.top; y <= k.bottom; ++y) drawn.line(k.left, y, k.right, y, colour);
      EXPECT_EQ(filled.image(), drawn.image())
          << w << " wide: " << k.left << "," << k.top << " .. " << k.right << "," << k.bottom;
    }
}

// Past a few million pixels the rows go straight to memory: the same pixels.
TEST(CanvasFillRows, LargeAreasPaintTheSamePixels) {
  for (int left : {0, 1, 3}) {
    Canvas filled = scribbled(2051, 2300), drawn = scribbled(2051, 2300);
    filled.fillRows(left, 1, 2051, 2300, rgb(5, 6, 7));
    for (int y = 1; y < 2300; ++y) drawn.line(left, y, 2051, y, rgb(5, 6, 7));
    EXPECT_TRUE(filled.image() == drawn.image()) << "from x = " << left;
  }
}

TEST(CanvasFillRows, CountsAsAChangeOfThePicture) {
  Canvas c(8, 8);
  const uint64_t before = c.generation();
  c.fillRows(0, 0, 7, 7, kBlack);
  EXPECT_GT(c.generation(), before);
  // The repeat skip of the lines forgets its last line: the same line is drawn again.
  c.line(0, 0, 7, 0, kWhite);
  c.fillRows(0, 0, 7, 0, kBlack);
  c.line(0, 0, 7, 0, kWhite);
  EXPECT_EQ(c.pixel(3, 0), kWhite);
}

}  // namespace
}  // namespace tarvex
