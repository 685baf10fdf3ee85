// Full draw and redraw of a model of 10000 points and 20000 lines, at two drawing-area sizes, and
// the same against what they did before: every line drawn as it is given, the fill as a box.
#include <benchmark/benchmark.h>

#include <random>

#include "core/controls.h"
#include "summary.h"
#include "view/draw.h"
#include "view/redraw.h"

namespace {

using namespace tarvex;

// 10000 points in a box around the focus, all in front of the eye, and 20000 lines joining random
// pairs of them in ten wire groups.
std::unique_ptr<Program> maximalModel(Surface surface, FakeControls& ui) {
  auto p = makeProgram(surface);
  for (const char* box : {"perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt",
                          "verttxt", "horiztxt", "colorprompt"})
    ui.add(box);
  std::mt19937 random(7);
  std::uniform_real_distribution<double> coord(-4, 4);
  PointStore& ps = p->pointstore;
  p->loadstate.pointlayout = 3;
  p->loadstate.curvepoints = 10000;
  for (long k = 1; k <= 10000; ++k)
    ps.modelx[k] = coord(random), ps.modely[k] = coord(random), ps.modelz[k] = coord(random) * 0.5;
  std::uniform_int_distribution<long> pick(1, 10000);
  for (long k = 1; k <= 20000; ++k) p->linestore.linestart[k] = pick(random), p->linestore.lineend[k] = pick(random);
  for (int g = 1; g <= 10; ++g) {
    p->linestore.grouplines[g] = g == 10 ? 1999 : 2000;
    p->linestore.wirecolors[g] = g;
    p->colortable.palettered[g] = 20 * g, p->colortable.palettegreen[g] = 100,
    p->colortable.paletteblue[g] = 255 - 20 * g;
  }
  ViewState& v = p->viewstate;
  v.eyex = 30, v.eyey = 22, v.eyez = 14;
  v.focusx = 0, v.focusy = 0, v.focusz = 0;
  v.magnification = 8 * surface.width / 1136.0;  // the model fills the drawing area
  v.firstdraw = "PROMPT";
  p->colortable.backred = p->colortable.backgreen = p->colortable.backblue = 255;
  setgroupranges(*p, ui);
  return p;
}

Surface sized(benchmark::State& state) { return Surface{int(state.range(0)), int(state.range(1))}; }

void FullDraw(benchmark::State& state) {
  FakeControls ui;
  auto p = maximalModel(sized(state), ui);
  for (auto _ : state) {
    p->viewstate.skipsetup = 1;  // as after a load: no second scaling of the magnification
    drawview(*p, ui);
  }
}

void Redraw(benchmark::State& state) {
  FakeControls ui;
  auto p = maximalModel(sized(state), ui);
  for (auto _ : state) redrawview(*p, ui);
}

// The two passes as they were: no batch, each line drawn when the pass gives it.
void FullDrawBefore(benchmark::State& state) {
  Canvas::Batch::setEnabled(false);
  FullDraw(state);
  Canvas::Batch::setEnabled(true);
}

void RedrawBefore(benchmark::State& state) {
  Canvas::Batch::setEnabled(false);
  Redraw(state);
  Canvas::Batch::setEnabled(true);
}

void FillBefore(benchmark::State& state) {
  FakeControls ui;
  auto p = maximalModel(sized(state), ui);
  for (auto _ : state) p->viewport.box(1, 1, p->surface.width, p->surface.height, rgb(255, 255, 255));
}

void Fill(benchmark::State& state) {
  FakeControls ui;
  auto p = maximalModel(sized(state), ui);
  for (auto _ : state) fillbackground(*p);
}

void sizes(benchmark::internal::Benchmark* b) {
  b->Args({1136, 710})->Args({4896, 3060})->Unit(benchmark::kMillisecond)->UseRealTime();
}
BENCHMARK(FillBefore)->Apply(sizes);
BENCHMARK(Fill)->Apply(sizes);
BENCHMARK(FullDrawBefore)->Apply(sizes);
BENCHMARK(FullDraw)->Apply(sizes);
BENCHMARK(RedrawBefore)->Apply(sizes);
BENCHMARK(Redraw)->Apply(sizes);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  benchmark::Shutdown();
  std::printf("\nBefore -> now:\n");
  for (const char* size : {"1136/710", "4896/3060"})
    for (const char* pass : {"Fill", "FullDraw", "Redraw"})
      summary.ratio(std::string(pass) + " " + size, std::string(pass) + "Before/" + size + "/real_time",
                    std::string(pass) + "/" + size + "/real_time");
  return 0;
}
