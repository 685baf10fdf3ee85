/*
 * Tests the curve-band builders. readcurvebands reads band records until a 999 terminator or a
 * section limit; makebandpoints places each ring's points about the chosen axis; makecurvebands
 * joins them with lines and quads. build runs the three in that order from point 1, with lines
 * numbered from 1. The tests check point positions, line ends, quad corners, and the refusal of
 * point counts that cannot be used.
 */
#include "model/curvebands.h"

#include <gtest/gtest.h>

#include "core/errors.h"

namespace tarvex {
namespace {

class CurveBands : public ::testing::Test {
 protected:
  // Reads the records, builds points, lines and quads from point 1 as a curve group does.
  void build(const std::string& records, Axis axis = Axis::X) {
    FieldReader f = FieldReader::fromText(records, "datah/test.txt");
    // Resetting nextline makes each build number its lines from 1. The running point total is kept
    // in loadstate.curvepoints.
    p.loadstate.nextline = 1;
    readcurvebands(p, f, 300, bandaxes(axis), p.loadstate.curvepoints, 1);
    makebandpoints(p, bandaxes(axis), 1);
    makecurvebands(p);
  }
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
};

// A band record: N, then ring 1 and ring 2 with start, sweep, two radii, centre, axial start,
// step and amplitude.
std::string band(int n, const std::string& ring1, const std::string& ring2) {
  return std::to_string(n) + ", " + ring1 + ", " + ring2 + ", ";
}
// The terminator record is 999 followed by twenty zeros, ten for each ring.
const std::string kEnd = "999, 0,0,0,0,0,0,0,0,0,0, 0,0,0,0,0,0,0,0,0,0";

TEST_F(CurveBands, RingRunsFromItsStartTowardsSmallerAngles) {
  // Eight points split four per ring. Ring 1 starts at 90 and sweeps 180 with radius 10, so its
  // points fall every 60 degrees down to -90. Each point lies at y = 10·sin a, z = 10·cos a, so 30
  // degrees gives (5, 8.66).
  build(band(8, "90, 180, 10, 10, 0, 0, 0, 0, 0, 0", "0, 90, 1, 1, 5, 0, 0, 0, 0, 0") + kEnd);
  const double expected[4][3] = {{0, 10, 0}, {0, 5, 8.66}, {0, -5, 8.66}, {0, -10, 0}};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(p.pointstore.modelx[i], expected[i - 1][0], 0.005) << i;
    EXPECT_NEAR(p.pointstore.pointy[i], expected[i - 1][1], 0.005) << i;
    EXPECT_NEAR(p.pointstore.modelz[i], expected[i - 1][2], 0.005) << i;
  }
  EXPECT_EQ(p.pointstore.modelx[5], 5);  // ring 2 starts at point 5
  EXPECT_EQ(p.loadstate.curvepoints, 8);
  EXPECT_EQ(p.bandstore.curvecount, 1);
}

TEST_F(CurveBands, FourPointBandGivesRungsThenEdgesAndOneQuad) {
  build(band(4, "0, 90, 1, 1, 0, 0, 0, 0, 0, 0", "0, 90, 1, 1, 0, 0, 0, 0, 0, 0") +
        band(6, "0, 90, 1, 1, 0, 0, 0, 0, 0, 0", "0, 90, 1, 1, 0, 0, 0, 0, 0, 0") + kEnd);
  // Band 1: points 1..4; band 2: points 5..10, its lines after band 1's.
  const double lines[][2] = {{1, 3}, {2, 4}, {1, 2}, {3, 4}, {5, 8}, {6, 9}, {7, 10}, {5, 6}, {6, 7}, {8, 9}, {9, 10}};
  // Each band lists its rungs first, joining ring-1 point k to ring-2 point k, then the edges
  // along ring 1 and ring 2. Eleven lines in all leave nextline at 12.
  for (int l = 1; l <= 11; ++l) {
    EXPECT_EQ(p.linestore.linestart[l], lines[l - 1][0]) << l;
    EXPECT_EQ(p.linestore.lineend[l], lines[l - 1][1]) << l;
  }
  EXPECT_EQ(p.loadstate.nextline, 12);
  // Each quad sits in the plane slot of its first ring-1 point. Its corners go k, k+1, then the
  // matching ring-2 points in reverse, so slot 6 holds 6, 7, 10, 9.
  const double quads[][5] = {{1, 2, 1, 4, 3}, {5, 6, 5, 9, 8}, {6, 7, 6, 10, 9}};
  for (const auto& q : quads) {
    int slot = int(q[0]);
    EXPECT_EQ(p.planestore.planecorner1[slot], q[1]);
    EXPECT_EQ(p.planestore.planecorner2[slot], q[2]);
    EXPECT_EQ(p.planestore.planecorner3[slot], q[3]);
    EXPECT_EQ(p.planestore.planecorner4[slot], q[4]);
  }
  for (int empty : {2, 3, 4, 7, 8, 9, 10}) EXPECT_EQ(p.planestore.planecorner2[empty], 0) << empty;
}

TEST_F(CurveBands, AxialWaveStartsFromItsRingsOwnStart) {
  // About z: ring 1 flat at its centre's z, ring 2 waving from its axial start of 90.
  build(band(8, "0, 90, 1, 1, 0, 0, 3, 0, 0, 0", "0, 90, 1, 1, 0, 0, 3, 90, 90, 2") + kEnd, Axis::Z);
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(p.pointstore.modelz[i], 3);
  const double wave[] = {1, 3, 5, 3};
  for (int k = 0; k < 4; ++k) EXPECT_NEAR(p.pointstore.modelz[5 + k], wave[k], 1e-4) << k;
}

TEST_F(CurveBands, BandsThatCannotBeNumberedAreRefused) {
  const std::string ring = "0, 90, 1, 1, 0, 0, 0, 0, 0, 0";
  // Counts of 2, 5, 0 and -4 are each refused, while the 4- and 6-point bands above build.
  for (int n : {2, 5, 0, -4}) {
    FieldReader f = FieldReader::fromText(band(n, ring, ring) + kEnd, "datah/test.txt");
    EXPECT_THROW(readcurvebands(p, f, 300, bandaxes(Axis::X), p.loadstate.curvepoints, 1), TarvexError) << n;
  }
  // 6000 + 4000 points end at 10000; one band more would write the reference point 10001.
  std::string fits = band(4000, ring, ring) + kEnd;
  FieldReader f = FieldReader::fromText(fits, "datah/test.txt");
  double total = 0;
  // Starting at point 6001, a 4000-point band fills exactly up to 10000, and total gains its 4000
  // points.
  readcurvebands(p, f, 400, bandaxes(Axis::X), total, 6001);
  EXPECT_EQ(total, 4000);
  FieldReader g = FieldReader::fromText(band(4000, ring, ring) + band(4, ring, ring) + kEnd, "datah/test.txt");
  total = 0;
  EXPECT_THROW(readcurvebands(p, g, 400, bandaxes(Axis::X), total, 6001), TarvexError);
}

TEST_F(CurveBands, SectionEndsAtItsLimit) {
  std::string records;
  for (int j = 0; j < 3; ++j) records += band(4, "0, 90, 1, 1, 0, 0, 0, 0, 0, 0", "0, 90, 1, 1, 0, 0, 0, 0, 0, 0");
  FieldReader f = FieldReader::fromText(records + "NEXT:", "datah/test.txt");
  double total = 0;
  // A limit of 2 ends the section after two bands, so only their eight points are counted and no
  // 999 is needed.
  readcurvebands(p, f, 2, bandaxes(Axis::Y), total, 1);
  EXPECT_EQ(p.bandstore.curvecount, 2);
  EXPECT_EQ(total, 8);
}

}  // namespace
}  // namespace tarvex
