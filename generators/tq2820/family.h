// Conical housed part with boss: what the six views share.
//
// x runs along the body axis from the body's free end face (x = 0); the flange
// end face is at E = d12, the flange root plane at B = E - d14, and the
// housing stations lie behind the root plane: xN = B - dN.
#pragma once

#include <cmath>

#include "generators/common/degrees.h"

namespace tq::conical_housed_part {

using degrees::kPi;

// Longest rib list of the side views (rib lines) and the end view (rib tips
// plus five outline entities in one group).
constexpr int kSideRibs = 1000;
constexpr int kEndRibs = 995;
// Plan view: the rib group holds 2n + 6 handles.
constexpr int kPlanRibs = 497;

// A rib line that ends on a fillet or sloped edge is joined to a copy of that
// edge with this radius.
constexpr double kRibJoinRadius = 0.01;

// Degrees to radians as (pi * a) / 180 (see degrees.h).
using degrees::by_division::rad;
using degrees::by_division::tand;

struct Stations {
  double E, B;                                         // flange end face, flange root plane
  double x13, x15, x16, x17, x38, x44, x45, x46, x53;  // housing stations
  double T, U, V;                                      // housing top, flange top and bottom at B
  double Kt, Kb;                                       // cone top and bottom at x13
};

inline Stations stations(const double *d) {
  Stations s{};
  s.E = d[12];
  s.B = d[12] - d[14];
  s.x13 = s.B - d[13];
  s.x15 = s.B - d[15];
  s.x16 = s.B - d[16];
  s.x17 = s.B - d[17];
  s.x38 = s.B - d[38];
  s.x44 = s.B - d[44];
  s.x45 = s.B - d[45];
  s.x46 = s.B - d[46];
  s.x53 = s.B - d[53];
  s.T = d[5] + d[2];
  s.U = tand(1.5) * d[14] + d[1] / 2 + d[2];
  s.V = d[2] - d[1] / 2 - tand(1.5) * d[14];
  s.Kt = tand(4.0) * s.x13 + d[6] / 2;
  s.Kb = -d[6] / 2 - tand(4.0) * s.x13;
  return s;
}

// Shared constructions of the paired views.
int side_view(const double *d, bool mirrored);              // TQ2820, TQ2825
int plan_view(const double *d, bool with_housing_feature);  // TQ2821, TQ2824

}  // namespace tq::conical_housed_part
