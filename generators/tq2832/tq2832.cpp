// TQ2832 and TQ2837: side views across the main axis: shaft stub, housing body
// with the tapered flange, foot with its recess, boss about the lower axis,
// inner edges and the axis and foot-hole centre lines. TQ2837 is the view its
// wrapper turns round: the foot starts at d81, the lower flange face sits at
// d80, and it adds the boss at the flange face and the pocket.
#include "generators/generators.h"
#include "generators/tq2832/family.h"

namespace tq {

namespace {

enum class Side { Near, Far };  // TQ2832, TQ2837

void side_view(const double *d, Side side) {
  using namespace dr;
  using namespace slotted_housing;
  const bool far = side == Side::Far;
  const char(&name)[7] = far ? "TQ2837" : "TQ2832";
  setbgn(name);
  fonent(1);
  wident(1);

  const double t = sind(1.5) * cosd(1.5);
  const double h = slot_half_height(d[6], d[67], d[68]);
  // Height of the flange outline above and below the main axis at the shaft
  // end, the bolt-hole pattern being turned by d41.
  const double flange_h = cosd(d[41]) * (d[58] / 2 + d[60]);
  const double taper = (d[17] - d[74]) * t;  // rise of the flange's tapered edge
  const double lower = far ? d[80] : d[73];  // lower flange face, from the far face

  H P[66] = {};
  P[1] = pntcab(0, 0, 0);
  P[2] = far ? pntcre(P[1], d[81], -d[7]) : pntcre(P[1], d[16] + d[81], -d[7]);
  P[3] = pntcre(P[1], d[16] + d[17], -d[8]);
  P[4] = pntcre(P[2], d[9], 0);
  P[5] = pntcre(P[4], 0, d[22]);
  P[6] = pntcre(P[2], d[4] - d[23], d[22]);
  P[7] = pntcre(P[6], 0, -d[22]);
  P[8] = pntcre(P[2], d[4], 0);
  P[9] = pntcre(P[8], 0, d[3]);
  P[10] = pntcre(P[1], d[16] + d[17] - d[20], -(d[7] - d[3]));
  P[11] = pntcre(P[1], d[16] + d[17] - d[20], -d[8] - d[72] / 2);
  P[12] = pntcre(P[11], d[20], 0);
  P[13] = pntcre(P[12], 0, d[72]);
  P[14] = pntcre(P[13], -d[21], 0);
  P[15] = pntcre(P[1], d[16] + d[17] - d[21], d[14] - d[7]);
  P[16] = pntcre(P[1], d[16] + d[17] - d[74], d[14] - d[7]);
  P[17] = pntcre(P[1], d[16] + d[17] - d[74], taper + flange_h);
  P[18] = pntcre(P[17], -(d[17] - d[74]), -taper);
  P[19] = pntcre(P[1], d[16], d[15] / 2);
  P[20] = pntcre(P[1], 0, d[15] / 2);
  P[21] = pntcre(P[1], 0, -d[15] / 2);
  P[22] = pntcre(P[1], d[16], -d[15] / 2);
  P[23] = pntcre(P[1], d[16], -flange_h);
  P[24] = pntcre(P[23], d[17] - lower, -taper);
  P[25] = far ? pntcre(P[1], d[16] + d[17] - d[80], -(d[38] + d[51]))
              : pntcre(P[1], d[16] + d[17] - d[73], -(d[47] + d[55]));
  P[26] = pntcre(P[25], lower - d[74], 0);
  P[27] = pntcre(P[1], d[16] + d[17] - d[74], -(d[7] - d[3]));
  P[28] = pntcre(P[2], 0, d[3]);
  P[29] = pntcre(P[26], 0, -d[91]);
  P[30] = pntcre(P[15], 0, -(d[25] - d[26]));
  P[31] = pntcre(P[15], -(d[20] - d[21]), -d[25]);
  P[32] = pntcre(P[11], 0, -d[91]);
  P[33] = pntcre(P[1], d[16] + d[17] - d[18], d[22] - d[7]);
  P[34] = pntcre(P[33], 0, d[14] - d[22]);
  P[35] = pntcre(P[34], d[19], 0);
  P[36] = pntcre(P[35], 0, -(d[14] - d[22]));
  P[37] = pntcre(P[1], d[16] + 1, -(d[47] - d[54] / 2));
  P[38] = pntcre(P[1], d[16] + d[17] - lower, -(d[47] - d[54] / 2));
  P[39] = pntcre(P[1], d[16] + d[17] - d[74] - 1, -(d[47] - d[54] / 2));
  P[40] = pntcre(P[1], d[16] + d[17] - d[74] + 1, -d[63] / 2);
  P[41] = pntcre(P[1], d[16] + d[17] - d[18] - 1, -d[63] / 2);
  P[42] = pntcre(P[1], -5, 0);
  P[43] = pntcre(P[1], 5, 0);
  P[44] = pntcre(P[1], d[16] + d[17] - 5, -d[8]);
  P[45] = pntcre(P[1], d[16] + d[17] + 5, -d[8]);
  P[46] = pntcre(P[1], d[16] + d[81] + d[82], -d[7] - 1);
  P[47] = pntcre(P[46], 0, d[3] + 2);
  P[48] = pntcre(P[46], d[1], 0);
  P[49] = pntcre(P[47], d[1], 0);
  P[50] = pntcre(P[12], -d[88], -d[88] * t);
  P[51] = pntcre(P[3], -d[88], -h);
  P[52] = pntcre(P[3], 0, h);
  P[53] = pntcre(P[3], d[91] - d[21], h);
  P[54] = pntcre(P[3], 0, -h);
  P[55] = pntcre(P[3], d[91] - d[21], -h);
  if (far) {
    P[56] = pntcre(P[1], d[16] + d[17] - d[74], -(d[47] + d[55] + d[91]));
    P[57] = pntcre(P[56], 0, d[91]);
    P[58] = pntcre(P[57], -(d[73] - d[74]), 0);
    P[59] = pntcre(P[58], 0, 2 * d[55]);
    P[60] = pntcre(P[59], d[73] - d[74], 0);
    P[61] = pntcre(P[59], d[16] + d[17] - d[74], d[39] - d[28] / 2 - d[91]);
    P[62] = pntcre(P[1], d[16] + d[17] - d[74], d[39] - d[28] / 2 - d[91]);
    P[63] = pntcre(P[62], -d[30], 0);
    P[64] = pntcre(P[63], 0, d[28]);
    P[65] = pntcre(P[64], d[30], 0);
  }

  H L[27] = {};
  H F[15] = {};

  // Boss at the lower flange face (turned view only).
  if (far) {
    lines_along(L, 1, {P[56], P[57], P[58], P[59], P[60], P[56]});
    const H Fa = arcf2e(L[1], L[2], d[91]);
    const H Fb = arcf2e(L[2], L[3], d[91]);
    const H Ga = grpgen({L[1], L[2], L[3], L[4], L[5], Fa, Fb});
    const H Sa = silgen({Ga});
    fixent({Ga});
    fixent({Sa});
    defrvl(0.1);
  }

  // Closed outline with the recess and corner fillets.
  lines_along(L, 1, {P[2],  P[4],  P[5],  P[6],  P[7],  P[8],  P[9],  P[10], P[11],
                     P[12], P[13], P[14], P[15], P[16], P[17], P[18], P[19], P[20],
                     P[21], P[22], P[23], P[24], P[25], P[26], P[27], P[28], P[2]});
  F[1] = arcf2e(L[2], L[3], d[24]);
  F[2] = arcf2e(L[3], L[4], d[24]);
  F[3] = arcf2e(L[6], L[7], d[91]);
  F[4] = arcf2e(L[7], L[8], d[91]);
  F[5] = arcf2e(L[8], L[9], d[91]);
  F[6] = arcf2e(L[11], L[12], d[91]);
  F[7] = arcf2e(L[12], L[13], d[91]);
  F[8] = arcf2e(L[14], L[15], d[91]);
  F[9] = arcf2e(L[15], L[16], d[91]);
  F[10] = arcf2e(L[20], L[21], d[91]);
  F[11] = arcf2e(L[22], L[23], d[91]);
  F[12] = arcf2e(L[23], L[24], d[91]);
  F[13] = arcf2e(L[24], L[25], d[91]);
  F[14] = arcf2e(L[25], L[26], d[91]);
  H outline[40] = {};
  for (int k = 1; k <= 26; ++k) outline[k - 1] = L[k];
  for (int k = 1; k <= 14; ++k) outline[25 + k] = F[k];
  const H G1 = grpgen(List(40, outline));
  const H S1 = silgen({G1});
  fixent({G1});
  fixent({S1});
  defrvl(0.1);

  // Pocket in the flange face (turned view only).
  if (far) {
    const H La = lin2pt(P[62], P[63]);
    const H Lb = lin2pt(P[63], P[64]);
    const H Lc = lin2pt(P[64], P[65]);
    const H Ld = lin2pt(P[65], P[62]);
    const H Fa = arcf2e(La, Lb, d[91]);
    const H Fb = arcf2e(Lb, Lc, d[91]);
    const H Gb = grpgen({La, Lb, Lc, Ld, Fa, Fb});
    const H Sb = silgen({Gb});
    fixent({Gb});
    fixent({Sb});
    defrvl(0.1);
  }

  // Inner edges.
  const H L27 = lin2pt(P[29], P[16]);
  const H L28 = lin2pt(P[16], P[15]);
  const H L29 = lin2pt(P[15], P[30]);
  const H L30 = lin2pt(P[30], P[31]);
  const H L31 = lin2pt(P[31], P[32]);
  const H L32 = lin2pt(P[19], P[22]);
  const H L33 = lin2pt(P[33], P[34]);
  const H L34 = lin2pt(P[35], P[36]);
  const H G2 = grpgen({L27, L28, L29, L30, L31, L32, L33, L34});
  fixent({G2});
  const H L35 = lin2pt(P[39], P[37]);
  const H L36 = lin2pt(P[24], P[38]);
  const H F15 = arcf2e(L36, L35, d[91]);
  const H G3 = grpgen({L35, L36, F15});
  fixent({G3});
  const H L37 = lin2pt(P[40], P[41]);
  const H G4 = grpgen({L37});
  fixent({G4});

  // Slot lines at the lower axis.
  if (d[68] != 0) {
    if (far) {
      const H L40 = lin2pt(P[55], P[54]);
      const H L41 = lin2pt(P[53], P[52]);
      const H G5 = grpgen({L40, L41});
      fixent({G5});
    } else {
      const H L38 = lin2pt(P[11], P[12]);  // outline edge again, for the fillet only
      const H L39 = lin2pt(P[55], P[54]);  // for the fillet only
      const H L40 = lin2pt(P[55], P[54]);
      const H L41 = lin2pt(P[53], P[52]);
      const H L42 = lin2pt(P[50], P[51]);  // recess at the lower axis
      const H F16 = arcf2e(L42, L39, d[91]);
      const H F17 = arcf2e(L38, L42, d[91]);
      const H G5 = grpgen({L40, L41, L42, F16, F17});
      fixent({G5});
    }
  }
  defrvl(0.1);

  // Axis marks and foot-hole centre lines.
  wident(2);
  fonent(5);
  const H L43 = lin2pt(P[42], P[43]);
  const H L44 = lin2pt(P[44], P[45]);
  const H L45 = lin2pt(P[46], P[47]);
  const H L46 = lin2pt(P[48], P[49]);
  const H G6 = grpgen({L43, L44, L45, L46});
  fixent({G6});

  defrvl(far ? -0.4 : -0.2);
  setend(name);
  dr::clrtmp();
}

}  // namespace

int tq2832(const double *d) {
  using namespace dr;
  using namespace slotted_housing;
  side_view(d, Side::Near);
  return 0;
}

int tq2837(const double *d) {
  using namespace dr;
  using namespace slotted_housing;
  side_view(d, Side::Far);
  return 0;
}

}  // namespace tq
