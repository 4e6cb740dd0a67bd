// TQ2833: plan view: foot plate with two holes, housing outline mirrored about
// the main axis, two bosses, a pocket, the rounded cover at the far end, inner
// edges and a centre cross on each foot hole.
#include <cmath>

#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2832/family.h"

namespace tq {

int tq2833(const double *d) {
  using namespace dr;
  using namespace slotted_housing;
  setbgn("TQ2833");
  fonent(1);
  wident(1);

  const double T = std::sin(rad(1.5)) / std::cos(rad(1.5));  // draft of the housing walls
  const double h = slot_half_height(d[6], d[67], d[68]);
  const double flange = sind(d[41] + d[42]) * (d[58] / 2 + d[60]);  // flange half-width
  const double e = d[31] - d[21];  // how far the cover's centre lies behind the cut
  const double s = std::sqrt(e * d[35] + e * d[35] - e * e);
  const double step = T * d[21] + d[72] / 2;  // half-width where the cover is cut

  // Every point is built one unit above its base.
  H P[51] = {};
  P[1] = pntcab(0, 0, 0);
  P[2] = pntcab(0, 0, 1);
  P[3] = pntcre(P[1], d[16] + d[17], 0, 1);
  P[4] = pntcre(P[1], d[16] + d[81], d[5] / 2 - d[10], 1);
  P[5] = pntcre(P[4], 0, d[10], 1);
  P[6] = pntcre(P[1], d[16] + d[17] - d[18] - d[19] / 2, T * (d[17] - d[18] - d[19] / 2) + d[5] / 2,
                1);
  P[7] = pntcre(P[5], d[4], 0, 1);
  P[8] = pntcre(P[7], 0, -d[10], 1);
  P[9] = pntcre(P[1], d[16] + d[81] + d[82], d[2] / 2, 1);
  P[10] = pntcre(P[9], d[1], 0, 1);
  P[11] = pntcre(P[1], 0, d[15] / 2, 1);
  P[12] = pntcre(P[11], d[16], 0, 1);
  P[13] = pntcre(P[1], d[16], flange, 1);
  P[14] = pntcre(P[1], d[16] + d[17] - d[74], (d[17] - d[74]) * T + flange, 1);
  P[15] = pntcre(P[1], d[16] + d[17] - d[74], d[27] / 2, 1);
  P[16] = pntcre(P[1], d[16] + d[17] - d[74], d[29] - d[27] / 2, 1);
  P[17] = pntcre(P[1], d[16] + d[17] - d[18], d[27] / 2, 1);
  P[18] = pntcre(P[1], d[16] + d[17] - d[18], d[11] / 2, 1);
  P[19] = pntcre(P[18], d[19], 0, 1);
  P[20] = pntcre(P[1], d[16] + d[17] - d[18] + d[19], d[33] / 2, 1);
  P[21] = pntcre(P[1], d[16] + d[17] - d[21], d[33] / 2, 1);
  P[22] = pntcre(P[1], d[16] + d[17] - d[21], T * d[21] + d[72] / 2, 1);
  P[23] = pntcre(P[1], d[16] + d[17] - d[21], -(T * d[21] + d[72] / 2), 1);
  P[24] = pntcre(P[1], d[16] + d[17], d[72] / 2, 1);
  P[25] = pntcre(P[1], d[16] + d[17] - d[73], -(d[55] + d[48]), 1);
  P[26] = pntcre(P[1], d[16] + d[17] - d[73], -(d[48] - d[55]), 1);
  P[27] = pntcre(P[1], d[16] + d[17] - d[74], -(d[48] - d[55]), 1);
  P[28] = pntcre(P[1], d[16] + d[17] - d[74], -(d[55] + d[48]), 1);
  P[29] = pntcre(P[1], d[16] + d[17] - d[80], d[49] - d[51], 1);
  P[30] = pntcre(P[29], 0, d[51] + d[51], 1);
  P[31] = pntcre(P[30], d[80] - d[74], 0, 1);
  P[32] = pntcre(P[29], d[80] - d[74], 0, 1);
  P[33] = pntcre(P[1], d[16] + d[17] - d[74] - d[30], d[40] - d[28] / 2, 1);
  P[34] = pntcre(P[33], 0, d[28], 1);
  P[35] = pntcre(P[34], d[30], 0, 1);
  P[36] = pntcre(P[33], d[30], 0, 1);
  P[37] = pntcre(P[1], d[16], 0, 1);
  P[38] = pntcre(P[1], d[16] + d[17] - d[74], 0, 1);
  P[39] = pntcre(P[38], 0, d[11] / 2, 1);
  P[40] = pntcre(P[1], d[16] + d[17] - d[18], d[32] / 2, 1);
  P[41] = pntcre(P[40], d[19], 0, 1);
  P[42] = pntcre(P[1], d[16] + d[17] - d[20], d[11] / 2, 1);
  P[43] = pntcre(P[1], d[16] + d[17] - d[20], d[33] / 2, 1);
  P[44] = pntcre(P[3], -d[21], s + d[34], 1);
  P[45] = pntcre(P[3], d[35] - d[31], s + d[34], 1);
  P[46] = pntcre(P[3], d[35] - d[31], d[34], 1);
  P[47] = pntcre(P[3], d[35] - d[31], d[34] - s, 1);
  P[48] = pntcre(P[3], -d[21], d[34] - s, 1);
  P[49] = pntcre(P[3], 0, -h, 1);
  P[50] = pntcre(P[3], d[91] - d[21], -h, 1);

  const H V1 = vecgen(P[1], P[2]);  // normal of every circle
  const H L1 = lin2pt(P[1], P[3]);  // main axis, mirror line of the view

  // Foot plate with its two holes.
  const H V2 = vecgen(P[1], P[9]);
  const H C1 = cirrvc(d[13] / 2, V1);
  movvec(C1, V2);
  const H V3 = vecgen(P[1], P[10]);
  const H C2 = cirrvc(d[13] / 2, V1);
  movvec(C2, V3);
  H L[42] = {};
  lines_along(L, 2, {P[4], P[5], P[6], P[7], P[8], P[4]});
  const H F1 = arcf2e(L[2], L[3], d[91]);
  const H F2 = arcf2e(L[4], L[5], d[91]);
  const H F3 = arcf2e(L[5], L[6], d[91]);
  const H F4 = arcf2e(L[6], L[2], d[91]);
  const H G1 = grpgen({L[2], L[3], L[4], L[5], L[6], F1, F2, F3, F4, C1, C2});
  const H M1 = mirgen(G1, L1);
  const H G2 = grpgen({G1, M1});
  const H S1 = silgen({G2});
  fixent({G2});
  fixent({S1});
  defrvl(0.1);

  // Boss at y = -d48.
  lines_along(L, 7, {P[16], P[28], P[25], P[26], P[27], P[16]});
  const H F5 = arcf2e(L[7], L[8], d[91]);
  const H F6 = arcf2e(L[8], L[9], d[91]);
  const H G3 = grpgen({L[7], L[8], L[9], L[10], L[11], F5, F6});
  const H S2 = silgen({G3});
  fixent({G3});
  fixent({S2});

  // Boss at y = d49.
  lines_along(L, 12, {P[29], P[30], P[31], P[32], P[29]});
  const H F7 = arcf2e(L[12], L[13], d[91]);
  const H G4 = grpgen({L[12], L[13], L[14], L[15], F7});
  const H S3 = silgen({G4});
  fixent({G4});
  fixent({S3});
  defrvl(0.1);

  // Housing half-outline. Where the step at the cut is shorter than two fillet
  // radii, the last fillet runs on from the one before it.
  lines_along(L, 16,
              {P[1], P[11], P[12], P[13], P[14], P[15], P[17], P[18], P[19], P[20], P[21], P[22],
               P[24], P[3]});
  const H F8 = arcf2e(L[18], L[19], d[91]);
  const H F9 = arcf2e(L[20], L[21], d[29]);
  const H F10 = arcf2e(L[21], L[22], d[91]);
  const H F11 = arcf2e(L[24], L[25], d[91]);
  const H F12 = arcf2e(L[25], L[26], d[91]);
  const H X = step + d[91] >= d[33] / 2 - d[91] ? F12 : L[26];
  const H F13 = arcf2e(X, L[27], d[91]);
  const H G5 = grpgen({L[16], L[17], L[18], L[19], L[20], L[21], L[22], L[23], L[24], L[25], L[26],
                       L[27], L[28], F8, F9, F10, F11, F12, F13});
  const H M2 = mirgen(G5, L1);
  const H G6 = grpgen({G5, M2});
  const H S4 = silgen({G6});
  fixent({G6});
  fixent({S4});
  defrvl(0.1);

  // Pocket.
  lines_along(L, 29, {P[33], P[34], P[35], P[36], P[33]});
  const H G7 = grpgen({L[29], L[30], L[31], L[32]});
  const H S5 = silgen({G7});
  fixent({G7});
  fixent({S5});
  defrvl(0.1);

  // Inner edges; the first two lines only carry fillets.
  L[33] = lin2pt(P[5], P[6]);
  L[34] = lin2pt(P[6], P[7]);
  L[35] = lin2pt(P[12], P[37]);
  L[36] = lin2pt(P[38], P[39]);
  const H F14 = arcf2e(L[36], L[33], d[91]);
  L[37] = lin2pt(P[40], P[41]);
  L[38] = lin2pt(P[42], P[43]);
  const H F15 = arcf2e(L[34], L[38], d[91]);
  H G8 = 0;
  if (d[68] != 0) {
    L[39] = lin2pt(P[49], P[50]);
    G8 = grpgen({L[35], L[36], F14, L[37], L[38], F15, L[39]});
  } else {
    G8 = grpgen({L[35], L[36], F14, L[37], L[38], F15});
  }
  const H M3 = mirgen(G8, L1);
  const H G9 = grpgen({G8, M3});
  fixent({G9});

  // Rounded cover at the far end.
  L[40] = lin2pt(P[22], P[44]);
  const H A1 = arc3pt(P[44], P[46], P[48]);
  L[41] = lin2pt(P[48], P[23]);
  const H G10 = grpgen({L[40], A1, L[41]});
  fixent({G10});
  defrvl(0.1);

  // Centre crosses on the four foot holes.
  wident(2);
  fonent(5);
  const double x1 = d[16] + d[81] + d[82];
  const double x2 = d[16] + d[81] + d[1] + d[82];
  placed(x1, d[2] / 2, 0, [&] { tq0601(1.1 * d[13]); });
  placed(x1, -d[2] / 2, 0, [&] { tq0601(1.1 * d[13]); });
  placed(x2, d[2] / 2, 0, [&] { tq0601(1.1 * d[13]); });
  placed(x2, -d[2] / 2, 0, [&] { tq0601(1.1 * d[13]); });

  defrvl(-0.5);
  setend("TQ2833");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
