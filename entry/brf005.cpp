// BRF005: a turned part in a side view (codes 21, 31, 61 to the right, 71 to
// the left) or an end view with concentric circles and a hole circle (41, 51).
// The entry is selector and placement in one: it opens an outer set named after
// the view, keeps the hidden-entity mode and reference position for the host,
// and calls the view's drawing with R[11] ... R[31] as d1 ... d21.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "drafting/symbols.h"
#include "entry/text.h"
#include "generators/common/degrees.h"
#include "include/tqparts.h"

namespace tq {
namespace {

using dr::H;

// Degrees by the factor (see generators/common/degrees.h).
using degrees::by_factor::tand;

// Most holes the hole circle takes (360 / pitch).
constexpr int kMaxHoles = 1000;

// Side view, upper half mirrored about the axis: the left section (d2 by d5),
// the large diameter d1 up to d9 and, when d10 > d9, a step down to the end
// section that tapers by d12 degrees to the end diameter d11 at d10.
void side_view(const double *d, int code) {
  char name[15];
  text_copy(name, "BRF005_A2A3A6A7", 15, 15);
  dr::setbgn(15, name, 15);
  dr::fonent(1);
  dr::wident(1);
  const int saved_hidden = dr::gethid();
  dr::defrvl(0);

  // The profile runs to the right except in the turned-over view 71.
  const int s = code == 71 ? -1 : 1;
  const bool end_section = d[10] > d[9];

  dr::defrvl(0.5);
  H P1 = dr::pntcab(0, 0, 0);
  H P2 = dr::pntcre(P1, -s * d[5], 0, 0);
  H P3 = dr::pntcre(P1, -s * d[5], d[2] / 2, 0);
  H P4 = dr::pntcre(P1, 0, d[2] / 2, 0);
  H P5 = dr::pntcre(P1, 0, d[1] / 2, 0);
  H P6 = dr::pntcre(P1, s * d[9], d[1] / 2, 0);
  H P7 = 0, P8 = 0, P9 = 0, P10 = 0;
  if (end_section) {
    const double y7 = d[12] != 0 ? tand(d[12]) * (d[10] - d[9]) + d[11] / 2 : d[11] / 2;
    P7 = dr::pntcre(P1, s * d[9], y7, 0);
    P8 = dr::pntcre(P1, s * d[10], d[11] / 2, 0);
    P9 = dr::pntcre(P1, s * d[10], 0, 0);
    P10 = dr::pntcre(P1, s * d[9], 0, 0);
  } else {
    P9 = dr::pntcre(P1, s * d[9], 0, 0);
  }

  H L1 = dr::lin2pt(P2, P3);
  H L2 = dr::lin2pt(P3, P4);
  H L3 = dr::lin2pt(P4, P5);
  H L4 = dr::lin2pt(P5, P6);
  H L5 = 0, L6 = 0, L7 = 0;
  if (end_section) {
    L5 = dr::lin2pt(P6, P7);
    L6 = dr::lin2pt(P7, P8);
    L7 = dr::lin2pt(P8, P9);
  } else {
    L5 = dr::lin2pt(P6, P9);
  }
  H F1 = dr::arcf2e(L4, L5, d[21]);
  H L8 = dr::lin2pt(P2, P9);                      // the axis
  H L9 = dr::lin2pt(P1, P4);                      // edge of the step at x = 0
  H L10 = end_section ? dr::lin2pt(P7, P10) : 0;  // edge of the step down

  H contour[8] = {L1, L2, L3, L4, L5, F1};
  int nc = 6;
  if (end_section) {
    contour[5] = L6;
    contour[6] = L7;
    contour[7] = F1;
    nc = 8;
  }
  H G1 = dr::grpgen(dr::List(nc, contour));
  H M1 = dr::mirgen(G1, L8);
  H S1 = dr::silgen({G1, M1});
  dr::fixent({S1});
  dr::fixent({G1, M1});
  dr::fixent(dr::List(nc, contour));

  H edges[2] = {L9, L10};
  const int ne = end_section ? 2 : 1;
  H G2 = dr::grpgen(dr::List(ne, edges));
  H M2 = dr::mirgen(G2, L8);
  dr::fixent({G2, M2});
  dr::fixent(dr::List(ne, edges));

  dr::defrvl(-0.5);
  text_copy(name, "BRF005_A2A3A6A7", 15, 15);
  dr::setend(15, name, 15);
  dr::clrtmp();
  dr::hident(saved_hidden);
}

// End view: centre cross and main circle d1, further circles by code, and the
// holes d6 on the hole circle d4, the first at d8 + d7, then every d7 degrees.
void end_view(const double *d, int code) {
  char name[11];
  text_copy(name, "BRF005_A4A5", 11, 11);
  dr::setbgn(11, name, 11);
  dr::fonent(1);
  dr::wident(1);
  const int saved_hidden = dr::gethid();
  dr::defrvl(0);
  dr::defrvl(0.5);

  tq0601(1.2 * d[1]);
  tq0603(d[1]);
  if (code == 41) {
    tq0603(d[2]);
    tq0603(d[15]);
    tq0603(d[17]);
  }
  if (code == 51) {
    // The end section's taper and end diameters.
    if (d[12] != 0) tq0603(d[11] + 2 * (d[10] - d[9]) * tand(d[12]));
    tq0603(d[11]);
  }

  // 360 / d7 holes; a pitch of zero makes no hole circle.
  const double holes = 360 / d[7];
  const int N = std::isfinite(holes) ? guarded_count(holes, kMaxHoles) : 0;
  for (int k = 1; k <= N; ++k) {
    const double a = k * d[7] + d[8];
    dr::refpos(0, 0, 0, a, 0, 0);
    tq0607(d[6], d[4] / 2);
    dr::refpos(0, 0, 0, -a, 0, 0);
  }

  dr::defrvl(-0.5);
  text_copy(name, "BRF005_A4A5", 11, 11);
  dr::setend(11, name, 11);
  dr::clrtmp();
  dr::hident(saved_hidden);
}

// The outer set's name: the first nine characters of the view's name, or the
// part's own name for a code that has no view.
void outer_name(char (&name)[15], int code) {
  if (code == 21 || code == 31 || code == 61 || code == 71) {
    text_copy(name, "BRF005_A2A3A6A7", 15, 15);
  } else if (code == 41 || code == 51) {
    text_copy(name, "BRF005_A4A5", 15, 11);
  } else {
    text_copy(name, "BRF005", 15, 6);
  }
}

}  // namespace
}  // namespace tq

extern "C" TQ_API int BRF005(const int *I, const double *R, const char *T, int *status) {
  *status = 0;
  const int code = I[1];
  double d[22] = {};
  for (int k = 1; k <= 21; ++k) d[k] = R[9 + k];

  char name[15];
  tq::outer_name(name, code);
  dr::setbgn(9, name, 9);
  const int saved_hidden = dr::gethid();
  dr::hident(2);
  dr::refpos(0, 0, 0, 0, 0, 0);

  const int text = tq::text_status(T);
  if (text != 0) {
    *status = text;
  } else if (code == 21 || code == 31 || code == 61 || code == 71) {
    tq::side_view(d, code);
  } else if (code == 41 || code == 51) {
    tq::end_view(d, code);
  } else {
    *status = 3;
  }

  dr::refpos(0, 0, 0, 0, 0, 0);
  dr::hident(saved_hidden);
  tq::outer_name(name, code);
  dr::setend(9, name, 9);
  return 0;
}
