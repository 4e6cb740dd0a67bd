// TQ2835: end view without flange: outline with the filleted foot, the line
// parallel to the outline, the optional notch, the slotted disc on the lower
// axis, centre crosses and the foot holes.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2832/family.h"

namespace tq {

int tq2835(const double *d) {
  using namespace dr;
  using namespace slotted_housing;
  setbgn("TQ2835");
  fonent(1);
  wident(1);

  H P[35] = {};
  P[1] = pntcab(0, 0, 0);
  P[2] = pntcre(P[1], 0, -d[8]);  // lower axis, centre of the disc
  P[3] = pntcre(P[2], 0, 0, 1);
  end_view_points(d, P, P[2]);

  const H L1 = lin2pt(P[4], P[5]);    // vertical mirror axis
  const H L2 = lin2pt(P[29], P[30]);  // horizontal line through the disc centre
  defrvl(0.1);

  // Housing outline.
  H L[19] = {};
  lines_along(L, 3, {P[4], P[6], P[7], P[8], P[9], P[10], P[11], P[5]});
  const H G1 = grpgen({L[3], L[4], L[5], L[6], L[7], L[8], L[9]});
  const H M1 = mirgen(G1, L1);
  const H G2 = grpgen({G1, M1});
  const H S1 = silgen({G2});
  fixent({G2});
  fixent({S1});
  defrvl(0.1);

  // Foot with its two corner fillets.
  L[10] = lin2pt(P[16], P[17]);
  L[11] = lin2pt(P[17], P[19]);
  L[12] = lin2pt(P[19], P[6]);
  const H F1 = arcf2e(L[10], L[11], d[91]);
  const H F2 = arcf2e(L[11], L[12], d[91]);
  const H G3 = grpgen({L[10], L[11], L[12], F1, F2});
  const H M2 = mirgen(G3, L1);
  const H G4 = grpgen({G3, M2});
  fixent({G4});
  defrvl(0.1);

  // Line parallel to the outline.
  L[13] = lin2pt(P[12], P[13]);
  L[14] = lin2pt(P[13], P[14]);
  L[15] = lin2pt(P[14], P[15]);
  const H G5 = grpgen({L[13], L[14], L[15]});
  const H M3 = mirgen(G5, L1);
  const H G6 = grpgen({G5, M3});
  fixent({G6});

  // Notch under the disc, on one side only.
  if (d[71] != 0) {
    L[16] = lin2pt(P[31], P[32]);
    L[17] = lin2pt(P[32], P[33]);
    L[18] = lin2pt(P[33], P[34]);
    const H F3 = arcf2e(L[16], L[17], d[91]);
    const H F4 = arcf2e(L[17], L[18], d[91]);
    const H G7 = grpgen({L[16], L[17], L[18], F3, F4});
    fixent({G7});
  }
  defrvl(0.1);

  // Slotted disc, or the plain circle of the slot-bottom diameter.
  if (d[68] != 0) {
    slotted_disc(P, L1, L2, d[91]);
  } else {
    const H V1 = vecgen(P[2], P[3]);
    const H C1 = cirrvc(d[6] / 2, V1);
    movvec(C1, V1);
    const H S3 = silgen({C1});
    fixent({C1});
    fixent({S3});
  }
  defrvl(0.1);

  // Centre crosses and the foot holes.
  wident(2);
  fonent(5);
  tq0601(d[91]);
  placed(0, -d[8], 0, [&] { tq0601(d[91]); });
  for (const double x : {-d[2] / 2, d[2] / 2}) {
    placed(x, d[3] / 2 - d[7], 90, [&] { tq0600(1.1 * d[3]); });
    placed(x, d[3] - d[7], 90, [&] { tq0611(d[13], d[3], "H"); });
  }

  defrvl(-0.5);
  setend("TQ2835");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
