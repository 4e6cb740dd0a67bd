// TQ2615: end view of the flanged housing with the two mirrored outlines of
// TQ2614, two circles about (0, -d7), a centre cross there and four tool
// symbols with centre crosses on a circle of radius d59 about that point.
#include "drafting/draft.h"
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2612/family.h"

namespace tq {

int tq2615(const double *d) {
  using namespace dr;

  const int hidden = flanged_housing::open_end_view("TQ2615");

  // Points; P14 gives the circles' axis, P15 their centre.
  const flanged_housing::EndPoints p = flanged_housing::end_points(d);
  [[maybe_unused]] const auto &[P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13] = p;
  H P14 = pntcab(0, 0, 1);
  H P15 = pntcre(P1, 0, -d[7]);

  // The two outlines and the two circles, made about the origin and moved.
  defrvl(0.1);
  const flanged_housing::EndOutlines outlines = flanged_housing::end_outlines(d, p);
  H V1 = vecgen(P1, P14);
  H V2 = vecgen(P1, P15);
  H C1 = cirrvc(d[6] * 0.5, V1);
  H C2 = cirrvc(d[58], V1);
  movvec(C1, V2);  // W1
  movvec(C2, V2);  // W2

  // Groups mirrored about L5; the combined inset group G4 and the circle
  // group G5 are made, but their members are fixed directly.
  defrvl(-0.2);
  defrvl(0.2);
  flanged_housing::fix_end_outlines(outlines);
  grpgen({C1, C2});  // G5
  fixent({C1, C2});

  // Centre cross at the circles' centre, then the four tool positions at
  // 0, 90, 180 and 270 degrees on the circle of radius d59.
  refpos(0, -d[7], 0, 0, 0, 0);
  tq0601(d[27]);
  refpos(0, d[7], 0, 0, 0, 0);
  refpos(d[59], -d[7], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(-d[59], d[7], 0, 0, 0, 0);
  refpos(0, d[59] - d[7], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(0, -(d[59] - d[7]), 0, 0, 0, 0);
  refpos(-d[59], -d[7], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(d[59], d[7], 0, 0, 0, 0);
  refpos(0, -d[7] - d[59], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(0, -(-d[7] - d[59]), 0, 0, 0, 0);

  defrvl(-0.1);
  setend("TQ2615");
  hident(hidden);
  dr::clrtmp();
  return 0;
}

}  // namespace tq
