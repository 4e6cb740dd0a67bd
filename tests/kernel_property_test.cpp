// Properties of the kernel's geometry on seeded random input.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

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

constexpr double kPi = 3.141592653589793;

class KernelProperty : public ::testing::Test {
 protected:
  tqtest::KernelFixture fx;
  std::mt19937_64 rng{20261214};
  double uni(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); }

  H random_line() {
    for (;;) {
      const double x = uni(-50, 50), y = uni(-50, 50), a = uni(0, 2 * kPi), l = uni(2, 60);
      return lin2pt(pntcab(x, y), pntcab(x + l * std::cos(a), y + l * std::sin(a)));
    }
  }
  H random_arc() {
    const double x = uni(-30, 30), y = uni(-30, 30), r = uni(1, 30);
    const double a0 = uni(0, 360), a1 = a0 + uni(10, 300);
    H V = vecgen(pntcab(x, y), pntcab(x, y, uni(0, 1) < 0.5 ? 1 : -1));
    auto at = [&](double deg) {
      return pntcab(x + r * std::cos(deg * kPi / 180), y + r * std::sin(deg * kPi / 180));
    };
    return arcr2p(r, at(a0), at(a1), V);
  }
  H random_circle() {
    const double x = uni(-30, 30), y = uni(-30, 30);
    return cirrvc(uni(1, 30), vecgen(pntcab(x, y), pntcab(x, y, uni(0, 1) < 0.5 ? 1 : -1)));
  }
  H random_curve() {
    const double k = uni(0, 3);
    return k < 1 ? random_line() : k < 2 ? random_arc() : random_circle();
  }
};

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Fillets between random lines, arcs and circles: wherever the kernel makes
// one without a warning, it is tangent to both, leaves a and joins b in their
// directions, and a and b were trimmed exactly to its ends.
TEST_F(KernelProperty, FilletsAreSmoothAndTrimToTheirEnds) {
  int made = 0, fallbacks = 0;
  for (int k = 0; k < 3000; ++k) {
    H A = k % 3 == 0 ? random_line() : random_curve();
    H B = k % 3 == 0 ? random_line() : random_curve();
    const Shape a = tqk::shape_of(A), b = tqk::shape_of(B);
    const double r = uni(0.1, 10);
    tqk::clear_warnings();
    const Shape f = tqk::shape_of(arcf2e(A, B, r));
    if (f.kind == Kind::Empty) {
      ASSERT_FALSE(tqk::warnings().empty());
      EXPECT_EQ(dist(tqk::shape_of(A).a, a.a), 0);  // left alone
      EXPECT_EQ(dist(tqk::shape_of(B).b, b.b), 0);
      continue;
    }
    ++made;
    ASSERT_TRUE(std::isfinite(f.sweep));
    if (a.kind != Kind::Circle) {
      EXPECT_EQ(dist(tqk::shape_of(A).b, f.a), 0);
    }
    if (b.kind != Kind::Circle) {
      EXPECT_EQ(dist(tqk::shape_of(B).a, f.b), 0);
    }
    EXPECT_LT(tqtest::dist_to_carrier(a, f.a), 1e-7);
    EXPECT_LT(tqtest::dist_to_carrier(b, f.b), 1e-7);
    if (!tqk::warnings().empty()) {
      ++fallbacks;
      continue;
    }
    ASSERT_TRUE(tqtest::smooth_fillet(a, b, f, r, 1e-7)) << "case " << k;
    dr::clrtmp();
  }
  EXPECT_GT(made, 1500);
  RecordProperty("fallbacks", fallbacks);
}

TEST_F(KernelProperty, MirroringTwiceIsTheIdentity) {
  for (int k = 0; k < 500; ++k) {
    H E = random_curve();
    H L = random_line();
    const Shape e = tqk::shape_of(E);
    const Shape m = tqk::shape_of(mirgen(mirgen(E, L), L));
    const double s = 1e-9 * 100;
    EXPECT_LT(dist(m.a, e.a), s);
    EXPECT_LT(dist(m.b, e.b), s);
    if (e.kind != Kind::Line) {  // NOLINT
      EXPECT_LT(dist(m.c, e.c), s);
      EXPECT_LT(dist(m.n, e.n), 1e-12);
      EXPECT_NEAR(m.sweep, e.sweep, 1e-9);
    }
    dr::clrtmp();
  }
}

