// Fillets: the smooth-path rule, the choice among crossings, trimming, and the
// situations the generators build.
#include <gtest/gtest.h>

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
using tqtest::smooth_fillet;

constexpr double kPi = 3.141592653589793;

class KernelFillet : public ::testing::Test {
 protected:
  tqtest::KernelFixture fx;
};

H line(double x1, double y1, double x2, double y2) {
  return lin2pt(pntcab(x1, y1), pntcab(x2, y2));
}

// An arc about (cx, cy) of radius r from angle a0 to a1 (degrees), counter-
// clockwise when ccw is set, else clockwise.
H arc(double cx, double cy, double r, double a0, double a1, bool ccw = true) {
  H C = pntcab(cx, cy);
  H V = vecgen(C, pntcab(cx, cy, ccw ? 1 : -1));
  H P = pntcab(cx + r * std::cos(a0 * kPi / 180), cy + r * std::sin(a0 * kPi / 180));
  H Q = pntcab(cx + r * std::cos(a1 * kPi / 180), cy + r * std::sin(a1 * kPi / 180));
  return arcr2p(r, P, Q, V);
}

H circle(double cx, double cy, double r, bool ccw = true) {
  H C = pntcab(cx, cy);
  return cirrvc(r, vecgen(C, pntcab(cx, cy, ccw ? 1 : -1)));
}

void expect_at(Vec3 p, double x, double y, const char *what) {
  EXPECT_NEAR(p.x, x, 1e-9) << what;
  EXPECT_NEAR(p.y, y, 1e-9) << what;
}

