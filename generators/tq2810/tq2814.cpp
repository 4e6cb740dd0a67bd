// Plan views of the housed part: the steps that the plan view with ribs and
// side feature (TQ2811) and the plain plan view (TQ2814) share, and TQ2814.
// Every outline is drawn as the half on the positive-y side of the axis and
// mirrored about the axis.
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2810/family.h"

namespace tq::housed_part {

using dr::H;

void plan_foot_plate(const double *d, const Stations &s, bool mirror_outline) {
  H P1 = dr::pntcab(0, 0);
  H P2 = dr::pntcab(10, 0);
  H P3 = dr::pntcab(s.Q1, d[5] / 2 - d[9]);
  H P4 = dr::pntcab(s.x33, d[5] / 2 - d[9] - (d[10] - d[5]) / 2);
  H P5 = dr::pntcab(s.Q2, d[5] / 2 - d[9]);
  H P6 = dr::pntcab(s.Q2, d[5] / 2);
  H P7 = dr::pntcab(s.x33, d[10] / 2);
  H P8 = dr::pntcab(s.Q1, d[5] / 2);
  // Bolt-hole centres with the normals of the drawing plane.
  H P9 = dr::pntcab(s.H1, d[2] / 2);
  H P10 = dr::pntcre(P9, 0.0, 0.0, 1.0);
  H V1 = dr::vecgen(P9, P10);
  H P11 = dr::pntcab(s.H2, d[2] / 2);
  H P12 = dr::pntcre(P11, 0.0, 0.0, 1.0);
  H V2 = dr::vecgen(P11, P12);

  H L1 = dr::lin2pt(P3, P4);
  H L2 = dr::lin2pt(P4, P5);
  H L3 = dr::lin2pt(P5, P6);
  H L4 = dr::lin2pt(P6, P7);
  H L5 = dr::lin2pt(P7, P8);
  H L6 = dr::lin2pt(P8, P3);
  H F1 = dr::arcf2e(L2, L3, d[90]);
  H F2 = dr::arcf2e(L3, L4, d[90]);
  H F3 = dr::arcf2e(L5, L6, d[90]);
  H F4 = dr::arcf2e(L6, L1, d[90]);
  H C1 = dr::cirrvc(d[11] / 2, V1);
  H C2 = dr::cirrvc(d[11] / 2, V2);

  if (mirror_outline) {
    // The outline and its mirror copy each get a silhouette.
    H G1 = dr::grpgen({L1, L2, L3, L4, L5, L6, F1, F2, F3, F4});
    H L7 = dr::lin2pt(P1, P2);
    H M1 = dr::mirgen(G1, L7);
    H S1 = dr::silgen({G1});
    H S2 = dr::silgen({M1});
    dr::fixent({S1, S2, G1, M1});
    H G2 = dr::grpgen({L1, L2, L3, L4, L5, L6, F1, F2, F3, F4, C1, C2});
    H L8 = dr::lin2pt(P1, P2);
    H M2 = dr::mirgen(G2, L8);
    dr::fixent({G2, M2});
  } else {
    // One silhouette, mirrored as it is.
    H G1 = dr::grpgen({L1, L2, L3, L4, L5, L6, F1, F2, F3, F4});
    H S1 = dr::silgen({G1});
    H G2 = dr::grpgen({L1, L2, L3, L4, L5, L6, F1, F2, F3, F4, C1, C2});
    H L7 = dr::lin2pt(P1, P2);
    H M2 = dr::mirgen(G2, L7);
    H M1 = dr::mirgen(S1, L7);
    dr::fixent({G2, M2, S1, M1});
  }
}

void plan_body(const double *d, const Stations &s) {
  H P13 = dr::pntcab(0, 0);
  H P14 = dr::pntcab(0, d[16] / 2);
  H P15 = dr::pntcab(d[25], 0);
  H P16 = dr::pntcab(d[25], d[16] / 2);
  H P17 = dr::pntcab(d[25], d[15] / 2);
  H P18 = dr::pntcab(s.x27, 0);
  H P19 = dr::pntcab(s.x27, tand(d[17]) * (d[26] - d[28] - d[27]) + d[15] / 2);
  H P20 = dr::pntcab(s.x27, d[14] / 2);
  H P21 = dr::pntcab(s.x29, 0);
  H P22 = dr::pntcab(s.x29, tand(d[19]) * (d[27] - d[29]) + d[14] / 2);
  H P23 = dr::pntcab(s.x29, d[13] / 2);
  H P24 = dr::pntcab(s.x30, 0);
  H P25 = dr::pntcab(s.x30, tand(d[19]) * (d[29] - d[30]) + d[13] / 2);
  H P26 = dr::pntcab(s.x30, d[12] / 2);
  H P27 = dr::pntcab(s.x31, 0);
  H P28 = dr::pntcab(s.x31, tand(d[19]) * (d[30] - d[31]) + d[12] / 2);

  H L9 = dr::lin2pt(P13, P14);
  H L10 = dr::lin2pt(P14, P16);
  H L11 = dr::lin2pt(P16, P17);
  H L12 = dr::lin2pt(P17, P19);
  H L13 = dr::lin2pt(P19, P20);
  H L14 = dr::lin2pt(P20, P22);
  H L15 = dr::lin2pt(P21, P23);
  H L16 = dr::lin2pt(P23, P25);
  H L17 = dr::lin2pt(P24, P26);
  H L18 = dr::lin2pt(P26, P28);
  H L19 = dr::lin2pt(P27, P28);
  H L20 = dr::lin2pt(P27, P28);  // the end face once more, left whole
  H F5 = dr::arcf2e(L14, L15, d[20] / 2);
  H F6 = dr::arcf2e(L16, L17, d[20] / 2);
  H F7 = dr::arcf2e(L18, L19, d[21] / 2);
  H L21 = dr::lin2pt(P13, P27);  // axis segment
  H L22 = dr::lin2pt(P13, P27);

  H G3 = dr::grpgen({L9, L10, L11, L12, L13, L14, L15, L16, L17, L18, L19, L20, F5, F6, F7, L22});
  H M3 = dr::mirgen(G3, L21);
  H S3 = dr::silgen({G3});
  H S4 = dr::silgen({M3});
  H G4 = dr::grpgen({L9, L10, L11, L12, L13, L14, L15, L16, L17, L18, L19, L20, F5, F6, F7});
  H M4 = dr::mirgen(G4, L21);
  dr::fixent({G4, M4, S3, S4});

  // Shoulder edges.
  H P29 = dr::pntben(L16);
  H P30 = dr::pntben(L18);
  H P31 = dr::pntben(L19);
  H L23 = dr::lin2pt(P15, P17);
  H L24 = dr::lin2pt(P18, P20);
  H L25 = dr::lin2pt(P21, P29);
  H L26 = dr::lin2pt(P24, P30);
  H L27 = dr::lin2pt(P27, P31);
  H G5 = dr::grpgen({L23, L24, L25, L26, L27});
  H L28 = dr::lin2pt(P13, P15);
  H M5 = dr::mirgen(G5, L28);
  dr::fixent({G5, M5});
}

PlanHousing plan_housing(const double *d, const Stations &s, bool with_band) {
  // With the band of width d48 the transverse edges at x33 and x34 stop at
  // its edge; without it they run down to the axis.
  const double band = with_band ? d[48] / 2 + 1 : 0.0;
  H P32 = dr::pntcab(0, 0);
  H P34 = dr::pntcab(s.x31, 0);
  H P36 = dr::pntcab(s.x31, d[36]);
  H P37 = dr::pntcab(s.x33, band);
  H P38 = dr::pntcab(s.x33, tand(1) * (d[31] - d[33]) + d[36]);
  H P39 = dr::pntcab(s.x33, d[10] / 2);
  H P40 = dr::pntcab(s.x34, band);
  H P41 = dr::pntcab(s.x34, tand(1) * d[34] + d[36]);
  H P42 = dr::pntcab(s.x34, d[10] / 2);
  H P43 = dr::pntcab(s.B, 0);
  H P44 = dr::pntcab(s.B, tand(1) * d[28] + d[6] / 2);
  H P45 = dr::pntcab(s.B, d[36]);
  H P46 = dr::pntcab(s.E, 0);
  H P47 = dr::pntcab(s.E, d[6] / 2);
  H P48 = 0, P49 = 0, P50 = 0, P51 = 0, P52 = 0, P53 = 0;
  if (with_band) {
    P48 = dr::pntcab(s.B, d[48] / 2);
    P49 = dr::pntcab(s.x34, d[48] / 2);
    P50 = dr::pntcab(s.x34, d[48] / 2 + 1);
    P51 = dr::pntcab(s.x33, d[48] / 2 + 1);
    P52 = dr::pntcab(s.x33, d[48] / 2);
    P53 = dr::pntcab(s.x67, d[48] / 2);
  }

  H L29 = dr::lin2pt(P36, P34);
  H L30 = dr::lin2pt(P38, P36);
  H F8 = dr::arcf2e(L30, L29, d[90]);
  H L31 = dr::lin2pt(P39, P38);
  H L32 = dr::lin2pt(P42, P39);
  H L33 = dr::lin2pt(P40, P42);
  H F9 = dr::arcf2e(L33, L32, d[35]);
  H L34 = dr::lin2pt(P43, P45);
  H L35 = dr::lin2pt(P45, P41);
  H F10 = dr::arcf2e(L34, L35, d[35]);
  H L36 = dr::lin2pt(P46, P47);
  H L37 = dr::lin2pt(P47, P44);
  H L38 = dr::lin2pt(P34, P46);
  H F11 = dr::arcf2e(L37, F10, d[35]);
  H F12 = dr::arcf2e(L35, F9, d[35]);
  H L39 = 0, L40 = 0, L41 = 0;
  if (with_band) {
    L39 = dr::lin2pt(P48, P49);
    L40 = dr::lin2pt(P50, P51);
    L41 = dr::lin2pt(P52, P53);
  }

  H G6 = dr::grpgen({L29, L30, L31, L32, L35, L36, L37, F8, F9, F10, F11, F12, L38});
  H L42 = dr::lin2pt(P32, P34);
  H M6 = dr::mirgen(G6, L42);
  H S5 = dr::silgen({G6});
  H S6 = dr::silgen({M6});
  H G7 = dr::grpgen({L29, L30, L31, L32, L35, L36, L37, F8, F9, F10, F11, F12});
  H L43 = dr::lin2pt(P32, P34);
  H M7 = dr::mirgen(G7, L43);
  dr::fixent({G7, M7, S5, S6});

  H L44 = dr::lin2pt(P39, P37);
  if (with_band) {
    H G8 = dr::grpgen({L44, L33, L34, L39, L40, L41});
    H M8 = dr::mirgen(G8, L43);
    dr::fixent({G8, M8});
  } else {
    H G8 = dr::grpgen({L44, L33, L34});
    H M8 = dr::mirgen(G8, L38);
    dr::fixent({G8, M8});
  }
  return {P32, P34, L29, L30};
}

void plan_axis_stubs(const Stations &s, double rel) {
  dr::wident(2);
  dr::fonent(5);
  dr::defrvl(rel);
  H P145 = dr::pntcab(0, 0);
  H P146 = dr::pntcab(-10, 0);
  H P147 = dr::pntcab(s.E, 0);
  H P148 = dr::pntcab(s.E + 10, 0);
  H L83 = dr::lin2pt(P145, P146);
  H L84 = dr::lin2pt(P147, P148);
  H G16 = dr::grpgen({L83, L84});
  dr::fixent({G16});
}

}  // namespace tq::housed_part

namespace tq {

// Plan view without ribs and side feature: body, housing, then the foot plate.
int tq2814(const double *d) {
  using namespace housed_part;
  const Stations s(d);
  dr::setbgn("TQ2814");
  dr::fonent(1);
  dr::wident(1);
  dr::defrvl(-0.1);
  plan_body(d, s);
  dr::defrvl(0.2);
  plan_housing(d, s, false);
  dr::defrvl(0.1);
  plan_foot_plate(d, s, false);
  plan_axis_stubs(s, 0.2);
  dr::setend("TQ2814");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
