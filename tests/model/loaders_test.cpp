#include "model/loaders.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/errors.h"
#include "model/wrapflood.h"

namespace tarvex {
namespace {

// Runs each case in the fixture world, whose datah/ holds the group files.
class Loaders : public ::testing::Test {
 protected:
  void SetUp() override {
    before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(TARVEX_FIXTURES "/model/world"));
    controls.add("colorprompt", "", false);
    controls.add("groupnames", "", false);
  }
  void TearDown() override { QDir::setCurrent(before); }

  void load(const std::string& name) {
    p.loadstate.groupfile = name + ".txt";
    p.loadstate.groupprefix = name.substr(0, 2);
    loadgroup(p, controls, draw);
  }
  bool failed() const { return controls.visible("colorprompt") && controls.text("colorprompt") == kReadErrorText; }

  QString before;
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
  FakeControls controls;
  int draws = 0;
  DrawStep draw = [this](Program&, Controls&) { ++draws; };
};

TEST_F(Loaders, BoxGroupSectionsLandInTheirBlocksAndWireGroups) {
  load("s-small");
  ASSERT_FALSE(controls.visible("colorprompt")) << controls.text("colorprompt");
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(p.loadstate.pointlayout, 2);
  EXPECT_EQ(p.paintstate.lightestside, 2);
  EXPECT_EQ(p.paintstate.darkestside, 5);
  for (int g = 1; g <= 8; ++g) EXPECT_EQ(p.linestore.wirecolors[g], 10 + g);
  const double lines[] = {0, 1, 0, 0, 0, 0, 12, 0, 12, 0, 0};
  for (int g = 1; g <= 10; ++g) EXPECT_EQ(p.linestore.grouplines[g], lines[g]) << g;
  const double spans[] = {0, 2, 10, 0, 10};
  for (int b = 1; b <= 4; ++b) EXPECT_EQ(p.loadstate.blockcount[b], spans[b]) << b;
  // The transformation block moved points 1 and 2; the box lines follow the free line.
  EXPECT_EQ(p.pointstore.modelx[1], 101);
  EXPECT_EQ(p.pointstore.pointx[2], 104);
  EXPECT_EQ(p.linestore.linestart[2], 2001);
  EXPECT_EQ(p.linestore.linestart[14], 6001);
  EXPECT_EQ(p.pointstore.modelz[6006], 11);
  // List faces keep the box's colour and turn; explicit planes and framing fill their slots.
  EXPECT_EQ(p.planestore.planecolorindex[6003], 9);
  EXPECT_EQ(p.planestore.planeturn[2002], 1);
  EXPECT_EQ(p.planestore.planecolorindex[1], 40);
  EXPECT_EQ(p.planestore.planeface[2], 0);
  EXPECT_EQ(p.planestore.framingcount1[2001], 0);
  EXPECT_EQ(p.planestore.framingcount2[6003], 2);
}

// A group whose block would write a billion points fails like any unreadable group.
TEST_F(Loaders, AGroupPastTheBudgetOfPointWritesFails) {
  QTemporaryDir world;
  ASSERT_TRUE(QDir::setCurrent(world.path()));
  QDir().mkdir("datah");
  QFile small(TARVEX_FIXTURES "/model/world/datah/s-small.txt"), flood("datah/s-flood.txt");
  ASSERT_TRUE(small.open(QIODevice::ReadOnly) && flood.open(QIODevice::WriteOnly));
  const QByteArray sections = small.readAll();
  flood.write(sections.left(sections.indexOf("TRAN")) + QByteArray::fromStdString(wrapflood()));
  flood.close();
  load("s-flood");
  EXPECT_TRUE(failed());
  EXPECT_EQ(draws, 0);
  EXPECT_EQ(p.pointstore.modelz[0], 40);
}

TEST_F(Loaders, RowTypesCountTheirLastBoxFromTheirOwnStart) {
  struct Case {
    const char* name;
    double boxes, lastx;  // boxes of section 000, x of the last box's second corner
  };
  for (Case c : {Case{"ax-row", 5, 9}, Case{"y8-row", 0, 0}, Case{"z8-row", 5, 1}}) {
    load(c.name);
    ASSERT_FALSE(controls.visible("colorprompt")) << c.name;
    // An eight-row type's block 1 runs to the end of its section 100, which is empty here.
    EXPECT_EQ(p.loadstate.blockcount[1], c.name[1] == '8' ? 1000 : 10 * c.boxes) << c.name;
    EXPECT_EQ(p.linestore.grouplines[6], 12 * c.boxes) << c.name;
    if (c.boxes) {
      EXPECT_EQ(p.pointstore.modelx[10 * c.boxes - 4], c.lastx) << c.name;
    }
  }
  // ax: one row box in section 200, none in 400, one list box in 600; framing ranges.
  load("ax-row");
  EXPECT_EQ(p.linestore.grouplines[7], 12);
  EXPECT_EQ(p.linestore.grouplines[8], 0);
  EXPECT_EQ(p.linestore.grouplines[9], 12);
  EXPECT_EQ(p.linestore.linestart[73], 6001);
  EXPECT_EQ(p.planestore.planeturn[6005], 0);
  EXPECT_EQ(p.planestore.framingcount1[41], 3);
  EXPECT_EQ(p.planestore.framingcount1[42], 0);
}

TEST_F(Loaders, SecondRowOfAPairRunsOnWithTheFirstOnesLines) {
  load("x8-pairs");
  ASSERT_FALSE(controls.visible("colorprompt"));
  EXPECT_EQ(p.linestore.grouplines[6], 24);
  EXPECT_EQ(p.loadstate.blockcount[1], 1010);
  EXPECT_EQ(p.linestore.linestart[13], 1001);
  EXPECT_EQ(p.pointstore.modelz[1006], 6);
  EXPECT_EQ(p.planestore.planeturn[1001], 1);
  for (int g = 7; g <= 9; ++g) EXPECT_EQ(p.linestore.grouplines[g], 0);
  EXPECT_EQ(p.loadstate.blockcount[2], 1000);  // block 2 up to the empty section 300
}

TEST_F(Loaders, CurveAndMixedGroups) {
  load("s-small");
  load("cx-band");
  ASSERT_FALSE(controls.visible("colorprompt"));
  EXPECT_EQ(p.loadstate.pointlayout, 3);
  EXPECT_EQ(p.loadstate.curvepoints, 4);
  EXPECT_EQ(p.linestore.grouplines[10], 3);  // one less than its four lines
  EXPECT_EQ(p.linestore.wirecolors[10], 33);
  EXPECT_EQ(p.paintstate.darkestcolor, 120);
  EXPECT_EQ(p.paintstate.lightestside, 2);  // kept from the s group
  EXPECT_EQ(p.planestore.planecorner2[1], 1);
  EXPECT_EQ(p.pointstore.modelx[3], 5);  // the band wraps about x

  load("mz-mixed");
  ASSERT_FALSE(controls.visible("colorprompt"));
  EXPECT_EQ(p.loadstate.pointlayout, 2);
  EXPECT_EQ(p.linestore.grouplines[6], 36);
  EXPECT_EQ(p.loadstate.blockcount[2], 30);
  EXPECT_EQ(p.pointstore.modelz[2021], 6);  // the row moves along z
  EXPECT_EQ(p.linestore.grouplines[7], 12);
  EXPECT_EQ(p.loadstate.blockcount[3], 10);
  EXPECT_EQ(p.linestore.grouplines[8], 4);
  EXPECT_EQ(p.loadstate.blockcount[4], 4);
  EXPECT_EQ(p.linestore.linestart[49], 6001);
  EXPECT_EQ(p.pointstore.modelz[6003], 5);  // and the band wraps about z
  EXPECT_EQ(p.planestore.planecorner1[6001], 6002);
  EXPECT_EQ(p.paintstate.darkestcolor, 77);
  EXPECT_EQ(draws, 3);
}

TEST_F(Loaders, FailuresShowTheReadErrorAndTheNextLoadStartsAfresh) {
  for (const char* name : {"s-missing", "s-nokeyword", "s-text", "s-nostop", "cx-odd"}) {
    draws = 0;
    load(name);
    EXPECT_TRUE(failed()) << name;
    EXPECT_EQ(draws, 0) << name;
    controls.setVisible("colorprompt", false);
    load("s-small");
    EXPECT_FALSE(controls.visible("colorprompt")) << "after " << name;
    EXPECT_EQ(draws, 1) << "after " << name;
  }
  // A missing file leaves the stores cleared.
  load("s-missing");
  EXPECT_EQ(p.pointstore.modelx[2001], 0);
  EXPECT_EQ(p.linestore.grouplines[1], 0);
  // A view the draw cannot make fails the load too.
  controls.setVisible("colorprompt", false);
  draw = [](Program&, Controls&) { fail(ErrorKind::View, "The eye is on the focus"); };
  load("s-small");
  EXPECT_TRUE(failed());
}

TEST_F(Loaders, GroupListClicks) {
  HandlerTable table;
  registerGroupHandlers(table, draw);
  table.at("groupbtn")(p, controls);
  EXPECT_TRUE(controls.visible("groupnames"));
  EXPECT_EQ(controls.focus, "groupnames");

  controls.setItems("groupnames", {"s-small", "AX-row", "999", "../s-small", "ax-row"});
  for (int item : {1, 2}) {
    controls.setSelected("groupnames", item);
    table.at("groupnames")(p, controls);
    EXPECT_FALSE(controls.visible("groupnames"));
    EXPECT_EQ(draws, 0);
  }
  EXPECT_EQ(p.loadstate.groupfile, "999.txt");
  controls.setSelected("groupnames", 3);
  EXPECT_THROW(table.at("groupnames")(p, controls), TarvexError);
  EXPECT_EQ(p.loadstate.groupfile, "999.txt");
  controls.setSelected("groupnames", 4);
  table.at("groupnames")(p, controls);
  EXPECT_EQ(p.loadstate.groupprefix, "ax");
  EXPECT_EQ(draws, 1);
  EXPECT_EQ(p.linestore.grouplines[6], 60);
}

TEST_F(Loaders, NameOutsideDatahIsRefusedBeforeTheStoresAreCleared) {
  p.pointstore.modelx[1] = 3;
  load("s-../s-small");
  EXPECT_TRUE(controls.visible("colorprompt"));
  EXPECT_NE(controls.text("colorprompt").find("is not a file name inside datah"), std::string::npos);
  EXPECT_EQ(p.pointstore.modelx[1], 3);
}

}  // namespace
}  // namespace tarvex
