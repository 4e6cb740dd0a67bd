// Ribbed round part: the frame and helpers shared by its six views TQ2622,
// TQ2662, TQ2664, TQ2665, TQ2666 and TQ2667. Each view reads the host's real
// block as R[k] and draws its own set, between an opening that saves the
// hidden-entity mode and a closing that clears the temporaries and restores it.
#pragma once

#include <cmath>

#include "drafting/draft.h"
#include "generators/common/degrees.h"
#include "generators/generators.h"

namespace tq::ribbed_part {

// Angles arrive in degrees (converted by the factor, see degrees.h).
using degrees::by_factor::cosd;
using degrees::by_factor::rad;
using degrees::by_factor::sind;
using degrees::by_factor::tand;

// Angle (radians) whose cosine is c. A chord farther from the centre than the
// circle's radius has no real angle: the cosine is taken in [-1, 1] and NaN as
// 1, so the chord shrinks to a point instead of turning NaN.
inline double chord_angle(double c) {
  if (!(c <= 1.0)) return 0.0;  // above 1 and NaN
  if (c < -1.0) return std::acos(-1.0);
  return std::acos(c);
}

// Height of the neck slope's upper end above its foot: R[37] / tan(R[38]).
// A slope angle of 0 (or one that makes the quotient not finite) gives no rise.
inline double neck_rise(Block R) {
  const double rise = R[37] / tand(R[38]);
  return std::isfinite(rise) ? rise : 0.0;
}

// The x stations and heights along the axis of the side views.
struct Stations {
  double xa, xb, xc, xd, xe, xf, xg, xh, xk, xm, xs;
  double yk;   // inner contour of the flange's shoulder
  double yn;   // upper end of the neck slope
  double t15;  // tan 1.5 degrees, the taper of the flange section
};

inline Stations stations(Block R) {
  Stations s{};
  s.xa = R[22];
  s.xb = R[24] + R[22] - R[23];
  s.xc = R[24] + R[22];
  s.xd = s.xc + R[28];
  s.xe = s.xd + R[29];
  s.xf = s.xe + (2.0 / 3.0) * R[29];
  s.xg = R[25];
  s.xh = R[25] + R[13];
  s.xk = s.xh - R[32];
  s.xm = s.xh - R[51];
  s.xs = s.xh - R[58];
  s.yk = R[20] / 2 - R[30];
  s.yn = neck_rise(R) + R[19] / 2;
  s.t15 = tand(1.5);
  return s;
}

// Radius of the fillet in the recess floor's corner: R[54], but no more than
// the height of the step from the shoulder up to the R[21] body.
inline double recess_fillet(Block R, const Stations &s) {
  return R[54] > R[21] / 2 - s.yk ? R[21] / 2 - s.yk : R[54];
}

// Makes the contour points P2 ... P(last) of the side views (last at most 51),
// each offset from P1 = P[1], into P[k]. With taper_below the lower contour
// tapers like the upper one: P39 lies on the taper instead of the shoulder.
void side_points(Block R, const Stations &s, dr::H *P, int last, bool taper_below);

// The axis L1 along the contours, the rounded neck slope (L4, L5 meeting at
// P[neck], rounded by F2; the upper one L2, L3 by F1) and the rounded steps of
// the second body: L6 ... L8 above and L9 ... L11 from P[step] below, rounded
// by F3 ... F6.
struct Roundings {
  dr::H L1, L2, L3, L4, L5, F1, F2, L6, L7, L8, L9, L10, L11, F3, F4, F5, F6;
};
Roundings side_roundings(Block R, const dr::H *P, int neck, int step);

// The outline lines every side view shares: the upper contour P1 -> P2 ... P5
// and P7 ... P13 and P14 ... P18 (the neck slope and the recess lie between),
// and the lower contour P1 -> P30 ... P33 up to the neck slope. Members are
// named by the points they join.
struct SharedOutline {
  dr::H l1_2, l2_3, l3_4, l4_5, l7_8, l8_9, l9_10, l10_11, l11_12, l12_13, l14_15, l15_16, l16_17,
      l17_18, l1_30, l30_31, l31_32, l32_33;
};
SharedOutline shared_outline(const dr::H *P);

// The recess arcs of the side views, construction only: the lines P13-P28 and
// P25-P14, then the arc A1 of R[52] and the arc A2 of R[54].
void recess_arcs(Block R, const dr::H *P);

// The recess floor from (xe, yk) to (xk, yk), rounded up to the R[21] step at
// P[14], grouped as G and mirrored about the axis as M.
struct Mirrored {
  dr::H G, M;
};
Mirrored recess_floor(Block R, const Stations &s, const dr::H *P, dr::H axis);

// The pocket where the neck slope runs on past the face at xb: its corner on
// the slope, its corner at the bore R[72] and its end on the face, into at[0],
// at[1] and at[2].
void pocket_points(Block R, const Stations &s, dr::H P1, dr::H *at);

// The pocket's outline from the three pocket points to the face point `face`,
// its corner rounded by R[73] / 2, grouped.
dr::H pocket_outline(Block R, const dr::H *at, dr::H face);

// The short lines at the second body, at R[14] / 2 above and below the axis.
struct Pair {
  dr::H upper, lower;
};
Pair second_body_lines(Block R, const Stations &s, dr::H P1);

// The holes of the hole circle: eight from 22.5 degrees in steps of 45 on a
// circle above 300 in diameter, four from 45 degrees in steps of 90 otherwise.
struct HolePattern {
  int count;
  double start, step;
};

inline HolePattern hole_pattern(double diameter) {
  if (diameter > 300) return {8, 22.5, 45.0};
  return {4, 45.0, 90.0};
}

// The centre cross of the end views: a horizontal and a vertical line through
// P1, each reaching `reach` to both sides.
Pair centre_cross(dr::H P1, double reach);

// The first hole of the hole circle, of R[17], at the pattern's start angle on
// the circle R[14].
dr::H first_hole(Block R, dr::H P1, const HolePattern &holes);

// The hub, the first hole and the hole's turned copies into circles[0 ...];
// returns how many there are.
int hole_circle(dr::H hub, dr::H hole, dr::H P1, const HolePattern &holes, dr::H *circles);

// Centre marks of the end views: a short radial line and an arc along the hole
// circle, grouped and turned onto each hole, fixed.
void centre_marks(Block R, dr::H P1, dr::H axis, const HolePattern &holes);

// The view's own set. Opening saves the hidden-entity mode and draws with
// continuous wide lines and hidden mode 2; closing clears the temporaries and
// restores the mode that was saved.
struct Frame {
  const char *name;
  int saved;
};

inline Frame open_view(const char (&name)[7]) {
  dr::setbgn(name);
  Frame f{name, dr::gethid()};
  dr::hident(2);
  dr::fonent(1);
  dr::wident(1);
  return f;
}

inline void close_view(const Frame &f) {
  dr::setend(6, f.name, 6);
  dr::clrtmp();
  dr::hident(f.saved);
}

}  // namespace tq::ribbed_part
