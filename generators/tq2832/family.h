// Shared helpers of the foot-mounted housing with flange and slotted disc
// (views TQ2832 ... TQ2837).
#pragma once

#include <cmath>
#include <initializer_list>

#include "drafting/draft.h"
#include "generators/common/degrees.h"

namespace tq::slotted_housing {

using degrees::kPi;

// Degrees to radians, formed as pi * a * (1/180) throughout the family.
using degrees::by_reciprocal::cosd;
using degrees::by_reciprocal::rad;
using degrees::by_reciprocal::sind;

// Half-height of the slot lines at the lower axis: half the slot-bottom
// diameter for a plain disc, else the height where the slot meets it.
inline double slot_half_height(double d6, double d67, double d68) {
  if (d68 == 0) return d6 / 2;
  return sind(d67) * d6 / 2 + sind(d67) * d68 / 2;
}

// Draws a symbol with the reference position moved to (x, y) and turned by a,
// then moves it back by the negated move.
template <class Draw>
inline void placed(double x, double y, double a, Draw draw) {
  dr::refpos(x, y, 0, a, 0, 0);
  draw();
  dr::refpos(-x, -y, 0, -a, 0, 0);
}

// Lines along a chain of points: L[first] from the first point to the second,
// L[first + 1] from the second to the third, and so on.
inline void lines_along(dr::H *L, int first, std::initializer_list<dr::H> points) {
  const dr::H *p = points.begin();
  for (int k = 1; k < static_cast<int>(points.size()); ++k)
    L[first + k - 1] = dr::lin2pt(p[k - 1], p[k]);
}

// Points P4 ... P34 of the end views, indexed by label. P1 is the main axis;
// the disc points P20 ... P31 and P33 are built on the disc centre C.
void end_view_points(const double *d, dr::H *P, dr::H C);

// The four-slot disc outline from the disc points P20 ... P28: one quarter of
// rim, flanks and slot bottom with its two corner fillets, mirrored about the
// vertical axis V and the horizontal line Hz through the disc centre, with a
// silhouette; the whole and its silhouette are fixed.
void slotted_disc(const dr::H *P, dr::H V, dr::H Hz, double r);

// Handles a wave chain may hold (the chain, its closing arc and two lines).
constexpr int kChainCapacity = 1000;

}  // namespace tq::slotted_housing
