// Loading the largest box group (600 list boxes, 8000 plane records) and a curve group of 300
// bands, with and without the full draw that ends every load.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "model/loaders.h"
#include "view/draw.h"

namespace tarvex {
namespace {

// Writes a box group of three AUTOCUBE sections of 200 rows each (600 boxes), then 8000 identical
// AUTOPLANE rows that all name points 2001 to 2004, ended by TRAN and STOP.
void writeBoxGroup(const std::string& path) {
  std::ofstream out(path);
  out << "LIGHTDARK:\n1, 3\nWIRECOLORS:\n0, 1, 2, 3, 4, 5, 6, 7, 8\nBEGIN-END:\n0, 0, 0, 0, 0, 0\n";
  out << "STANDARD:\n999, 0, 0, 0\n";
  for (int k = 1; k <= 5; ++k) out << "LINEG" << k << ":\n999, 999\n";
  for (int section : {200, 400, 600}) {
    out << "AUTOCUBE" << section << ":\n";
    // Row b of a section sets its fields from b and the section; for section 400 and b = 10 it
    // reads "1, 0.5, 4, 0, 0.53, 5, 0.5, 1, 40".
    for (int b = 0; b < 200; ++b)
      out << "1, " << b * 0.05 << ", " << section / 100 << ", 0, " << b * 0.05 + 0.03 << ", " << section / 100 + 1
          << ", 0.5, 1, 40\n";
  }
  out << "AUTOPLANE:\n";
  for (int p = 1; p <= 8000; ++p) out << "1, 2001, 2002, 2003, 2004, 1, 50\n";
  out << "AUTOFRAMING1:\n1, 999\nAUTOFRAMING2:\n1, 999\nTRAN\nSTOP\n";
}

// Writes 300 CURVDATA bands, each a "20" line followed by two rows whose seventh field is j and j
// + 1, so band j starts where band j - 1 ends.
void writeCurveGroup(const std::string& path) {
  std::ofstream out(path);
  out << "WIRECOLORS:\n0, 9\nDARKESTCOLOR:\n100\nBEGIN-END:\n0, 0, 0, 0, 0, 0\nCURVDATA:\n";
  for (int j = 0; j < 300; ++j)
    out << "20\n0, 180, 10, 10, 0, 0, " << j << ", 0, 0, 0\n0, 180, 12, 12, 0, 0, " << j + 1 << ", 90, 20, 1\n";
  out << "TRAN\nSTOP\n";
}

class World {
 public:
  World() {
    QDir(dir.path()).mkdir("datah");
    std::string datah = dir.path().toStdString() + "/datah/";
    writeBoxGroup(datah + "s-big.txt");
    writeCurveGroup(datah + "cx-big.txt");
    // Changes the process's working directory to the temporary one, where the datah folder holding
    // both group files sits.
    QDir::setCurrent(dir.path());
    for (const char* name : {"colorprompt", "perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz",
                             "magtxt", "verttxt", "horiztxt"})
      controls.add(name, "", false);
  }
  std::unique_ptr<Program> fresh(const std::string& group) {
    auto p = makeProgram(Surface{});
    p->loadstate.groupfile = group + ".txt";
    // The prefix is the group's first two characters: "s-" for "s-big", "cx" for "cx-big".
    p->loadstate.groupprefix = group.substr(0, 2);
    ViewState& v = p->viewstate;
    // As after the start-up draw: a load restores the saved eye, relative to the focus.
    v.savedeyex = 900;
    v.savedeyey = 700;
    v.savedeyez = 500;
    v.focusx = 100;
    v.focusy = 100;
    v.focusz = 50;
    v.magnification = 10;
    v.eyerelative = 1;
    v.firstdraw = 1;
    v.wiremode = 2;
    return p;
  }
  QTemporaryDir dir;
  FakeControls controls;
};

void load(benchmark::State& state, const std::string& group, bool draw) {
  World world;
  auto p = world.fresh(group);
  // Without the draw, the step is a lambda that does nothing, so only the load is timed.
  DrawStep step = draw ? DrawStep(setgroupranges) : DrawStep([](Program&, Controls&) {});
  for (auto _ : state) {
    // The same program is loaded again on every iteration; the World and the program are made
    // once, outside the timing.
    loadgroup(*p, world.controls, step);
    // A visible colour prompt means the load failed: its text becomes the benchmark's error and
    // the loop stops.
    if (world.controls.visible("colorprompt")) {
      state.SkipWithError(world.controls.text("colorprompt").c_str());
      break;
    }
  }
  // Shows that the draw reached the picture.
  const QImage& image = p->viewport.image();
  long drawn = 0;
  // Counts the pixels that differ from the top-left one.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) drawn += image.pixel(x, y) != image.pixel(0, 0);
  state.counters["pixels drawn"] = double(drawn);
}

void BM_LoadBoxGroup(benchmark::State& state) { load(state, "s-big", false); }
void BM_LoadAndDrawBoxGroup(benchmark::State& state) { load(state, "s-big", true); }
void BM_LoadCurveGroup(benchmark::State& state) { load(state, "cx-big", false); }
void BM_LoadAndDrawCurveGroup(benchmark::State& state) { load(state, "cx-big", true); }

BENCHMARK(BM_LoadBoxGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndDrawBoxGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCurveGroup)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadAndDrawCurveGroup)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvex

BENCHMARK_MAIN();
