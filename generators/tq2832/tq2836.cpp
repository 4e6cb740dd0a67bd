// TQ2836: plan view with the slotted foot: shaft stub and flange, two bosses,
// housing outline, inner edges and ribs, the foot whose holes are drawn as
// slots, the optional recess at the far face and the foot-hole centre crosses.
#include <cmath>

#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2832/family.h"

namespace tq {

int tq2836(const double *d) {
  using namespace dr;
  using namespace slotted_housing;
  setbgn("TQ2836");
  fonent(1);
  wident(1);

  const double t = sind(1.5) * cosd(1.5);
  const double T = std::sin(rad(1.5)) / std::cos(rad(1.5));
  const double h = slot_half_height(d[6], d[67], d[68]);
  const double flange = sind(d[41] + d[42]) * (d[58] / 2 + d[60]);  // flange half-width
  // Corner radius of the foot-hole slots: the small fillet radius where the
  // band is too narrow for a larger one.
  const double r =
      d[10] - 2 * d[78] - 4 * d[91] <= 2 * d[89] ? d[91] : (d[10] - 2 * d[78] - 2 * d[89]) / 2;

  H P[73] = {};
  P[1] = pntcab(0, 0, 0);
  P[2] = pntcab(0, 0, 1);
  P[3] = pntcab(0, 0, -1);
  P[4] = pntcre(P[1], d[16] + d[17], 0);
  P[5] = pntcre(P[1], d[16] + d[81], d[5] / 2 - d[10]);
  P[6] = pntcre(P[5], 0, d[10]);
  P[7] = pntcre(P[6], d[9], d[9] * t);
  P[8] = pntcre(P[5], d[9], -d[9] * t);
  P[9] = pntcre(P[1], d[16] + d[81] + d[82], d[2] / 2);
  P[10] = pntcre(P[1], d[16] + d[81] + d[4], d[5] / 2 - d[10]);
  P[11] = pntcre(P[10], 0, d[10]);
  P[12] = pntcre(P[11], -d[23], d[23] * t);
  P[13] = pntcre(P[10], -d[23], -d[23] * t);
  P[14] = pntcre(P[1], d[16] + d[81] + d[1] + d[82], d[2] / 2);
  P[15] = pntcre(P[1], 0, d[15] / 2);
  P[16] = pntcre(P[15], d[16], 0);
  P[17] = pntcre(P[1], d[16], flange);
  P[18] = pntcre(P[1], d[16] + d[17] - d[74], (d[17] - d[74]) * T + flange);
  P[19] = pntcre(P[1], d[16] + d[17] - d[74], 0);
  P[20] = pntcre(P[1], d[16] + d[17] - d[74], d[48] - d[55] - d[91]);
  P[21] = pntcre(P[20], 0, d[91]);
  P[22] = pntcre(P[21], d[74] - d[73], 0);
  P[23] = pntcre(P[22], 0, 2 * d[55]);
  P[24] = pntcre(P[23], d[73] - d[74], 0);
  P[25] = pntcre(P[24], 0, d[91]);
  P[26] = pntcre(P[1], d[16] + d[17] - d[74], -(d[49] - d[51] - d[91]));
  P[27] = pntcre(P[26], 0, -d[91]);
  P[28] = pntcre(P[27], d[74] - d[80], 0);
  P[29] = pntcre(P[28], 0, -2 * d[51]);
  P[30] = pntcre(P[29], d[80] - d[74], 0);
  P[31] = pntcre(P[30], 0, -d[91]);
  P[32] = pntcre(P[19], 0, d[5] / 2 - d[10]);
  P[33] = pntcre(P[32], -d[91], 0);
  P[34] = pntcre(P[1], d[16] + d[17] - d[18], (d[17] - d[18] - d[81]) * t + d[5] / 2);
  P[35] = pntcre(P[1], d[16] + d[17] - d[18], d[11] / 2);
  P[36] = pntcre(P[35], d[19], 0);
  P[37] =
      pntcre(P[1], d[16] + d[17] - d[18] + d[19], (d[17] - d[18] - d[81] + d[19]) * t + d[5] / 2);
  P[38] = pntcre(P[1], d[16] + d[17] - d[20], d[20] * t + d[72] / 2);
  P[39] = pntcre(P[1], d[16] + d[17], d[72] / 2);
  P[40] = pntcre(P[19], d[75], 0);
  P[41] = pntcre(P[40], 0, d[5] / 2 - d[10]);
  P[42] = pntcre(P[1], d[16] + d[81] + d[9], d[83] / 2);
  P[43] = pntcre(P[1], d[16] + d[17] - d[18], d[83] / 2);
  P[44] = pntcre(P[1], d[16] + d[17] - d[18], d[84] / 2);
  P[45] = pntcre(P[44], d[86], 0);
  P[46] = pntcre(P[45], 0, -d[84] / 2);
  P[47] = pntcre(P[44], d[85], 0);
  P[48] = pntcre(P[43], d[85], 0);
  P[49] = pntcre(P[1], d[16] + d[81] + d[4] - d[23], d[83] / 2);
  P[50] = pntcre(P[1], d[16] + d[17] - d[76] - d[75], d[5] / 2 - d[10]);
  P[51] = pntcre(P[1], d[16] + d[17] - d[76] - d[75], d[84] / 2);
  P[52] = pntcre(P[1], d[16] + d[17] - d[76], 0);
  P[53] = pntcre(P[1], d[16] + d[17] - d[76], d[5] / 2 - d[10]);
  P[54] = pntcre(P[53], d[91], 0);
  P[55] = pntcre(P[4], 0, -h);
  P[56] = pntcre(P[4], d[91] - d[21], -h);
  P[57] = pntcre(P[1], d[16] + d[81] + d[82], d[5] / 2 - d[78]);
  P[58] = pntcre(P[1], d[16] + d[81] + d[9] - d[78], d[5] / 2 - d[78]);
  P[59] = pntcre(P[1], d[16] + d[81] + d[9] - d[78], d[2] / 2);
  P[60] = pntcre(P[1], d[16] + d[81] + d[82], d[5] / 2 - d[10] + d[78]);
  P[61] = pntcre(P[1], d[16] + d[81] + d[89] + d[82], d[5] / 2 - d[78]);
  P[62] = pntcre(P[1], d[16] + d[81] + d[89] + d[82], d[5] / 2 - d[10] + d[78]);
  P[63] = pntcre(P[1], d[4] / 2 + d[16] + d[81], d[11] / 2);
  P[64] = pntcre(P[63], 0, -d[11]);
  P[65] = pntcre(P[4], -d[76], d[71]);
  P[66] = pntcre(P[4], -d[88], d[71]);
  P[67] = pntcre(P[4], -d[88], 0);
  P[68] = pntcre(P[1], d[16] + d[81] + d[1] + d[82], d[5] / 2 - d[78]);
  P[69] = pntcre(P[1], d[78] + d[16] + d[81] + d[4] - d[23], d[5] / 2 - d[78]);
  P[70] = pntcre(P[1], d[78] + d[16] + d[81] + d[4] - d[23], d[2] / 2);
  P[71] = pntcre(P[1], d[16] + d[81] + d[1] + d[82] - d[89], d[5] / 2 - d[78]);
  P[72] = pntcre(P[1], d[16] + d[81] + d[1] + d[82] - d[89], d[5] / 2 - d[10] + d[78]);

  const H V1 = vecgen(P[1], P[2]);
  const H V2 = vecgen(P[1], P[3]);  // normal towards -z
  H L[65] = {};
  L[1] = lin2pt(P[1], P[4]);  // main axis, mirror line of the view
  L[2] = lin2pt(P[63], P[64]);

  // Shaft stub and flange.
  lines_along(L, 3, {P[1], P[15], P[16], P[17], P[18], P[19]});
  const H F1 = arcf2e(L[5], L[6], d[91]);
  const H G1 = grpgen({L[3], L[4], L[5], L[6], L[7], F1});
  const H M1 = mirgen(G1, L[1]);
  const H G2 = grpgen({G1, M1});
  const H S1 = silgen({G2});
  fixent({G2});
  fixent({S1});
  defrvl(0.1);

  // Boss at +y.
  lines_along(L, 8, {P[20], P[21], P[22], P[23], P[24], P[25], P[20]});
  const H F2 = arcf2e(L[8], L[9], d[91]);
  const H F3 = arcf2e(L[9], L[10], d[91]);
  const H F4 = arcf2e(L[10], L[11], d[91]);
  const H F5 = arcf2e(L[11], L[12], d[91]);
  const H G3 = grpgen({L[8], L[9], L[10], L[11], L[12], L[13], F2, F3, F4, F5});
  const H S2 = silgen({G3});
  fixent({G3});
  fixent({S2});

  // Boss at -y.
  lines_along(L, 14, {P[26], P[27], P[28], P[29], P[30], P[31], P[26]});
  const H F6 = arcf2e(L[14], L[15], d[91]);
  const H F7 = arcf2e(L[15], L[16], d[91]);
  const H F8 = arcf2e(L[16], L[17], d[91]);
  const H F9 = arcf2e(L[17], L[18], d[91]);
  const H G4 = grpgen({L[14], L[15], L[16], L[17], L[18], L[19], F6, F7, F8, F9});
  const H S3 = silgen({G4});
  fixent({G4});
  fixent({S3});
  defrvl(0.1);

  // Housing half-outline.
  lines_along(L, 20,
              {P[19], P[32], P[33], P[7], P[34], P[35], P[36], P[37], P[12], P[38], P[39], P[4]});
  const H F10 = arcf2e(L[20], L[21], d[91]);
  const H G5 =
      grpgen({L[20], L[21], L[22], L[23], L[24], L[25], L[26], L[27], L[28], L[29], L[30], F10});
  const H M2 = mirgen(G5, L[1]);
  const H G6 = grpgen({G5, M2});
  const H S4 = silgen({G6});
  fixent({G6});
  fixent({S4});
  defrvl(0.1);

  // First rib; its foot corner is rounded only where the rib starts past the
  // foot's tapered end.
  lines_along(L, 31, {P[40], P[41], P[8], P[42], P[43], P[44], P[45], P[46]});
  const H F11 = arcf2e(L[33], L[34], d[91]);
  const H F12 = arcf2e(L[34], L[35], d[91]);
  H G7 = 0;
  if (d[81] + d[9] < d[17] - d[74] + d[75]) {
    const H F13 = arcf2e(L[31], L[32], d[91]);
    G7 = grpgen({L[31], L[32], L[33], L[34], L[35], L[36], L[37], F11, F12, F13});
  } else {
    G7 = grpgen({L[31], L[32], L[33], L[34], L[35], L[36], L[37], F11, F12});
  }
  const H M3 = mirgen(G7, L[1]);
  const H G8 = grpgen({G7, M3});
  fixent({G8});

  // Second rib; the line 51-47 only carries fillets.
  L[38] = lin2pt(P[51], P[47]);
  lines_along(L, 39, {P[47], P[48], P[49], P[13], P[50], P[51]});
  const H F14 = arcf2e(L[38], L[39], d[91]);
  const H F15 = arcf2e(L[39], L[40], d[91]);
  const H F16 = arcf2e(L[40], L[41], d[91]);
  const H F17 = arcf2e(L[43], L[38], d[91]);
  H G9 = 0;
  if (d[17] - d[76] - d[75] > d[81] + d[4] - d[23]) {
    const H F18 = arcf2e(L[42], L[43], d[91]);
    G9 = grpgen({L[39], L[40], L[41], L[42], L[43], F14, F15, F16, F17, F18});
  } else {
    G9 = grpgen({L[39], L[40], L[41], L[42], L[43], F14, F15, F16, F17});
  }
  const H M4 = mirgen(G9, L[1]);
  const H G10 = grpgen({G9, M4});
  fixent({G10});

  // Edge at the recess line.
  L[44] = lin2pt(P[52], P[53]);
  L[45] = lin2pt(P[53], P[54]);
  const H F19 = arcf2e(L[44], L[45], d[91]);
  const H G11 = grpgen({L[44], L[45], F19});
  const H M5 = mirgen(G11, L[1]);
  const H G12 = grpgen({G11, M5});
  fixent({G12});

  // Slot line at the far face.
  if (d[68] != 0) {
    L[46] = lin2pt(P[55], P[56]);
    const H G13 = grpgen({L[46]});
    const H M6 = mirgen(G13, L[1]);
    const H G14 = grpgen({G13, M6});
    fixent({G14});
  }

  // Recess at the far face, on one side only.
  if (d[88] != 0) {
    L[47] = lin2pt(P[53], P[52]);  // for the fillet only
    L[48] = lin2pt(P[65], P[66]);
    L[49] = lin2pt(P[66], P[67]);
    const H F20 = arcf2e(L[47], L[48], d[91]);
    const H F21 = arcf2e(L[48], L[49], d[91]);
    const H F22 = arcf2e(L[49], L[1], d[91]);
    const H G15 = grpgen({L[48], L[49], F20, F21, F22});
    fixent({G15});
  }
  defrvl(0.1);

  // Foot with its two holes.
  const H V3 = vecgen(P[1], P[9]);
  const H C1 = cirrvc(d[13] / 2, V1);
  movvec(C1, V3);
  const H V4 = vecgen(P[1], P[14]);
  const H C2 = cirrvc(d[13] / 2, V1);
  movvec(C2, V4);
  lines_along(L, 50, {P[5], P[6], P[7], P[8], P[5]});
  lines_along(L, 54, {P[10], P[11], P[12], P[13], P[10]});
  const H F23 = arcf2e(L[50], L[51], d[91]);
  const H F24 = arcf2e(L[53], L[50], d[91]);
  const H F25 = arcf2e(L[54], L[55], d[91]);
  const H F26 = arcf2e(L[57], L[54], d[91]);
  const H G16 =
      grpgen({L[50], L[51], L[52], L[53], L[54], L[55], L[56], L[57], F23, F24, F25, F26, C1, C2});
  const H M7 = mirgen(G16, L[1]);
  const H G17 = grpgen({G16, M7});
  const H S5 = silgen({G17});
  fixent({G17});
  fixent({S5});
  defrvl(0.1);

  // Foot-hole slots: one end about each hole, joined to the band by corner
  // fillets, mirrored about the line through the hole centres and then about
  // the main axis.
  const H V5 = vecgen(P[1], P[9]);
  const H C3 = cirrvc(d[89], V1);
  movvec(C3, V5);
  const H V6 = vecgen(P[1], P[14]);
  const H C4 = cirrvc(d[89], V2);
  movvec(C4, V6);
  L[58] = lin2pt(P[62], P[61]);  // for a fillet only
  L[59] = lin2pt(P[9], P[14]);   // mirror line through the hole centres
  L[60] = lin2pt(P[57], P[58]);
  L[61] = lin2pt(P[58], P[59]);
  const H F27 = arcf2e(L[60], L[61], d[91]);
  const H F28 = arcf2e(C3, L[60], r);
  const H F29 = arcf2e(L[58], F28, d[89]);
  L[62] = lin2pt(P[72], P[71]);  // for a fillet only
  L[63] = lin2pt(P[68], P[69]);
  L[64] = lin2pt(P[69], P[70]);
  const H F30 = arcf2e(L[63], L[64], d[91]);
  const H F31 = arcf2e(C4, L[63], r);
  const H F32 = arcf2e(L[62], F31, d[89]);
  const H G18 = grpgen({L[60], L[61], F27, F28, F29, L[63], L[64], F30, F31, F32});
  const H M8 = mirgen(G18, L[59]);
  const H G19 = grpgen({G18, M8});
  const H M9 = mirgen(G19, L[1]);
  const H G20 = grpgen({G19, M9});
  fixent({G20});
  defrvl(0.1);

  // Centre crosses on the four foot holes.
  wident(2);
  fonent(5);
  const double x1 = d[16] + d[81] + d[82];
  const double x2 = d[16] + d[81] + d[1] + d[82];
  placed(x1, -d[2] / 2, 0, [&] { tq0601(1.1 * d[3]); });
  placed(x1, d[2] / 2, 0, [&] { tq0601(1.1 * d[3]); });
  placed(x2, d[2] / 2, 0, [&] { tq0601(1.1 * d[3]); });
  placed(x2, -d[2] / 2, 0, [&] { tq0601(1.1 * d[3]); });

  defrvl(-0.6);
  setend("TQ2836");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
