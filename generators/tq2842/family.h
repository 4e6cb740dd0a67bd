// Shared frame of the second foot-mounted housing (TQ2842 ... TQ2847): the
// angle functions, the derived heights every view reads, and the bracket that
// places a drawing symbol.
#pragma once

#include <cmath>

#include "drafting/draft.h"

namespace tq::housing2 {

// An angle in degrees turns into radians as pi * a * (1 / 180).
constexpr double kPi = 3.141592653589793;
inline double rad(double a) { return kPi * a * (1.0 / 180.0); }
inline double sind(double a) { return std::sin(rad(a)); }
inline double cosd(double a) { return std::cos(rad(a)); }
// Tangent as sine over cosine of the same angle.
inline double tand(double a) { return sind(a) / cosd(a); }

// The 1.5 degree draft of the cast faces, as the product sin 1.5 * cos 1.5.
inline double taper() { return sind(1.5) * cosd(1.5); }

// Top of the flange in the side and plan views: the full flange radius
// d50/2 + d52, shortened by cos d33 when the first bolt hole is turned away
// from the vertical.
inline double flange_top(const double *d) {
  if (d[33] == 0) return d[50] / 2 + d[52];
  return cosd(d[33]) * (d[50] / 2 + d[52]);
}

// Half-height of the slot lines at the lower axis: the slot-bottom circle alone
// when the disc has no slots, otherwise where the slot edge meets it.
inline double slot_half_height(const double *d) {
  if (d[60] == 0) return d[1] / 2;
  return sind(d[59]) * d[1] / 2 + sind(d[59]) * d[60] / 2;
}

// A drawing symbol drawn at (x, y), turned by a: the reference position is
// moved there for the symbol and moved back by the negated move afterwards.
template <class Symbol>
void placed(double x, double y, double a, Symbol draw) {
  dr::refpos(x, y, 0, a, 0, 0);
  draw();
  dr::refpos(-x, -y, 0, -a, 0, 0);
}

// Slotted-disc geometry shared by the two end views: q is how far out along
// the slot its bottom corners lie, u the height of the flank parallel to x and
// w the abscissa of the flank parallel to y.
struct Disc {
  double q, u, w;
  explicit Disc(const double *d)
      : q(std::sqrt(d[1] * d[1] / 4 - d[60] * d[60] / 4)),
        u(sind(d[59]) * d[60] / 2 + sind(90 - d[59]) * q),
        w(sind(d[59]) * d[60] / 2 + cosd(90 - d[59]) * q) {}
};

}  // namespace tq::housing2
