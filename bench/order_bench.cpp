// The depth ordering: the literal scan against the fast ordering, on the 8000-plane city for each
// ordering the paintings use, and on 8000 planes whose keys fall slot by slot: 0.5 apart, and
// 0.001 apart with rising tie keys (the trees' worst case, where the fast ordering hands over to
// the scan).
#include <benchmark/benchmark.h>

#include "citymodel.h"
#include "paint/depthsort.h"
#include "summary.h"

namespace {

using namespace tarvex;

const struct {
  const char* name;
  SortVariant v;
} kVariants[] = {{"nearest_ties", {8000, DepthKey::Nearest, true, true, 2000000}},
                 {"farthest_ties", {8000, DepthKey::Farthest, true, false, 0}},
                 {"mean", {8000, DepthKey::Mean, false, false, 0}},
                 {"graded", {7998, DepthKey::Nearest, false, true, 2000000}}};

std::unique_ptr<Program> fallingModel(double step) {
  auto p = makeProgram(Surface{});
  for (long j = 1; j <= 8000; ++j) {
    p->pointstore.pointx[j] = 10000 - step * double(j);
    // Far corners rising every four slots: a tie key above its neighbour's in every fourth slot.
    const long far = 8000 + (j + 3) / 4;
    p->pointstore.pointx[far] = 20000 + double(far);
    PlaneStore& s = p->planestore;
    s.planecorner1[j] = s.planecorner3[j] = s.planecorner4[j] = double(j);
    s.planecorner2[j] = double(step < 0.1 ? far : j);
  }
  return p;
}

enum Model { City, Falling, Crowded };

void Order(benchmark::State& state, Model model, int variant, bool fast) {
  FakeControls ui;
  auto p = model == City ? cityModel(ui, Surface{1136, 710}) : fallingModel(model == Falling ? 0.5 : 0.001);
  const SortVariant& v = kVariants[variant].v;
  for (auto _ : state) fast ? depthsort(*p, v) : depthscan(*p, v);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto add = [](Model model, const char* modelName, int variant, bool fast) {
    const std::string name = std::string(fast ? "Fast/" : "Scan/") + modelName + "/" + kVariants[variant].name;
    benchmark::RegisterBenchmark(name.c_str(), Order, model, variant, fast)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  };
  for (int i = 0; i < 4; ++i)
    for (bool fast : {false, true}) add(City, "city", i, fast);
  for (bool fast : {false, true}) add(Falling, "falling", 0, fast), add(Crowded, "crowded", 0, fast);
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();
  std::printf("\nDepth ordering, scan -> fast:\n");
  for (const char* model : {"city", "falling", "crowded"})
    for (const auto& k : kVariants) {
      const std::string tail = std::string(model) + "/" + k.name + "/real_time";
      summary.ratio(std::string(model) + ", " + k.name, "Scan/" + tail, "Fast/" + tail);
    }
  return 0;
}
