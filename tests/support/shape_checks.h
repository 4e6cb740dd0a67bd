// Drawing checks shared by the generator tests: shapes compared without
// direction, mirror images, outlines without open ends.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kernel/kernel.h"

namespace tqtest {

// Coordinates closer than this are one point.
inline constexpr double kShapeTol = 1e-6;

inline bool near(tqk::Vec3 a, tqk::Vec3 b, double tol = kShapeTol) {
  return std::hypot(a.x - b.x, a.y - b.y) < tol;
}

// Same kind and geometry in xy; lines and arcs in either direction.
inline bool same_shape(const tqk::Shape &s, const tqk::Shape &t) {
  if (s.kind != t.kind) return false;
  if (s.kind == tqk::Kind::Line)
    return (near(s.a, t.a) && near(s.b, t.b)) || (near(s.a, t.b) && near(s.b, t.a));
  if (std::abs(s.r - t.r) > kShapeTol || !near(s.c, t.c)) return false;
  if (s.kind == tqk::Kind::Circle) return true;
  return (near(s.a, t.a) && near(s.b, t.b)) || (near(s.a, t.b) && near(s.b, t.a));
}

inline int count_of(const std::vector<tqk::Shape> &list, const tqk::Shape &s) {
  int n = 0;
  for (const auto &t : list) n += same_shape(s, t) ? 1 : 0;
  return n;
}

inline bool contains(const std::vector<tqk::Shape> &list, const tqk::Shape &s) {
  return count_of(list, s) > 0;
}

inline tqk::Shape line(double x0, double y0, double x1, double y1) {
  tqk::Shape s;
  s.kind = tqk::Kind::Line;
  s.a = {x0, y0, 0};
  s.b = {x1, y1, 0};
  return s;
}

inline tqk::Shape circle(double x, double y, double r) {
  tqk::Shape s;
  s.kind = tqk::Kind::Circle;
  s.c = {x, y, 0};
  s.r = r;
  return s;
}

// Mirror image about the x axis (flip = 'y') or the y axis (flip = 'x').
inline tqk::Shape mirrored(tqk::Shape s, char flip) {
  auto m = [flip](tqk::Vec3 &p) { (flip == 'y' ? p.y : p.x) = -(flip == 'y' ? p.y : p.x); };
  m(s.a);
  m(s.b);
  m(s.c);
  return s;
}

// Shapes of `list` whose mirror image is missing from `in`.
inline int missing_images(const std::vector<tqk::Shape> &list, const std::vector<tqk::Shape> &in,
                          char flip) {
  int missing = 0;
  for (const auto &s : list)
    if (!contains(in, mirrored(s, flip))) ++missing;
  return missing;
}

// Every shape has its mirror image in the list.
inline void expect_mirror_symmetric(const std::vector<tqk::Shape> &list, char flip) {
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(missing_images(list, list, flip), 0) << "of " << list.size() << " shapes";
}

// End points not shared by an even number of ends (circles have none): 0 for
// outlines that join up.
inline int open_ends(const std::vector<tqk::Shape> &list, double tol = kShapeTol) {
  std::vector<tqk::Vec3> ends;
  for (const auto &s : list) {
    if (s.kind == tqk::Kind::Circle) continue;
    ends.push_back(s.a);
    ends.push_back(s.b);
  }
  int open = 0;
  for (const auto &p : ends) {
    int n = 0;
    for (const auto &q : ends) n += near(p, q, tol) ? 1 : 0;
    if (n % 2 != 0) ++open;
  }
  return open;
}

// The ends of the shapes join up.
inline void expect_closed(const std::vector<tqk::Shape> &list) {
  ASSERT_FALSE(list.empty());
  EXPECT_EQ(open_ends(list), 0) << "open ends among " << list.size() << " shapes";
}

}  // namespace tqtest