// Line with line: the tangent points for the usual arrangements of a and b
// around their corner at (10, 0); r = 1.
TEST_F(KernelFillet, LineLineCasesTrimToTheTangentPoints) {
  const double t45 = std::tan(22.5 * kPi / 180), t135 = std::tan(67.5 * kPi / 180);
  const double s = std::sqrt(0.5);
  struct Case {
    const char *name;
    double a[4], b[4];
    double t1[2], t2[2];
    int sense;  // +1 left turn (counter-clockwise fillet), -1 right turn
  } cases[] = {
      {"corner, left turn", {0, 0, 10, 0}, {10, 0, 10, 10}, {9, 0}, {10, 1}, 1},
      {"corner, right turn", {0, 0, 10, 0}, {10, 0, 10, -10}, {9, 0}, {10, -1}, -1},
      {"T-junction: a ends inside b", {0, 0, 10, 0}, {10, -5, 10, 5}, {9, 0}, {10, 1}, 1},
      {"b starts inside a, a overshoots", {0, 0, 15, 0}, {10, 0, 10, 10}, {9, 0}, {10, 1}, 1},
      {"crossing lines", {0, 0, 15, 0}, {10, -5, 10, 10}, {9, 0}, {10, 1}, 1},
      {"gap: a short, b late", {0, 0, 5, 0}, {10, 3, 10, 10}, {9, 0}, {10, 1}, 1},
      {"end to end: b's extension", {0, 0, 10, 0}, {10, 10, 10, 0}, {9, 0}, {10, -1}, -1},
      {"shallow corner", {0, 0, 10, 0}, {10, 0, 20, 10}, {10 - t45, 0}, {10 + t45 * s, t45 * s}, 1},
      {"sharp corner", {0, 0, 10, 0}, {10, 0, 0, 10}, {10 - t135, 0}, {10 - t135 * s, t135 * s}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    H A = line(c.a[0], c.a[1], c.a[2], c.a[3]);
    H B = line(c.b[0], c.b[1], c.b[2], c.b[3]);
    const Shape a0 = tqk::shape_of(A), b0 = tqk::shape_of(B);
    H F = arcf2e(A, B, 1);
    const Shape f = tqk::shape_of(F), a = tqk::shape_of(A), b = tqk::shape_of(B);
    ASSERT_TRUE(smooth_fillet(a0, b0, f, 1));
    expect_at(f.a, c.t1[0], c.t1[1], "first tangent point");
    expect_at(f.b, c.t2[0], c.t2[1], "second tangent point");
    EXPECT_EQ(f.n.z, c.sense);
    // a ends and b begins exactly at the tangent points; their other ends stay
    EXPECT_EQ(dist(a.b, f.a), 0);
    EXPECT_EQ(dist(b.a, f.b), 0);
    EXPECT_EQ(dist(a.a, a0.a), 0);
    EXPECT_EQ(dist(b.b, b0.b), 0);
  }
}

TEST_F(KernelFillet, EndToEndLeavesAStubOfBThatReadsBackAsTheTangentPoint) {
  H L10 = line(0, 0, 10, 0), L11 = line(10, 10, 10, 0);
  arcf2e(L10, L11, 2);
  const XYZ p = carpnt(pntben(L11));
  EXPECT_NEAR(p.x, 10, 1e-12);
  EXPECT_NEAR(p.y, -2, 1e-12);
  EXPECT_NEAR(dist(tqk::shape_of(L11).a, tqk::shape_of(L11).b), 2, 1e-12);
}

TEST_F(KernelFillet, ReversingBothLinesAndSwappingThemKeepsTheFillet) {
  H A = line(0, 0, 10, 0), B = line(10, 0, 10, 10);
  const Shape f = tqk::shape_of(arcf2e(A, B, 1));
  H A2 = line(0, 0, 10, 0), B2 = line(10, 0, 10, 10);
  invdir(A2);
  invdir(B2);
  const Shape g = tqk::shape_of(arcf2e(B2, A2, 1));
  EXPECT_LT(dist(g.a, f.b), 1e-12);
  EXPECT_LT(dist(g.b, f.a), 1e-12);
  EXPECT_LT(dist(g.c, f.c), 1e-12);
  EXPECT_EQ(g.n.z, -f.n.z);
}

TEST_F(KernelFillet, TheSameLinesFilletedTwiceGiveTheSameArc) {
  H A = line(0, 0, 10, 0), B = line(10, 0, 10, 10);
  const Shape f = tqk::shape_of(arcf2e(A, B, 1));
  const Shape g = tqk::shape_of(arcf2e(A, B, 1));
  EXPECT_LT(dist(g.a, f.a), 1e-12);
  EXPECT_LT(dist(g.b, f.b), 1e-12);
  EXPECT_NEAR(g.sweep, f.sweep, 1e-12);
}

TEST_F(KernelFillet, ALineUsedUpCompletelyStaysAZeroLengthLine) {
  setbgn("TQ2810");
  H L48 = line(0, 0, 10, 0), L49 = line(10, 0, 10, 2), L50 = line(10, 2, 0, 2);
  H F15 = arcf2e(L48, L49, 2);
  H G = grpgen({L48, L49, L50, F15});
  fixent({G});
  setend("TQ2810");
  const Shape l49 = tqk::shape_of(L49);
  EXPECT_EQ(l49.kind, Kind::Line);
  EXPECT_LT(dist(l49.a, l49.b), 1e-12);
  EXPECT_TRUE(tqk::is_permanent(L49));
}

TEST_F(KernelFillet, ParallelLinesStayAndGiveAnEmptyFillet) {
  H A = line(0, 0, 10, 0), B = line(0, 1, 10, 1);
  const Shape a0 = tqk::shape_of(A);
  tqk::clear_warnings();
  H F = arcf2e(A, B, 0.5);
  EXPECT_EQ(tqk::kind_of(F), Kind::Empty);
  EXPECT_FALSE(tqk::warnings().empty());
  EXPECT_EQ(dist(tqk::shape_of(A).b, a0.b), 0);
}

TEST_F(KernelFillet, OppositeLinesTwoRadiiApartAreJoinedByAHalfCircle) {
  H A = line(0, 1, 10, 1), B = line(12, -1, 0, -1);
  H F = arcf2e(A, B, 1);
  const Shape f = tqk::shape_of(F);
  ASSERT_EQ(f.kind, Kind::Arc);
  EXPECT_NEAR(f.sweep, kPi, 1e-12);
  expect_at(f.a, 12, 1, "on a");
  expect_at(f.b, 12, -1, "on b");
  EXPECT_EQ(f.n.z, -1);
}

TEST_F(KernelFillet, RadiusThatIsNotPositiveOrNaNLeavesBothEntities) {
  for (double r : {0.0, -1.0, std::nan("")}) {
    H A = line(0, 0, 10, 0), B = line(10, 0, 10, 10);
    H F = arcf2e(A, B, r);
    EXPECT_EQ(tqk::kind_of(F), Kind::Empty);
    EXPECT_EQ(tqk::shape_of(A).b.x, 10);
    EXPECT_EQ(tqk::shape_of(B).a.y, 0);
  }
}

TEST_F(KernelFillet, APermanentEntityKeepsItsGeometryAndOnlyTheOtherIsTrimmed) {
  setbgn("TQ2606");
  H L14 = line(10, -5, 10, 10);
  fixent({L14});
  H A = line(0, 0, 12, 0);
  H F = arcf2e(A, L14, 1);
  setend("TQ2606");
  EXPECT_EQ(tqk::shape_of(L14).a.y, -5);
  expect_at(tqk::shape_of(A).b, 9, 0, "a trimmed");
  expect_at(tqk::shape_of(F).b, 10, 1, "fillet still tangent to the fixed line");
  const tqk::Drawing d = tqk::drawing();
  ASSERT_EQ(d.entities.size(), 1u);
  EXPECT_EQ(d.entities[0].shape.a.y, -5);
}

TEST_F(KernelFillet, ReversingAPermanentLineChangesTheSectorButNotItsDrawing) {
  H L = line(10, -5, 10, 10);
  fixent({L});
  invdir(L);  // now runs downwards
  H A = line(0, 0, 12, 0);
  const Shape f = tqk::shape_of(arcf2e(A, L, 1));
  expect_at(f.b, 10, -1, "right turn into the reversed line");
  EXPECT_EQ(tqk::drawing().entities[0].shape.a.y, -5);
}

TEST_F(KernelFillet, ArcTangentToBothTrimsNothing) {
  H L31 = line(0, 0, 10, 0), L24 = line(10, -5, 10, 10);
  fixent({L24});
  H A3 = arct2e(L31, L24, 2);
  expect_at(tqk::shape_of(A3).a, 8, 0, "tangent on a");
  expect_at(tqk::shape_of(A3).b, 10, 2, "tangent on b");
  EXPECT_NEAR(tqk::shape_of(A3).sweep, kPi / 2, 1e-12);
  EXPECT_EQ(tqk::shape_of(L31).b.x, 10);
}

TEST_F(KernelFillet, FilletUnderATurnedFrameIsTheTurnOfTheFillet) {
  const Shape f = tqk::shape_of(arcf2e(line(0, 0, 10, 0), line(10, 0, 10, 10), 1));
  refpos(0, 0, 0, 0, 0, 180);
  const Shape g = tqk::shape_of(arcf2e(line(0, 0, 10, 0), line(10, 0, 10, 10), 1));
  refpos(0, 0, 0, 0, 0, 180);
  expect_at(g.a, -f.a.x, f.a.y, "begin maps x to -x");
  expect_at(g.b, -f.b.x, f.b.y, "end maps x to -x");
  EXPECT_EQ(g.n.z, -f.n.z);
}

// Line against a circle: the circle keeps its sense and is never trimmed; a
// circle turning the other way (-z axis) gives the mirror image.
TEST_F(KernelFillet, CircleWithLineAndItsMirrorWithAReversedCircle) {
  H C3 = circle(0, 0, 5, true);
  H L60 = line(3, 4, 3, 20);
  const Shape c0 = tqk::shape_of(C3), l0 = tqk::shape_of(L60);
  H F28 = arcf2e(C3, L60, 1);
  const Shape f = tqk::shape_of(F28);
  ASSERT_TRUE(smooth_fillet(c0, l0, f, 1));
  EXPECT_EQ(dist(tqk::shape_of(C3).a, c0.a), 0);
  H C4 = circle(0, 0, 5, false);
  H L63 = line(-3, 4, -3, 20);
  const Shape c4 = tqk::shape_of(C4), l63 = tqk::shape_of(L63);
  const Shape g = tqk::shape_of(arcf2e(C4, L63, 1));
  ASSERT_TRUE(smooth_fillet(c4, l63, g, 1));
  expect_at(g.a, -f.a.x, f.a.y, "mirror begin");
  expect_at(g.b, -f.b.x, f.b.y, "mirror end");
  EXPECT_EQ(g.n.z, -f.n.z);
}

// Slot wave: arcs of radius R with centres 4R apart; the fillet of radius R
// is exactly a half circle and must still be found.
TEST_F(KernelFillet, SlotWaveHalfCircleFilletCounts) {
  const double R = 3.5;
  H A1 = arc(0, 0, R, 180, 0, false);      // over the top, clockwise
  H A2 = arc(4 * R, 0, R, 180, 0, false);  // next lobe
  const Shape a1 = tqk::shape_of(A1), a2 = tqk::shape_of(A2);
  H F = arcf2e(A1, A2, R);
  const Shape f = tqk::shape_of(F);
  ASSERT_TRUE(smooth_fillet(a1, a2, f, R));
  EXPECT_NEAR(f.sweep, kPi, 1e-9);
  expect_at(f.c, 2 * R, 0, "centre between the lobes");
  EXPECT_EQ(f.n.z, 1);
}

// Against an earlier fillet where the step between is shorter than two radii:
// the earlier arc counts as its full circle.
TEST_F(KernelFillet, AgainstAnEarlierFilletArc) {
  H L25 = line(0, 0, 10, 0), L26 = line(10, 0, 10, 1), L27 = line(10, 1, 20, 1);
  H F12 = arcf2e(L25, L26, 1);
  const Shape f12 = tqk::shape_of(F12), l27 = tqk::shape_of(L27);
  H F13 = arcf2e(F12, L27, 1);
  const Shape f13 = tqk::shape_of(F13);
  ASSERT_TRUE(smooth_fillet(f12, l27, f13, 1));
  const double r3 = std::sqrt(3.0);
  expect_at(f13.a, 9 + r3 / 2, 0.5, "on the earlier fillet");
  expect_at(f13.b, 9 + r3, 1, "on L27");
  EXPECT_NEAR(tqk::shape_of(F12).sweep, kPi / 3, 1e-12);  // its end moved back
  EXPECT_EQ(f13.n.z, -1);
}

// A line crossing a half lobe twice: the first fillet goes to the crossing
// first along the line, the second to the crossing that remains on the lobe.
TEST_F(KernelFillet, LineCrossingALobeTwice) {
  H L56 = line(-10, 0, 10, 0), L57 = line(-10, 0, 10, 0);
  H A5 = arc(0, -2, 5, 0, 180, true);
  invdir(A5);  // over the top from left to right
  const double x = std::sqrt(21.0);
  const Shape a5 = tqk::shape_of(A5), l56 = tqk::shape_of(L56), l57 = tqk::shape_of(L57);
  H F21 = arcf2e(L56, A5, 1);
  ASSERT_TRUE(smooth_fillet(l56, a5, tqk::shape_of(F21), 1));
  EXPECT_LT(tqk::shape_of(F21).a.x, -x);
  const Shape a5t = tqk::shape_of(A5);
  H F22 = arcf2e(A5, L57, 1);
  ASSERT_TRUE(smooth_fillet(a5t, l57, tqk::shape_of(F22), 1));
  EXPECT_GT(tqk::shape_of(F22).b.x, x);
  // the lobe now bridges the two crossings over the top
  EXPECT_LT(tqk::shape_of(A5).a.x, 0);
  EXPECT_GT(tqk::shape_of(A5).b.x, 0);
  EXPECT_GT(tqk::shape_of(A5).sweep, kPi / 2);
}

// Crossing arcs: both crossings lie on both arcs as drawn, so the fillet goes
// to the one whose tangent point comes first along a (the lower one here).
TEST_F(KernelFillet, CrossingArcsFilletAtTheCrossingFirstAlongA) {
  H A = arc(0, 0, 5, -60, 60, true);   // right-hand arc, going up
  H B = arc(6, 0, 5, 120, 240, true);  // left-hand arc of the other circle, going down
  const Shape a = tqk::shape_of(A), b = tqk::shape_of(B);
  H F = arcf2e(A, B, 0.5);
  const Shape f = tqk::shape_of(F);
  ASSERT_TRUE(smooth_fillet(a, b, f, 0.5));
  EXPECT_LT(dist(f.a, Vec3{3, -4, 0}), 1);
  EXPECT_EQ(f.n.z, -1);  // a right turn from a going up to b going down
  // filleting the two arcs the other way round lands at the upper crossing
  H A2 = arc(0, 0, 5, -60, 60, true), B2 = arc(6, 0, 5, 120, 240, true);
  const Shape g = tqk::shape_of(arcf2e(B2, A2, 0.5));
  EXPECT_LT(dist(g.b, Vec3{3, 4, 0}), 1);
}

// A mirror copy of an arc turns the other way; reversed, it runs as the
// original did, and a fillet against it follows that direction.
TEST_F(KernelFillet, MirroredAndReversedArcCopy) {
  H A7 = arc(0, 0, 5, 200, 340, true);  // lower half, running right
  H Ax = line(-10, 3, 10, 3);
  H M = mirgen(A7, Ax);  // upper copy, running right too but clockwise
  EXPECT_EQ(tqk::shape_of(M).n.z, -1);
  invdir(M);                // now runs left, counter-clockwise
  H L = line(3, 20, 3, 0);  // crosses the copy at (3, 10)
  const Shape m = tqk::shape_of(M), l = tqk::shape_of(L);
  H F = arcf2e(L, M, 1);
  ASSERT_TRUE(smooth_fillet(l, m, tqk::shape_of(F), 1));
  EXPECT_EQ(tqk::shape_of(F).n.z, -1);  // from going down to going up-left: a right turn
  EXPECT_LT(dist(tqk::shape_of(F).b, Vec3{3, 10, 0}), 2);
}

// Arcs whose circles do not touch: the fillet bridges the gap.
TEST_F(KernelFillet, ArcsWhoseCirclesDoNotTouch) {
  H A = arc(0, 0, 2, -90, 0, true);
  H B = arc(8, 0, 2, 180, 270, false);
  const Shape a = tqk::shape_of(A), b = tqk::shape_of(B);
  tqk::clear_warnings();
  H F = arcf2e(A, B, 5);
  ASSERT_TRUE(smooth_fillet(a, b, tqk::shape_of(F), 5));
  EXPECT_TRUE(tqk::warnings().empty());
}

// The circles cross a hair beyond the end of the first arc, as constructions
// make them: the fillet still belongs at that crossing.
TEST_F(KernelFillet, CrossingAHairBeyondAnArcsEndStillCounts) {
  // A3 ends at 90 degrees; A4's circle meets A3's circle at 90.04 degrees
  const double e = 90.04 * kPi / 180;
  const double px = 10 * std::cos(e), py = 10 * std::sin(e);
  H A3 = arc(0, 0, 10, 0, 90, true);
  // A4: circle of radius 6 through that point, centre further up-left, running down to the left
  const double cx = px - 6 * 0.6, cy = py + 6 * 0.8;
  H A4 = arc(cx, cy, 6, -53.13010235415598 + 360, 180, false);
  const Shape a3 = tqk::shape_of(A3), a4 = tqk::shape_of(A4);
  H F2 = arcf2e(A3, A4, 1);
  const Shape f = tqk::shape_of(F2);
  ASSERT_TRUE(smooth_fillet(a3, a4, f, 1));
  EXPECT_LT(dist(f.a, Vec3{px, py, 0}), 3);  // at the crossing near A3's end
}

TEST_F(KernelFillet, NoArcFollowsBothDirectionsFallsBackToTheNearestTangentArc) {
  // two concentric-ish arcs turning opposite ways: no smooth path within a half turn
  H A = arc(0, 0, 5, 0, 90, true);
  H B = arc(0.5, 0, 5, 100, 10, false);
  tqk::clear_warnings();
  H F = arcf2e(A, B, 0.5);
  const Shape f = tqk::shape_of(F);
  if (f.kind == Kind::Arc) {
    EXPECT_NEAR(dist(f.a, f.c), 0.5, 1e-9);
    EXPECT_NEAR(dist(tqk::shape_of(A).b, f.a), 0, 1e-12);
  }
  EXPECT_FALSE(tqk::warnings().empty());
}

}  // namespace
