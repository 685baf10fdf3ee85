// The wire pass against the pass that projects every line end anew: the same store, counters
// and pixels, on models whose lines cross the view plane, are given up or end at points the
// layout leaves alone.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "view/draw.h"
#include "view/projection.h"

namespace tarvex {
namespace {

// 10000 points: most in a box around the focus, some around the eye and behind it, some far off;
// 20000 lines in ten groups between random pairs, some ending at points outside the layout, at
// point 0 or at the reference point 10001.
std::unique_ptr<Program> crossingModel(unsigned seed, double eyeDistance) {
  auto p = makeProgram(Surface{640, 400});
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> near(-4, 4), wide(-eyeDistance * 2, eyeDistance * 2);
  std::uniform_int_distribution<int> percent(0, 99);
  PointStore& ps = p->pointstore;
  p->loadstate.pointlayout = 3;
  p->loadstate.curvepoints = 9000;
  for (long k = 1; k <= 10001; ++k) {
    const bool spread = percent(random) < 30;
    ps.modelx[k] = spread ? wide(random) : near(random), ps.modely[k] = spread ? wide(random) : near(random);
    ps.modelz[k] = spread ? wide(random) : near(random);
    if (k > 9000) ps.pointx[k] = near(random), ps.pointy[k] = near(random), ps.pointz[k] = near(random);
    if (percent(random) == 0) ps.modelx[k] = 1.7e308;  // projects to no finite point
  }
  std::uniform_int_distribution<long> pick(0, 10001);
  for (long k = 1; k <= 20000; ++k) p->linestore.linestart[k] = pick(random), p->linestore.lineend[k] = pick(random);
  for (int g = 1; g <= 10; ++g) {
    p->linestore.grouplines[g] = g == 10 ? 1999 : 2000;
    p->linestore.groupfirstline[g] = 1 + 2000 * (g - 1), p->linestore.grouplastline[g] = 2000 * g;
    p->linestore.wirecolors[g] = g;
    p->colortable.palettered[g] = 20 * g, p->colortable.paletteblue[g] = 255 - 20 * g;
  }
  ViewState& v = p->viewstate;
  v.eyex = eyeDistance, v.eyey = eyeDistance * 0.7, v.eyez = eyeDistance * 0.4;
  v.focusx = 0.5, v.focusy = -0.25, v.focusz = 0;
  v.magnification = 8;
  v.firstdraw = "PROMPT";
  return p;
}

TEST(WirePass, MatchesProjectingEveryEndAnew) {
  for (unsigned seed : {1u, 2u, 3u})
    for (double eyeDistance : {30.0, 5.0, 2.0}) {  // in front of the model, then inside it
      auto fast = crossingModel(seed, eyeDistance);
      FakeControls ui;
      for (const char* box :
           {"perptxtx", "perptxty", "perptxtz", "focustxtx", "focustxty", "focustxtz", "magtxt", "verttxt", "horiztxt"})
        ui.add(box);
      drawview(*fast, ui);  // the eye and the layout relative to the focus, the lines drawn once
      for (long k = 9001; k <= 10000; k += 3) fast->pointstore.pointx[k] += 1;  // off their restored place
      auto literal = makeProgram(fast->surface);
      *literal = *fast;
      const WireColours colours = checkwiregroups(*fast);
      for (bool draw : {true, false}) {
        setviewplane(*fast), setviewplane(*literal);
        drawwiregroups(*fast, viewframe(*fast), fast->viewplane.redrawstepcount, draw, colours);
        drawwiregroups(*literal, viewframe(*literal), literal->viewplane.redrawstepcount, draw, colours, false);
        const std::string what = "seed " + std::to_string(seed) + ", eye at " + std::to_string(eyeDistance);
        EXPECT_EQ(std::memcmp(&fast->pointstore, &literal->pointstore, sizeof(PointStore)), 0) << what;
        EXPECT_EQ(std::memcmp(&fast->viewplane, &literal->viewplane, sizeof(ViewPlane)), 0) << what;
        EXPECT_TRUE(fast->viewport.image() == literal->viewport.image()) << what;
        int given = 0;
        for (long k = 0; k <= 10001; ++k) given += fast->pointstore.screeny[k] == 999;
        if (eyeDistance < 10) {
          EXPECT_GT(given, 50) << what << ": lines given up";
        }
      }
    }
}

}  // namespace
}  // namespace tarvex
