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
#include "generators/common/degrees.h"

namespace tq::stepped_shaft_housing {

using dr::H;

// Degrees by the factor (see degrees.h).
using degrees::by_factor::cosd;
using degrees::by_factor::sind;
using degrees::by_factor::tand;

// Opens a side or plan view's set with continuous wide lines and returns the
// hidden-entity mode to restore at its end.
int open_view(const char (&name)[7]);

// Opens an end view's set in hidden mode 2, placed at the origin with the
// centre cross of size d69 on the bore, and returns the hidden-entity mode
// saved before, to restore at its end.
int open_end_view(const char (&name)[7], const double *d);

// The shaft end from the origin on the axis: P2 on the end face at half the
// shaft diameter d11, P3 at the shoulder d12 along, P4 at half the collar
// diameter d13 and P5 at the collar's far end, d14 further.
struct ShaftPoints {
  H P1, P2, P3, P4, P5;
};
ShaftPoints shaft_points(const double *d);

// The shaft end's lines from P1 round to P6: end face, shaft, shoulder, collar
// and the face of the collar up to P6.
struct ShaftLines {
  H end_face, shaft, shoulder, collar, collar_face;
};
ShaftLines shaft_lines(const ShaftPoints &p, H P6);

// Four holes with centre crosses of the given size at the corners of the
// d1 x d2 rectangle centred on the base length d4 (base starting at d46).
void hole_rectangle(const double *d, double cross);

// The two foot holes at x = -d2/2 and +d2/2 drawn down from the axis, each
// with its vertical centre line.
void foot_holes(const double *d);

}  // namespace tq::stepped_shaft_housing
