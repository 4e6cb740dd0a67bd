// Side view of the stepped-shaft housing standing on its base: housing contour
// with base and recess, rectangular pad, shaft with collar, auxiliary lines, a
// row of rib lines mirrored about its fourth copy, foot-hole symbols and centre
// lines. Origin on the axis at the free end of the shaft, x along the axis.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2602/family.h"

namespace tq {

int tq2602(const double *d) {
  using namespace stepped_shaft_housing;
  // Size switches: the fillet at the first top corner, the collar corner and
  // the points of the lines under the top step.
  double r1 = d[18];
  if (d[1] < 195) r1 = 1;
  if (d[1] == 195 || d[1] == 500) r1 = d[18] * 0.5;
  if (d[1] == 580) r1 = 1;
  const bool size195 = d[1] == 195;
  const bool size260 = d[1] == 260;
  const bool base195 = d[4] == 195;
  const double rise = d[22] - d[21];                  // first rise of the top edge
  const double above = d[35] + d[29] + d[21] + d[7];  // top step height over the base line

  const int hidden = open_view("TQ2602");

  // Points.
  const ShaftPoints shaft = shaft_points(d);
  const auto &[P1, P2, P3, P4, P5] = shaft;
  const H P6 = dr::pntcre(P1, d[12] + d[14], d[26] * 0.5);
  const H P7 = dr::pntcre(P6, d[15] - d[19], tand(d[16]) * (d[15] - d[19]));
  const H P8 = dr::pntcre(P7, d[19], d[19]);
  const H P9 = dr::pntcre(P7, d[19] * 0.5, d[19] * 0.75);
  const H P10 = dr::pntcre(P1, d[12] + d[14] + d[15], d[21]);
  const H P11 = dr::pntcre(P10, tand(d[27]) * rise, rise);
  const H P12 = dr::pntcre(P1, d[12], 0);
  const H P13 = dr::pntcre(P1, d[12] + d[14], 0);
  const H P14 = dr::pntcre(P11, d[23] - tand(d[27]) * rise, 0);
  const H P15 = dr::pntcre(P14, tand(d[27]) * rise, rise * (-1));
  const H P16 = dr::pntcre(P15, d[28], 0);
  const H P17 = dr::pntcre(P16, tand(d[24]) * d[29], d[29]);
  const H P18 = dr::pntcre(P17, d[34], 0);
  const H P19 = dr::pntcre(P18, tand(d[32]) * d[35], d[35]);
  const H P20 = dr::pntcre(P15, d[36], d[35] + d[29]);
  const H P21 = dr::pntcre(P15, d[36], d[35] + d[29] + d[113]);
  const H P22 = dr::pntcre(P21, d[39], 0);
  const H P23 = dr::pntcre(P22, 0, -d[113]);
  const H P24 = dr::pntcre(P23, d[40], 0);
  const H P25 = dr::pntcre(P1, d[65] - d[41], d[6] * 0.5 - d[64]);
  const H P26 = dr::pntcre(P25, d[41], 0);
  const H P27 = dr::pntcre(P26, 0, -d[6]);
  const H P28 = dr::pntcre(P24, 0, d[43] - above);
  const H P29 = dr::pntcre(P27, -d[41], 0);
  const H P30 = dr::pntcre(P1, d[46] + d[47] + d[48], d[43] - d[7]);
  const H P31 = dr::pntcre(P30, 0, -d[43]);
  const H P32 = dr::pntcre(P31, -d[48], 0);
  const H P33 = dr::pntcre(P32, 0, d[50]);
  const H P34 = dr::pntcre(P33, d[8] - d[47], 0);
  const H P35 = dr::pntcre(P34, 0, -d[50]);
  const H P36 = dr::pntcre(P35, -d[8], 0);
  const H P37 = dr::pntcre(P36, 0, d[43]);
  const H P38 = dr::pntcre(P37, d[12] - d[46] + d[14] + d[15], 0);
  const H P39 = dr::pntcre(P13, d[15], -d[96] - d[92]);
  const H P40 = dr::pntcre(P39, -d[53], 0);
  const H P41 = dr::pntcre(P1, 0, d[11] * (-0.5));
  const H P42 = dr::pntcre(P41, d[12], 0);
  const H P43 = dr::pntcre(P42, 0, (d[11] - d[13]) * 0.5);
  const H P44 = dr::pntcre(P43, d[14], 0);
  const H P45 = dr::pntcre(P44, 0, (d[13] - d[26]) * 0.5);
  const H P46 = dr::pntcre(P45, d[15] - d[53], -(tand(d[16]) * (d[15] - d[53])));
  const H P47 = base195 ? dr::pntcre(P20, 0, d[50] - above)
                        : dr::pntcre(P20, 0, -d[35] - d[29] - d[21] - d[7]);
  const H P48 = base195 ? dr::pntcre(P23, 0, d[50] - above)
                        : dr::pntcre(P23, 0, -d[35] - d[29] - d[21] - d[7]);
  const H P49 = dr::pntcre(P31, 0, d[7] - d[54]);
  const H P50 = dr::pntcre(P28, 0, d[7] - d[43] - d[54]);
  const H P51 = dr::pntcre(P36, 0, d[7] - d[54]);
  const H P52 =
      base195 ? dr::pntcre(P51, d[12] + d[15] + d[55] + d[56], 0) : dr::pntcre(P51, d[47], 0);
  const H P53 = dr::pntcre(P52, 0, (d[21] + d[54]) * 0.96);
  H P54 = 0, P55 = 0, P56 = 0, P57 = 0;
  if (size195) {
    P54 = dr::pntcre(P20, 0, d[50] - above);
    P55 = dr::pntcre(P23, 0, d[50] - above);
    P56 = dr::pntcre(P51, d[8] - d[61] + d[14] + d[15] + d[55] + d[56], 0);
    P57 = dr::pntcre(P56, 0, (d[21] + d[54]) * 0.96);
  }
  const H P58 = dr::pntcre(P12, d[14] * 1.4, d[57]);
  const H P59 = dr::pntcre(P58, d[15] * 0.9, d[57] * 0.1);
  const H P60 = dr::pntcre(P13, d[15] - d[53], -d[42]);
  const H P61 = dr::pntcre(P60, d[53] - d[15], tand(d[16]) * (d[15] - d[53]));
  H P62 = 0;
  if (size260) P62 = dr::pntcre(P44, d[15], 0);
  const H Q = size260 ? P62 : P60;  // collar corner
  const H P63 = dr::pntcre(Q, d[53], 0);
  const H P64 = dr::pntcre(P13, d[15] * 1.1, -d[59]);
  const H P65 = dr::pntcre(P64, (d[55] + d[56]) * 0.9, 0);
  const H P66 = dr::pntcre(P64, 0, -d[60]);
  const H V1 = dr::vecgen(P64, P66);  // rib pitch
  const H P67 = dr::pntcre(P10, d[55], -d[21] - d[59] - d[60]);
  [[maybe_unused]] const H P68 = dr::pntcre(P66, 0, d[60] * (-2));
  const H P69 = dr::pntcre(P67, 0, d[60] * (-2));
  [[maybe_unused]] const H P70 = dr::pntcre(P69, 0, d[60]);
  [[maybe_unused]] const H P71 = dr::pntcre(P65, 0, d[60] * (-2));

  // Outer housing contour; L1 ... L4 are construction only.
  [[maybe_unused]] const H L1 = dr::lin2pt(P1, P13);
  [[maybe_unused]] const H L2 = dr::lin2pt(P10, P11);
  [[maybe_unused]] const H L3 = dr::lin2pt(P11, P14);
  [[maybe_unused]] const H L4 = dr::lin2pt(P14, P15);
  const H L5 = dr::lin2pt(P15, P16);
  const H L6 = dr::lin2pt(P16, P17);
  const H L7 = dr::lin2pt(P17, P18);
  const H L8 = dr::lin2pt(P18, P19);
  const H L9 = dr::lin2pt(P19, P20);
  const H L10 = dr::lin2pt(P20, P21);
  const H L11 = dr::lin2pt(P21, P22);
  const H F1 = dr::arcf2e(L7, L8, r1);
  const H F2 = dr::arcf2e(L8, L9, d[38]);
  const H F3 = dr::arcf2e(L9, L10, d[38]);
  const H F4 = dr::arcf2e(L10, L11, d[38]);
  const H L12 = dr::lin2pt(P22, P23);
  const H L13 = dr::lin2pt(P23, P24);
  const H L14 = dr::lin2pt(P24, P28);
  const H F5 = dr::arcf2e(L11, L12, d[38]);
  const H F6 = dr::arcf2e(L12, L13, d[38]);
  const H L15 = dr::lin2pt(P28, P30);
  const H L16 = dr::lin2pt(P30, P31);
  const H F7 = dr::arcf2e(L14, L15, d[45]);
  const H F8 = dr::arcf2e(L15, L16, d[18]);
  const H L17 = dr::lin2pt(P31, P32);
  const H L18 = dr::lin2pt(P32, P33);
  const H L19 = dr::lin2pt(P33, P34);
  const H F9 = dr::arcf2e(L18, L19, d[17]);
  const H L20 = dr::lin2pt(P34, P35);
  const H F10 = dr::arcf2e(L19, L20, d[17]);
  const H L21 = dr::lin2pt(P35, P36);
  const H L22 = dr::lin2pt(P36, P37);
  const H L23 = dr::lin2pt(P37, P38);
  const H F11 = dr::arcf2e(L22, L23, d[18]);
  const H L24 = dr::lin2pt(P38, P10);
  const H F12 = dr::arcf2e(L23, L24, d[45]);
  const H L25 = dr::lin2pt(P20, size195 ? P54 : P47);
  const H L26 = dr::lin2pt(P23, size195 ? P55 : P48);
  const H L27 = dr::lin2pt(P49, P50);
  const H L28 = dr::lin2pt(P10, P15);
  const H L29 = dr::lin2pt(P3, P42);
  const H L30 = dr::lin2pt(P5, P44);
  const H E = size195 ? P56 : P52;
  const H L31 = dr::lin2pt(P51, E);
  const H L32 = dr::lin2pt(E, size195 ? P57 : P53);
  const H F13 = dr::arcf2e(L31, L32, d[45]);
  const H L33 = dr::lin2pt(P58, P59);
  const H L34 = dr::lin2pt(P61, Q);
  const H L35 = dr::lin2pt(Q, P63);
  const H L36 = dr::lin2pt(Q, P46);
  const H F14 = dr::arcf2e(L34, L36, d[19]);
  const H G1 =
      dr::grpgen({L28, L5,  L6,  L7,  L8, L9, L10, L11, L12, L13, L14, L15, L16, L17, L18, L19, L20,
                  L21, L22, L23, L24, F1, F2, F3,  F4,  F5,  F6,  F7,  F8,  F9,  F10, F11, F12});
  const H S1 = dr::silgen({G1});
  dr::fixent({S1});
  dr::fixent({G1});

  // Rectangular pad and shaft contour.
  dr::defrvl(-0.1);
  const H L37 = dr::lin2pt(P25, P26);
  const H L38 = dr::lin2pt(P26, P27);
  const H L39 = dr::lin2pt(P27, P29);
  const H L40 = dr::lin2pt(P29, P25);
  const H G2 = dr::grpgen({L37, L38, L39, L40});
  const H S2 = dr::silgen({G2});
  dr::fixent({S2});
  dr::fixent({G2});
  const auto [L41, L42, L43, L44, L45] = shaft_lines(shaft, P6);
  const H L46 = dr::lin2pt(P6, P7);
  const H F15 = dr::arcf2e(L44, L45, d[17]);
  const H F16 = dr::arcf2e(L45, L46, d[18]);
  const H A1 = dr::arcr3p(d[19], P7, P8, P9);
  const H L47 = dr::lin2pt(P8, P39);
  const H L48 = dr::lin2pt(P39, P40);
  const H L49 = dr::lin2pt(P40, P46);
  const H L50 = dr::lin2pt(P46, P45);
  const H L51 = dr::lin2pt(P45, P44);
  const H F17 = dr::arcf2e(L50, L51, d[18]);
  const H L52 = dr::lin2pt(P44, P43);
  const H F18 = dr::arcf2e(L51, L52, d[17]);
  const H L53 = dr::lin2pt(P43, P42);
  const H L54 = dr::lin2pt(P42, P41);
  const H L55 = dr::lin2pt(P41, P1);
  const H G3 = dr::grpgen({L41, L42, L43, L44, L45, L46, L47, L48, L49, L50,
                           L51, L52, L53, L54, L55, F15, F16, A1,  F17, F18});
  const H S3 = dr::silgen({G3});
  dr::fixent({S3});
  dr::fixent({G3});

  // Auxiliary lines and the rib lines: eleven copies one pitch apart; the
  // first seven are mirrored about the fourth, longer sizes keep more.
  dr::defrvl(0.1);
  const H G4 = dr::grpgen({L25, L26, L27, L29, L30});
  dr::fixent({G4});
  const H G5 = dr::grpgen({L31, L32, L33, L34, L35, L36, F13, F14});
  dr::fixent({G5});
  const H L56 = dr::lin2pt(P64, P65);
  const H K1 = dr::dupmov(L56, V1);
  const H K2 = dr::dupmov(K1, V1);
  const H K3 = dr::dupmov(K2, V1);
  const H K4 = dr::dupmov(K3, V1);
  const H K5 = dr::dupmov(K4, V1);
  const H K6 = dr::dupmov(K5, V1);
  const H K7 = dr::dupmov(K6, V1);
  const H K8 = dr::dupmov(K7, V1);
  const H K9 = dr::dupmov(K8, V1);
  const H K10 = dr::dupmov(K9, V1);
  const H K11 = dr::dupmov(K10, V1);
  if (d[1] > 250) {
    const H G6 = dr::grpgen({K8, K9});
    dr::fixent({G6});
  }
  if (d[1] > 400) {
    const H G7 = dr::grpgen({K10, K11});
    dr::fixent({G7});
    dr::fixent({K10});
  }
  const H G8 = dr::grpgen({L56, K1, K2, K3, K4, K5, K6, K7});
  const H M1 = dr::mirgen(G8, K4);
  dr::fixent({G8, M1});

  // Foot holes with their centre lines, then the two horizontal centre lines.
  dr::refpos(d[63], -d[7], 0, 0, 0, 0);
  tq0611(d[10], d[3], "N");
  dr::refpos(-d[63], d[7], 0, 0, 0, 0);
  dr::refpos(d[63], d[3] * 0.5 - d[7], 0, 0, 0, 0);
  tq0612(d[3] * 1.1);
  dr::refpos(-d[63], -(d[3] * 0.5 - d[7]), 0, 0, 0, 0);
  dr::refpos(d[63] + d[1], d[3] * 0.5 - d[7], 0, 0, 0, 0);
  tq0612(d[3] * 1.1);
  dr::refpos(-(d[63] + d[1]), -(d[3] * 0.5 - d[7]), 0, 0, 0, 0);
  dr::refpos(d[63] + d[1], -d[7], 0, 0, 0, 0);
  tq0611(d[10], d[3], "N");
  dr::refpos(-(d[63] + d[1]), d[7], 0, 0, 0, 0);
  tq0600(d[15]);
  dr::refpos(0, 0, 0, 0, 0, 0);
  dr::refpos(d[65], -d[64], 0, 0, 0, 0);
  tq0600(d[15]);
  dr::refpos(-d[65], d[64], 0, 0, 0, 0);

  dr::setend("TQ2602");
  dr::clrtmp();
  dr::hident(hidden);
  return 0;
}

// The wrapper's addition to the side view: a rectangle right of the housing
// face, level with the rib lines, and a centre cross.
void tq7602_addition(const double *d) {
  using namespace stepped_shaft_housing;
  dr::fonent(1);
  dr::wident(1);
  const H P1 = dr::pntcab(d[12] + d[15] + d[55] + d[14], -d[106], 0);
  const H P2 = dr::pntcre(P1, 0, -4 * d[60]);
  const H P3 = dr::pntcre(P1, -d[55], 0);
  const H P4 = dr::pntcre(P2, -d[55], 0);
  dr::defrvl(0.1);
  const H L1 = dr::lin2pt(P1, P2);
  const H L2 = dr::lin2pt(P2, P4);
  const H L3 = dr::lin2pt(P4, P3);
  const H L4 = dr::lin2pt(P3, P1);
  const H G1 = dr::grpgen({L1, L3, L2, L4});
  const H S1 = dr::silgen({G1});
  dr::fixent({S1});
  dr::fixent({G1});
  dr::fixent({L1, L3});
  dr::refpos(0, 0, 0, 0, 0, 0);
  dr::refpos(d[12] + d[61], -d[62], 0, 0, 0, 0);
  tq0601(2 * d[60]);
  dr::refpos(-(d[12] + d[61]), d[62], 0, 0, 0, 0);
  dr::defrvl(-0.1);
  dr::clrtmp();
}

}  // namespace tq
