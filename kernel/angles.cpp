// Angles: exact quarter turns and wrapping.
#include "kernel/math.h"

namespace tqk::detail {

void sincos_deg(double deg, double &s, double &c) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0) {
    s = 0, c = 1;
  } else if (r == 90) {
    s = 1, c = 0;
  } else if (r == 180) {
    s = 0, c = -1;
  } else if (r == 270) {
    s = -1, c = 0;
  } else {
    const double a = deg * (kPi / 180.0);
    s = std::sin(a);
    c = std::cos(a);
  }
}

double wrap_2pi(double a) {
  if (!std::isfinite(a)) return 0;
  double r = std::fmod(a, kTwoPi);
  if (r < 0) r += kTwoPi;
  if (r >= kTwoPi) r = 0;
  return r;
}

}  // namespace tqk::detail
