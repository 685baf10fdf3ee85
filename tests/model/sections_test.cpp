/*
 * Reads short field texts through the section readers for points, line groups, framing, planes and
 * single values, and checks what each writes into the program's stores. Each test gets its own
 * program from makeProgram, so the stores begin at its defaults. The cases pin down how
 * terminators are stored, the framing and plane record forms, exact keyword matching, throwing on
 * out-of-store planes or non-numeric numbers, and which stores cleargroup leaves standing.
 */
#include "model/sections.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace tarvex {
namespace {

class Sections : public ::testing::Test {
 protected:
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
};

FieldReader fields(std::string text) { return FieldReader::fromText(std::move(text), "datah/test.txt"); }

TEST_F(Sections, PointsAndLineGroupsLieEndToEndOverEachOthersTerminators) {
  // The LINEG1: field on the first line comes before STANDARD: and must not start the line groups.
  FieldReader f = fields(
      "a comment, LINEG1:, in a comment is passed over\n"
      "STANDARD:\n1, 1, 2, 3\n2, 4, 5, 6\n999, 7, 8, 9\n"
      "LINEG1:, 1, 2, 999, 999\nLINEG2:, 3, 4\n999, 5\n999, 999\n"
      "LINEG3:, 999, 999\nLINEG4:, 6, 7, 999, 999\nLINEG5:, 999, 999\n");
  readpointsandlines(p, f);
  // Rows 1 and 2 make the block; the row led by 999 ends it but still lands as point 3, hence
  // modelz[3] is 9.
  EXPECT_EQ(p.loadstate.blockcount[1], 2);
  // The terminator is stored as a point outside the block, in both coordinate sets.
  EXPECT_EQ(p.pointstore.modelz[3], 9);
  EXPECT_EQ(p.pointstore.pointy[2], 5);
  const double expected[][2] = {{1, 2}, {3, 4}, {999, 5}, {6, 7}, {999, 999}};
  for (int l = 1; l <= 5; ++l) {
    EXPECT_EQ(p.linestore.linestart[l], expected[l - 1][0]) << "line " << l;
    EXPECT_EQ(p.linestore.lineend[l], expected[l - 1][1]) << "line " << l;
  }
  const double counts[] = {0, 1, 2, 0, 1, 0};
  for (int g = 1; g <= 5; ++g) EXPECT_EQ(p.linestore.grouplines[g], counts[g]) << "group " << g;
}

TEST_F(Sections, KeywordsMatchExactly) {
  // A lowercase keyword and a keyword without its colon are both not found, and the reader throws.
  for (const char* text : {"standard:, 999, 0, 0, 0", "STANDARD, 999, 0, 0, 0"}) {
    FieldReader f = fields(text);
    EXPECT_THROW(readpointsandlines(p, f), TarvexError) << text;
  }
}

TEST_F(Sections, PlaneFormFramingEndsByClearingItsPlane) {
  // Pairs of plane and count: 21 gets 3, 22 gets 4, then the ending pair (21, 999) sets plane 21
  // back to 0 rather than storing 999; likewise (7, 999) leaves framingcount2[7] at 0.
  FieldReader f = fields("AUTOFRAMING1:, 21, 3, 22, 4, 21, 999, AUTOFRAMING2:, 5, 6, 7, 999");
  readframing(p, f);
  EXPECT_EQ(p.planestore.framingcount1[21], 0);
  EXPECT_EQ(p.planestore.framingcount1[22], 4);
  EXPECT_EQ(p.planestore.framingcount2[5], 6);
  EXPECT_EQ(p.planestore.framingcount2[7], 0);
}

TEST_F(Sections, RangeFormFramingSetsTheSameFaceOfEveryBox) {
  // Triples of first plane, last plane and count, stepping by 10: (1, 991, 3) sets 1, 11, ...,
  // 991. (5, 2, 8) runs backwards and sets nothing, and neither terminator triple writes its
  // plane, so 999 and 0 stay 0.
  FieldReader f = fields("AUTOFRAMING1:, 1, 991, 3, 999, 999, 999, AUTOFRAMING2:, 5, 2, 8, 999, 0, 999");
  readframingranges(p, f);
  for (int plane = 1; plane <= 1001; ++plane)
    EXPECT_EQ(p.planestore.framingcount1[plane], plane % 10 == 1 && plane <= 991 ? 3 : 0) << plane;
  EXPECT_EQ(p.planestore.framingcount1[999], 0);
  for (int plane = 0; plane <= 10; ++plane) EXPECT_EQ(p.planestore.framingcount2[plane], 0);
}

TEST_F(Sections, FramingPlaneOutsideTheStoreFails) {
  // Plane 10002 and a range ending at 20000 both lie past the store and throw.
  FieldReader f = fields("AUTOFRAMING1:, 10002, 3");
  EXPECT_THROW(readframing(p, f), TarvexError);
  FieldReader g = fields("AUTOFRAMING1:, 9991, 20000, 3");
  EXPECT_THROW(readframingranges(p, g), TarvexError);
}

TEST_F(Sections, PlaneTerminatorIsStoredAsAPlane) {
  // Records are slot, four corners, face and colour; the terminator record still fills the next
  // slot, 2, with corners 1 to 4, face 1 and colour 7.
  FieldReader f = fields("AUTOPLANE:, 1, 5, 6, 7, 8, 2, 30, 999, 1, 2, 3, 4, 1, 7");
  readautoplane(p, f);
  EXPECT_EQ(p.planestore.planecorner1[1], 5);
  EXPECT_EQ(p.planestore.planecolorindex[1], 30);
  EXPECT_EQ(p.planestore.planecorner4[2], 4);
  EXPECT_EQ(p.planestore.planeface[2], 1);
  EXPECT_EQ(p.planestore.planecolorindex[2], 7);
}

TEST_F(Sections, UnusedFieldsMayHoldTextButNumbersMayNot) {
  // readwirecolors fills 2 entries from 6: "none" in the first field is allowed, and 4 and 5 land
  // in entries 6 and 7. BEGIN-END: skips its six text fields.
  FieldReader f = fields("WIRECOLORS:, none, 4, 5, BEGIN-END:, a, b, c, d, e, f, DARKESTCOLOR:, 9");
  readwirecolors(p, f, 6, 2);
  readbeginend(f);
  readdarkestcolor(p, f);
  EXPECT_EQ(p.linestore.wirecolors[6], 4);
  EXPECT_EQ(p.linestore.wirecolors[7], 5);
  EXPECT_EQ(p.paintstate.darkestcolor, 9);
  // The second LIGHTDARK value is read as a number, so "dark" throws.
  FieldReader g = fields("LIGHTDARK:, 1, dark");
  EXPECT_THROW(readlightdark(p, g), TarvexError);
}

TEST_F(Sections, ClearGroupKeepsWhatTheNextGroupMayNotSet) {
  p.pointstore.modelx[8000] = p.pointstore.pointz[1] = 1;
  p.planestore.planecorner3[5] = p.planestore.planecolorindex[8000] = p.planestore.planeturn[7] = 1;
  p.loadstate.boxturn[700] = p.loadstate.boxcolor[800] = 1;
  p.linestore.grouplines[10] = p.loadstate.blockcount[4] = p.loadstate.curvepoints = 1;
  // Kept:
  p.pointstore.modelx[8001] = p.planestore.planecorner1[8001] = p.loadstate.boxturn[0] = 2;
  p.linestore.wirecolors[6] = p.linestore.linestart[3] = p.linestore.grouplines[11] = 2;
  p.paintstate.lightestside = p.paintstate.darkestside = p.paintstate.darkestcolor = 2;
  p.loadstate.nextline = p.bandstore.curvecount = p.bandstore.bandpoints[1] = 2;
  // Every value set to 1 sits in a store that cleargroup resets; the values set to 2 sit outside
  // it (index 8001, boxturn[0], grouplines[11]) or in stores it leaves alone.
  cleargroup(p);
  EXPECT_EQ(p.pointstore.modelx[8000] + p.pointstore.pointz[1], 0);
  EXPECT_EQ(p.planestore.planecorner3[5] + p.planestore.planecolorindex[8000] + p.planestore.planeturn[7], 0);
  EXPECT_EQ(p.loadstate.boxturn[700] + p.loadstate.boxcolor[800], 0);
  EXPECT_EQ(p.linestore.grouplines[10] + p.loadstate.blockcount[4] + p.loadstate.curvepoints, 0);
  for (double kept : {p.pointstore.modelx[8001], p.planestore.planecorner1[8001], p.loadstate.boxturn[0],
                      p.linestore.wirecolors[6], p.linestore.linestart[3], p.linestore.grouplines[11],
                      p.paintstate.lightestside, p.paintstate.darkestside, p.paintstate.darkestcolor,
                      p.loadstate.nextline, p.bandstore.curvecount, p.bandstore.bandpoints[1]})
    EXPECT_EQ(kept, 2);
}

}  // namespace
}  // namespace tarvex
