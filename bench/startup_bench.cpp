// Start-up on the sample world: making the program's records and canvases, reading the lists, the
// start file, the start-up group and the palette, and the first draw. The window toolkit's own
// start is not part of it.
#include <benchmark/benchmark.h>

#include <QDir>

#include "core/controls.h"
#include "startup/startup.h"
#include "view/draw.h"

namespace tarvex {
namespace {

void startup(benchmark::State& state) {
  const Surface surface{int(state.range(0)), int(state.range(1))};
  QDir::setCurrent(TARVEX_SAMPLES);
  for (auto _ : state) {
    auto program = makeProgram(surface);
    FakeControls controls;
    for (const char* name :
         {"incrementlist", "cincrementlist", "quickchange", "groupnames", "colorprompt", "perptxtx", "perptxty",
          "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt", "verttxt", "horiztxt"})
      controls.add(name);
    loadstartup(*program, controls, setgroupranges);
    if (controls.text("colorprompt") != "") state.SkipWithError(controls.text("colorprompt").c_str());
    benchmark::DoNotOptimize(program->viewport.pixel(1, 1));
  }
}
BENCHMARK(startup)->Args({1136, 710})->Args({4896, 3060})->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvex

BENCHMARK_MAIN();
