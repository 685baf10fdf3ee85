// A failure inside a batch ends the drawing it met, not the program: it reaches the caller once,
// the batch is left empty, and the canvas draws on.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <random>
#include <stdexcept>
#include <vector>

#include "canvas/canvas.h"
#include "core/errors.h"
#include "literal.h"

// Memory that runs short on purpose: the n-th allocation of this thread after `failAllocation(n)`
// throws, once. Every form the standard library and the sanitizers route here is replaced, so that
// what is taken and given back always meet.
namespace {
thread_local long allocationsToFailure = 0;
void* allocate(std::size_t size) {
  if (allocationsToFailure > 0 && --allocationsToFailure == 0) throw std::bad_alloc();
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return allocate(size);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace tarvex {
namespace {

void failAllocation(long n) { allocationsToFailure = n; }

// A line maker that gives one line and fails, counting its runs.
struct Failing {
  std::atomic<int>* runs;
  void operator()(LineSink& s) const {
    ++*runs;
    s.line(0, 0, 9, 9, kBlack);
    throw std::runtime_error("x");
  }
};

// Whichever call draws a batch holding a failing maker throws its failure, once; the maker ran
// once; the batch is left empty: its last line, never drawn, is not taken for the line before the
// next one, and a later batch draws without running the maker again.
TEST(CanvasBatchFailure, AFailingMakerReachesTheCallerOnceWhereverTheBatchIsDrawn) {
  const struct {
    const char* name;
    std::function<void(Canvas&)> draw;  // given after the failing maker, inside the batch
  } cases[] = {
      {"the batch's end", [](Canvas&) {}},
      {"a box", [](Canvas& c) { c.box(20, 20, 30, 30, kBlack); }},
      {"a clear", [](Canvas& c) { c.clear(); }},
      {"a line past the batch's length", [](Canvas& c) { c.lines([](LineSink&) {}, size_t(1) << 20); }},
  };
  for (const auto& k : cases) {
    Canvas c(256, 256);
    std::atomic<int> runs = 0;
    int caught = 0;
    try {
      Canvas::Batch batch(c);
      c.lines(Failing{&runs}, 1);
      c.line(0, 0, 9, 9, kBlack);  // its line again, given to the canvas itself
      k.draw(c);
      batch.finish();
    } catch (const std::runtime_error& e) {
      ++caught;
      EXPECT_STREQ(e.what(), "x") << k.name;
    }
    EXPECT_EQ(caught, 1) << k.name;
    EXPECT_EQ(runs, 1) << k.name;
    c.line(0, 0, 9, 9, kBlack);
    EXPECT_EQ(c.pixel(5, 5), kBlack) << k.name;
    {
      Canvas::Batch batch(c);
      c.line(0, 40, 50, 40, kBlack);
      batch.finish();
    }
    EXPECT_EQ(c.pixel(25, 40), kBlack) << k.name;
    EXPECT_EQ(runs, 1) << k.name;
  }
}

// The caller's own failure leaves the batch unfinished: what waits is drawn as batches off would
// have drawn it, and a maker failing in that drawing does not hide the caller's failure or stop
// the program.
TEST(CanvasBatchFailure, TheCallersOwnFailureIsTheOneItHears) {
  for (const bool makerFails : {false, true}) {
    Canvas c(64, 64);
    std::atomic<int> runs = 0;
    try {
      Canvas::Batch batch(c);
      c.line(0, 30, 63, 30, kBlack);
      if (makerFails) c.lines(Failing{&runs}, 1);
      fail(ErrorKind::View, "the caller's own");
    } catch (const TarvexError& e) {
      EXPECT_STREQ(e.what(), "the caller's own");
    }
    EXPECT_EQ(runs, makerFails ? 1 : 0);
    if (!makerFails) {
      EXPECT_EQ(c.pixel(30, 30), kBlack) << "a line given before the failure is drawn";
    }
    c.line(0, 50, 63, 50, kBlack);
    EXPECT_EQ(c.pixel(30, 50), kBlack) << makerFails;
  }
}

// Makers on several threads, one of them failing: the failure reaches the caller once, no maker
// runs twice, and the canvas then draws a batch exactly as a canvas that never failed.
TEST(CanvasBatchFailure, AFailureOnAHelperThreadEndsTheWholeBatch) {
  constexpr int kMakers = 64;
  Canvas failed(300, 200), fresh(300, 200);
  std::array<std::atomic<int>, kMakers> runs{};
  auto maker = [&](int m) {
    return [&runs, m](LineSink& s) {
      ++runs[size_t(m)];
      for (int i = 0; i < 100; ++i) s.line(m, i, 299 - m, 199 - i, rgb(m, i, 7));
      if (m == kMakers / 2) throw std::bad_alloc();
    };
  };
  int caught = 0;
  try {
    Canvas::Batch batch(failed);
    for (int m = 0; m < kMakers; ++m) failed.lines(maker(m), 100);
    batch.finish();
  } catch (const std::bad_alloc&) {
    ++caught;
  }
  EXPECT_EQ(caught, 1);
  for (int m = 0; m < kMakers; ++m) EXPECT_LE(runs[size_t(m)], 1) << m;

  const uint64_t failedBefore = failed.generation(), freshBefore = fresh.generation();
  for (Canvas* c : {&failed, &fresh}) {
    Canvas::Batch batch(*c);
    c->line(0, 0, 299, 199, kBlack);
    c->lines([](LineSink& s) { s.line(0, 0, 299, 199, kBlack), s.line(299, 0, 0, 199, kBlack); }, 2);
    batch.finish();
  }
  EXPECT_EQ(failed.generation() - failedBefore, fresh.generation() - freshBefore);
  EXPECT_TRUE(failed.image() == fresh.image());
}

// Memory running short while a line given to the canvas is kept: that line call throws, the line
// is neither drawn nor counted nor taken for the line before, and the rest of the batch draws as
// the plain line calls draw every line but that one. Each allocation of the batch fails in turn.
TEST(CanvasBatchFailure, MemoryRunningShortWhileALineIsKeptLosesThatLineAlone) {
  std::mt19937 random(9);
  std::uniform_real_distribution<double> x(-3, 66), y(-3, 50);
  std::vector<std::array<double, 4>> lines;
  for (int i = 0; i < 300; ++i)
    lines.push_back(i % 3 == 2 ? lines.back() : std::array{x(random), y(random), x(random), y(random)});
  bool failedOnce = true;
  long n = 1;
  for (; failedOnce; ++n) {
    Canvas canvas(64, 48, kWhite);
    literal::LineCanvas plain(64, 48, kWhite);
    failedOnce = false;
    {
      Canvas::Batch batch(canvas);
      failAllocation(n);
      for (size_t k = 0; k < lines.size(); ++k) {
        const auto& [x1, y1, x2, y2] = lines[k];
        const Rgb colour = rgb(int(k % 5), 9, 9);
        try {
          canvas.line(x1, y1, x2, y2, colour);
        } catch (const std::bad_alloc&) {
          failedOnce = true;
          continue;
        }
        plain.line(x1, y1, x2, y2, colour);
      }
      failAllocation(0);
      batch.finish();
    }
    ASSERT_EQ(canvas.generation(), plain.drawn()) << "allocation " << n;
    ASSERT_TRUE(canvas.image() == plain.image()) << "allocation " << n;
  }
  EXPECT_GT(n, 10) << "the stores grew a few times";
}

}  // namespace
}  // namespace tarvex
