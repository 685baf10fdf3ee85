/*
 * Tests the box builders against a fresh Program. Covered are a list section read up to its 999
 * terminator, the three face makers with their colour and turn rules, rows that repeat one box
 * along an axis, and the empty and overflowing cases. Each box takes ten point slots, twelve lines
 * and ten plane slots, six of which hold faces. Checks read exact slot numbers in the point, line
 * and plane stores, and the counts kept in grouplines and blockcount.
 */
#include "model/boxes.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "model/sections.h"

namespace tarvex {
namespace {

// gtest builds a new fixture for every test, so each test starts with its own Program from
// makeProgram.
class Boxes : public ::testing::Test {
 protected:
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
};

FieldReader fields(std::string text) { return FieldReader::fromText(std::move(text), "datah/test.txt"); }

TEST_F(Boxes, ListBoxTakesTenPointsTwelveLinesAndTenPlaneSlots) {
  p.pointstore.modelx[2009] = 5;  // the spare points' model coordinates are not written
  p.linestore.grouplines[3] = 4;  // lines start after those of groups 1..5
  // The record holds box number 1, first corner (0,0,0), second corner (2,3,4), then 0 and colour
  // 7. The next record opens with 999 and ends the list.
  FieldReader f = fields("AUTOCUBE200:, 1, 0, 0, 0, 2, 3, 4, 0, 7\n999, 0, 0, 0, 0, 0, 0, 0, 0");
  const BoxSection section[] = {{200, BoxFaces::Box, 200, 6, 2}};
  readboxsections(p, f, section, Axis::X);

  // The eight corners come in pairs that share x and y and differ only in z. The pairs walk (0,0),
  // (0,3), (2,3), (2,0), so neighbouring pairs share an edge.
  const double corners[8][3] = {{0, 0, 0}, {0, 0, 4}, {0, 3, 0}, {0, 3, 4}, {2, 3, 0}, {2, 3, 4}, {2, 0, 0}, {2, 0, 4}};
  for (int c = 0; c < 8; ++c) {
    int i = 2001 + c;
    EXPECT_EQ(p.pointstore.modelx[i], corners[c][0]) << i;
    EXPECT_EQ(p.pointstore.pointy[i], corners[c][1]) << i;
    EXPECT_EQ(p.pointstore.modelz[i], corners[c][2]) << i;
  }
  // The ninth slot is not a corner: pointx reads 0 while modelx keeps the 5 written before the
  // read.
  EXPECT_EQ(p.pointstore.pointx[2009], 0);
  EXPECT_EQ(p.pointstore.modelx[2009], 5);

  const int edges[12][2] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {1, 3}, {3, 5}, {5, 7}, {7, 1}, {2, 4}, {4, 6}, {6, 8}, {8, 2}};
  for (int e = 0; e < 12; ++e) {
    EXPECT_EQ(p.linestore.linestart[5 + e], 2000 + edges[e][0]) << e;
    EXPECT_EQ(p.linestore.lineend[5 + e], 2000 + edges[e][1]) << e;
  }
  // The four side faces each join two neighbouring z edges. Then come the z 0 face of odd points
  // and the z 4 face of even points, each slot recording its face number.
  const int faces[6][4] = {{1, 2, 3, 4}, {3, 4, 5, 6}, {5, 6, 7, 8}, {7, 8, 1, 2}, {1, 3, 7, 5}, {2, 4, 8, 6}};
  for (int s = 0; s < 6; ++s) {
    int slot = 2001 + s;
    EXPECT_EQ(p.planestore.planeface[slot], s + 1);
    EXPECT_EQ(p.planestore.planecolorindex[slot], 7);
    EXPECT_EQ(p.planestore.planecorner1[slot], 2000 + faces[s][0]);
    EXPECT_EQ(p.planestore.planecorner2[slot], 2000 + faces[s][1]);
    EXPECT_EQ(p.planestore.planecorner3[slot], 2000 + faces[s][2]);
    EXPECT_EQ(p.planestore.planecorner4[slot], 2000 + faces[s][3]);
  }
  // Slot 2007 stays empty, since only the first six of the box's plane slots hold faces.
  EXPECT_EQ(p.planestore.planecorner1[2007], 0);
  EXPECT_EQ(p.linestore.grouplines[6], 12);
  EXPECT_EQ(p.loadstate.blockcount[2], 10);
  // The terminator's turn and colour are stored at its box number.
  EXPECT_EQ(p.loadstate.boxcolor[201], 0);
}

TEST_F(Boxes, FaceOperationsDifferInColourAndTurn) {
  struct Case {
    void (*faces)(Program&);
    double sideturn, flatturn, colour;
  };
  p.loadstate.boxindex = 410;
  p.loadstate.boxturn[410] = 2;
  p.loadstate.boxcolor[410] = 8;
  p.loadstate.rowturn = 3;
  p.loadstate.rowcolor = 9;
  // makeboxfaces and makelistboxfaces take the turn and colour stored at boxindex, while
  // makerowboxfaces takes rowturn and rowcolor. Flat faces 5 and 6 are preset to 1 each round, so
  // the two makers that reset them show 0.
  for (Case c : {Case{makeboxfaces, 2, 1, 8}, Case{makelistboxfaces, 2, 0, 8}, Case{makerowboxfaces, 3, 0, 9}}) {
    p.planestore.planeturn[5] = p.planestore.planeturn[6] = 1;
    p.loadstate.nextplane = 1;
    c.faces(p);
    // nextplane moves on by ten, from 1 to 11, though only six faces are written.
    EXPECT_EQ(p.loadstate.nextplane, 11);
    EXPECT_EQ(p.planestore.planeturn[1], c.sideturn);
    EXPECT_EQ(p.planestore.planeturn[4], c.sideturn);
    EXPECT_EQ(p.planestore.planeturn[5], c.flatturn);
    EXPECT_EQ(p.planestore.planeturn[6], c.flatturn);
    EXPECT_EQ(p.planestore.planecolorindex[6], c.colour);
  }
}

TEST_F(Boxes, RowRepeatsItsBoxAlongItsAxis) {
  for (Axis axis : {Axis::X, Axis::Z}) {
    // Box k of this row sits 2k along the axis, for boxes 0 to 3 counted from start 0, and takes
    // colour 5.
    FieldReader f = fields("0, 0, 0, 1, 1, 1, 2, 3, 0, 5");
    startboxsection(p, 0, 6, true);
    readboxrow(p, f, axis, 0);
    // Closing the section stores twelve lines per box (48) in group 6 and ten points per box (40)
    // in block 1.
    closeboxsection(p, 6, 1);
    EXPECT_EQ(p.loadstate.blockcount[1], 40);
    EXPECT_EQ(p.linestore.grouplines[6], 48);
    for (int k = 0; k < 4; ++k) {
      // The row moves along x or z depending on the axis, so the check reads the matching model
      // coordinate.
      const Checked<double, kPointSlots>& along = axis == Axis::X ? p.pointstore.modelx : p.pointstore.modelz;
      EXPECT_EQ(along[1 + 10 * k], 2 * k);
      EXPECT_EQ(along[6 + 10 * k], 2 * k + 1);  // the second corner moves too
      EXPECT_EQ(p.planestore.planecolorindex[1 + 10 * k], 5);
    }
  }
}

TEST_F(Boxes, EmptySectionsCloseWithNoLines) {
  // A row whose last is below its first, and a list that starts with its terminator.
  FieldReader f = fields("AUTOCUBE400:, 0, 0, 0, 1, 1, 1, 2, 399, 0, 5, AUTOCUBE600:, 999, 0, 0, 0, 0, 0, 0, 0, 0");
  // Row section 400 ends at box 399, below its start, and list section 600 opens with 999. Both
  // leave their groups 8 and 9 and their blocks 3 and 4 at zero.
  const BoxSection sections[] = {{400, BoxFaces::Row, 400, 8, 3}, {600, BoxFaces::List, 600, 9, 4}};
  readboxsections(p, f, sections, Axis::Y);
  EXPECT_EQ(p.linestore.grouplines[8], 0);
  EXPECT_EQ(p.linestore.grouplines[9], 0);
  EXPECT_EQ(p.loadstate.blockcount[3], 0);
  EXPECT_EQ(p.loadstate.blockcount[4], 0);
}

TEST_F(Boxes, RowPastThePointStoreFails) {
  FieldReader f = fields("0, 0, 0, 1, 1, 1, 1, 1000, 0, 5");
  startboxsection(p, 700, 9, true);
  // Boxes 700 to 1000, at ten points each, run past the point store, so readboxrow throws.
  EXPECT_THROW(readboxrow(p, f, Axis::X, 700), TarvexError);
}

}  // namespace
}  // namespace tarvex
