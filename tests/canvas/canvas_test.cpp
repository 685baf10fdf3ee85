#include "canvas/canvas.h"

#include <gtest/gtest.h>

#include <array>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <functional>
#include <csignal>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/errors.h"
#include "literal.h"

namespace tarvex {
namespace {

constexpr Rgb kBack = rgb(10, 20, 30);
constexpr Rgb kInk = rgb(200, 100, 50);

// The picture as rows of text, '#' for kInk and '.' for the back colour: pixel-exact and readable.
std::vector<std::string> rows(const Canvas& c) {
  std::vector<std::string> out;
  for (int y = 0; y < c.height(); ++y) {
    std::string row;
    for (int x = 0; x < c.width(); ++x) row += c.pixel(x, y) == kInk ? '#' : c.pixel(x, y) == kBack ? '.' : '?';
    out.push_back(row);
  }
  return out;
}

const std::vector<std::string> kEmpty(6, "..........");

struct LineCase {
  const char* name;
  double x1, y1, x2, y2;
  std::vector<std::string> picture;  // 10 x 6
};

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// clang-format off
const LineCase kLines[] = {
    {"horizontal", 1, 2, 6, 2, {"..........", "..........", ".######...", "..........", "..........", ".........."}},
    {"vertical", 3, 0, 3, 5, {"...#......", "...#......", "...#......", "...#......", "...#......", "...#......"}},
    {"45 degrees", 0, 0, 5, 5, {"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#...."}},
    {"45 degrees upwards", 2, 5, 7, 0,
     {".......#..", "......#...", ".....#....", "....#.....", "...#......", "..#......."}},
    {"shallow", 0, 0, 9, 3, {"##........", "..###.....", ".....###..", "........##", "..........", ".........."}},
    {"shallow drawn backwards", 9, 3, 0, 0,
     {"##........", "..###.....", ".....###..", "........##", "..........", ".........."}},
    {"steep", 1, 0, 3, 5, {".#........", ".#........", "..#.......", "..#.......", "...#......", "...#......"}},
    {"zero length is one pixel", 4.2, 3.7, 4.2, 3.7,
     {"..........", "..........", "..........", "..........", "....#.....", ".........."}},
    {"ends round to the nearest pixel, halves up", 0.5, 0.5, 3.5, 0.5,
     {"..........", ".####.....", "..........", "..........", "..........", ".........."}},
    {"just below a half rounds down", 2.49, 2.49, 2.49, 2.49,
     {"..........", "..........", "..#.......", "..........", "..........", ".........."}},
    {"-0.5 rounds up into the picture", -0.5, -0.5, -0.5, -0.5,
     {"#.........", "..........", "..........", "..........", "..........", ".........."}},
    {"-0.6 rounds out of the picture", -0.6, 2, -0.6, 2, kEmpty},
    {"9.5 rounds out of the picture", 9.5, 2, 9.5, 2, kEmpty},
    {"left end outside", -5, 2, 4, 2, {"..........", "..........", "#####.....", "..........", "..........", ".........."}},
    {"right end outside", 5, 3, 50, 3, {"..........", "..........", "..........", ".....#####", "..........", ".........."}},
    {"both ends outside", 2, -100, 2, 100, {"..#.......", "..#.......", "..#.......", "..#.......", "..#.......", "..#......."}},
    {"diagonal from outside", -3, -3, 3, 3,
     {"#.........", ".#........", "..#.......", "...#......", "..........", ".........."}},
    {"across a corner", -2, 3, 3, -2, {".#........", "#.........", "..........", "..........", "..........", ".........."}},
    {"wholly left", -9, 1, -1, 5, kEmpty},
    {"wholly below", 0, 6.6, 9, 40, kEmpty},
    {"wholly outside, passing a corner", -3, 1, 1, -3, kEmpty},
    {"the 999 of a given-up end", 0, 0, 999, 999,
     {"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#...."}},
    {"huge ends", -1e12, 3, 1e12, 3, {"..........", "..........", "..........", "##########", "..........", ".........."}},
    {"huge diagonal", 1e12, 1e12, -1e12, -1e12,
     {"#.........", ".#........", "..#.......", "...#......", "....#.....", ".....#...."}},
    {"ends beyond single precision", -1e300, 1, 1e300, 1,
     {"..........", "##########", "..........", "..........", "..........", ".........."}},
    {"ends whose distance overflows a double", -1.7e308, 4, 1.7e308, 4,
     {"..........", "..........", "..........", "..........", "##########", ".........."}},
    {"huge and wholly outside", -1e12, -5, 1e12, -5, kEmpty},
    {"NaN end", kNaN, 1, 3, 1, kEmpty},
    {"NaN end y", 1, 1, 3, kNaN, kEmpty},
    {"infinite end", 1, 1, kInf, 1, kEmpty},
    {"minus infinite end", 1, -kInf, 3, 1, kEmpty},
};
// clang-format on

TEST(CanvasLine, DrawsExactPixels) {
  for (const auto& c : kLines) {
    Canvas canvas(10, 6, kBack);
    canvas.line(c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(rows(canvas), c.picture) << c.name;
  }
}

// Many lines with random sub-pixel ends: each end's pixel is set, and nothing beyond the box
// around the two end pixels is touched.
TEST(CanvasLine, SetsBothEndPixelsAndStaysBetweenThem) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> xs(-0.49f, 39.49f), ys(-0.49f, 29.49f);
  for (int i = 0; i < 2000; ++i) {
    Canvas canvas(40, 30, kBack);
    const double x1 = xs(random), y1 = ys(random), x2 = xs(random), y2 = ys(random);
    canvas.line(x1, y1, x2, y2, kInk);
    const int ax = int(std::floor(x1 + 0.5)), ay = int(std::floor(y1 + 0.5));
    const int bx = int(std::floor(x2 + 0.5)), by = int(std::floor(y2 + 0.5));
    ASSERT_EQ(canvas.pixel(ax, ay), kInk) << x1 << ',' << y1 << " - " << x2 << ',' << y2;
    ASSERT_EQ(canvas.pixel(bx, by), kInk) << x1 << ',' << y1 << " - " << x2 << ',' << y2;
    int count = 0;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 40; ++x)
        if (canvas.pixel(x, y) == kInk) {
          ++count;
          ASSERT_TRUE(x >= std::min(ax, bx) && x <= std::max(ax, bx) && y >= std::min(ay, by) && y <= std::max(ay, by));
        }
    EXPECT_EQ(count, std::max(std::abs(bx - ax), std::abs(by - ay)) + 1);
  }
}

// Long lines on the largest picture: at every step along the longer axis the pixel lies within half
// a pixel of the true line.
TEST(CanvasLine, LongLinesStayOnTheTrueLine) {
  Canvas canvas(4896, 3060, kBack);
  std::mt19937 random(11);
  std::uniform_int_distribution<int> xs(0, 4895), ys(0, 3059);
  for (int n = 0; n < 300; ++n) {
    const int ax = xs(random), ay = ys(random), bx = xs(random), by = ys(random);
    canvas.line(ax, ay, bx, by, kInk);
    const bool alongX = std::abs(bx - ax) >= std::abs(by - ay);
    const int steps = std::max(std::abs(bx - ax), std::abs(by - ay));
    for (int i = 0; i <= steps; ++i) {
      const double t = steps == 0 ? 0 : double(i) / steps;
      const double exact = alongX ? ay + t * (by - ay) : ax + t * (bx - ax);  // the other coordinate
      const int along = alongX ? ax + (bx > ax ? i : -i) : ay + (by > ay ? i : -i);
      auto at = [&](int m) { return alongX ? canvas.pixel(along, m) : canvas.pixel(m, along); };
      // A tie (exactly half-way) may go either way.
      ASSERT_TRUE(at(int(std::floor(exact + 0.5))) == kInk || at(int(std::ceil(exact - 0.5))) == kInk)
          << ax << ',' << ay << " - " << bx << ',' << by << " step " << i;
    }
    canvas.line(ax, ay, bx, by, kBack);
  }
}

TEST(CanvasLine, FarAndBrokenEndsCostNoTime) {
  Canvas canvas(1136, 710, kBack);
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 20000; ++i) {
    canvas.line(-1e12, -1e12 + i, 1e12, 1e12, kInk);
    canvas.line(-1.7e308, -5, 1.7e308, -6, kInk);
    canvas.line(kNaN, 0, 1e12, 1, kInk);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(CanvasLine, RepeatedLineIsDrawnAgainAfterAnythingElseChangedThePicture) {
  Canvas canvas(10, 6, kBack);
  const std::vector<std::string> line = {"..........", "..........", ".######...",
                                         "..........", "..........", ".........."};
  canvas.line(1, 2, 6, 2, kInk);
  canvas.box(0, 0, 9, 5, kBack);
  canvas.line(1, 2, 6, 2, kInk);
  EXPECT_EQ(rows(canvas), line) << "after a box";

  canvas.clear();
  canvas.line(1.2, 2.1, 6.3, 1.9, kInk);  // same pixels as before, other ends
  EXPECT_EQ(rows(canvas), line) << "after a clear";

  canvas.line(3, 0, 3, 5, kBack);
  canvas.line(1, 2, 6, 2, kInk);
  EXPECT_EQ(rows(canvas), line) << "after another line crossed it";

  canvas.line(1, 2, 6, 2, kBack);
  EXPECT_EQ(rows(canvas), kEmpty) << "the same line in another colour";
}

// An end coordinate on a picture `extent` pixels long, drawn from the places where a line call
// has decisions to make: near pixel halves, at and beyond the margin, far away, not finite.
double endAt(std::mt19937& random, int extent) {
  std::uniform_int_distribution<int> kind(0, 11), pixel(-3, extent + 2);
  std::uniform_real_distribution<double> any(-2.0, extent + 1.0);
  const double half = pixel(random) + 0.5;
  switch (kind(random)) {
    case 0:
      return half;
    case 1:
      return std::nextafter(half, -kInf);
    case 2:
      return std::nextafter(half, kInf);
    case 3:
      return half - 1e-9;  // a double whose single precision is the half itself
    case 4:
      return std::nextafter(double(std::nextafter(float(half), -1e30f)), kInf);
    case 5:
      return std::vector<double>{-1.0, -1 - 1e-9, -1.5, -0.5, double(extent), extent + 1e-9, extent - 0.5}
          [std::uniform_int_distribution<size_t>(0, 6)(random)];
    case 6:
      return std::vector<double>{
          999, -1e12, 1e12, 1e300, -1.7e308, kNaN, kInf, -kInf, 2e7, -9.9e6}[std::uniform_int_distribution<size_t>(
          0, 9)(random)];
    default:
      return any(random);
  }
}

// Every line call decides and draws as the plain line call does: the same pixels, and the same
// lines skipped as repeats, on random sequences full of repeats, near-repeats and colour changes.
TEST(CanvasLine, MatchesThePlainLineCallByCall) {
  std::mt19937 random(2024);
  for (const auto& [w, h] : {std::pair{37, 23}, std::pair{300, 200}}) {
    Canvas canvas(w, h, kBack);
    literal::LineCanvas plain(w, h, kBack);
    double l[4] = {1, 1, 2, 2};
    Rgb colour = kInk;
    std::uniform_int_distribution<int> what(0, 9);
    for (int n = 0; n < 60000; ++n) {
      switch (what(random)) {
        case 0:
          break;  // the same call again
        case 1:   // other doubles, often the same pixels
          for (double& v : l) v += std::uniform_real_distribution<double>(-0.3, 0.3)(random);
          break;
        case 2:
          colour = colour == kInk ? kBack : kInk;
          break;
        case 3:  // at or a hair below the halves around the same pixels (the hair is lost in a float)
          for (double& v : l) {
            const double half = std::floor(v + 0.5) + (what(random) % 2 ? 0.5 : -0.5);
            v = what(random) % 2 ? half : half - 1e-9;
          }
          break;
        default:
          for (int i = 0; i < 4; ++i) l[i] = endAt(random, i % 2 ? h : w);
      }
      canvas.line(l[0], l[1], l[2], l[3], colour);
      plain.line(l[0], l[1], l[2], l[3], colour);
      ASSERT_EQ(canvas.generation(), plain.drawn())
          << l[0] << ',' << l[1] << " - " << l[2] << ',' << l[3] << " on " << w << 'x' << h;
      if (n % 1000 == 999) {
        ASSERT_EQ(canvas.image(), plain.image()) << n << " on " << w << 'x' << h;
      }
    }
    EXPECT_EQ(canvas.image(), plain.image());
  }
}

// Lines given to a batch end as the plain line calls draw them one by one: the same pixels, and
// the same lines counted and skipped as repeats, on pictures of one band and of many, with lines
// across the margin, far and broken ends, repeats and many colours crossing each other. Some
// lines come from line makers, whose first line may repeat the line before them and whose last
// the line after them; some makers give no line.
TEST(CanvasBatch, DrawsWhatThePlainLineCallsDraw) {
  std::mt19937 random(77);
  const Rgb colours[] = {kInk, kBack, rgb(1, 2, 3), rgb(250, 0, 0), rgb(0, 250, 0), rgb(0, 0, 250)};
  struct Call {
    double l[4];
    Rgb c;
  };
  for (const auto& [w, h] : {std::pair{37, 23}, std::pair{1136, 710}, std::pair{823, 1001}, std::pair{4896, 3060},
                             std::pair{5000, 7}, std::pair{3, 2000}}) {
    Canvas canvas(w, h, kBack);
    literal::LineCanvas plain(w, h, kBack);
    std::uniform_int_distribution<int> what(0, 9), colour(0, 5), maker(0, 5);
    std::uniform_real_distribution<double> across(-0.7, w - 0.3), down(-0.7, h - 0.3), near(-40, 40);
    Call call{{1, 1, 2, 2}, kInk};
    auto next = [&] {
      double* l = call.l;
      switch (what(random)) {
        case 0:
          break;  // a repeat
        case 1:
          call.c = colours[colour(random)];
          break;
        case 2:
        case 3:  // a short line near the last one
          for (int i = 0; i < 4; ++i) l[i] = l[i % 2] + near(random);
          break;
        case 4:
        case 5:
          for (int i = 0; i < 4; ++i) l[i] = endAt(random, i % 2 ? h : w);
          break;
        default:  // anywhere in the picture, often long
          l[0] = across(random), l[1] = down(random), l[2] = across(random), l[3] = down(random);
      }
      return call;
    };
    for (int pass = 0; pass < 3; ++pass) {
      {
        Canvas::Batch batch(canvas);
        for (int n = 0; n < 6000; ++n) {
          if (maker(random) > 0) {
            const Call one = next();
            canvas.line(one.l[0], one.l[1], one.l[2], one.l[3], one.c);
            plain.line(one.l[0], one.l[1], one.l[2], one.l[3], one.c);
            continue;
          }
          std::vector<Call> made(size_t(maker(random)));
          for (Call& m : made) m = next(), plain.line(m.l[0], m.l[1], m.l[2], m.l[3], m.c);
          canvas.lines(
              [made](LineSink& sink) {
                for (const Call& m : made) sink.line(m.l[0], m.l[1], m.l[2], m.l[3], m.c);
              },
              made.size());
        }
        batch.finish();
      }
      ASSERT_EQ(canvas.generation(), plain.drawn()) << "pass " << pass << " on " << w << 'x' << h;
      ASSERT_EQ(canvas.image(), plain.image()) << "pass " << pass << " on " << w << 'x' << h;
    }
    // The line before the next one is the last line of the batch, whoever gave it.
    canvas.line(call.l[0], call.l[1], call.l[2], call.l[3], call.c);
    plain.line(call.l[0], call.l[1], call.l[2], call.l[3], call.c);
    ASSERT_EQ(canvas.generation(), plain.drawn()) << w << 'x' << h;
  }
}

TEST(CanvasBatch, OtherDrawingWaitsForTheLinesBeforeIt) {
  Canvas direct(700, 900, kBack), batched(700, 900, kBack);
  auto draw = [](Canvas& c) {
    c.line(-5, 3, 690, 880, kInk);
    c.box(100, 100, 400, 800, rgb(1, 1, 1));
    c.line(650, 2, 3, 870, kInk);
    c.lines([](LineSink& s) { s.line(650, 2, 3, 870, kInk); }, 1);  // a repeat: skipped
    c.fillRows(5, 250, 600, 610, rgb(2, 2, 2));                    // across bands
    c.line(650, 2, 3, 870, kInk);                                  // drawn again: the fill came between
    c.lines(
        [](LineSink& s) {
          s.line(650, 2, 3, 870, kInk);  // a repeat
          s.line(0, 899, 699, 0, rgb(3, 3, 3));
        },
        2);
    c.fillRows(800, 0, 900, 10, kInk);      // outside the picture, but between the lines
    c.line(0, 899, 699, 0, rgb(3, 3, 3));  // drawn again
    c.lines([](LineSink&) {}, 0);
    c.line(0, 899, 699, 0, rgb(3, 3, 3));  // a repeat across a maker that gave nothing
  };
  draw(direct);
  {
    Canvas::Batch batch(batched);
    Canvas::Batch inner(batched);  // a batch inside another leaves the drawing to the outer one
    draw(batched);
    inner.finish();
    batch.finish();
  }
  EXPECT_EQ(batched.generation(), direct.generation());
  EXPECT_EQ(batched.image(), direct.image());
}

// A painting gives millions of lines: past a million the batch draws what it holds and goes on.
TEST(CanvasBatch, ALongBatchIsDrawnPartWayInOrder) {
  Canvas direct(300, 200, kBack), batched(300, 200, kBack);
  std::mt19937 random(5);
  std::uniform_real_distribution<double> x(-1, 300), y(-1, 200);
  std::vector<std::array<double, 4>> lines(1200000);
  for (auto& l : lines) l = {x(random), y(random), 0, 0}, l[2] = l[0] + 3, l[3] = l[1] + 2;
  auto draw = [&](Canvas& c) {
    for (size_t k = 0; k < lines.size(); ++k)
      c.line(lines[k][0], lines[k][1], lines[k][2], lines[k][3], rgb(int(k % 7), int(k / 7 % 200), 9));
  };
  draw(direct);
  {
    Canvas::Batch batch(batched);
    draw(batched);
    batch.finish();
  }
  EXPECT_EQ(batched.generation(), direct.generation());
  EXPECT_EQ(batched.image(), direct.image());
}

TEST(CanvasBox, FillsBetweenCornersInAnyOrderBothIncluded) {
  const std::vector<std::string> expected = {"..........", "..........", ".####.....",
                                             ".####.....", ".####.....", ".........."};
  const double corners[][4] = {{1, 2, 4, 4}, {4, 4, 1, 2}, {1, 4, 4, 2}, {4, 2, 1, 4}, {0.5, 1.5, 4.4, 4.49}};
  for (const auto& k : corners) {
    Canvas canvas(10, 6, kBack);
    canvas.box(k[0], k[1], k[2], k[3], kInk);
    EXPECT_EQ(rows(canvas), expected) << k[0] << ',' << k[1] << " - " << k[2] << ',' << k[3];
  }
}

TEST(CanvasBox, IsClippedToThePicture) {
  const struct {
    double x1, y1, x2, y2;
    std::vector<std::string> picture;
  } cases[] = {
      {-5, -5, 1, 1, {"##........", "##........", "..........", "..........", "..........", ".........."}},
      {8, 4, 1e12, 1e12, {"..........", "..........", "..........", "..........", "........##", "........##"}},
      {-1e300, 5, 1e300, 99, {"..........", "..........", "..........", "..........", "..........", "##########"}},
      {3, 3, 3, 3, {"..........", "..........", "..........", "...#......", "..........", ".........."}},
      {-9, 0, -1, 5, kEmpty},
      {10, 0, 20, 5, kEmpty},
      {0, 6, 9, 9, kEmpty},
      {kNaN, 0, 5, 5, kEmpty},
      {0, 0, 5, kInf, kEmpty},
  };
  for (const auto& c : cases) {
    Canvas canvas(10, 6, kBack);
    canvas.box(c.x1, c.y1, c.x2, c.y2, kInk);
    EXPECT_EQ(rows(canvas), c.picture) << c.x1 << ',' << c.y1 << " - " << c.x2 << ',' << c.y2;
  }
}

TEST(CanvasClear, FillsWithTheCurrentBackColour) {
  Canvas canvas(10, 6, kInk);
  canvas.line(0, 0, 9, 5, kBlack);
  canvas.setBack(kBack);
  canvas.clear();
  EXPECT_EQ(rows(canvas), kEmpty);
}

// Every way of drawing on a 10 x 6 picture.
const std::vector<std::function<void(Canvas&)>> kDraws = {
    [](Canvas& c) { c.line(0, 0, 9, 5, kInk); },
    [](Canvas& c) { c.box(1, 1, 3, 3, kInk); },
    [](Canvas& c) { c.fillRows(0, 2, 9, 3, kInk); },
    [](Canvas& c) {
      c.setBack(kInk);
      c.clear();
    },
};

// A copy of the picture, or of the whole canvas, keeps what it had: the canvas draws on after it
// without writing into the copy, by every way of drawing.
TEST(CanvasImage, ACopyKeepsThePictureItWasTakenFrom) {
  for (size_t i = 0; i < kDraws.size(); ++i) {
    // The canvas has drawn before the copies are taken.
    Canvas canvas(10, 6, kBack), pictured(10, 6, kBack);
    canvas.line(0, 5, 9, 0, kBlack);
    pictured.line(0, 5, 9, 0, kBlack);
    const std::vector<std::string> before = rows(canvas);
    Canvas copy = canvas;
    const QImage picture = pictured.image();
    const QImage kept = picture.copy();
    kDraws[i](canvas);
    kDraws[i](pictured);
    EXPECT_NE(rows(canvas), before) << i;
    EXPECT_EQ(rows(pictured), rows(canvas)) << i;
    EXPECT_EQ(rows(copy), before) << i;
    EXPECT_TRUE(picture == kept) << i;
    kDraws[i](copy);
    EXPECT_EQ(rows(copy), rows(canvas)) << i;
  }
}

// A picture held while the canvas draws on, and copied only then, keeps what it showed when it was
// handed out: the canvas, which asked for its pixels again in between, writes into neither.
TEST(CanvasImage, APictureHeldAndCopiedLaterKeepsWhatItShowed) {
  for (size_t i = 0; i < kDraws.size(); ++i) {
    Canvas canvas(10, 6, kBack);
    const QImage& held = canvas.image();
    canvas.line(0, 1, 9, 1, kBlack);
    const QImage copy = held;
    kDraws[i](canvas);
    for (const QImage* picture : {&held, &copy})
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(picture->pixel(x, y), kBack) << i << ": " << x << ',' << y;
  }
}

// A canvas with a little of everything on it: lines in several colours, a box.
Canvas scribbled(int w, int h) {
  Canvas canvas(w, h, kBack);
  std::mt19937 random(3);
  std::uniform_real_distribution<double> xs(-5, w + 5), ys(-5, h + 5);
  std::uniform_int_distribution<int> component(0, 255);
  for (int i = 0; i < 60; ++i)
    canvas.line(xs(random), ys(random), xs(random), ys(random),
                rgb(component(random), component(random), component(random)));
  canvas.box(2, 2, 5, 4, kInk);
  return canvas;
}

bool samePixels(const Canvas& a, const Canvas& b) {
  if (a.width() != b.width() || a.height() != b.height()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
  return true;
}

class CanvasBmp : public ::testing::Test {
 protected:
  std::string path(const char* name) const { return dir_.filePath(name).toStdString(); }
  QTemporaryDir dir_;
};

TEST_F(CanvasBmp, SaveThenLoadGivesTheSamePixels) {
  // 37 pixels: rows of the file need padding.
  const Canvas drawn = scribbled(37, 23);
  drawn.saveBmp(path("a.bmp"), "bmps/a.bmp");
  Canvas loaded(37, 23, kWhite);
  loaded.loadBmp(path("a.bmp"), "bmps/a.bmp");
  EXPECT_TRUE(samePixels(drawn, loaded));
  EXPECT_EQ(QImage(QString::fromStdString(path("a.bmp"))).size(), QSize(37, 23));
}

TEST_F(CanvasBmp, LoadReplacesThePictureAndLeavesTheBackColourBeyondASmallerBitmap) {
  QImage small(4, 3, QImage::Format_RGB32);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) small.setPixel(x, y, rgb(x * 60, y * 100, 7));
  ASSERT_TRUE(small.save(QString::fromStdString(path("small.bmp")), "BMP"));
  Canvas canvas = scribbled(10, 6);
  canvas.loadBmp(path("small.bmp"), "small.bmp");
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(canvas.pixel(x, y), x < 4 && y < 3 ? rgb(x * 60, y * 100, 7) : kBack) << x << ',' << y;
}

TEST_F(CanvasBmp, LoadOfALargerBitmapKeepsItsTopLeft) {
  const Canvas big = scribbled(30, 20);
  big.saveBmp(path("big.bmp"), "big.bmp");
  Canvas canvas(10, 6, kBack);
  canvas.loadBmp(path("big.bmp"), "big.bmp");
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(canvas.pixel(x, y), big.pixel(x, y));
}

TEST_F(CanvasBmp, LoadOfAMissingOrForeignFileThrowsFileAndKeepsThePicture) {
  QFile text(QString::fromStdString(path("notes.bmp")));
  ASSERT_TRUE(text.open(QIODevice::WriteOnly));
  text.write("BEGIN-END:, 1, 2\r\n");
  text.close();
  QImage png(4, 4, QImage::Format_RGB32);
  png.fill(Qt::red);
  ASSERT_TRUE(png.save(QString::fromStdString(path("png.bmp")), "PNG"));

  for (const char* name : {"missing.bmp", "notes.bmp", "png.bmp", ""}) {
    Canvas canvas = scribbled(10, 6);
    const Canvas before = scribbled(10, 6);
    try {
      canvas.loadBmp(path(name), std::string("bmps/") + name);
      ADD_FAILURE() << name << " was loaded";
    } catch (const TarvexError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::File) << name;
      EXPECT_NE(std::string(e.what()).find(std::string("bmps/") + name), std::string::npos) << e.what();
    }
    EXPECT_TRUE(samePixels(canvas, before)) << name;
  }
}

TEST_F(CanvasBmp, SaveIntoAMissingFolderThrowsFile) {
  const Canvas canvas = scribbled(10, 6);
  try {
    canvas.saveBmp(path("no-such-folder/x.bmp"), "bmps/x.bmp");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const TarvexError& e) {
    EXPECT_EQ(e.kind(), ErrorKind::File);
    EXPECT_NE(std::string(e.what()).find("bmps/x.bmp"), std::string::npos) << e.what();
  }
  EXPECT_THROW(canvas.saveBmp(dir_.path().toStdString(), "bmps/"), TarvexError) << "a folder is no file";
}

// A write that fails part-way (here: the file size limit, which holds even for root) must leave
// the file that was there as it was.
TEST_F(CanvasBmp, FailedSaveLeavesTheOldFileUntouched) {
  const QByteArray old = "old bytes of the user's picture";
  QFile file(QString::fromStdString(path("keep.bmp")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(old);
  file.close();

  const Canvas canvas = scribbled(200, 100);  // 80 KB, over the limit below
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = 4096;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  bool threw = false;
  try {
    canvas.saveBmp(path("keep.bmp"), "bmps/keep.bmp");
  } catch (const TarvexError& e) {
    threw = e.kind() == ErrorKind::File;
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_TRUE(threw);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), old);
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList{"keep.bmp"}) << "no temporary file is left";
}

}  // namespace
}  // namespace tarvex
