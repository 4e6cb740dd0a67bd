// Flanged housing: shared helpers of the six views TQ2612 ... TQ2617.
// Each view receives its 114 inputs as d[1] ... d[114].
#pragma once

#include <cmath>

#include "drafting/draft.h"
#include "generators/common/degrees.h"

namespace tq::flanged_housing {

using dr::H;

// Length of the axis line L4 of the plan views, the mirror line of the profile.
inline constexpr double kAxisStub = 10;

// Angles arrive in degrees; a tangent is sine over cosine of the same angle.
using degrees::by_factor::cosd;
using degrees::by_factor::rad;
using degrees::by_factor::sind;
using degrees::by_factor::tand;

// Plan views TQ2613 and TQ2616: the housing profile above the axis.

// Points P1 ... P25 of the profile. P2 ends the axis line, 10 long; P4 = P3
// and P6 = P5; P20 ... P24 lie on the axis below the profile corners.
struct ProfilePoints {
  H P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13;
  H P14, P15, P16, P17, P18, P19, P20, P21, P22, P23, P24, P25;
};
ProfilePoints profile_points(const double *d);

// The profile lines L1 ... L13 with their fillets F1 ... F10, the axis line
// L4 (the mirror line), L14 from P4 to P1 (in no group), the end line L15 and
// the cross lines L16 ... L19 down to the axis.
struct ProfileLines {
  H L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13, L15, L16, L17, L18, L19;
  H F1, F2, F3, F4, F5, F6, F7, F8, F9, F10;
};
ProfileLines profile_lines(const double *d, const ProfilePoints &p);

// The profile G1 mirrored about L4 into G2, silhouetted and fixed; the cross
// lines G3 mirrored and fixed.
void fix_profile(const ProfileLines &l);

// End views TQ2614 and TQ2615: the left half of two outlines, mirrored about
// the vertical line L5 (x = 0).

// Opens the view's set: saves the hidden-entity mode (returned), hidden mode
// 2, a zero placement, continuous wide lines.
int open_end_view(const char (&name)[7]);

// Points P1 ... P13: the outer outline P2 ... P7 and the same outline inset
// by d38, P8 ... P13.
struct EndPoints {
  H P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13;
};
EndPoints end_points(const double *d);

// The outer outline L1 ... L4, A1, F1 ... F3, the mirror line L5 and the inset
// outline L6 ... L9, A2, F4 ... F6.
struct EndOutlines {
  H L1, L2, L3, A1, L4, F1, F2, F3, L5, L6, L7, L8, A2, L9, F4, F5, F6;
};
EndOutlines end_outlines(const double *d, const EndPoints &p);

// The outer outline G1 mirrored into G2, silhouetted and fixed; the inset
// outline G3 mirrored, combined into G4 but fixed part by part.
void fix_end_outlines(const EndOutlines &o);

}  // namespace tq::flanged_housing