TEST_F(KernelProperty, DuprotBy360ReturnsToTheStart) {
  for (int k = 0; k < 500; ++k) {
    H E = random_curve();
    H P = pntcab(uni(-50, 50), uni(-50, 50));
    const Shape e = tqk::shape_of(E);
    const Shape whole = tqk::shape_of(duprot(E, P, 360));
    H Q = E;
    for (int i = 0; i < 3; ++i) Q = duprot(Q, P, 120);
    const Shape steps = tqk::shape_of(Q);
    for (const Shape &s : {whole, steps}) {
      EXPECT_LT(dist(s.a, e.a), 1e-9);
      EXPECT_LT(dist(s.b, e.b), 1e-9);
      EXPECT_LT(dist(s.c, e.c), 1e-9);
      EXPECT_EQ(s.n.z, e.n.z);
    }
    dr::clrtmp();
  }
}

// Nested moves, each undone by its negation (a turn of 180 also by a second
// one): every level's frame comes back bit for bit.
TEST_F(KernelProperty, RefposAndItsNegationRestoreTheFrameBitForBit) {
  for (int round = 0; round < 200; ++round) {
    struct Level {
      double d[6];
      Vec3 probe;
    } levels[6];
    const int depth = 1 + static_cast<int>(uni(0, 6));
    const double px = uni(-100, 100), py = uni(-100, 100), pz = uni(-2, 2);
    for (int i = 0; i < depth; ++i) {
      Level &l = levels[i];
      l.probe = tqk::shape_of(pntcab(px, py, pz)).a;
      const double kind = uni(0, 4);
      for (double &v : l.d) v = 0;
      if (kind < 1) {
        l.d[0] = uni(-300, 300), l.d[1] = uni(-300, 300);
      } else if (kind < 2) {
        l.d[3] = uni(-360, 360);
      } else if (kind < 3) {
        l.d[0] = uni(-300, 300), l.d[1] = uni(-300, 300), l.d[3] = uni(-360, 360);
      } else {
        l.d[0] = uni(-300, 300), l.d[5] = 180;
      }
      refpos(l.d[0], l.d[1], l.d[2], l.d[3], l.d[4], l.d[5]);
    }
    for (int i = depth - 1; i >= 0; --i) {
      const Level &l = levels[i];
      if (l.d[5] == 180 && l.d[0] == 0)
        refpos(0, 0, 0, 0, 0, 180);
      else
        refpos(-l.d[0], -l.d[1], -l.d[2], -l.d[3], -l.d[4], -l.d[5]);
      const Vec3 p = tqk::shape_of(pntcab(px, py, pz)).a;
      ASSERT_TRUE(same_bits(p.x, l.probe.x) && same_bits(p.y, l.probe.y) &&
                  same_bits(p.z, l.probe.z))
          << "round " << round << " level " << i;
    }
    EXPECT_EQ(tqk::frame_depth(), 0);
    dr::clrtmp();
  }
}

// A point made in a frame reads back as given, whatever the frame.
TEST_F(KernelProperty, PointsReadBackAsMade) {
  for (int k = 0; k < 300; ++k) {
    refpos(uni(-100, 100), uni(-100, 100), 0, uni(-360, 360), 0, uni(0, 1) < 0.3 ? 180 : 0);
    const double x = uni(-100, 100), y = uni(-100, 100), z = uni(-3, 3);
    const XYZ p = carpnt(pntcab(x, y, z));
    EXPECT_NEAR(p.x, x, 1e-12 * 400);
    EXPECT_NEAR(p.y, y, 1e-12 * 400);
    EXPECT_NEAR(p.z, z, 1e-12 * 400);
  }
}

}  // namespace
