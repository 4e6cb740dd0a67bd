// TQ2612: side view of the flanged housing. The origin lies on the axis at
// the left end face; the shaft end projects to the left, the flange stands at
// the far right end. Outer contour (silhouetted), cross lines, the lower
// inclined contour, a row of rib lines and two short centre lines.
#include "drafting/draft.h"
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2612/family.h"

namespace tq {

int tq2612(const double *d) {
  using namespace dr;
  using flanged_housing::sind;
  using flanged_housing::tand;

  // A flange of height 160 takes its upper fillet at the flange face instead
  // of at the lower flange corner.
  const bool flange160 = d[6] == 160;

  setbgn("TQ2612");
  fonent(1);
  wident(1);
  const int hidden = gethid();

  // Points; V1 is the rib pitch.
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, -d[5], 0);
  H P3 = pntcre(P2, 0, d[2] * 0.5);
  H P4 = pntcre(P3, d[5], 0);
  H P5 = pntcre(P1, 0, d[1] * 0.5);
  H P6 = pntcre(P5, d[3], 0);
  H P7 = pntcre(P1, 0, d[12]);
  H P8 = pntcre(P7, d[13], 0);
  H P9 = pntcre(P8, 0, d[14] - d[12]);
  H P10 = pntcre(P9, d[15], 0);
  H P11 = pntcre(P10, d[29], 0);
  H P12 = pntcre(P11, tand(d[25]) * d[30], d[30]);
  H P13 = pntcre(P12, d[35], 0);
  H P14 = pntcre(P13, tand(d[33]) * d[36], d[36]);
  H P15 = pntcre(P14, d[34], 0);
  H P16 = pntcre(P15, 0, d[38]);
  H P17 = pntcre(P16, d[19], 0);
  H P18 = pntcre(P17, 0, -d[38]);
  H P19 = pntcre(P18, d[20], -(sind(d[43]) * d[20]));
  [[maybe_unused]] H P20 = pntcre(P19, d[21], 0);
  H P21 = pntcre(P1, d[20] + d[13] + d[37] + d[15] + d[19], d[6] * 0.5 - d[7]);
  H P22 = pntcre(P21, d[21], 0);
  H P23 = pntcre(P22, 0, -d[6]);
  H P24 = pntcre(P23, -d[21], 0);
  H P25 = pntcre(P24, 0, d[6] * 0.5 + d[7] - d[8] + d[38]);
  H P26 = pntcre(P25, -d[20], -(tand(d[43]) * d[20]));
  H P27 = pntcre(P26, 0, -d[38]);
  H P28 = pntcre(P27, -d[19], 0);
  H P29 = pntcre(P28, 0, d[38]);
  H P30 = pntcre(P29, -d[22], tand(d[43]) * d[20]);
  H P31 = pntcre(P30, 0, d[24] - sind(d[42]) * (d[37] + d[15] - d[22]));
  H P32 = pntcre(P1, d[13], -d[40]);
  H P33 = pntcre(P32, 0, d[40] - d[41]);
  H P34 = pntcre(P33, -d[28], 0);
  H P35 = pntcre(P34, 0, d[41] - d[31]);
  H P36 = pntcre(P35, d[28] - d[13], 0);
  H P37 = pntcre(P6, 0, -d[1]);
  H P38 = pntcre(P37, 0, 0);
  H P39 = pntcre(P38, 0, (d[1] - d[2]) * 0.5);
  H P40 = pntcre(P39, 0, 0);
  H P41 = pntcre(P31, 0, d[12] + d[40]);
  H P42 = pntcre(P41, d[13], 0);
  H P43 = pntcre(P42, 0, (d[12] - d[14]) * 0.5);
  H P44 = pntcre(P43, d[15], 0);
  [[maybe_unused]] H P45 = pntcre(P44, d[15], 0);
  [[maybe_unused]] H P46 = pntcre(P18, 0, -d[36] - d[30] - d[22] - d[7]);
  [[maybe_unused]] H P47 = pntcre(P23, 0, -d[36] - d[30] - d[22] - d[7]);
  H P48 = pntcre(P1, 0, -d[39]);
  H P49 = pntcre(P48, d[13] - d[28], tand(d[43]) * (d[28] - d[13]));
  H P50 = pntcre(P35, d[28], 0);
  // P51 ... P56 mark positions that no line of this view uses.
  [[maybe_unused]] H P51 = pntcre(P50, d[48], 0);
  [[maybe_unused]] H P52 = pntcre(P7, d[56] + d[57], 0);
  H P53 = pntcre(P10, d[15] * 1.4, d[58]);
  [[maybe_unused]] H P54 = pntcre(P53, d[16] * 0.9, d[58] * 0.1);
  H P55 = pntcre(P39, 0, d[53] - d[59]);
  [[maybe_unused]] H P56 = pntcre(P55, d[54], 0);
  H P57 = pntcre(P1, d[13] * 1.1, -d[44]);
  H P58 = pntcre(P57, (d[37] + d[15] - d[22]) * 0.9, 0);
  H P59 = pntcre(P57, 0, -d[47]);
  H V1 = vecgen(P57, P59);

