// Points and the slotted disc shared by the two end views TQ2834 and TQ2835.
#include "generators/tq2832/family.h"

#include <cmath>

namespace tq::slotted_housing {

using dr::H;

void end_view_points(const double *d, H *P, H C) {
  using namespace dr;
  const double t = sind(1.5) * cosd(1.5);
  // Slot geometry: q is the flank length measured on the slot-bottom circle.
  const double q = std::sqrt(d[6] * d[6] / 4 - d[68] * d[68] / 4);
  const double u = sind(d[67]) * d[68] / 2 + sind(90 - d[67]) * q;
  const double w = sind(d[67]) * d[68] / 2 + cosd(90 - d[67]) * q;
  // Inset of the line parallel to the outline, above and at the foot.
  const double inset = d[32] / 2 - ((d[18] - d[19] - d[21]) * t + d[33] / 2);
  const double inset_foot = d[11] / 2 - ((d[81] + d[18] + d[4] - d[17] - d[19]) * t + d[5] / 2);

  P[4] = pntcre(P[1], 0, d[37] - d[7]);
  P[5] = pntcre(P[4], 0, d[14] - d[37]);
  P[6] = pntcre(P[4], -(d[2] / 2 - d[10] / 2), 0);
  P[7] = pntcre(P[6], 0, -d[37]);
  P[8] = pntcre(P[4], -d[11] / 2, -d[37]);
  P[9] = pntcre(P[8], 0, d[70]);
  P[10] = pntcre(P[4], -d[32] / 2, d[69] - d[37]);
  P[11] = pntcre(P[4], -d[32] / 2, d[14] - d[37]);
  P[12] = pntcre(P[11], inset, 0);
  P[13] = pntcre(P[10], inset, 0);
  P[14] = pntcre(P[9], inset, 0);
  P[15] = pntcre(P[8], inset_foot, 0);
  P[16] = pntcre(P[4], -d[5] / 2, -d[37]);
  P[17] = pntcre(P[16], 0, d[3]);
  P[18] = pntcre(P[4], d[10] - d[5] / 2, d[3] - d[37]);
  P[19] = pntcre(P[7], 0, d[3]);
  P[20] = pntcre(C, 0, d[72] / 2);
  P[21] = pntcre(C, sind(d[67] / 2) * d[72] / 2, cosd(d[67] / 2) * d[72] / 2);
  P[22] = pntcre(C, sind(d[67]) * d[6] / 2, cosd(d[67]) * d[6] / 2);
  P[23] = pntcre(C, cosd(90 - d[67]) * q - sind(d[67]) * d[68] / 2, u);
  P[24] = pntcre(C, std::sqrt(d[72] * d[72] / 4 - u * u), u);
  P[25] = pntcre(C, w, sind(90 - d[67]) * q - sind(d[67]) * d[68] / 2);
  P[26] = pntcre(C, w, std::sqrt(d[72] * d[72] / 4 - w * w));
  P[27] = pntcre(C, sind(90 - d[67] / 2) * d[72] / 2, cosd(90 - d[67] / 2) * d[72] / 2);
  P[28] = pntcre(C, d[72] / 2, 0);
  P[29] = pntcre(C, d[11] / 2, 0);
  P[30] = pntcre(C, -d[11] / 2, 0);
  P[31] = pntcre(C, 0, -d[72] / 2);
  P[32] = pntcre(P[31], -d[71], 0);
  P[33] = pntcre(C, -d[71], -u);
  P[34] = pntcre(P[33], -d[91], 0);
}

void slotted_disc(const H *P, H V, H Hz, double r) {
  using namespace dr;
  const H A1 = arc3pt(P[20], P[21], P[24]);  // rim from the top to the slot
  const H La = lin2pt(P[24], P[23]);         // slot flank
  const H A2 = arc3pt(P[23], P[22], P[25]);  // slot bottom
  const H Lb = lin2pt(P[25], P[26]);         // other flank
  const H A3 = arc3pt(P[26], P[27], P[28]);  // rim down to the horizontal
  const H F1 = arcf2e(La, A2, r);
  const H F2 = arcf2e(A2, Lb, r);
  const H G1 = grpgen({A1, La, A2, Lb, A3, F1, F2});
  const H M1 = mirgen(G1, V);
  const H M2 = mirgen(G1, Hz);
  const H M3 = mirgen(M1, Hz);
  const H G2 = grpgen({G1, M1, M2, M3});
  const H S1 = silgen({G2});
  fixent({G2});
  fixent({S1});
}

}  // namespace tq::slotted_housing
