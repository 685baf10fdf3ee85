/*
 * Runs transformation blocks through readtransforms and checks the points they move, with the
 * model and working coordinate sets written together and required to agree. The fixture lays
 * points 1 to 40 along x at their own numbers, so each test can read a move off a single
 * coordinate. Cases cover each record form, the program's value of pi, wrap passes, unknown
 * keywords, section limits, the errors that end a block, and the budget of point writes.
 */
#include "model/transforms.h"

#include <gtest/gtest.h>

#include <QDir>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

#include "core/errors.h"
#include "model/wrapflood.h"

namespace tarvex {
namespace {

class Transforms : public ::testing::Test {
 protected:
  void SetUp() override {
    // Point i sits at (i, 0, 0), so a point's x before any move is its own number.
    for (int i = 1; i <= 40; ++i) set(i, i, 0, 0);
  }
  void set(int i, double x, double y, double z) {
    PointStore& pt = p.pointstore;
    pt.pointx[i] = pt.modelx[i] = x;
    pt.pointy[i] = pt.modely[i] = y;
    pt.pointz[i] = pt.modelz[i] = z;
  }
  void run(std::string text) {
    FieldReader f = FieldReader::fromText(std::move(text), "datah/test.txt");
    readtransforms(p, f);
  }
  // The point in both coordinate sets, which must agree.
  std::array<double, 3> at(int i) {
    const PointStore& pt = p.pointstore;
    EXPECT_EQ(pt.pointx[i], pt.modelx[i]);
    EXPECT_EQ(pt.pointy[i], pt.modely[i]);
    EXPECT_EQ(pt.pointz[i], pt.modelz[i]);
    return {pt.modelx[i], pt.modely[i], pt.modelz[i]};
  }
  std::unique_ptr<Program> program = makeProgram(Surface{});
  Program& p = *program;
};

TEST_F(Transforms, RunsMoveExactlyTheirPoints) {
  // A block holding only TRAN, STOP changes nothing.
  run("TRAN, STOP");
  EXPECT_EQ(at(5)[0], 5);
  // Text before TRAN is skipped; records are first, last, dx, dy, dz, so points 1 to 10 move by 5
  // (point 10 to 15) and point 11 stays put.
  run("junk, TRAN, TRANSLATE:, 1, 10, 5, 0, 0, 999, 0, 0, 0, 0, TRAN, STOP");
  EXPECT_EQ(at(10)[0], 15);
  EXPECT_EQ(at(11)[0], 11);
  // The stepped form visits first, first+10, ... up to last: points 3, 13, 23 and 33.
  run("TRAN, STEP10TRANSLATE:, 3, 40, 0, 1, 0, 999, 0, 0, 0, 0, TRAN, STOP");
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(at(i)[1], i % 10 == 3 ? 1 : 0) << i;
  // Point 2 is at x = 7 after the earlier move of 5, and a factor of 3 on x gives 21.
  run("TRAN, RESIZE:, 2, 2, 3, 1, 1, 999, 0, 0, 0, 0, TRAN, STOP");
  EXPECT_EQ(at(2)[0], 3 * 7);
}

TEST_F(Transforms, TurnsUseTheProgramsPi) {
  // Exact equality holds only if the turn uses 3.14159 rather than full-precision pi.
  const double c = std::cos(3.14159 * 90 / 180), s = std::sin(3.14159 * 90 / 180);
  set(1, 1, 0, 0);
  run("TRAN, ZROTATETRANSLATE:, 1, 1, 90, 0, 0, 0, 999, 0, 0, 0, 0, 0, TRAN, STOP");
  EXPECT_EQ(at(1), (std::array<double, 3>{c, s, 0}));
  // A Y turn and a Y wrap by the same angle turn opposite ways.
  set(1, 1, 0, 0);
  set(2, 1, 0, 0);
  // Turning (1,0,0) by 90 degrees about Y gives a z near -1, while wrapping the same point gives a
  // z near +1.
  run("TRAN, YROTATETRANSLATE:, 1, 1, 90, 0, 0, 0, 999, 0, 0, 0, 0, 0, TRAN, YWRAP:, 2, 2, 90, 1, 0, 999, 0, 0, 0, 0, "
      "TRAN, STOP");
  EXPECT_LT(at(1)[2], -0.99);
  EXPECT_GT(at(2)[2], 0.99);
}

TEST_F(Transforms, WrapTurnsEachNextRunOneStepFurther) {
  for (int i = 1; i <= 30; ++i) set(i, 1, 0, 0);
  // Points 1 to 8, 30 degrees, 3 passes, z step 2: pass k writes points 10(k-1)+1 to 10(k-1)+8 at
  // 30k degrees and z = 2k, and points 9, 19 and 29 stay at (1,0,0).
  run("TRAN, ZWRAP:, 1, 8, 30, 3, 2, 999, 0, 0, 0, 0, TRAN, STOP");
  double angle = 0;
  for (int k = 1; k <= 3; ++k) {
    angle += 3.14159 * 30 / 180;
    for (int i = 10 * (k - 1) + 1; i <= 10 * (k - 1) + 8; ++i)
      EXPECT_EQ(at(i), (std::array<double, 3>{std::cos(angle), std::sin(angle), 2.0 * k})) << i;
    EXPECT_EQ(at(10 * k - 1), (std::array<double, 3>{1, 0, 0}));
  }
}

TEST_F(Transforms, UnknownKeywordsSetXAndSectionsEndAtTheirLimit) {
  // XSHIFT: is not a known keyword, yet its record (4, 70) sets x of point 4; YTRANSFORMATIONS:
  // sets y of point 5 to 8.
  run("TRAN, XSHIFT:, 4, 70, 999, 0, TRAN, YTRANSFORMATIONS:, 5, 8, 999, 0, TRAN, STOP");
  EXPECT_EQ(at(4)[0], 70);
  EXPECT_EQ(at(5)[1], 8);
  // Only 8000 of the 8001 unterminated records apply before the section stops, so point 1 goes
  // from x = 1 to 8001.
  std::string many = "TRAN, TRANSLATE:";
  for (int n = 0; n < 8001; ++n) many += ", 1, 1, 1, 0, 0";
  run(many + ", TRAN, STOP");
  EXPECT_EQ(at(1)[0], 8001);
}

TEST_F(Transforms, FailuresEndTheBlock) {
  const char* bad[] = {
      "TRAN, TRANSLATE:, 1, 2, 5, 0, 0, 999, 0, 0, 0, 0",                 // no TRAN STOP
      "TRAN, TRANSLATE:, 1, 2, five, 0, 0, 999, 0, 0, 0, 0, TRAN, STOP",  // not a number
      "TRAN, TRANSLATE:, 10000, 10002, 5, 0, 0, 999, 0, 0, 0, 0, TRAN, STOP",
      "TRAN, ZWRAP:, 1, 1, 30, 2000, 0, 999, 0, 0, 0, 0, TRAN, STOP",
  };
  // Each case throws: a missing TRAN STOP, a non-numeric number, points past the store, and a wrap
  // whose 2000 passes run past the store.
  for (const char* text : bad) EXPECT_THROW(run(text), TarvexError) << text;
  // An empty wrap run ends at once, however many passes it asks for.
  run("TRAN, ZWRAP:, 5, 1, 30, 1e12, 2, 999, 0, 0, 0, 0, TRAN, STOP");
}

TEST_F(Transforms, BlockStopsAtItsBudgetOfPointWrites) {
  set(0, 0, 0, 0);
  // Each flood record raises point 0's z by 1; 39 records make 97,519,500 writes, so the 40th
  // crosses 100 million, and its raise of point 0 has already happened when the block stops.
  EXPECT_THROW(run(wrapflood()), TarvexError);
  // 2,500,500 writes a record fit 39 times in 100 million: the block stops inside the 40th.
  EXPECT_EQ(at(0)[2], 40);
}

TEST_F(Transforms, EverySampleGroupStaysFarBelowTheBudget) {
  const QDir datah(QString(TARVEX_SAMPLES) + "/datah");
  long most = 0;
  // s-broken.txt fails to read, and macro- files are left out of the loop.
  for (const QString& name : datah.entryList({"*-*.txt"})) {
    if (name == "s-broken.txt" || name.startsWith("macro-")) continue;
    SCOPED_TRACE(name.toStdString());
    FieldReader f(datah.filePath(name).toStdString(), name.toStdString());
    // Only the block's own records count; the points they start from do not matter.
    const long written = readtransforms(p, f);
    EXPECT_LT(written, 1000000);
    most = std::max(most, written);
  }
  // Prints the largest count as a guide to how far the samples stay below the budget.
  std::printf("most points written by a sample group's block: %ld\n", most);
}

}  // namespace
}  // namespace tarvex
