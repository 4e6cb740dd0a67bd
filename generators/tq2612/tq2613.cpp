// TQ2613: housing profile above the axis and its mirror image below, with
// cross lines from the profile corners to the axis and auxiliary lines.
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2612/flanged.h"

namespace tq {

int tq2613(const double *d) {
  using namespace dr;
  using flanged::cos_deg;
  using flanged::sin_deg;
  using flanged::tan_deg;

  setbgn("TQ2613");
  fonent(1);
  wident(1);
  const int hidden = gethid();

  // Points. P2 ends the axis line, 10 long; P4 = P3 and P6 = P5.
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 10, 0);
  H P3 = pntcre(P2, 0, d[2] * 0.5);
  H P4 = pntcre(P3, 0, 0);
  H P5 = pntcre(P1, 0, d[1] * 0.5);
  H P6 = pntcre(P5, 0, 0);
  H P7 = pntcre(P1, 0, d[31]);
  H P8 = pntcre(P7, d[13], tan_deg(d[43]) * d[13]);
  H P9 = pntcre(P1, d[13], d[66] * 0.5 - d[69] + d[68]);
  H P10 =
      pntcre(P9, d[37] + d[15] - d[22], sin_deg(d[43]) * (d[37] + d[15] - d[22]) / cos_deg(d[43]));
  H P11 = pntcre(P1, d[13] + d[37] + d[15] - d[22], d[11] * 0.5);
  H P12 = pntcre(P11, d[22], tan_deg(d[42]) * d[22]);
  H P13 = pntcre(P12, 0, d[38]);
  H P14 = pntcre(P13, d[19], 0);
  H P15 = pntcre(P14, 0, -d[38]);
  H P16 = pntcre(P15, d[20], -(tan_deg(d[43]) * d[20]));
  H P17 = pntcre(P16, 0, d[6] * 0.5 - d[11] * 0.5);
  H P18 = pntcre(P17, d[21], 0);
  H P19 = pntcre(P1, d[20] + d[13] + d[37] + d[21] + d[15] + d[19], 0);
  H P20 = pntcre(P6, 0, d[1] * (-0.5));
  H P21 = pntcre(P20, d[13], 0);
  H P22 = pntcre(P21, d[37] + d[15], 0);
  H P23 = pntcre(P22, d[19], 0);
  H P24 = pntcre(P23, d[20], 0);
  H P25 = pntcre(P22, -d[22], d[73]);
  H P26 = pntcre(P25, d[22] - d[37] - d[15], 0);
  H P27 = pntcre(P26, d[29] + d[15], 0);
  H P28 = pntcre(P21, d[29] + d[15], 0);
  H P29 = pntcre(P20, 0, d[74]);
  H P30 = pntcre(P29, d[13] * 0.9, 0);
  H P31 = pntcre(P22, -d[34], d[54]);
  H P32 = pntcre(P31, d[34] * 0.5, 0);
  [[maybe_unused]] H P33 = pntcre(P31, d[30] * (-0.5), d[30] * 0.5);
  H P34 = pntcre(P22, d[19] * 0.1, d[54]);
  H P35 = pntcre(P23, d[19] * (-0.1), d[54]);
  H P36 = pntcre(P23, d[19] * 0.2, d[54]);
  H P37 = pntcre(P24, d[19] * (-0.2), d[54]);

  // Profile above the axis, the axis line L4 (the mirror line) and the
  // cross lines down to the axis.
  H L1 = lin2pt(P7, P8);
  H L2 = lin2pt(P8, P9);
  H F1 = arcf2e(L1, L2, d[18]);
  H L3 = lin2pt(P9, P10);
  H L4 = lin2pt(P1, P2);
  H F2 = arcf2e(L2, L3, d[18]);
  H L5 = lin2pt(P10, P11);
  H F3 = arcf2e(L3, L5, d[18]);
  H L6 = lin2pt(P11, P12);
  H L7 = lin2pt(P12, P13);
  H L8 = lin2pt(P13, P14);
  H L9 = lin2pt(P14, P15);
  H L10 = lin2pt(P15, P16);
  H F4 = arcf2e(L5, L6, d[18]);
  H F5 = arcf2e(L6, L7, d[17]);
  H F6 = arcf2e(L7, L8, d[17]);
  H F7 = arcf2e(L8, L9, d[17]);
  H F8 = arcf2e(L9, L10, d[17]);
  H L11 = lin2pt(P16, P17);
  H L12 = lin2pt(P17, P18);
  H F9 = arcf2e(L10, L11, d[18]);
  H F10 = arcf2e(L11, L12, d[16]);
  H L13 = lin2pt(P18, P19);
  lin2pt(P4, P1);  // L14, in no group
  H L15 = lin2pt(P7, P20);
  H L16 = lin2pt(P8, P21);
  H L17 = lin2pt(P12, P22);
  H L18 = lin2pt(P15, P23);
  H L19 = lin2pt(P17, P24);
  H L20 = lin2pt(P10, P25);
  H L21 = lin2pt(P25, P26);
  H L22 = lin2pt(P25, P27);
  H L23 = lin2pt(P27, P28);
  H L24 = lin2pt(P27, P31);
  H L25 = lin2pt(P29, P30);
  H L26 = lin2pt(P31, P32);
  H L27 = lin2pt(P34, P35);
  H L28 = lin2pt(P36, P37);
  H G1 = grpgen({L1,  L2, L3, F1, L5, L6, L7, L8, L9, L10, L11, L12,
                 L13, F2, F3, F4, F5, F6, F7, F8, F9, F10, L15});
  H M1 = mirgen(G1, L4);
  H G2 = grpgen({G1, M1});
  H S1 = silgen({G2});
  fixent({S1});
  fixent({G2});
  H G3 = grpgen({L16, L17, L18, L19});
  H M2 = mirgen(G3, L4);
  fixent({G3, M2});
  H G4 = grpgen({L20, L21, L22, L23, L25, L26, L27, L28, L24});
  H M3 = mirgen(G4, L4);
  fixent({G4, M3});

  setend("TQ2613");
  dr::clrtmp();
  hident(hidden);
  return 0;
}

}  // namespace tq
