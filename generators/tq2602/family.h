// Stepped-shaft housing: what the six views share.
//
// Every view takes its inputs d[1] ... d[N] (d[0] unused). The first ten are
// the leading dimensions of the size: d1 the main length and size selector,
// d2 the distance between hole rows or columns, d3 the hole depth, d4 the
// second main length, d7 the height of the axis above the base line and d10
// the hole diameter. Angles are in degrees; a tangent is the sine over the
// cosine of the same angle.
#pragma once

#include <cmath>

#include "drafting/draft.h"

namespace tq::shaft_housing {

using dr::H;

inline constexpr double kDegree = 0.017453292519943295;  // radians per degree

inline double sind(double a) { return std::sin(a * kDegree); }
inline double cosd(double a) { return std::cos(a * kDegree); }
inline double tand(double a) { return std::sin(a * kDegree) / std::cos(a * kDegree); }

}  // namespace tq::shaft_housing
