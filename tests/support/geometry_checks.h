// Geometric checks on kernel shapes shared by the kernel tests.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kernel/kernel.h"

namespace tqtest {

inline tqk::Vec3 sub(tqk::Vec3 a, tqk::Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline double dist(tqk::Vec3 a, tqk::Vec3 b) {
  const tqk::Vec3 d = sub(a, b);
  return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
inline tqk::Vec3 unit(tqk::Vec3 v) {
  const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return {v.x / l, v.y / l, v.z / l};
}
inline tqk::Vec3 crossp(tqk::Vec3 a, tqk::Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

// Direction of travel of a line, arc or circle at point p (which lies on it).
inline tqk::Vec3 direction_at(const tqk::Shape &s, tqk::Vec3 p) {
  if (s.kind == tqk::Kind::Line) return unit(sub(s.b, s.a));
  return unit(crossp(s.n, sub(p, s.c)));
}

// Distance from p to the shape taken as an infinite line or full circle (in xy).
inline double dist_to_carrier(const tqk::Shape &s, tqk::Vec3 p) {
  if (s.kind == tqk::Kind::Line) {
    const tqk::Vec3 u = unit(sub(s.b, s.a));
    const tqk::Vec3 d = sub(p, s.a);
    return std::fabs(u.x * d.y - u.y * d.x);
  }
  return std::fabs(std::hypot(p.x - s.c.x, p.y - s.c.y) - s.r);
}

// Checks that f is an arc of radius r that leaves a at f.a in a's direction
// and joins b at f.b in b's direction, turning by at most a half circle.
inline ::testing::AssertionResult smooth_fillet(const tqk::Shape &a, const tqk::Shape &b,
                                                const tqk::Shape &f, double r, double eps = 1e-9) {
  auto fail = [](const std::string &what) { return ::testing::AssertionFailure() << what; };
  if (f.kind != tqk::Kind::Arc) return fail("fillet is not an arc");
  if (std::fabs(f.r - r) > eps) return fail("radius " + std::to_string(f.r));
  if (std::fabs(dist(f.a, f.c) - r) > eps || std::fabs(dist(f.b, f.c) - r) > eps)
    return fail("ends not on the fillet circle");
  if (dist_to_carrier(a, f.a) > eps) return fail("begin not on a");
  if (dist_to_carrier(b, f.b) > eps) return fail("end not on b");
  if (dist(direction_at(a, f.a), direction_at(f, f.a)) > 1e-7) return fail("not smooth at a");
  if (dist(direction_at(b, f.b), direction_at(f, f.b)) > 1e-7) return fail("not smooth at b");
  if (f.sweep > 3.141592653589793 + 1e-9) return fail("turns more than a half circle");
  return ::testing::AssertionSuccess();
}

}  // namespace tqtest
