// The canvas's lines against QPainter's on the same lines, in one run; and the replay of ruled fills
// of small planes, where most calls repeat the line before.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "canvas/canvas.h"

namespace {

constexpr int kWidth = 1136, kHeight = 710;

struct Line {
  double x1, y1, x2, y2;
  tarvex::Rgb color;
};

// Colours change every few dozen lines, as they do from plane to plane in a painting.
tarvex::Rgb colorOf(std::mt19937& random) {
  std::uniform_int_distribution<int> component(0, 255);
  return tarvex::rgb(component(random), component(random), component(random));
}

// 1,000,000 lines of 1..200 pixels, both ends inside the picture.
const std::vector<Line>& randomLines() {
  static const std::vector<Line> lines = [] {
    std::vector<Line> out;
    out.reserve(1000000);
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> xs(0, kWidth - 1), ys(0, kHeight - 1), lengths(1, 200),
        angles(0, 6.283185307179586);
    tarvex::Rgb color = 0;
    while (out.size() < 1000000) {
      if (out.size() % 40 == 0) color = colorOf(random);
      const double x = xs(random), y = ys(random), length = lengths(random), angle = angles(random);
      const double x2 = x + length * std::cos(angle), y2 = y + length * std::sin(angle);
      if (x2 < 0 || x2 > kWidth - 1 || y2 < 0 || y2 > kHeight - 1) continue;
      out.push_back({x, y, x2, y2, color});
    }
    return out;
  }();
  return lines;
}

// Ruled fills of 500 small planes: 1801 lines each between two opposite edges, as a painting
// fills a plane that lies far away.
const std::vector<Line>& fillLines() {
  static const std::vector<Line> lines = [] {
    std::vector<Line> out;
    std::mt19937 random(7);
    std::uniform_real_distribution<double> xs(0, kWidth - 40), ys(0, kHeight - 40), sides(3, 30);
    const int count = 1800;
    for (int plane = 0; plane < 500; ++plane) {
      const tarvex::Rgb color = colorOf(random);
      const double x = xs(random), y = ys(random);
      const double c[4][2] = {
          {x, y}, {x + sides(random), y}, {x, y + sides(random)}, {x + sides(random), y + sides(random)}};
      for (int i = 0; i <= count; ++i) {
        const double t = double(i) / count;
        out.push_back({c[0][0] + (c[1][0] - c[0][0]) * t, c[0][1] + (c[1][1] - c[0][1]) * t,
                       c[2][0] + (c[3][0] - c[2][0]) * t, c[2][1] + (c[3][1] - c[2][1]) * t, color});
      }
    }
    return out;
  }();
  return lines;
}

void canvasLines(benchmark::State& state, const std::vector<Line>& lines, bool skipRepeats) {
  tarvex::Canvas canvas(kWidth, kHeight);
  for (auto _ : state) {
    // Without the skip: every other line differs in colour by one bit, so no call repeats the last.
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      canvas.line(l.x1, l.y1, l.x2, l.y2, skipRepeats ? l.color : l.color ^ (i & 1));
    }
    benchmark::DoNotOptimize(canvas.pixel(0, 0));
  }
  const uint64_t drawn = canvas.generation();
  state.counters["drawn"] = double(drawn) / double(state.iterations());
}

void painterLines(benchmark::State& state, const std::vector<Line>& lines) {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(tarvex::kWhite);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    tarvex::Rgb current = 0;
    painter.setPen(QPen(QColor::fromRgb(current), 0));
    for (const Line& l : lines) {
      if (l.color != current) {
        current = l.color;
        painter.setPen(QPen(QColor::fromRgb(current), 0));
      }
      painter.drawLine(QLineF(l.x1, l.y1, l.x2, l.y2));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_CanvasLines(benchmark::State& state) { canvasLines(state, randomLines(), true); }
void BM_QPainterLines(benchmark::State& state) { painterLines(state, randomLines()); }
void BM_CanvasFill(benchmark::State& state) { canvasLines(state, fillLines(), true); }
void BM_CanvasFillNoSkip(benchmark::State& state) { canvasLines(state, fillLines(), false); }
void BM_QPainterFill(benchmark::State& state) { painterLines(state, fillLines()); }

BENCHMARK(BM_CanvasLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QPainterLines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFill)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CanvasFillNoSkip)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_QPainterFill)->Unit(benchmark::kMillisecond)->UseRealTime();

// Keeps each benchmark's time (ms) for the summary.
class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      ms[run.benchmark_name()] = run.GetAdjustedRealTime();
      if (run.counters.count("drawn")) drawn[run.benchmark_name()] = run.counters.at("drawn");
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> ms, drawn;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();

  auto time = [&](const char* name) { return summary.ms[std::string(name) + "/real_time"]; };
  const double canvas = time("BM_CanvasLines"), painter = time("BM_QPainterLines");
  if (canvas <= 0 || painter <= 0) return 0;  // a filter left one of them out
  const double ratio = painter / canvas;
  std::printf("\n1,000,000 lines: canvas %.1f ms, QPainter %.1f ms, ratio %.1f\n", canvas, painter, ratio);
  const double fill = time("BM_CanvasFill"), noSkip = time("BM_CanvasFillNoSkip"),
               painterFill = time("BM_QPainterFill");
  const double lines = double(fillLines().size());
  const double repeats = 1 - summary.drawn["BM_CanvasFill/real_time"] / lines;
  std::printf(
      "ruled fill replay, %.0f lines, %.0f%% repeats: canvas %.1f ms, without the repeat skip %.1f ms, "
      "QPainter %.1f ms (ratio %.1f)\n",
      lines, 100 * repeats, fill, noSkip, painterFill, painterFill / fill);
  if (ratio < 10) {
    std::printf("the canvas is less than 10 times as fast as QPainter\n");
    return 1;
  }
  return 0;
}
