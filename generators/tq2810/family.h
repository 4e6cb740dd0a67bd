// Housed part with a stepped body of revolution, a flange on an offset axis,
// ribs and a mounting foot: what the six views share.
//
// Side and plan views: x along the body axis, x = 0 at the body's free end
// face. Side views: y upward, y = 0 on the body axis. Plan views: y across the
// axis. End views: x across, y upward, origin on the body axis.
#pragma once

#include <cmath>

#include "generators/common/degrees.h"

namespace tq::housed_part {

using degrees::kPi;

// Tangent of an angle in degrees, with the conversion (pi * a) / 180 (see
// degrees.h).
using degrees::by_division::tand;

// Stations along the axis and heights of the side view, from the 91 inputs
// (d[1] ... d[91]).
struct Stations {
  double E;                                       // flange end face
  double B;                                       // flange root plane
  double x27, x29, x30, x31, x32, x33, x34, x67;  // B - dN
  double H1, H2;                                  // foot bolt-hole centres
  double Q2, Q1;                                  // foot ends
  double yb, yt;                                  // foot underside and top
  double T;                                       // housing top
  double U, V;                                    // flange top and bottom at the root plane

  explicit Stations(const double *d)
      : E(d[25] + d[26]),
        B(E - d[28]),
        x27(B - d[27]),
        x29(B - d[29]),
        x30(B - d[30]),
        x31(B - d[31]),
        x32(B - d[32]),
        x33(B - d[33]),
        x34(B - d[34]),
        x67(B - d[67]),
        H1(E + d[66]),
        H2(H1 - d[1]),
        Q2((d[4] - d[1]) / 2 + E + d[66]),
        Q1(Q2 - d[4]),
        yb(-d[7]),
        yt(d[3] - d[7]),
        T(d[46] + d[8]),
        U(tand(1.5) * d[28] + d[6] / 2 + d[8]),
        V(d[8] - d[6] / 2 - tand(1.5) * d[28]) {}
};

// Capacities of the handle lists whose length comes from the rib count.
inline constexpr int kListCapacity = 1000;

// A rib line that ends on a fillet or sloped edge is joined to a copy of that
// edge with this radius.
inline constexpr double kRibJoinRadius = 0.01;

// Side views (TQ2810, and TQ2815 turned over about the line x = 0).
int side_view(const double *d, bool turned);

// Plan views: the shared steps of TQ2811 and TQ2814.
// The housing hands on what the rib zone of TQ2811 is built from.
struct PlanHousing {
  int P32, P34;  // origin and the axis point at x31
  int L29, L30;  // end face at x31 and the flank, after their fillet
};
void plan_foot_plate(const double *d, const Stations &s, bool mirror_outline);
void plan_body(const double *d, const Stations &s);
PlanHousing plan_housing(const double *d, const Stations &s, bool with_band);
void plan_axis_stubs(const Stations &s, double rel);

// End views: the housing's end outline, and the foot plate with its gusset.
struct GussetInputs {
  double top_depth;  // depth of the gusset top below the flange axis
  double outer_x;    // x of the foot's outer edge (at -outer_x)
  double angle;      // gusset angle, degrees
  double fillet;     // gusset fillet radius
  bool group_stub;   // the short stub at the wall belongs to the gusset group
};
void end_housing_outline(const double *d, bool rel_after_points);
void end_foot(const double *d, const GussetInputs &g);
void end_bolt_hole_lines(const double *d, double cross_y);

}  // namespace tq::housed_part
