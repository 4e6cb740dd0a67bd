// Arcs, circles, intersections, read-backs, copies and moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drafting/draft.h"
#include "kernel/kernel.h"
#include "support/geometry_checks.h"
#include "support/trace.h"

namespace {

using namespace dr;
using tqk::Kind;
using tqk::Shape;
using tqk::Vec3;
using tqtest::dist;

// Used both to turn degrees into radians and as the expected sweep of half and three-quarter arcs.
constexpr double kPi = 3.141592653589793;

// Each test gets its own tqtest::KernelFixture, constructed before the test body and destroyed
// after it.
class KernelGeometry : public ::testing::Test {
 protected:
  tqtest::KernelFixture fx;
};

// The vector runs from (x, y, z) to that point plus (dx, dy, dz); the tests mostly pass a unit z
// axis, whose start serves as the centre of circles and arcs.
H vec(double x, double y, double z, double dx, double dy, double dz) {
  return vecgen(pntcab(x, y, z), pntcab(x + dx, y + dy, z + dz));
}

H line(double x1, double y1, double x2, double y2) {
  return lin2pt(pntcab(x1, y1), pntcab(x2, y2));
}

// Only x and y are compared, so a wrong z goes unnoticed here; tests that care about z check it
// separately.
void expect_at(Vec3 p, double x, double y, const std::string &what, double eps = 1e-12) {
  EXPECT_NEAR(p.x, x, eps) << what;
  EXPECT_NEAR(p.y, y, eps) << what;
}

// The point halfway along an arc.
Vec3 arc_middle(const Shape &s) {
  // Turns the begin offset u about the normal by half the sweep, c + cos(h)u + sin(h)(n×u), which
  // holds for a unit normal perpendicular to u; e.g. centre (0,0), begin (1,0), n = +z, sweep π/2
  // gives h = π/4 and the middle (√0.5, √0.5).
  const Vec3 u = tqtest::sub(s.a, s.c);
  const Vec3 w = tqtest::crossp(s.n, u);
  const double h = 0.5 * s.sweep;
  return {s.c.x + std::cos(h) * u.x + std::sin(h) * w.x,
          s.c.y + std::cos(h) * u.y + std::sin(h) * w.y,
          s.c.z + std::cos(h) * u.z + std::sin(h) * w.z};
}

TEST_F(KernelGeometry, Arc3ptRunsFromTheFirstThroughTheSecondToTheThird) {
  struct Case {
    double p[2], q[2], s[2];
    double centre[2], r, sweep;
    int sense;
  } cases[] = {
      {{1, 0}, {0, 1}, {-1, 0}, {0, 0}, 1, kPi, 1},
      {{-1, 0}, {0, 1}, {1, 0}, {0, 0}, 1, kPi, -1},
      {{2, 0}, {0, -2}, {0, 2}, {0, 0}, 2, 1.5 * kPi, -1},
      {{5, 1}, {6, 2}, {5, 3}, {5, 2}, 1, kPi, 1},
  };
  for (const Case &c : cases) {
    const Shape a = tqk::shape_of(
        arc3pt(pntcab(c.p[0], c.p[1]), pntcab(c.q[0], c.q[1]), pntcab(c.s[0], c.s[1])));
    ASSERT_EQ(a.kind, Kind::Arc);
    expect_at(a.c, c.centre[0], c.centre[1], "centre");
    EXPECT_NEAR(a.r, c.r, 1e-12);
    EXPECT_NEAR(a.sweep, c.sweep, 1e-12);
    EXPECT_EQ(a.n.z, c.sense);
    expect_at(a.a, c.p[0], c.p[1], "begin");
    expect_at(a.b, c.s[0], c.s[1], "end");
  }
}

TEST_F(KernelGeometry, Arc3ptOnCoincidentOrAlignedPointsIsEmptyWithAWarning) {
  H P = pntcab(1, 1);
  tqk::clear_warnings();
  // Three equal points and three points on one line both leave no single circle, and each empty
  // result adds one warning.
  EXPECT_EQ(tqk::kind_of(arc3pt(P, P, P)), Kind::Empty);
  EXPECT_EQ(tqk::kind_of(arc3pt(pntcab(0, 0), pntcab(1, 1), pntcab(2, 2))), Kind::Empty);
  EXPECT_EQ(tqk::warnings().size(), 2u);
}

// The second case shows points off the circle being projected from the centre: (0,7) lands on
// (0,2) and (0.5,0) on (2,0). Counter-clockwise from 90° to 0° is 270°, clockwise it is 90°.
TEST_F(KernelGeometry, Arcr2pLiesOnTheCircleAboutTheVectorsStart) {
  struct Case {
    const char *name;
    double r;
    double p[2], q[2];
    double axis_z;
    double begin[2], end[2], sweep;
  } cases[] = {
      {"thread arc, three quarters", 2, {0, 2}, {2, 0}, 1, {0, 2}, {2, 0}, 1.5 * kPi},
      {"points off the circle", 2, {0, 7}, {0.5, 0}, 1, {0, 2}, {2, 0}, 1.5 * kPi},
      {"axis towards -z runs clockwise", 2, {0, 2}, {2, 0}, -1, {0, 2}, {2, 0}, 0.5 * kPi},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Shape a = tqk::shape_of(
        arcr2p(c.r, pntcab(c.p[0], c.p[1]), pntcab(c.q[0], c.q[1]), vec(0, 0, 0, 0, 0, c.axis_z)));
    ASSERT_EQ(a.kind, Kind::Arc);
    expect_at(a.a, c.begin[0], c.begin[1], "begin");
    expect_at(a.b, c.end[0], c.end[1], "end");
    EXPECT_NEAR(a.sweep, c.sweep, 1e-12);
    EXPECT_EQ(a.n.z, c.axis_z);
  }
}

// A chord from (1,0) to (0,1) with r = 1 has two centres, (0,0) and (1,1); the reference point
// selects between them. With the points 2r apart there is only one centre, and the reference then
// selects the side the half circle bulges to.
TEST_F(KernelGeometry, Arcr3pTakesTheCentreNearerTheReferenceOrTheHalfCircleOnItsSide) {
  struct Case {
    const char *name;
    double r;
    double p[2], q[2], ref[2];
    double centre[2], sweep;
    double bulge[2];  // the middle of the arc
  } cases[] = {
      {"reference at the designed centre",
       1,
       {1, 0},
       {0, 1},
       {0, 0},
       {0, 0},
       kPi / 2,
       {std::sqrt(0.5), std::sqrt(0.5)}},
      {"reference at the other centre",
       1,
       {1, 0},
       {0, 1},
       {1, 1},
       {1, 1},
       kPi / 2,
       {1 - std::sqrt(0.5), 1 - std::sqrt(0.5)}},
      {"half circle towards +x", 1, {0, -1}, {0, 1}, {3, 0}, {0, 0}, kPi, {1, 0}},
      {"half circle towards -x", 1, {0, -1}, {0, 1}, {-0.5, 0.2}, {0, 0}, kPi, {-1, 0}},
      {"a hair under 2r is the half circle",
       1 + 1e-12,
       {0, -1},
       {0, 1},
       {3, 0},
       {0, 0},
       kPi,
       {1, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Shape a = tqk::shape_of(
        arcr3p(c.r, pntcab(c.p[0], c.p[1]), pntcab(c.q[0], c.q[1]), pntcab(c.ref[0], c.ref[1])));
    ASSERT_EQ(a.kind, Kind::Arc);
    expect_at(a.c, c.centre[0], c.centre[1], "centre", 1e-9);
    EXPECT_NEAR(a.sweep, c.sweep, 1e-9);
    expect_at(a.a, c.p[0], c.p[1], "begin");
    expect_at(a.b, c.q[0], c.q[1], "end");
    // Centre, sweep and end points are the same for both half circles, so only the middle point
    // tells which side was chosen.
    expect_at(arc_middle(a), c.bulge[0], c.bulge[1], "bulge", 1e-9);
  }
}

// P and Q are 4 apart, more than 2r = 2, so the radius grows to half the distance, 2, with one
// warning; coincident points, a zero radius and a negative radius each add a further warning,
// three more for a total of 4.
TEST_F(KernelGeometry, Arcr3pDegenerateInput) {
  tqk::clear_warnings();
  H P = pntcab(0, 0), Q = pntcab(4, 0), C = pntcab(2, 1);
  // more than 2r apart: half circle on the points, with a warning
  const Shape far = tqk::shape_of(arcr3p(1, P, Q, C));
  ASSERT_EQ(far.kind, Kind::Arc);
  EXPECT_NEAR(far.r, 2, 1e-12);
  EXPECT_EQ(tqk::warnings().size(), 1u);
  EXPECT_EQ(tqk::kind_of(arcr3p(1, P, P, C)), Kind::Empty);
  EXPECT_EQ(tqk::kind_of(arcr3p(0, P, Q, C)), Kind::Empty);
  EXPECT_EQ(tqk::kind_of(arcr3p(-2, P, Q, C)), Kind::Empty);
  EXPECT_EQ(tqk::warnings().size(), 4u);
}

TEST_F(KernelGeometry, Arcr3pPointsTwoRadiiApartWithinRoundingGiveNoWarning) {
  tqk::clear_warnings();
  // decimal inputs put the points 2r apart only to within rounding
  const double r = 4.75, x0 = 0.1 + 0.2;
  H P = pntcab(x0, 7.3), Q = pntcab(x0 + 2 * r + 1e-14, 7.3), C = pntcab(x0 + r, 0);
  const Shape half = tqk::shape_of(arcr3p(r, P, Q, C));
  ASSERT_EQ(half.kind, Kind::Arc);
  EXPECT_NEAR(half.r, r, 1e-12);
  EXPECT_TRUE(tqk::warnings().empty());
}

// The begin lies r along the frame's x from the centre: (1 + 3, 2) = (4, 2). After turning the
// frame by 90° the frame's x points along world y, so the begin is (0, 3); the opposite refpos
// call restores the frame before the further checks.
TEST_F(KernelGeometry, CirrvcAboutTheVectorsStartBeginningInTheFramesX) {
  const Shape c = tqk::shape_of(cirrvc(3, vec(1, 2, 1, 0, 0, -1)));
  ASSERT_EQ(c.kind, Kind::Circle);
  expect_at(c.c, 1, 2, "centre");
  EXPECT_EQ(c.c.z, 1);
  EXPECT_EQ(c.n.z, -1);
  expect_at(c.a, 4, 2, "begin");
  refpos(0, 0, 0, 90, 0, 0);
  const Shape d = tqk::shape_of(cirrvc(3, vec(0, 0, 0, 0, 0, 1)));
  refpos(0, 0, 0, -90, 0, 0);
  expect_at(d.a, 0, 3, "begin in the turned frame's x");
  tqk::clear_warnings();
  EXPECT_EQ(tqk::kind_of(cirrvc(0, vec(0, 0, 0, 0, 0, 1))), Kind::Empty);
  EXPECT_EQ(tqk::warnings().size(), 1u);
  H C = cirrvc(2, vec(0, 0, 0, 0, 0, 1), 1);
  EXPECT_TRUE(tqk::is_permanent(C));
}

// E.g. the line (0,0) to (3,0) and the circle about (5,0) of radius 3 cross at x = 2 and x = 8,
// and only 2 lies on the segment; the line (0,0) to (1,0) reaches neither -8 nor -2, and -2 is
// nearer its begin.
TEST_F(KernelGeometry, Pnti2ePrefersTheIntersectionOnBothThenFirstAlongA) {
  struct Case {
    const char *name;
    double a[4];    // line
    double c[3];    // circle centre and radius
    double arc[2];  // arc angles (degrees, counter-clockwise); equal: full circle
    double want[2];
  } cases[] = {
      {"segment reaches only one crossing", {0, 0, 3, 0}, {5, 0, 3}, {0, 0}, {2, 0}},
      {"reversed segment", {10, 0, 6, 0}, {5, 0, 3}, {0, 0}, {8, 0}},
      {"both on both: first along the line", {0, -5, 0, 5}, {0, 1, 1}, {-90, 90}, {0, 0}},
      {"none on both: first after a's begin", {10, 0, 9, 0}, {5, 0, 3}, {90, 270}, {8, 0}},
      {"none after a's begin: nearest it", {0, 0, 1, 0}, {-5, 0, 3}, {0, 0}, {-2, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    H L = line(c.a[0], c.a[1], c.a[2], c.a[3]);
    H V = vec(c.c[0], c.c[1], 0, 0, 0, 1);
    H E;
    // Equal angles stand for a full circle; otherwise an arc runs counter-clockwise between the
    // two angles about the +z axis.
    if (c.arc[0] == c.arc[1]) {
      E = cirrvc(c.c[2], V);
    } else {
      auto at = [&](double deg) {
        return pntcab(c.c[0] + c.c[2] * std::cos(deg * kPi / 180),
                      c.c[1] + c.c[2] * std::sin(deg * kPi / 180));
      };
      E = arcr2p(c.c[2], at(c.arc[0]), at(c.arc[1]), V);
    }
    const XYZ p = carpnt(pnti2e(L, E));
    EXPECT_NEAR(p.x, c.want[0], 1e-9);
    EXPECT_NEAR(p.y, c.want[1], 1e-9);
  }
}

// The circle about (0,0) and the circle about (6,0), both of radius 5, cross at (3, ±4); only
// (3,4) lies on arc A.
TEST_F(KernelGeometry, Pnti2eOfCirclesArcsAndLines) {
  H C = cirrvc(5, vec(0, 0, 0, 0, 0, 1));
  H A = arc3pt(pntcab(6, 5), pntcab(6 - 5 * std::sqrt(0.5), 5 * std::sqrt(0.5)), pntcab(1, 0));
  // A: about (6, 0) radius 5 from the top counter-clockwise to the left; meets C at (3, 4)
  const XYZ p = carpnt(pnti2e(C, A));
  EXPECT_NEAR(p.x, 3, 1e-9);
  EXPECT_NEAR(p.y, 4, 1e-9);
  const XYZ q = carpnt(pnti2e(line(0, 0, 10, 10), line(0, 10, 10, 0)));
  EXPECT_NEAR(q.x, 5, 1e-12);
  EXPECT_NEAR(q.y, 5, 1e-12);
  tqk::clear_warnings();
  // Parallel lines and a line that misses the circle give no point, each with one warning.
  H none = pnti2e(line(0, 0, 1, 0), line(0, 1, 1, 1));
  EXPECT_EQ(tqk::kind_of(none), Kind::Empty);
  H far = pnti2e(line(0, 10, 1, 10), C);
  EXPECT_EQ(tqk::kind_of(far), Kind::Empty);
  EXPECT_EQ(tqk::warnings().size(), 2u);
}

TEST_F(KernelGeometry, BeginAndEndPointsOfLinesArcsAndCircles) {
  H L = line(1, 2, 3, 4);
  H A = arc3pt(pntcab(1, 0), pntcab(0, 1), pntcab(-1, 0));
  // A circle begins and ends at the same point, r along x from the centre: (5 + 2, 5) = (7, 5).
  H C = cirrvc(2, vec(5, 5, 0, 0, 0, 1));
  struct Case {
    H e;
    double b[2], e2[2];
  } cases[] = {{L, {1, 2}, {3, 4}}, {A, {1, 0}, {-1, 0}}, {C, {7, 5}, {7, 5}}};
  for (const Case &c : cases) {
    const XYZ b = carpnt(pntben(c.e)), e = carpnt(pnteen(c.e));
    EXPECT_NEAR(b.x, c.b[0], 1e-12);
    EXPECT_NEAR(b.y, c.b[1], 1e-12);
    EXPECT_NEAR(e.x, c.e2[0], 1e-12);
    EXPECT_NEAR(e.y, c.e2[1], 1e-12);
  }
  invdir(A);  // keeps its points, runs the other way
  const XYZ b = carpnt(pntben(A));
  EXPECT_NEAR(b.x, -1, 1e-12);
  EXPECT_EQ(tqk::shape_of(A).n.z, -1);
  EXPECT_NEAR(tqk::shape_of(A).sweep, kPi, 1e-12);
}

TEST_F(KernelGeometry, PointsReadBackInTheCurrentFrame) {
  // The frame's origin moves to (10, 5) and it turns by 30°; points are made and read back in
  // frame coordinates.
  refpos(10, 5, 0, 30, 0, 0);
  H P = pntcab(1, 2, 3);
  const XYZ p = carpnt(P);
  EXPECT_NEAR(p.x, 1, 1e-12);
  EXPECT_NEAR(p.y, 2, 1e-12);
  EXPECT_NEAR(p.z, 3, 1e-12);
  const XYZ q = carpnt(pntcre(P, 1, 0, 0));
  EXPECT_NEAR(q.x, 2, 1e-12);
  const XYZ r = carpnt(pntpre(P, 90, 90, 4));  // along the frame's y
  EXPECT_NEAR(r.x, 1, 1e-12);
  EXPECT_NEAR(r.y, 6, 1e-12);
  refpos(-10, -5, 0, -30, 0, 0);
  const XYZ w = carpnt(P);  // in the world now
  // In the world x = 10 + 1·cos30° − 2·sin30° ≈ 9.866, the usual turn of (1, 2) by 30° plus the
  // origin.
  EXPECT_NEAR(w.x, 10 + std::cos(kPi / 6) - 2 * std::sin(kPi / 6), 1e-12);
}

TEST_F(KernelGeometry, MirrorCopyMapsBeginToBeginAndTurnsArcsTheOtherWay) {
  // Mirroring about the y axis maps x to -x, keeps the sweep and reverses the turning sense;
  // mirroring (3,4) about the line y = x swaps its coordinates.
  H L1 = line(0, -10, 0, 10);                              // the y axis
  H A = arc3pt(pntcab(3, 0), pntcab(2, 1), pntcab(1, 0));  // counter-clockwise about (2, 0)
  H M = mirgen(A, L1);
  const Shape a = tqk::shape_of(A), m = tqk::shape_of(M);
  expect_at(m.a, -a.a.x, a.a.y, "begin");
  expect_at(m.b, -a.b.x, a.b.y, "end");
  EXPECT_EQ(m.n.z, -a.n.z);
  EXPECT_NEAR(m.sweep, a.sweep, 1e-12);
  const XYZ p = carpnt(mirgen(pntcab(3, 4), line(0, 0, 1, 1)));
  EXPECT_NEAR(p.x, 4, 1e-12);
  EXPECT_NEAR(p.y, 3, 1e-12);
}

// K2 is moved twice by V, so the copy of L1's end is (10, 0) + (0, 40); its mirror about x = -1
// starts from (-12, 0). Both were copied before the fillet trimmed L1, so the trim does not show
// in them.
TEST_F(KernelGeometry, CopiesOfGroupsAreDeepAndIndependent) {
  H L1 = line(0, 0, 10, 0), L2 = line(10, 0, 10, 5);
  H G1 = grpgen({L1, L2});
  H Ax = line(-1, -10, -1, 10);
  H M1 = mirgen(G1, Ax);
  H G2 = grpgen({G1, M1});
  H V = vec(0, 0, 0, 0, 20, 0);
  H K1 = dupmov(G2, V);
  H K2 = dupmov(K1, V);  // copy of a copy
  arcf2e(L1, L2, 1);     // trimming the source reaches no copy
  const std::vector<int> k2 = tqk::members_of(K2);
  ASSERT_EQ(k2.size(), 2u);
  const std::vector<int> k2g = tqk::members_of(k2[0]);
  ASSERT_EQ(k2g.size(), 2u);
  expect_at(tqk::shape_of(k2g[0]).b, 10, 40, "copied line");
  const std::vector<int> k2m = tqk::members_of(k2[1]);
  expect_at(tqk::shape_of(k2m[0]).b, -12, 40, "mirror of the copied line");
  movvec(K1, V);  // moving a copy leaves the source
  EXPECT_EQ(tqk::shape_of(L1).a.y, 0);
  // the mirror line may be a member of the mirrored group
  H G3 = grpgen({L2, Ax});
  H M3 = mirgen(G3, Ax);
  expect_at(tqk::shape_of(tqk::members_of(M3)[0]).a, -12, 1, "mirrored trimmed L2");
}

TEST_F(KernelGeometry, RotationsAndMovesAboutTheFramesZ) {
  H P1 = pntcab(0, 0);
  H C = cirrvc(1, vec(5, 0, 0, 0, 0, 1));
  // The centre (5, 0) turned by 90° about the origin lands at (0, 5).
  H R = duprot(C, P1, 90);
  expect_at(tqk::shape_of(R).c, 0, 5, "rotated centre");
  H R0 = duprot(C, P1, 0);           // copy in place, independent of its source
  movvec(C, vec(0, 0, 0, 0, 0, 1));  // a pure z move: the view is unchanged
  EXPECT_EQ(tqk::shape_of(C).c.z, 1);
  EXPECT_EQ(tqk::shape_of(R0).c.z, 0);
  H L = line(2, 2, 4, 2);
  rotent(L, pntben(L), 90);  // about its own begin
  expect_at(tqk::shape_of(L).b, 2, 4, "turned line");
  H Pa = pntcab(1, 0), Pb = pntcab(2, 0);
  H G = grpgen({Pa, Pb});
  // Turning the group moves its member points in place, so Pb itself reads back at (-2, 0).
  rotent(G, P1, 180);
  const XYZ b = carpnt(Pb);
  EXPECT_NEAR(b.x, -2, 1e-12);
  EXPECT_NEAR(b.y, 0, 1e-12);
  // in a frame turned by a3 = 180 the turning sense about the frame's z is reversed in the world
  refpos(0, 0, 0, 0, 0, 180);
  H Q = duprot(pntcab(1, 0), pntcab(0, 0), 90);
  const XYZ q = carpnt(Q);
  refpos(0, 0, 0, 0, 0, 180);
  EXPECT_NEAR(q.x, 0, 1e-12);
  EXPECT_NEAR(q.y, 1, 1e-12);
  EXPECT_NEAR(tqk::shape_of(Q).a.x, 0, 1e-12);
}

// A move of a permanent entity leaves its geometry unchanged and adds exactly one warning.
TEST_F(KernelGeometry, MovingAPermanentEntityLeavesItsGeometry) {
  H L = line(0, 0, 1, 0);
  fixent({L});
  tqk::clear_warnings();
  movvec(L, vec(0, 0, 0, 5, 0, 0));
  EXPECT_EQ(tqk::shape_of(L).a.x, 0);
  EXPECT_EQ(tqk::warnings().size(), 1u);
}

// S copies only the two lines at the moment it is made, so its first member still ends at x = 10
// after the fillet. S, its mirror M and S2 give 2 + 2 + 1 silhouettes; L1, L2 and the point are
// drawn as plain entities through G.
TEST_F(KernelGeometry, SilhouettesCopyTheGeometryOfTheirMomentAndAreFlagged) {
  setbgn("TQ2812");
  H L1 = line(0, 0, 10, 0), L2 = line(10, 0, 10, 10);
  H G = grpgen({L1, L2, pntcab(3, 3)});
  H S = silgen({G});
  arcf2e(L1, L2, 1);
  H M = mirgen(S, line(0, -1, 0, 1));
  H S2 = silgen({cirrvc(1, vec(0, 0, 0, 0, 0, 1))}, 1);  // mode 1: permanent at once
  fixent({G, S, M});
  setend("TQ2812");
  ASSERT_EQ(tqk::members_of(S).size(), 2u);  // the point is no contour
  EXPECT_EQ(tqk::shape_of(tqk::members_of(S)[0]).b.x, 10);
  EXPECT_TRUE(tqk::is_permanent(S2));
  const tqk::Drawing d = tqk::drawing();
  int silhouettes = 0, plain = 0;
  for (const tqk::DrawnEntity &e : d.entities) (e.silhouette ? silhouettes : plain)++;
  EXPECT_EQ(silhouettes, 2 + 2 + 1);
  EXPECT_EQ(plain, 3);  // L1, L2 and the point
}

// After reversal the begin reads back as (5, 0), while the drawing made at fixent keeps the line
// as it was, and a copy made with zero turn follows the new direction.
TEST_F(KernelGeometry, InvdirOnAPermanentEntityChangesDirectionNotTheDrawing) {
  H L = line(0, 0, 5, 0);
  fixent({L});
  invdir(L);
  const XYZ b = carpnt(pntben(L));
  EXPECT_EQ(b.x, 5);
  const tqk::Drawing d = tqk::drawing();
  EXPECT_EQ(d.entities[0].shape.a.x, 0);
  H M = duprot(L, pntcab(0, 0), 0);  // copies see the new direction
  EXPECT_EQ(tqk::shape_of(M).a.x, 5);
}

}  // namespace
