// The paintings on the 8000-plane model at the smallest and the largest picture, each the plain way
// (the ruled fill handing the canvas every line, each drawn when given) and the fast way (one line
// per run, the families made and the bands drawn on several threads in a batch); the plane fills
// alone, without a batch; and the depth ordering alone. The summary gives each painting's ratio
// of the two, measured in one run (with --benchmark_repetitions, of the medians).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "citymodel.h"
#include "paint/depthsort.h"
#include "paint/paintings.h"
#include "paint/ruledfill.h"
#include "summary.h"

namespace {

using namespace tarvex;

using Painting = void (*)(Program&);
const std::pair<const char*, Painting> kPaintings[] = {
    {"Auto 1", autofill1}, {"Auto 2", autofill2}, {"Auto 3", autofill3}, {"Auto 1N", autofill1n}, {"HL 1", hidelines1}};
const Surface kSizes[] = {Surface{1136, 710}, Surface{4896, 3060}};

std::string sizeName(const Surface& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }
std::string benchName(const char* painting, const Surface& s, bool runs) {
  return std::string(painting) + "/" + sizeName(s) + (runs ? "/runs" : "/every line");
}

void paint(benchmark::State& state, Painting painting, Surface size, bool runs) {
  FakeControls ui;
  auto p = cityModel(ui, size);
  const auto colours = p->planestore.planecolorindex;
  setrunskipping(runs);
  Canvas::Batch::setEnabled(runs);
  for (auto _ : state) {
    p->planestore.planecolorindex = colours;  // no drift from one run to the next
    painting(*p);
  }
  setrunskipping(true);
  Canvas::Batch::setEnabled(true);
}

// The plane fills of "Auto 1" alone, without the ordering and the framing: the planes in its
// order, each in its shaded colour, with n lines a family.
void fills(benchmark::State& state, double n, Surface size, bool runs) {
  FakeControls ui;
  auto p = cityModel(ui, size);
  const auto planes = auto1Fills(*p);
  setrunskipping(runs);
  for (auto _ : state)
    for (const auto& [corners, colour] : planes) fillplane(*p, corners, n, colour);
  setrunskipping(true);
}

void DepthSort(benchmark::State& state) {
  FakeControls ui;
  auto p = cityModel(ui, kSizes[0]);
  const SortVariant v{8000, DepthKey::Nearest, true, true, 2000000};
  for (auto _ : state) depthsort(*p, v);
}

}  // namespace

int main(int argc, char** argv) {
  for (const Surface& size : kSizes)
    for (const auto& [name, painting] : kPaintings)
      for (bool runs : {false, true})
        benchmark::RegisterBenchmark(benchName(name, size, runs).c_str(), paint, painting, size, runs)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
  for (const Surface& size : kSizes)
    for (double n : {1800.0, 200.0})
      for (bool runs : {false, true})
        benchmark::RegisterBenchmark(benchName(n == 200 ? "fills 200" : "fills 1800", size, runs).c_str(), fills, n,
                                     size, runs)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
  benchmark::RegisterBenchmark("DepthSort", DepthSort)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();

  std::printf("\n%-8s %-10s %12s %12s %8s\n", "painting", "picture", "every line", "runs", "ratio");
  std::vector<const char*> names;
  for (const auto& [name, painting] : kPaintings) names.push_back(name);
  names.push_back("fills 1800");
  names.push_back("fills 200");
  for (const Surface& size : kSizes)
    for (const char* name : names) {
      const double every = summary.ms(benchName(name, size, false) + "/real_time");
      const double runs = summary.ms(benchName(name, size, true) + "/real_time");
      if (every > 0 && runs > 0)
        std::printf("%-8s %-10s %9.1f ms %9.1f ms %7.1fx\n", name, sizeName(size).c_str(), every, runs, every / runs);
    }
  return 0;
}
