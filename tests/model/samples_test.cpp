// The sample world a user starts in: every listed group loads, the broken one shows the read
// error, and the start-up reads the start file, the start-up group and the palette.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <set>

#include "core/fields.h"
#include "model/loaders.h"
#include "startup/startup.h"

namespace tarvex {
namespace {

class Samples : public ::testing::Test {
 protected:
  void SetUp() override {
    before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TARVEX_SAMPLES));
    controls.add("colorprompt", "", false);
    controls.add("groupnames", "", false);
  }
  void TearDown() override { QDir::setCurrent(before); }

  std::vector<std::string> groupNames() {
    FieldReader file("datah/groupnames.txt", "datah/groupnames.txt");
    file.find("GROUPNAMES:");
    std::vector<std::string> names;
    for (std::string name = file.text(); name != "999"; name = file.text()) names.push_back(name);
    return names;
  }
  void load(const std::string& name) {
    controls.setVisible("colorprompt", false);
    controls.setText("colorprompt", "");
    p.loadstate.groupfile = name + ".txt";
    p.loadstate.groupprefix = name.substr(0, 2);
    loadgroup(p, controls, draw);
  }
  bool readError() const { return controls.visible("colorprompt") && controls.text("colorprompt") == kReadErrorText; }
  // The points that a draw translates for the loaded layout.
  std::set<int> layoutPoints() const {
    std::set<int> points;
    if (p.loadstate.pointlayout == 3) {
      for (int i = 1; i <= p.loadstate.curvepoints; ++i) points.insert(i);
      return points;
    }
    for (int b = 1; b <= 4; ++b)
      if (b != 2 || p.loadstate.pointlayout == 2)
        for (int i = 1; i <= p.loadstate.blockcount[b]; ++i) points.insert(2000 * (b - 1) + i);
    return points;
  }

  QString before;
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
  FakeControls controls;
  DrawStep draw = [](Program&, Controls&) {};
};

const char* const kBroken = "s-broken";

TEST_F(Samples, EveryListedGroupLoadsAndStaysInsideItsStores) {
  std::vector<std::string> names = groupNames();
  ASSERT_GE(names.size(), 14u);
  std::set<std::string> types;
  for (const std::string& name : names) {
    if (name == kBroken) continue;
    load(name);
    ASSERT_FALSE(readError()) << name;
    types.insert(name.substr(0, name.find('-')));

    // No point reaches the framing scratch from 8001; every wire ends on a point of the layout.
    std::set<int> points = layoutPoints();
    ASSERT_FALSE(points.empty()) << name;
    EXPECT_LE(*points.rbegin(), 8000) << name;
    double first = 1;
    for (int g = 1; g <= 10; ++g) {
      double count = p.linestore.grouplines[g] + (g == 10 && p.linestore.grouplines[g] > 0 ? 1 : 0);
      if (count > 0) {
        EXPECT_GE(p.linestore.wirecolors[g], 0) << name << " group " << g;
        EXPECT_LE(p.linestore.wirecolors[g], 255) << name << " group " << g;
      }
      for (int k = int(first); k < first + count; ++k) {
        ASSERT_TRUE(points.count(int(p.linestore.linestart[k])) && points.count(int(p.linestore.lineend[k])))
            << name << " group " << g << " line " << k;
      }
      first += p.linestore.grouplines[g];
    }
    // Plane colours leave room for the shading (one entry either way) and the framing (+1).
    for (int slot = 1; slot <= 8000; ++slot) {
      const PlaneStore& s = p.planestore;
      if (!s.planecorner1[slot] && !s.planecorner2[slot] && !s.planecorner3[slot] && !s.planecorner4[slot]) continue;
      EXPECT_GE(s.planecolorindex[slot], 0) << name << " plane " << slot;
      EXPECT_LE(s.planecolorindex[slot], 235) << name << " plane " << slot;
      EXPECT_LE(s.framingcount1[slot], 1000) << name << " plane " << slot;
      EXPECT_LE(s.framingcount2[slot], 1000) << name << " plane " << slot;
    }
  }
  const std::set<std::string> all = {"s", "ax", "ay", "az", "x8", "y8", "z8", "cx", "cy", "cz", "mx", "my", "mz"};
  EXPECT_EQ(types, all);
}

TEST_F(Samples, TheBrokenGroupShowsTheReadErrorAndTheNextLoadSucceeds) {
  std::vector<std::string> names = groupNames();
  ASSERT_NE(std::find(names.begin(), names.end(), kBroken), names.end());
  load(kBroken);
  EXPECT_TRUE(readError());
  load("s-house");
  EXPECT_FALSE(readError());
}

TEST_F(Samples, StartUpReadsTheStartFileTheStartUpGroupAndThePalette) {
  for (const char* list : {"incrementlist", "cincrementlist", "quickchange"}) controls.add(list, "", false);
  loadstartup(p, controls, draw);
  EXPECT_FALSE(controls.visible("colorprompt")) << controls.text("colorprompt");

  const double lines[] = {0, 14, 50, 57, 8, 8, 108, 144, 0, 0, 0};
  for (int g = 1; g <= 10; ++g) EXPECT_EQ(p.linestore.grouplines[g], lines[g]) << g;
  const double spans[] = {0, 118, 0, 90, 120};
  for (int b = 1; b <= 4; ++b) EXPECT_EQ(p.loadstate.blockcount[b], spans[b]) << b;
  // The twelve posts stand in one place in the file; the wrap sets them round the fountain.
  for (int k = 0; k < 12; ++k) {
    int corner = 6001 + 10 * k;
    double angle = 3.14159 / 180 * 30 * (k + 1);
    EXPECT_NEAR(p.pointstore.modelx[corner], 17 * std::cos(angle) + std::sin(angle), 1e-9) << k;
    EXPECT_NEAR(p.pointstore.modely[corner], 17 * std::sin(angle) - std::cos(angle), 1e-9) << k;
  }
  // "Perspective1" (preset 6) keeps its eye relative to its focus.
  EXPECT_EQ(p.viewstate.presets[6][1], -300);
  EXPECT_EQ(p.viewstate.presets[6][3], 260);
  // The default palette exists whole: a missing one would be created empty and leave it black.
  EXPECT_EQ(QFileInfo(QString::fromStdString("pals/" + p.colortable.palettename + ".pal")).size(), 2040);
  EXPECT_GT(p.colortable.palettered[1].number(), 200);
}

}  // namespace
}  // namespace tarvex
