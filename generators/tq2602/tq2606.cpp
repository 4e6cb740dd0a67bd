// Base view of the stepped-shaft housing, axis along x: every contour is drawn
// above the axis and mirrored about the axis line L1. Shaft end, outer contour
// of housing and base, pockets with rounded corners, a row of slots with arc
// ends, the pocket at the far end, and four holes with centre crosses at the
// corners of a d1 x d2 rectangle centred on the base length.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2602/family.h"

namespace tq {

int tq2606(const double *d) {
  using namespace stepped_shaft_housing;
  const double s45 = sind(45);
  const double t45 = tand(45);
  // Left face of the ring region.
  const double xr = d[12] + d[36] + d[46] + d[14] + d[15] + d[23] - d[46];
  const double chamfer = t45 * (d[9] - d[100] * 2.5 - d[102]);
  const double e = d[44] == 409 ? 20 : 0;  // the far pocket sits further left on the 409 size
  const double xf = d[4] + d[46] - d[104] - d[101] - d[104] - d[104];
  const double xg = d[44] == 161 ? xr + d[39] + d[40] : xf - e;
  const double t19 = d[19] - s45 * d[19];     // 45-degree inset on a round of d19
  const double t104 = d[104] - s45 * d[104];  // and on a round of d104
  // Slope of the straight taper from the base edge to the ring, taken
  // through arcsine and sine as the construction does.
  const double q1 = (d[114] - d[5]) * 0.5 / (xr - d[46]);
  const double q2 = (d[114] - d[5]) * 0.5 / (d[4] + d[46] - (xr + d[39]));
  const bool deep = d[44] >= 202;  // far pocket with a chamfer; otherwise one round corner

  const int hidden = open_view("TQ2606");

  // Points.
  const ShaftPoints shaft = shaft_points(d);
  const auto &[P1, P2, P3, P4, P5] = shaft;
  const H P6 = dr::pntcre(P1, d[12] + d[14], d[26] * 0.5 - d[18] * 0.5);
  const H P7 = dr::pntcre(P6, 1.5, 1.5);
  const H P8 = dr::pntcre(P1, d[78], d[21]);
  const H P9 = dr::pntcre(P1, d[12], 0);
  const H P10 = dr::pntcre(P1, d[12] + d[14], 0);
  const H P11 = dr::pntcre(P1, xr - d[105], 0);
  const H P12 = dr::pntcre(P1, xr - d[105], d[114] * 0.5);
  const H P13 = dr::pntcre(P1, xr + d[39] + d[40], d[114] * 0.5);
  const H P14 = dr::pntcre(P1, xr + d[39] + d[40], 0);
  const H P15 = dr::pntcre(P1, xr - d[105], d[5] * 0.5 - d[9]);
  const H P16 = dr::pntcre(P1, d[46], d[5] * 0.5 - d[9]);
  const H P17 = dr::pntcre(P1, d[46], d[5] * 0.5);
  const H P18 = dr::pntcre(P1, xr, d[114] * 0.5);
  const H P19 = dr::pntcre(P1, xr, d[44] * 0.5);
  const H P20 = dr::pntcre(P1, xr + d[39], d[44] * 0.5);
  const H P21 = dr::pntcre(P1, xr + d[39], d[114] * 0.5);
  const H P22 = dr::pntcre(P1, d[4] + d[46], d[5] * 0.5);
  const H P23 = dr::pntcre(P1, d[4] + d[46], d[5] * 0.5 - d[9]);
  const H P24 = dr::pntcre(P1, d[65], d[5] * 0.5 - d[9]);
  const H P25 = dr::pntcre(P1, d[65], 0);
  const H P26 = dr::pntcre(P1, d[12] + d[14] + d[15] + d[59], 0);
  const H P27 = dr::pntcre(P1, d[12] + d[14] + d[15], 0);
  const H P28 = dr::pntcre(P1, d[12] + d[14] + d[15], d[5] * 0.5 - d[9]);
  const H P29 = dr::pntcre(P1, d[12] + d[14] + d[15] + d[59], d[5] * 0.5 - d[9]);
  const H P30 = dr::pntcre(P1, xr - d[105], d[5] * 0.5 - d[9] + d[104]);
  const H P31 = dr::pntcre(P1, d[104] * 3 + d[101] + d[46], d[5] * 0.5 - d[9]);
  const H P32 = dr::pntcre(P1, d[104] * 3 + d[101] + d[46], d[5] * 0.5 - d[9] + d[104]);
  const H P33 = dr::pntcre(P1, d[104] + d[104] + d[101] + d[46], d[5] * 0.5 - d[9] + d[104]);
  const H P34 = dr::pntcre(P1, d[101] + d[46] + d[104], d[5] * 0.5 - d[9] + d[104]);
  const H P35 = dr::pntcre(P1, d[104] + d[46], d[5] * 0.5 - d[9] + d[104]);
  const H P36 = dr::pntcre(P1, d[104] + d[46], d[5] * 0.5 - d[104] - chamfer);
  const H P37 = dr::pntcre(P1, chamfer + d[46] + d[104], d[5] * 0.5 - d[104]);
  const H P38 = dr::pntcre(P1, d[101] + d[46] + d[104], d[5] * 0.5 - d[104]);
  const H P39 = dr::pntcre(P1, d[104] + d[104] + d[101] + d[46], d[5] * 0.5 - d[104]);
  const H P40 =
      dr::pntcre(P1, d[104] * 3 + d[101] + d[46],
                 std::sin(std::asin(q1)) * (d[104] * 3 + d[101] + d[46] - d[46]) + d[5] * 0.5);
  const H P41 =
      dr::pntcre(P1, xr - d[105], std::sin(std::asin(q1)) * (xr - d[105] - d[46]) + d[5] * 0.5);
  const H P42 = dr::pntcre(P1, d[104] * 3 + d[101] + d[46], d[5] * 0.5 - d[104]);
  const H P43 = dr::pntcre(P1, xr - d[105], d[5] * 0.5 - d[104]);
  const H P44 = dr::pntcre(P1, xr - d[105], (d[5] - d[9] + d[104]) * 0.5);
  const H P45 = dr::pntcre(P1, xr - d[105], (d[5] - d[9]) * 0.5 - d[104] * 0.5);
  const H P46 =
      dr::pntcre(P1, d[104] + d[104] + d[101] + d[46], (d[5] - d[9]) * 0.5 - d[104] * 0.5);
  const H P47 = dr::pntcre(P1, d[104] + d[104] + d[101] + d[46], (d[5] - d[9] + d[104]) * 0.5);
  const H P48 = dr::pntcre(P44, 0, d[19]);
  const H P49 = dr::pntcre(P44, t19 * (-1), t19);
  const H P50 = dr::pntcre(P44, d[19] * (-1), 0);
  const H P51 = dr::pntcre(P45, 0, d[19] * (-1));
  const H P52 = dr::pntcre(P45, t19 * (-1), t19 * (-1));
  const H P53 = dr::pntcre(P45, d[19] * (-1), 0);
  const H P54 = dr::pntcre(P46, 0, d[19] * (-1));
  const H P55 = dr::pntcre(P46, t19, t19 * (-1));
  const H P56 = dr::pntcre(P46, d[19], 0);
  const H P57 = dr::pntcre(P47, d[19], 0);
  const H P58 = dr::pntcre(P47, t19, t19);
  const H P59 = dr::pntcre(P47, 0, d[19]);
  const H P60 = dr::pntcre(P33, d[19], 0);
  const H P61 = dr::pntcre(P33, t19, t19);
  const H P62 = dr::pntcre(P33, 0, d[19]);
  const H P63 = dr::pntcre(P34, d[19] * (-1), 0);
  const H P64 = dr::pntcre(P34, t19 * (-1), t19);
  const H P65 = dr::pntcre(P34, 0, d[19]);
  const H P66 = dr::pntcre(P38, d[19] * (-1), 0);
  const H P67 = dr::pntcre(P38, t19 * (-1), t19 * (-1));
  const H P68 = dr::pntcre(P38, 0, d[19] * (-1));
  const H P69 = dr::pntcre(P39, 0, d[19] * (-1));
  const H P70 = dr::pntcre(P39, t19, t19 * (-1));
  const H P71 = dr::pntcre(P39, d[19], 0);
  const H P72 = dr::pntcre(P1, d[4] + d[46] - d[104], d[5] * 0.5 - d[104]);
  const H P73 = dr::pntcre(P1, d[4] + d[46] - d[104], d[5] * 0.5 - d[104] - chamfer);
  const H P74 = dr::pntcre(P1, d[4] + d[46] - d[104], d[5] * 0.5 - d[9] + d[104]);
  const H P75 = dr::pntcre(P1, d[4] + d[46] - d[104] - d[101], d[5] * 0.5 - d[9] + d[104]);
  const H P76 = dr::pntcre(P1, d[4] + d[46] - d[104] - d[101], d[5] * 0.5 - d[104]);
  const H P77 = dr::pntcre(P75, d[104], 0);
  [[maybe_unused]] const H P78 = dr::pntcre(P75, t104, t104);
  const H P79 = dr::pntcre(P75, 0, d[104]);
  const H P80 = dr::pntcre(P76, 0, d[104] * (-1));
  [[maybe_unused]] const H P81 = dr::pntcre(P76, t104, t104 * (-1));
  const H P82 = dr::pntcre(P76, d[104], 0);
  const H P83 = dr::pntcre(P1, d[4] + d[46] - d[104] - chamfer, d[5] * 0.5 - d[104]);
  const H P84 = dr::pntcre(P1, xf - d[104] * 0.5 - e, d[5] * 0.5 - d[9] - d[104] * 0.5);
  const H P85 = dr::pntcre(P1, xf - e, d[5] * 0.5 - d[9]);
  const H P86 = dr::pntcre(P1, xf - e, d[5] * 0.5 - d[9] + d[104]);
  const H P87 = dr::pntcre(P1, xf - d[104] * 0.5 - e, d[5] * 0.5 - d[9] + d[104] * 1.5);
  const H P88 = dr::pntcre(P1, xf - d[104] * 0.5, d[5] * 0.5 - d[104] - d[104] * 0.5);
  const H P89 = dr::pntcre(P1, xf, d[5] * 0.5 - d[104]);
  const H P90 = dr::pntcre(P1, xf, std::sin(std::asin(q2)) * (d[104] * 3 + d[101]) + d[5] * 0.5);
  const H P91 = dr::pntcre(P1, xg, d[5] * 0.5 - d[9]);
  const H P92 = dr::pntcre(P91, d[104], 0);
  const H P93 = dr::pntcre(P91, t104, t104 * (-1));
  const H P94 = dr::pntcre(P91, 0, d[104] * (-1));
  const H P95 = dr::pntcre(P1, xg, 0);
  const H P96 = dr::pntcre(P1, 0, 0);
  const H P97 = dr::pntcre(P1, d[4], 0);

  // The axis line, the shaft profile and the ring contour.
  const H L1 = dr::lin2pt(P96, P97);
  dr::defrvl(0.1);
  const auto [L2, L3, L4, L5, L6] = shaft_lines(shaft, P6);
  const H L7 = dr::lin2pt(P7, P8);
  const H L8 = dr::lin2pt(P9, P3);
  const H L9 = dr::lin2pt(P10, P5);
  const H F1 = dr::arcf2e(L5, L6, d[17]);
  const H F2 = dr::arcf2e(L6, L7, d[18]);
  const H L10 = dr::lin2pt(P11, P12);
  const H L11 = dr::lin2pt(P12, P13);
  const H L12 = dr::lin2pt(P13, P14);
  const H F3 = dr::arcf2e(L10, L11, d[18]);
  const H F4 = dr::arcf2e(L11, L12, d[18]);
  const H G1 = dr::grpgen({L2, L3, L4, L5, L6, L7, F1, F2, L8, L9});
  const H M1 = dr::mirgen(G1, L1);
  const H G2 = dr::grpgen({G1, M1});
  dr::fixent({G2});
  if (d[5] < d[114]) {  // the ring stands out of the base
    const H G3 = dr::grpgen({L10, L11, L12, F3, F4});
    const H M2 = dr::mirgen(G3, L1);
    const H G4 = dr::grpgen({G3, M2});
    dr::fixent({G4});
  }

  // Outer contour, and the two lines joined to its lower edge L14.
  dr::defrvl(0.1);
  const H L13 = dr::lin2pt(P11, P15);
  const H L14 = dr::lin2pt(P15, P16);
  const H L15 = dr::lin2pt(P16, P17);
  const H L16 = dr::lin2pt(P17, P18);
  const H L17 = dr::lin2pt(P18, P19);
  const H L18 = dr::lin2pt(P19, P20);
  const H L19 = dr::lin2pt(P20, P21);
  const H L20 = dr::lin2pt(P21, P22);
  const H L21 = dr::lin2pt(P22, P23);
  const H L22 = dr::lin2pt(P23, P24);
  const H L23 = dr::lin2pt(P24, P25);
  const H F5 = dr::arcf2e(L13, L14, d[104]);
  const H F6 = dr::arcf2e(L14, L15, d[19]);
  const H F7 = dr::arcf2e(L15, L16, d[19]);
  const H F8 = dr::arcf2e(L20, L21, d[19]);
  const H F9 = dr::arcf2e(L21, L22, d[19]);
  const H G5 =
      dr::grpgen({L13, L14, L15, L16, L17, L18, L19, L20, L21, L22, L23, F5, F6, F7, F8, F9});
  const H M3 = dr::mirgen(G5, L1);
  const H G6 = dr::grpgen({G5, M3});
  const H S1 = dr::silgen({G6});
  dr::fixent({S1});
  dr::fixent({G6});
  const H L24 = dr::lin2pt(P26, P29);
  const H L25 = dr::lin2pt(P27, P28);
  dr::invdir(L14);
  const H F10 = dr::arcf2e(L24, L14, d[104]);
  dr::invdir(L14);
  const H F11 = dr::arcf2e(L25, L14, d[104]);
  const H G7 = dr::grpgen({L24, L25, F10, F11});
  const H M4 = dr::mirgen(G7, L1);
  const H G8 = dr::grpgen({G7, M4});
  dr::fixent({G8});

  // Pocket contour, the slots with arc ends, and the pocket at the far end.
  dr::defrvl(0.1);
  const H L26 = dr::lin2pt(P30, P35);
  const H L27 = dr::lin2pt(P31, P32);
  const H L28 = dr::lin2pt(P35, P36);
  const H L29 = dr::lin2pt(P36, P37);
  const H L30 = dr::lin2pt(P37, P43);
  const H L31 = dr::lin2pt(P42, P40);
  const H L32 = dr::lin2pt(P43, P30);
  const H F12 = dr::arcf2e(L32, L26, d[104]);
  const H F13 = dr::arcf2e(L26, L28, d[104]);
  const H F14 = dr::arcf2e(L28, L29, d[104]);
  const H F15 = dr::arcf2e(L29, L30, d[104]);
  const H F16 = dr::arcf2e(L30, L32, d[104]);
  const H G9 = dr::grpgen({L26, L28, L29, L30, L32, F12, F13, F14, F15, F16, L27, L31});
  const H M5 = dr::mirgen(G9, L1);
  const H G10 = dr::grpgen({G9, M5});
  const H S2 = dr::silgen({G10});
  dr::fixent({S2});
  dr::fixent({G10});
  const H L33 = dr::lin2pt(P62, P69);
  const H L34 = dr::lin2pt(P65, P68);
  const H L35 = dr::lin2pt(P50, P57);
  const H L36 = dr::lin2pt(P53, P56);
  const H A1 = dr::arc3pt(P48, P49, P50);
  const H A2 = dr::arc3pt(P69, P70, P71);
  const H A3 = dr::arc3pt(P51, P52, P53);
  const H A4 = dr::arc3pt(P54, P55, P56);
  const H A5 = dr::arc3pt(P60, P61, P62);
  const H A6 = dr::arc3pt(P63, P64, P65);
  const H A7 = dr::arc3pt(P66, P67, P68);
  const H A8 = dr::arc3pt(P57, P58, P59);
  const H G11 = dr::grpgen({L33, L34, L35, L36, A1, A2, A3, A4, A5, A6, A7, A8});
  const H M6 = dr::mirgen(G11, L1);
  const H G12 = dr::grpgen({G11, M6});
  dr::fixent({G12});
  dr::fixent({G11});
  const H L37 = dr::lin2pt(P72, P74);
  const H L38 = dr::lin2pt(P74, P75);
  const H L39 = dr::lin2pt(P79, P80);
  const H L40 = dr::lin2pt(P76, P72);
  const H L41 = dr::lin2pt(P83, P73);
  const H L42 = dr::lin2pt(P24, P85);
  const H L43 = dr::lin2pt(P84, P85);
  const H L44 = dr::lin2pt(P85, P86);
  const H L45 = dr::lin2pt(P86, P87);
  const H L46 = dr::lin2pt(P77, P86);
  const H L47 = dr::lin2pt(P89, P82);
  const H L48 = dr::lin2pt(P88, P89);
  const H L49 = dr::lin2pt(P90, P89);
  H F17 = 0, F18 = 0, F19 = 0;
  if (deep) {
    F17 = dr::arcf2e(L40, L41, d[104]);
    F18 = dr::arcf2e(L41, L37, d[104]);
  } else {
    F19 = dr::arcf2e(L40, L37, d[104]);
  }
  const H F20 = dr::arcf2e(L38, L39, d[104]);
  const H F21 = dr::arcf2e(L39, L40, d[104]);
  const H F22 = dr::arcf2e(L37, L38, d[104]);
  H G13;
  if (d[44] == 161) {
    G13 = dr::grpgen({L37, L38, L39, L40, F20, F21, F22, F19});
  } else if (!deep) {
    G13 = dr::grpgen(
        {L37, L38, L39, L40, F20, F21, F22, L42, L46, L43, L44, L45, L48, L49, L47, F19});
  } else {
    G13 = dr::grpgen(
        {L37, L38, L39, L40, F20, F21, F22, L42, L46, L43, L44, L45, L48, L49, L47, L41, F17, F18});
  }
  const H M7 = dr::mirgen(G13, L1);
  const H G14 = dr::grpgen({G13, M7});
  dr::fixent({G14});
  dr::fixent({G13});

  // Corner at P91, and on the 161 size the line closing the ring region.
  const H L50 = dr::lin2pt(P92, P24);
  const H L51 = dr::lin2pt(P94, P95);
  const H A9 = dr::arc3pt(P92, P93, P94);
  const H G15 = dr::grpgen({L50, L51, A9});
  const H M8 = dr::mirgen(G15, L1);
  const H G16 = dr::grpgen({G15, M8});
  dr::fixent({G16});
  dr::fixent({G15});
  if (d[44] == 161) {
    const H L52 = dr::lin2pt(P11, P41);
    const H G17 = dr::grpgen({L52});
    const H M9 = dr::mirgen(G17, L1);
    const H G18 = dr::grpgen({G17, M9});
    dr::fixent({G18});
    dr::fixent({G17});
  }

  // Four holes with centre crosses.
  hole_rectangle(d, d[10] + d[10]);

  dr::setend("TQ2606");
  dr::clrtmp();
  dr::hident(hidden);
  return 0;
}

}  // namespace tq
