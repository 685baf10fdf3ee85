// A wire pass draws its lines band by band when it ends: the pictures and the counts of lines
// drawn are those of drawing every line as it is given, on the sample groups and on random models
// whose lines cross the picture's edges, run far out, are walked or given up, and repeat.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "canvas/canvas.h"
#include "core/controls.h"
#include "samplegroups.h"
#include "view/draw.h"
#include "view/redraw.h"

namespace tarvex {
namespace {

const Surface kSizes[] = {Surface{1136, 710}, Surface{823, 1001}, Surface{4896, 3060}};

// A redraw, then a full draw, on copies of `start` with batches and without.
void expectSamePasses(const Program& start, FakeControls& controls, const std::string& what) {
  auto batched = std::make_unique<Program>(start), plain = std::make_unique<Program>(start);
  for (int pass = 0; pass < 2; ++pass) {
    for (Program* p : {batched.get(), plain.get()}) {
      Canvas::Batch::setEnabled(p == batched.get());
      if (pass == 0) {
        redrawview(*p, controls);
      } else {
        p->viewstate.skipsetup = 1;
        drawview(*p, controls);
      }
    }
    Canvas::Batch::setEnabled(true);
    const std::string where = what + (pass == 0 ? ", redraw" : ", full draw");
    ASSERT_EQ(batched->viewport.generation(), plain->viewport.generation()) << where;
    ASSERT_TRUE(batched->viewport.image() == plain->viewport.image()) << where;
  }
}

TEST(WireBands, EverySampleGroupDrawsAsLineByLine) {
  for (const Surface& size : kSizes) {
    auto p = makeProgram(size);
    FakeControls controls = sampleControls();
    const std::string at = " at " + std::to_string(size.width) + "x" + std::to_string(size.height);
    EXPECT_GE(forEachSampleGroup(*p, controls, [&](const std::string& name) { expectSamePasses(*p, controls, name + at); }),
              10);
  }
}

// Points well beyond the picture, behind the eye and close to its plane (ends walked, given up or
// projected very far out), lines drawn twice in a row, colours shared between groups.
TEST(WireBands, RandomModelsDrawAsLineByLine) {
  std::mt19937 random(11);
  for (const Surface& size : kSizes) {
    for (int model = 0; model < 2; ++model) {
      auto p = makeProgram(size);
      FakeControls controls = sampleControls();
      PointStore& ps = p->pointstore;
      p->loadstate.pointlayout = 3;
      p->loadstate.curvepoints = 600;
      std::uniform_real_distribution<double> near(-4, 4), far(-60, 60);
      std::uniform_int_distribution<int> kind(0, 9);
      for (long k = 1; k <= 600; ++k) {
        switch (kind(random)) {
          case 0:  // about the eye
            ps.modelx[k] = 30 + near(random), ps.modely[k] = 22 + near(random), ps.modelz[k] = 14 + near(random);
            break;
          case 1:
          case 2:
            ps.modelx[k] = far(random), ps.modely[k] = far(random), ps.modelz[k] = far(random);
            break;
          default:
            ps.modelx[k] = near(random), ps.modely[k] = near(random), ps.modelz[k] = near(random);
        }
      }
      std::uniform_int_distribution<long> pick(1, 600);
      for (long k = 1; k <= 3000; ++k) {
        const bool again = k > 1 && kind(random) == 0;
        p->linestore.linestart[k] = again ? p->linestore.linestart[k - 1] : pick(random);
        p->linestore.lineend[k] = again ? p->linestore.lineend[k - 1] : pick(random);
      }
      for (int g = 1; g <= 10; ++g) {
        p->linestore.grouplines[g] = 300;
        p->linestore.wirecolors[g] = g % 4;
        p->colortable.palettered[g % 4] = 60 * (g % 4), p->colortable.paletteblue[g % 4] = 200;
      }
      ViewState& v = p->viewstate;
      v.eyex = 30, v.eyey = 22, v.eyez = 14;
      v.magnification = 8 * size.width / 1136.0;
      v.firstdraw = "PROMPT";
      p->colortable.backred = p->colortable.backgreen = p->colortable.backblue = 255;
      setgroupranges(*p, controls);
      expectSamePasses(*p, controls, "model " + std::to_string(model) + " at " + std::to_string(size.width));
    }
  }
}

}  // namespace
}  // namespace tarvex
