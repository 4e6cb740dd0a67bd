// Degrees to radians, and the sine, cosine and tangent of an angle in degrees.
//
// Three forms of the conversion are in use, and they are NOT interchangeable:
// the same angle can come out one unit in the last place apart, and the trace
// prints every real to the shortest decimal that reads back to the same double,
// so a family that changed its form would change its traces. Each family keeps
// the form its traces were checked with; do not merge them.
//
//   by_factor       a * 0.017453292519943295  (the double nearest pi / 180)
//   by_division     (pi * a) / 180
//   by_reciprocal   (pi * a) * (1 / 180)
//
// The tangent is always the sine over the cosine (never std::tan, which rounds
// differently again).
#pragma once

#include <cmath>

namespace tq::degrees {

inline constexpr double kPi = 3.141592653589793;
// The double nearest pi / 180 (kPi / 180.0 gives the same double).
inline constexpr double kRadiansPerDegree = 0.017453292519943295;

namespace by_factor {
inline double rad(double a) { return a * kRadiansPerDegree; }
inline double sind(double a) { return std::sin(rad(a)); }
inline double cosd(double a) { return std::cos(rad(a)); }
inline double tand(double a) { return std::sin(rad(a)) / std::cos(rad(a)); }
}  // namespace by_factor

namespace by_division {
inline double rad(double a) { return kPi * a / 180.0; }
inline double sind(double a) { return std::sin(rad(a)); }
inline double cosd(double a) { return std::cos(rad(a)); }
inline double tand(double a) { return std::sin(rad(a)) / std::cos(rad(a)); }
}  // namespace by_division

namespace by_reciprocal {
inline double rad(double a) { return kPi * a * (1.0 / 180.0); }
inline double sind(double a) { return std::sin(rad(a)); }
inline double cosd(double a) { return std::cos(rad(a)); }
inline double tand(double a) { return std::sin(rad(a)) / std::cos(rad(a)); }
}  // namespace by_reciprocal

}  // namespace tq::degrees
