// Vectors and angles of the kernel: the drawing model's 3D vectors
// (export/vec.h) and the planar vectors of the constructions.
#pragma once

#include <cmath>

#include "export/vec.h"

namespace tqk::detail {

using tqm::cross;
using tqm::dot;
using tqm::finite;
using tqm::norm;
using tqm::operator+;
using tqm::operator-;
using tqm::operator*;

struct V2 {
  double x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(double s, V2 a) { return {s * a.x, s * a.y}; }
inline double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
inline double norm(V2 a) { return std::hypot(a.x, a.y); }
inline V2 perp(V2 a) { return {-a.y, a.x}; }  // turned a quarter counter-clockwise

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2 * kPi;

// sin and cos of an angle in degrees, exact at multiples of 90 degrees.
void sincos_deg(double deg, double &s, double &c);
// Angle wrapped into [0, 2 pi).
double wrap_2pi(double a);

}  // namespace tqk::detail
