// Shared frame of the second foot-mounted housing (TQ2842 ... TQ2847): the
// angle functions, the derived heights every view reads, and the bracket that
// places a drawing symbol.
#pragma once

#include <cmath>
#include <cstddef>

#include "drafting/draft.h"
#include "generators/common/degrees.h"

namespace tq::second_housing {

// An angle in degrees turns into radians as pi * a * (1 / 180) (see degrees.h).
using degrees::kPi;
using degrees::by_reciprocal::cosd;
using degrees::by_reciprocal::rad;
using degrees::by_reciprocal::sind;
using degrees::by_reciprocal::tand;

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

// A closed outline through Q[0] ... Q[sides - 1] and back to Q[0], its corners
// Q[1] ... Q[rounded] rounded by r: all the sides, then the fillets, grouped,
// silhouetted and fixed with the silhouette.
template <int sides, int rounded>
inline void rounded_outline(const dr::H *Q, double r) {
  static_assert(rounded < sides, "a rounded corner joins a side to the next one");
  dr::H parts[static_cast<std::size_t>(sides + rounded)] = {};
  for (int i = 0; i < sides; ++i) parts[i] = dr::lin2pt(Q[i], Q[(i + 1) % sides]);
  for (int i = 0; i < rounded; ++i) parts[sides + i] = dr::arcf2e(parts[i], parts[i + 1], r);
  dr::H G = dr::grpgen(dr::List(sides + rounded, parts));
  dr::H S = dr::silgen({G});
  dr::fixent({G});
  dr::fixent({S});
}

// A four-sided outline a -> b -> c -> e -> a with its corners at b and c
// rounded by r.
inline void rounded_box(dr::H a, dr::H b, dr::H c, dr::H e, double r) {
  const dr::H Q[4] = {a, b, c, e};
  rounded_outline<4, 2>(Q, r);
}

// The points of one quarter of the slotted disc about `centre`, put into Q in
// the order of the contour that slotted_disc draws: the top of the rim Q0, the
// rim's middle Q1, the rim's end at the slot Q2, the slot bottom's start Q3,
// its middle Q4 and end Q5, the rim's start after the slot Q6, its middle Q7
// and the rim point on the x axis Q8. They are made in the order Q0, Q1, Q4,
// Q3, Q2, Q5 ... Q8.
inline void disc_quarter(const double *d, dr::H centre, dr::H (&Q)[9]) {
  const Disc disc(d);
  const double q = disc.q, u = disc.u, w = disc.w;
  Q[0] = dr::pntcre(centre, 0, d[64] / 2);
  Q[1] = dr::pntcre(centre, sind(d[59] / 2) * d[64] / 2, cosd(d[59] / 2) * d[64] / 2);
  Q[4] = dr::pntcre(centre, sind(d[59]) * d[1] / 2, cosd(d[59]) * d[1] / 2);
  Q[3] = dr::pntcre(centre, cosd(90 - d[59]) * q - sind(d[59]) * d[60] / 2, u);
  Q[2] = dr::pntcre(centre, std::sqrt(d[64] * d[64] / 4 - u * u), u);
  Q[5] = dr::pntcre(centre, w, sind(90 - d[59]) * q - sind(d[59]) * d[60] / 2);
  Q[6] = dr::pntcre(centre, w, std::sqrt(d[64] * d[64] / 4 - w * w));
  Q[7] = dr::pntcre(centre, sind(90 - d[59] / 2) * d[64] / 2, cosd(90 - d[59] / 2) * d[64] / 2);
  Q[8] = dr::pntcre(centre, d[64] / 2, 0);
}

// The slotted disc of the end views. With slots, one quarter along the
// contour points Q[0] ... Q[8] (arc Q0-Q1-Q2, slot flank Q2-Q3, arc Q3-Q4-Q5
// at the slot bottom rounded by d71 into both flanks, flank Q5-Q6, arc
// Q6-Q7-Q8), mirrored about L1 and L2 into the other three; without slots a
// circle of the slot-bottom diameter about the axis V1, moved from P1 to
// `centre`. Either is silhouetted and fixed with its silhouette.
inline void slotted_disc(const double *d, const dr::H (&Q)[9], dr::H L1, dr::H L2, dr::H P1,
                         dr::H centre, dr::H V1) {
  if (d[60] != 0) {
    dr::H A1 = dr::arc3pt(Q[0], Q[1], Q[2]);
    dr::H La = dr::lin2pt(Q[2], Q[3]);
    dr::H A2 = dr::arc3pt(Q[3], Q[4], Q[5]);
    dr::H Lb = dr::lin2pt(Q[5], Q[6]);
    dr::H A3 = dr::arc3pt(Q[6], Q[7], Q[8]);
    dr::H Fa = dr::arcf2e(La, A2, d[71]);
    dr::H Fb = dr::arcf2e(A2, Lb, d[71]);
    dr::H G = dr::grpgen({A1, La, A2, Lb, A3, Fa, Fb});
    dr::H M1 = dr::mirgen(G, L1);
    dr::H M2 = dr::mirgen(G, L2);
    dr::H M3 = dr::mirgen(M1, L2);
    dr::H Gall = dr::grpgen({G, M1, M2, M3});
    dr::H S = dr::silgen({Gall});
    dr::fixent({Gall});
    dr::fixent({S});
  } else {
    dr::H V2 = dr::vecgen(P1, centre);
    dr::H C1 = dr::cirrvc(d[1] / 2, V1);
    dr::movvec(C1, V2);
    dr::H S = dr::silgen({C1});
    dr::fixent({C1});
    dr::fixent({S});
  }
}

}  // namespace tq::second_housing
