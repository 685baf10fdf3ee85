// The canvas's lines against QPainter's, and against the plain line call the canvas replaced, on
// the same lines in one run: 1,000,000 random lines, and a replay of the line calls the ruled
// fills of "Auto 1" on the 8000-plane model make when each hands the canvas every line (most of
// them repeat the line before). For the random lines also the time their pixels take alone.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "citymodel.h"
#include "literal.h"
#include "summary.h"

namespace {

using namespace tarvex;

constexpr int kWidth = 1136, kHeight = 710;

struct Line {
  double x1, y1, x2, y2;
  Rgb color;
};

// 1,000,000 lines of 1..200 pixels, both ends inside the picture; the colour changes every 40
// lines, as it does from plane to plane in a painting.
const std::vector<Line>& randomLines() {
  static const std::vector<Line> lines = [] {
    std::vector<Line> out;
    out.reserve(1000000);
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> xs(0, kWidth - 1), ys(0, kHeight - 1), lengths(1, 200),
        angles(0, 6.283185307179586);
    std::uniform_int_distribution<int> component(0, 255);
    Rgb color = 0;
    while (out.size() < 1000000) {
      if (out.size() % 40 == 0) color = rgb(component(random), component(random), component(random));
      const double x = xs(random), y = ys(random), length = lengths(random), angle = angles(random);
      const double x2 = x + length * std::cos(angle), y2 = y + length * std::sin(angle);
      if (x2 < 0 || x2 > kWidth - 1 || y2 < 0 || y2 > kHeight - 1) continue;
      out.push_back({x, y, x2, y2, color});
    }
    return out;
  }();
  return lines;
}

// The fill families of "Auto 1" in its order: 16,000 families of 1801 lines. Replayed by the plain
// fill loop, which makes the same line calls the painting made before runs were skipped.
struct Family {
  literal::FamilyEnds ends;
  Rgb colour;
};
const std::vector<Family>& auto1Families() {
  static const std::vector<Family> families = [] {
    FakeControls ui;
    auto p = cityModel(ui, Surface{kWidth, kHeight});
    const double* sx = p->pointstore.screenx.data();
    const double* sy = p->pointstore.screeny.data();
    std::vector<Family> out;
    for (const auto& [c, colour] : auto1Fills(*p))
      for (const auto& [t1, t2, b1, b2] : {std::array{c.c1, c.c3, c.c2, c.c4}, std::array{c.c1, c.c2, c.c3, c.c4}})
        out.push_back({{sx[t1], sy[t1], sx[t2], sy[t2], sx[b1], sy[b1], sx[b2], sy[b2]}, colour});
    return out;
  }();
  return families;
}

// The two sets of lines, each handed to `draw` line by line.
struct RandomSet {
  template <typename Draw>
  void operator()(Draw&& draw) const {
    for (const Line& l : randomLines()) draw(l.x1, l.y1, l.x2, l.y2, l.color);
  }
};
struct ReplaySet {
  template <typename Draw>
  void operator()(Draw&& draw) const {
    for (const Family& f : auto1Families()) literal::rulelines(f.ends, 1800, f.colour, draw);
  }
};

// The three ways of drawing, each given the lines of a set.
template <typename Source>
void canvasLines(benchmark::State& state) {
  const Source source;
  Canvas canvas(kWidth, kHeight);
  for (auto _ : state)
    source([&](double x1, double y1, double x2, double y2, Rgb c) { canvas.line(x1, y1, x2, y2, c); });
  benchmark::DoNotOptimize(canvas.pixel(0, 0));
  state.counters["drawn"] = double(canvas.generation()) / double(state.iterations());
}

// As the draws and paintings give the canvas their lines: in a batch, drawn band by band.
template <typename Source>
void batchedLines(benchmark::State& state) {
  const Source source;
  Canvas canvas(kWidth, kHeight);
  for (auto _ : state) {
    Canvas::Batch batch(canvas);
    source([&](double x1, double y1, double x2, double y2, Rgb c) { canvas.line(x1, y1, x2, y2, c); });
    batch.finish();
  }
  benchmark::DoNotOptimize(canvas.pixel(0, 0));
}

template <typename Source>
void plainLines(benchmark::State& state) {
  const Source source;
  literal::LineCanvas canvas(kWidth, kHeight, kWhite);
  for (auto _ : state)
    source([&](double x1, double y1, double x2, double y2, Rgb c) { canvas.line(x1, y1, x2, y2, c); });
  benchmark::DoNotOptimize(canvas.image().constBits());
}

template <typename Source>
void painterLines(benchmark::State& state) {
  const Source source;
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(kWhite);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    Rgb current = 0;
    painter.setPen(QPen(QColor::fromRgb(current), 0));
    source([&](double x1, double y1, double x2, double y2, Rgb c) {
      if (c != current) {
        current = c;
        painter.setPen(QPen(QColor::fromRgb(current), 0));
      }
      painter.drawLine(QLineF(x1, y1, x2, y2));
    });
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

// What no line call can go below: the pixels of the random lines written by a bare loop that
// decides nothing, their ends rounded beforehand (all inside the picture), each steep line asking
// for its rows a few steps ahead as the canvas does.
void pixelsAlone(benchmark::State& state) {
  struct Ends {
    int ax, ay, bx, by;
    Rgb color;
  };
  std::vector<Ends> lines;
  for (const Line& l : randomLines())
    lines.push_back({LineSink::pixelOf(l.x1), LineSink::pixelOf(l.y1), LineSink::pixelOf(l.x2),
                     LineSink::pixelOf(l.y2), l.color});
  std::vector<Rgb> bits(size_t(kWidth) * kHeight, kWhite);
  for (auto _ : state)
    for (const auto& [ax, ay, bx, by, color] : lines) {
      const int dx = std::abs(bx - ax), dy = std::abs(by - ay), major = std::max(dx, dy);
      const long along = dx >= dy ? (ax < bx ? 1 : -1) : (ay < by ? kWidth : -kWidth);
      const long across = dx >= dy ? (ay < by ? kWidth : -kWidth) : (ax < bx ? 1 : -1);
      // The canvas's closed form: after i steps the line has moved (2 minor i + major) / (2 major)
      // across; a steep line's pixel 8 steps on asked for early.
      const uint64_t reciprocal = major == 0 ? 0 : ((uint64_t(1) << 46) + 2 * major - 1) / (2 * major);
      const uint64_t step = uint64_t(2 * std::min(dx, dy)) * reciprocal;
      uint64_t moved = uint64_t(major) * reciprocal;
      long at = long(ay) * kWidth + ax;
      for (int i = 0; i <= major; ++i, at += along, moved += step) {
        if (dx < dy && i + 8 <= major)
          __builtin_prefetch(&bits[size_t(at + 8 * along + long((moved + 8 * step) >> 46) * across)], 1);
        bits[size_t(at + long(moved >> 46) * across)] = color;
      }
    }
  benchmark::DoNotOptimize(bits.data());
}

// The random lines take a few seconds a repetition at most: each is timed several times, the
// repetitions of all of them interleaved at random, and the median of each compared, so that a
// passing load on the machine does not decide a ratio.
void timedOften(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7);
}

BENCHMARK(pixelsAlone)->Name("random/pixels alone")->Apply(timedOften);
BENCHMARK_TEMPLATE(canvasLines, RandomSet)->Name("random/canvas")->Apply(timedOften);
BENCHMARK_TEMPLATE(batchedLines, RandomSet)->Name("random/batch")->Apply(timedOften);
BENCHMARK_TEMPLATE(plainLines, RandomSet)->Name("random/plain canvas")->Apply(timedOften);
BENCHMARK_TEMPLATE(painterLines, RandomSet)->Name("random/QPainter")->Apply(timedOften);
BENCHMARK_TEMPLATE(canvasLines, ReplaySet)->Name("Auto 1 replay/canvas")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(batchedLines, ReplaySet)->Name("Auto 1 replay/batch")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_TEMPLATE(plainLines, ReplaySet)
    ->Name("Auto 1 replay/plain canvas")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_TEMPLATE(painterLines, ReplaySet)
    ->Name("Auto 1 replay/QPainter")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Both sets made before anything is timed.
  randomLines();
  auto1Families();
  std::vector<char*> args(argv, argv + argc);
  char interleaved[] = "--benchmark_enable_random_interleaving=true";
  args.insert(args.begin() + 1, interleaved);  // a later flag given on the command line holds
  int count = int(args.size());
  benchmark::Initialize(&count, args.data());
  if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();

  for (const char* set : {"random", "Auto 1 replay"}) {
    auto time = [&](const char* how) { return summary.ms(std::string(set) + "/" + how + "/real_time"); };
    const double canvas = time("canvas"), batch = time("batch"), plain = time("plain canvas"),
                 painter = time("QPainter"), alone = time("pixels alone");
    if (canvas <= 0) continue;
    std::printf("\n%s: canvas %.1f ms", set, canvas);
    if (plain > 0) std::printf(", plain line call %.1f ms (%.1fx)", plain, plain / canvas);
    if (painter > 0) std::printf(", QPainter %.1f ms (%.1fx)", painter, painter / canvas);
    if (batch > 0 && painter > 0) std::printf("; in a batch %.1f ms (%.1fx QPainter)", batch, painter / batch);
    if (alone > 0 && painter > 0)
      std::printf("; the pixels alone %.1f ms (%.1fx QPainter at most, line by line)", alone, painter / alone);
  }
  std::printf("\n");
  return 0;
}
