// View along the axis of the stepped-shaft housing from above: shaft end,
// housing outline and base drawn above the axis and mirrored about it, a ring
// with its inner lines, and four holes with centre crosses at the corners of a
// d1 x d2 rectangle centred on the base length.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2602/family.h"

namespace tq {

int tq2603(const double *d) {
  using namespace stepped_shaft_housing;
  const double s45 = sind(45);
  const double c45 = cosd(45);
  const double t15 = tand(1.5);  // slope of the base edge construction points

  const int hidden = open_view("TQ2603");

  // Points; the ring's left face lies at x = d12 + d14 + d15 + d23 + d36.
  const ShaftPoints shaft = shaft_points(d);
  const auto &[P1, P2, P3, P4, P5] = shaft;
  const H P6 = dr::pntcre(P1, d[14] + d[12], d[26] * 0.5 - d[18] * 0.5);
  [[maybe_unused]] const H P7 = dr::pntcre(P6, 1.5, 1.5);
  const H P8 = dr::pntcre(P6, d[46] - d[12] - d[14], d[18] * 0.5);
  const H P9 = dr::pntcre(P1, d[46], d[5] * 0.5);
  const H P10 = dr::pntcre(P9, 0, -d[9]);
  const H P11 = dr::pntcre(P1, d[14] + d[15] + d[12], d[5] * 0.5 - d[9]);
  const H P12 = dr::pntcre(P1, d[46] + d[14] + d[15] + d[23] + d[12] + d[36] - d[46], d[115] * 0.5);
  const H P13 = dr::pntcre(P12, 0, (d[115] - d[44]) * (-0.5));
  const H P14 = dr::pntcre(P13, d[39], 0);
  const H P15 = dr::pntcre(P14, 0, (d[115] - d[44]) * 0.5);
  const H P16 = dr::pntcre(P9, d[4], 0);
  const H P17 = dr::pntcre(P16, 0, -d[9]);
  const H P18 = dr::pntcre(P1, d[65], d[5] * 0.5 - d[9]);
  const H P19 = dr::pntcre(P18, d[65], d[9] - d[5] * 0.5);
  const H P20 = dr::pntcre(P15, d[40], 0);
  const H P21 = dr::pntcre(P20, -d[18], 0);
  const H P22 = dr::pntcre(P21, s45 * d[18], (c45 - 1) * d[18]);
  const H P23 = dr::pntcre(P20, 0, -d[18]);
  const H P24 = dr::pntcre(P20, 0, d[6] * 0.5 - d[5] * 0.5);
  const H P25 = dr::pntcre(P24, d[41], 0);
  const H P26 = dr::pntcre(P1, d[65], 0);
  const H P27 =
      dr::pntcre(P1, d[46] + d[14] + d[15] + d[23] + d[12] + d[36] - d[46] + d[39] + d[40], 0);
  const H P28 = dr::pntcre(P1, d[46] + d[14] + d[15] + d[23] + d[12] + d[36] - d[46] + d[39], 0);
  const H P29 = dr::pntcre(P1, d[46] + d[14] + d[15] + d[23] + d[12] + d[36] - d[46], 0);
  const H P30 = dr::pntcre(P12, -d[105], 0);
  const H P31 = dr::pntcre(P30, d[18], 0);
  const H P32 = dr::pntcre(P30, d[18] - c45 * d[18], (s45 - 1) * d[18]);
  const H P33 = dr::pntcre(P30, 0, -d[18]);
  const H P34 = dr::pntcre(P30, 0, -d[75]);
  const H P35 = dr::pntcre(P30, 0, d[18] * 0.5 - d[75]);
  const H P36 = dr::pntcre(P30, 0, d[78] - d[5] * 0.5);
  const H P37 = dr::pntcre(P34, -d[55] - d[56], 0);
  const H P38 = dr::pntcre(P8, d[14] + d[15] + d[12] - d[46], tand(d[16]) * d[15]);
  const H P39 = dr::pntcre(P1, d[14] + d[15] + d[12], 0);
  const H P40 = dr::pntcre(P1, d[12], 0);
  const H P41 = dr::pntcre(P40, d[14], 0);
  const H P42 = dr::pntcre(P1, d[14] + d[15] + d[23] + d[12] + d[28], 0);
  const H P43 = dr::pntcre(P42, 0, d[78]);
  const H P44 = dr::pntcre(P43, d[18] * 0.5 - (d[23] + d[28]), 0);
  [[maybe_unused]] const H P45 =
      dr::pntcre(P1, d[46] + d[14] + d[15] + d[23] + d[12] + d[36] - d[46] - d[105],
                 t15 * (d[14] + d[15] + d[23] + d[12] + d[36] - d[46] - d[105]) + d[5] * 0.5);
  [[maybe_unused]] const H P46 = dr::pntcre(
      P1, d[46] + d[14] + d[15] + d[23] + d[12] + d[36] - d[46] + d[39] + d[40],
      d[5] * 0.5 - t15 * (d[14] + d[15] + d[23] + d[40] + d[12] + d[36] - d[46] + d[39] - d[4]));

  // Base outline above the axis, mirrored about the axis line L4.
  const H L1 = dr::lin2pt(P39, P11);
  const H L2 = dr::lin2pt(P11, P10);
  const H L3 = dr::lin2pt(P10, P9);
  const H L4 = dr::lin2pt(P1, P19);
  const H L5 = dr::lin2pt(P9, P12);
  const H F1 = dr::arcf2e(L2, L3, d[19]);
  const H F2 = dr::arcf2e(L3, L5, d[19]);
  const H L6 = dr::lin2pt(P15, P16);
  const H L7 = dr::lin2pt(P16, P17);
  const H L8 = dr::lin2pt(P17, P18);
  [[maybe_unused]] const H L9 = dr::lin2pt(P18, P19);
  const H F3 = dr::arcf2e(L6, L7, d[19]);
  const H F4 = dr::arcf2e(L7, L8, d[19]);
  dr::defrvl(0.1);
  const H G1 = dr::grpgen({L1, L2, F1, L3, F2, L5, L6, F3, L7, F4, L8});
  const H M1 = dr::mirgen(G1, L4);
  dr::fixent({G1, M1});

  // Outer contour of shaft, housing and ring, mirrored and outlined.
  dr::defrvl(0.1);
  const auto [L10, L11, L12, L13, L14] = shaft_lines(shaft, P6);
  const H L15 = dr::lin2pt(P6, P38);
  const H F5 = dr::arcf2e(L13, L14, d[17]);
  const H F6 = dr::arcf2e(L14, L15, d[18]);
  const H L16 = dr::lin2pt(P12, P13);
  const H L17 = dr::lin2pt(P13, P14);
  const H L18 = dr::lin2pt(P14, P15);
  const H F7 = dr::arcf2e(L16, L17, d[38]);
  const H F8 = dr::arcf2e(L17, L18, d[38]);
  const H L19 = dr::lin2pt(P23, P24);
  const H L20 = dr::lin2pt(P24, P25);
  const H L21 = dr::lin2pt(P25, P26);
  const H A1 = dr::arc3pt(P21, P22, P23);
  const H F9 = dr::arcf2e(L19, L20, d[17]);
  const H L22 = dr::lin2pt(P33, P34);
  const H L23 = dr::lin2pt(P34, P37);
  const H L24 = dr::lin2pt(P37, P38);
  const H F10 = dr::arcf2e(L23, L24, d[18]);
  const H F11 = dr::arcf2e(L22, L23, d[18]);
  const H A2 = dr::arc3pt(P33, P32, P31);
  const H L25 = dr::lin2pt(P21, P15);
  const H L26 = dr::lin2pt(P31, P12);
  const H G2 = dr::grpgen({L10, L11, L12, L13, F5,  L14, F6,  L15, L24, F10, L23, F11, L22,
                           A2,  L26, L16, F7,  L17, F8,  L18, L25, A1,  L19, F9,  L20, L21});
  const H M2 = dr::mirgen(G2, L4);
  const H G3 = dr::grpgen({G2, M2});
  const H S1 = dr::silgen({G3});
  dr::fixent({G3});
  dr::fixent({S1});

  // Inner and auxiliary lines, mirrored.
  dr::defrvl(0.1);
  const H L27 = dr::lin2pt(P5, P41);
  const H L28 = dr::lin2pt(P3, P40);
  const H L29 = dr::lin2pt(P35, P36);
  const H L30 = dr::lin2pt(P42, P43);
  const H L31 = dr::lin2pt(P43, P44);
  const H A3 = dr::arct2e(L31, L24, d[18]);
  const H L32 = dr::lin2pt(P23, P27);
  const H L33 = dr::lin2pt(P13, P29);
  const H L34 = dr::lin2pt(P15, P28);
  const H L35 = dr::lin2pt(P38, P39);
  const H G4 = dr::grpgen({L28, L27, L29, L30, A3, L31, L33, L34, L32, L35});
  const H M3 = dr::mirgen(G4, L4);
  dr::fixent({G4, M3});

  // Four holes with centre crosses.
  hole_rectangle(d, d[10] * 1.4);

  dr::setend("TQ2603");
  dr::clrtmp();
  dr::hident(hidden);
  return 0;
}

}  // namespace tq
