// "Auto 1", "HL 1" and the depth ordering alone on 8000 planes: 600 boxes (3600
// faces), a ground grid of 1521 quads and 2879 planes repeating box faces, at
// 1136 x 710.
#include <benchmark/benchmark.h>

#include "citymodel.h"
#include "core/controls.h"
#include "paint/depthsort.h"
#include "paint/paintings.h"
#include "view/draw.h"

namespace {

using namespace tarvex;

void Paint(benchmark::State &state, void (*painting)(Program &)) {
  FakeControls ui;
  auto p = cityModel(ui);
  const auto colours = p->planestore.planecolorindex;
  for (auto _ : state) {
    p->planestore.planecolorindex = colours;  // no drift from one run to the next
    painting(*p);
  }
}

void DepthSort(benchmark::State &state) {
  FakeControls ui;
  auto p = cityModel(ui);
  const SortVariant v{8000, DepthKey::Nearest, true, true, 2000000};
  for (auto _ : state) depthsort(*p, v);
}

BENCHMARK_CAPTURE(Paint, Auto1, autofill1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paint, Auto1N, autofill1n)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Paint, HL1, hidelines1)->Unit(benchmark::kMillisecond);
BENCHMARK(DepthSort)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