  // Outer contour, cross lines and the lower inclined contour. L13, L14,
  // L31 ... L36 and L41 are drawn but kept in no group.
  H L1 = lin2pt(P7, P8);
  H L2 = lin2pt(P8, P9);
  H F1 = arcf2e(L1, L2, d[85]);
  H L3 = lin2pt(P9, P10);
  H L4 = lin2pt(P10, P11);
  H L5 = lin2pt(P11, P12);
  H L6 = lin2pt(P12, P13);
  H L7 = lin2pt(P13, P14);
  H L8 = lin2pt(P14, P15);
  H L9 = lin2pt(P15, P16);
  H F2 = arcf2e(L6, L7, d[18]);
  H F3 = arcf2e(L7, L8, d[16]);
  H F4 = arcf2e(L8, L9, d[17]);
  H L10 = lin2pt(P16, P17);
  H L11 = lin2pt(P17, P18);
  H L12 = lin2pt(P18, P19);
  lin2pt(P19, P22);  // L13
  H F5 = arcf2e(L9, L10, d[17]);
  H F6 = arcf2e(L10, L11, d[17]);
  H F7 = arcf2e(L11, L12, d[17]);
  lin2pt(P22, P23);  // L14
  H L15 = lin2pt(P23, P24);
  H L16 = lin2pt(P24, P25);
  H E = 0;                                      // the flange fillet, F8 or F9
  if (!flange160) E = arcf2e(L15, L16, d[16]);  // F8
  H L17 = lin2pt(P19, P21);
  H L18 = lin2pt(P21, P22);
  H L19 = lin2pt(P22, P23);
  if (flange160) E = arcf2e(L12, L17, d[85]);  // F9
  H L20 = lin2pt(P25, P26);
  H L21 = lin2pt(P26, P27);
  H L22 = lin2pt(P27, P28);
  H L23 = lin2pt(P28, P29);
  H L24 = lin2pt(P29, P30);
  H F10 = arcf2e(L16, L20, d[85]);
  H F11 = arcf2e(L20, L21, d[17]);
  H F12 = arcf2e(L21, L22, d[17]);
  H F13 = arcf2e(L22, L23, d[17]);
  H F14 = arcf2e(L23, L24, d[17]);
  H L25 = lin2pt(P30, P31);
  H L26 = lin2pt(P31, P32);
  H L27 = lin2pt(P32, P33);
  H F15 = arcf2e(L24, L25, d[85]);
  H F16 = arcf2e(L25, L26, d[26]);
  H L28 = lin2pt(P33, P34);
  H L29 = lin2pt(P34, P35);
  H L30 = lin2pt(P35, P36);
  H F17 = arcf2e(L26, L27, d[18]);
  lin2pt(P36, P37);  // L31
  lin2pt(P37, P38);  // L32, zero length: P38 = P37
  lin2pt(P38, P39);  // L33
  lin2pt(P39, P40);  // L34, zero length: P40 = P39
  lin2pt(P40, P2);   // L35
  lin2pt(P4, P39);   // L36
  H L37 = lin2pt(P7, P36);
  H L38 = lin2pt(P9, P33);
  H L39 = lin2pt(P15, P29);
  H L40 = lin2pt(P18, P26);
  lin2pt(P19, P24);  // L41
  H L42 = lin2pt(P21, P24);
  H L43 = lin2pt(P31, P41);
  H L44 = lin2pt(P48, P49);
  H L45 = lin2pt(P49, P35);
  H F18 = arcf2e(L44, L45, d[16]);
  H L46 = lin2pt(P35, P50);
  H L47 = lin2pt(P9, P50);
  H G1 = grpgen({L19, L1,  L2,  L3,  L4,  L5,  L6,  L7,  L8,  L9,  L10, L11, L12, L17, L18,
                 L15, L16, L20, L21, L22, L23, L24, L25, L26, L27, L28, L29, L30, F1,  F2,
                 F3,  F4,  F5,  F6,  F7,  E,   F10, F11, F12, F13, F14, F15, F16, F17, L37});
  H S1 = silgen({G1});
  fixent({S1});
  fixent({G1});
  H G2 = grpgen({L38, L39, L40, L42, L43});
  fixent({G2});
  H G3 = grpgen({L44, L45, F18, L46, L47});
  fixent({G3});

