/*
 * Tests how working points are projected onto the view plane, how the clip walk pulls a line's
 * ends in front of that plane, and how plane coordinates map to screen pixels. eyeOnX sets an eye
 * on the x axis, so hits and in-plane coordinates can be read off directly. project writes one
 * working point and projects it through viewplane.pointindex. Walk builds a two-point line whose
 * working and saved coordinates equal the model. It runs clipwalk from a counter of 299 and checks
 * how many moves were made, and which ends were given up with screeny 999.
 */
#include "view/projection.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "viewfixture.h"

namespace tarvex {
namespace {

class Projection : public ViewFixture {
 protected:
  // A relative eye along x: the view plane is x = 9.4, the centre (9.4, 0, 0), up is +z.
  void eyeOnX() {
    eye(10, 0, 0), focus(0, 0, 0);
    // Clearing upready makes setviewplane work out the reference hit again instead of keeping a
    // stored one, as StoredReferenceHitIsUsedWhileReady shows.
    p->viewstate.upready = 0;
    setviewplane(*p);
  }
  void project(long i, double x, double y, double z) {
    p->pointstore.pointx[i] = x, p->pointstore.pointy[i] = y, p->pointstore.pointz[i] = z;
    // projectpoint takes the point to project from viewplane.pointindex, so the index is set
    // before the call.
    p->viewplane.pointindex = i;
    projectpoint(*p);
  }
};

TEST_F(Projection, ViewPlaneTakesAnchorFactorsAndProjectsTheReferencePoint) {
  eye(3, 4, 10);
  setviewplane(*p);
  const ViewPlane& vp = p->viewplane;
  // The anchor scales the eye by 0.94 in x and y and by 0.95 in z: 0.94 * 3 = 2.82, 0.94 * 4 =
  // 3.76, 0.95 * 10 = 9.5.
  EXPECT_DOUBLE_EQ(vp.viewanchorx, 2.82);
  EXPECT_DOUBLE_EQ(vp.viewanchory, 3.76);
  EXPECT_DOUBLE_EQ(vp.viewanchorz, 9.5);
  // n.a / n.n = 118.5 / 125
  EXPECT_NEAR(vp.viewcentrex, 2.844, 1e-12);
  EXPECT_NEAR(vp.viewcentrey, 3.792, 1e-12);
  EXPECT_NEAR(vp.viewcentrez, 9.48, 1e-12);
  const PointStore& ps = p->pointstore;
  // The reference point kUpPoint is (0, 0, 1). Its hit lies straight up from the centre, so its
  // cosine is 1, u equals its distance and v is 0.
  EXPECT_EQ(p->viewstate.upready, 1);
  EXPECT_EQ(ps.pointz[kUpPoint], 1);
  EXPECT_NEAR(ps.hitcos[kUpPoint], 1, 1e-12);
  EXPECT_NEAR(ps.viewu[kUpPoint], ps.hitdist[kUpPoint], 1e-12);
  EXPECT_EQ(ps.viewv[kUpPoint], 0);
  EXPECT_GT(ps.hitdist[kUpPoint], 0);
}

TEST_F(Projection, StoredReferenceHitIsUsedWhileReady) {
  eye(3, 4, 10);
  // With upready already 1, the stored hit x of 123 must survive setviewplane untouched.
  p->viewstate.upready = 1;
  p->pointstore.hitx[kUpPoint] = 123;
  setviewplane(*p);
  EXPECT_EQ(p->pointstore.hitx[kUpPoint], 123);
}

TEST_F(Projection, InPlaneCoordinates) {
  struct Case {
    const char* name;
    Vec point;
    double c, u, v;
  };
  // From eye (10, 0, 0) the ray to (0, 0, 1) meets x = 9.4 at t = 0.06, so its hit is (9.4, 0,
  // 0.06).
  const double r = 0.06;  // the hit of (0, 0, 1) lies 0.06 above the centre
  const Case cases[] = {
      {"right of the centre", {0, 1, 0}, 0, 0, r},
      {"left of the centre: sign test negative", {0, -1, 0}, 0, 0, -r},
      {"twice as high", {0, 0, 2}, 1, 2 * r, 0},
      {"below", {0, 0, -1}, -1, -r, 0},
      {"inside the 0.99999 band: v = 0", {0, 0.004, 1}, 0.999992000096, r * 0.999992000096 * 1.000008, 0},
      {"inside the band below: v = 0", {0, 0.004, -1}, -0.999992000096, -r * 0.999992000096 * 1.000008, 0},
      {"just outside the band", {0, 0.005, 1}, 0.99998750023, r * 1.0000125 * 0.99998750023, r * 0.005},
      {"the focus maps to the centre", {0, 0, 0}, 1, 0, 0},
  };
  eyeOnX();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    project(5, c.point[0], c.point[1], c.point[2]);
    const PointStore& ps = p->pointstore;
    EXPECT_NEAR(ps.hitx[5], 9.4, 1e-12);
    EXPECT_NEAR(ps.hitcos[5], c.c, 1e-9);
    EXPECT_NEAR(ps.viewu[5], c.u, 1e-9);
    EXPECT_NEAR(ps.viewv[5], c.v, 1e-9);
    EXPECT_EQ(ps.pointy[5], c.point[1]) << "the working point stays";
  }
}

TEST_F(Projection, AgreesWithRayAndPlaneInAnyDirection) {
  // An eye off every axis checks the projection against expectedUV's independent ray-and-plane
  // computation.
  const Vec n = {7, -3, 5};
  eye(n[0], n[1], n[2]);
  setviewplane(*p);
  for (const Vec& pt : {Vec{1, 2, 3}, Vec{-2, 0.5, -1}, Vec{4, 4, -4}}) {
    project(6, pt[0], pt[1], pt[2]);
    const auto uv = expectedUV(n, pt);
    EXPECT_NEAR(p->pointstore.viewu[6], uv[0], 1e-9);
    EXPECT_NEAR(p->pointstore.viewv[6], uv[1], 1e-9);
  }
}

TEST_F(Projection, DegenerateViewsAreRefused) {
  struct Case {
    Vec eye;
    const char* reason;
  };
  const Case cases[] = {
      {{0, 0, 0}, "the eye lies on the focus"},
      {{0, 0, 8}, "the eye lies straight above or below the focus"},
      {{0, 0, -3}, "the eye lies straight above or below the focus"},
      {{0, 0, 4}, "the eye lies straight above or below the focus"},  // rounding leaves the hit off the centre
      {{0.5, 0, 0.5}, "the reference point (0, 0, 1) lies in the eye's plane"},
  };
  for (const Case& c : cases) {
    try {
      checkview(c.eye[0], c.eye[1], c.eye[2]);
      ADD_FAILURE() << c.reason;
    } catch (const TarvexError& e) {
      EXPECT_EQ(e.kind(), ErrorKind::View);
      EXPECT_EQ(e.what(), std::string("The view cannot be drawn: ") + c.reason + "; the view was not changed.");
    }
  }
  // An eye just off the vertical axis is still accepted.
  EXPECT_NO_THROW(checkview(-0.0003, 0, 9.9));
}

class Walk : public Projection {
 protected:
  void SetUp() override {
    Projection::SetUp();
    eyeOnX();  // beyond the plane means x > 9.4
  }
  // A line from point 1 to point 2, both at their clip origins; screeny starts at -5.
  bool walk(const Vec& s, const Vec& e) {
    point(1, s[0], s[1], s[2]), point(2, e[0], e[1], e[2]);
    for (long i : {1, 2}) {
      PointStore& ps = p->pointstore;
      // Saved, working and model coordinates start equal, so expectRestored can later check that
      // the walk put the working points back.
      ps.savedx[i] = ps.pointx[i] = ps.modelx[i];
      ps.savedy[i] = ps.pointy[i] = ps.modely[i];
      ps.savedz[i] = ps.pointz[i] = ps.modelz[i];
      ps.screeny[i] = -5;
      ps.hitx[i] = 0;
    }
    line(1, 1, 2);
    // 299 is the step budget that the walk counts down, once for each move.
    counter = 299;
    return clipwalk(*p, 1, counter, flag);
  }
  void expectRestored() {
    for (long i : {1, 2}) EXPECT_EQ(p->pointstore.pointx[i], p->pointstore.modelx[i]);
  }
  double counter = 0;
  int flag = 0;
};

TEST_F(Walk, LineInFrontIsProjectedWithoutMoves) {
  ASSERT_TRUE(walk({0, 1, 0}, {9, 0, 1}));
  EXPECT_EQ(counter, 299);
  EXPECT_EQ(flag, 0);
  EXPECT_NEAR(p->pointstore.viewv[1], 0.06, 1e-12);
  EXPECT_NEAR(p->pointstore.viewu[2], 0.6, 1e-12);
  // clipwalk only projects; screeny keeps the -5 that walk stored.
  EXPECT_EQ(p->pointstore.screeny[1], -5) << "the walk does not map";
}

TEST_F(Walk, StartAcrossThePlaneMovesTowardTheEnd) {
  // 9.7 t <= 9.4 first holds at t = 289/299: ten moves.
  ASSERT_TRUE(walk({9.7, 1, 0}, {0, 1, 0}));
  // 9.7 * 290 / 299 is about 9.408, still beyond 9.4, while 9.7 * 289 / 299 is about 9.376, in
  // front.
  EXPECT_EQ(counter, 289);
  const Vec moved = {9.7 * 289 / 299, 1, 0};
  EXPECT_NEAR(p->pointstore.viewv[1], expectedUV({10, 0, 0}, moved)[1], 1e-9);
  expectRestored();
}

TEST_F(Walk, EndGivenUpAfterTheStartWasProjected) {
  // The start's clip origin lies in front (as after a turn of the model), so one move brings it
  // in; the end walks toward the start's true place, which lies beyond, and runs out.
  point(1, 9.7, 1, 0), point(2, 9.9, 2, 0);
  line(1, 1, 2);
  PointStore& ps = p->pointstore;
  // The start's saved x of 0 is its clip origin, in front of the plane, while its working x of 9.7
  // lies beyond.
  ps.pointx[1] = 9.7, ps.pointy[1] = 1, ps.savedx[1] = 0, ps.savedy[1] = 1;
  ps.savedx[2] = ps.pointx[2] = 9.9, ps.savedy[2] = ps.pointy[2] = 2;
  ps.screeny[1] = ps.screeny[2] = -5;
  counter = 299;
  EXPECT_FALSE(clipwalk(*p, 1, counter, flag));
  EXPECT_EQ(counter, 299);
  EXPECT_EQ(flag, 0);
  // 999 marks the end that the walk gave up.
  EXPECT_EQ(p->pointstore.screeny[2], 999);
  EXPECT_EQ(p->pointstore.screeny[1], -5) << "the start keeps its old screen position";
  EXPECT_NE(p->pointstore.hitx[1], 0) << "but was projected";
  expectRestored();
}

TEST_F(Walk, LineBehindThePlaneIsGivenUpAtTheStart) {
  EXPECT_FALSE(walk({9.8, 0, 1}, {9.9, 1, 0}));
  EXPECT_EQ(counter, 299);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(p->pointstore.screeny[1], 999);
  EXPECT_EQ(p->pointstore.screeny[2], -5) << "the end is not touched";
  EXPECT_EQ(p->pointstore.hitx[2], 0);
  expectRestored();
}

TEST_F(Walk, EndTooFarOutIsGivenUp) {
  // Coordinates near the double limit cannot be walked in; the ordinary frame gives the end up
  // with 999.
  EXPECT_FALSE(walk({0, 1, 0}, {-1e307, 1e307, 1e307}));
  EXPECT_EQ(p->pointstore.screeny[2], 999);
  // A strict copy of the frame turns the same give-up into a TarvexError.
  ViewFrame strict = viewframe(*p);
  strict.strict = true;
  counter = 299;
  EXPECT_THROW(clipwalk(*p, strict, 1, counter, flag), TarvexError);
}

TEST_F(Projection, ScreenMapping) {
  struct Case {
    Surface surface;
    double horiz, vert, x, y;
  };
  const Case cases[] = {
      {Surface{}, 0, 0, 568, 355 - 152},
      {Surface{}, 7, 3, 575, 200},
      {Surface{4896, 3060}, 0, 0, 2448, 1530 - 152},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh program of its own surface size.
    p = makeProgram(c.surface);
    p->viewstate.magnification = 10;
    p->viewstate.horizoffset = c.horiz, p->viewstate.vertoffset = c.vert;
    p->pointstore.viewu[3] = 1, p->pointstore.viewv[3] = 0;
    screenmap(*p, 3);
    EXPECT_NEAR(p->pointstore.screenx[3], c.x, 1e-9);
    EXPECT_NEAR(p->pointstore.screeny[3], c.y, 1e-9);
  }
}

}  // namespace
}  // namespace tarvex
