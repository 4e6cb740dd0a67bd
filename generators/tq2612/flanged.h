// Flanged housing: shared helpers of the six views TQ2612 ... TQ2617.
// Each view receives its 114 inputs as d[1] ... d[114].
#pragma once

#include <cmath>

namespace tq::flanged {

// Angles arrive in degrees; a tangent is sine over cosine of the same angle.
inline double rad(double degrees) { return degrees * 0.017453292519943295; }
inline double sin_deg(double degrees) { return std::sin(rad(degrees)); }
inline double cos_deg(double degrees) { return std::cos(rad(degrees)); }
inline double tan_deg(double degrees) { return std::sin(rad(degrees)) / std::cos(rad(degrees)); }

}  // namespace tq::flanged