  // Rib lines: L48 and seven copies always; two more pairs on larger faces.
  H L48 = lin2pt(P57, P58);
  H K1 = dupmov(L48, V1);
  H K2 = dupmov(K1, V1);
  H K3 = dupmov(K2, V1);
  H K4 = dupmov(K3, V1);
  H K5 = dupmov(K4, V1);
  H K6 = dupmov(K5, V1);
  H K7 = dupmov(K6, V1);
  H K8 = dupmov(K7, V1);
  H K9 = dupmov(K8, V1);
  H K10 = dupmov(K9, V1);
  H K11 = dupmov(K10, V1);
  if (d[1] > 200) fixent({K8, K9});
  if (d[1] > 400) fixent({K10, K11});
  H G4 = grpgen({L48, K1, K2, K3, K4, K5, K6, K7});
  fixent({G4});

  // Centre lines: one at the origin, one through the flange centre.
  tq0615(d[3] * (-2));
  const double xf = d[20] + d[13] + d[37] + d[15] + d[19];
  refpos(xf, -d[7], 0, 0, 0, 0);
  tq0615(d[3] * 1.1);
  refpos(-xf, d[7], 0, 0, 0, 0);

  setend("TQ2612");
  dr::clrtmp();
  hident(hidden);
  return 0;
}

// The wrapper TQ7612 adds a rectangle with a centre cross, drawn from the
// generator's inputs d13, d27, d45 and d46.
void tq7612_addition(const double *d) {
  using namespace dr;

  fonent(1);
  wident(1);
  H P1 = pntcab(0.8 * d[46] + d[13] + d[27], 0.9 * d[46] - d[45], 0);
  H P2 = pntcre(P1, 0, -1.8 * d[46], 0);
  H P3 = pntcre(P1, -0.8 * d[46] - d[27], 0, 0);
  H P4 = pntcre(P2, -0.8 * d[46] - d[27], 0, 0);
  defrvl(0.1);
  H L1 = lin2pt(P1, P2);
  H L2 = lin2pt(P2, P4);
  H L3 = lin2pt(P4, P3);
  H L4 = lin2pt(P3, P1);
  H G1 = grpgen({L1, L3, L2, L4});
  H S1 = silgen({G1});
  fixent({S1});
  fixent({G1});
  refpos(0, 0, 0, 0, 0, 0);
  refpos(d[13] + d[27], -d[45], 0, 0, 0, 0);
  tq0601(1.5 * d[46]);
  refpos(-(d[13] + d[27]), d[45], 0, 0, 0, 0);
  defrvl(-0.1);
  dr::clrtmp();
}

}  // namespace tq
