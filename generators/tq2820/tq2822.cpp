// End views of the conical housed part, seen along the axis from the body side
// (TQ2822) and from the flange side (TQ2823). Origin on the body axis, the
// flange axis at (0, d2); outlines are built for x >= 0 and mirrored about the
// vertical line x = 0.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2820/family.h"

namespace tq::conical_housed_part {

using dr::H;

namespace {

// Corner points of the housing's end outline: the outer wall through P1, P4,
// P6, P8, P11, P13 and the inner wall one wall thickness inside it.
struct Housing {
  H P1, P2, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14;
};

Housing housing_points(const double *d) {
  const double w = d[32] - d[33];
  const double T = d[21] + d[2];
  // The lower corner rises by sin 45 deg of its horizontal run.
  const double c = std::sin(rad(45)) * (d[3] - d[28]) / 2 + d[2] - d[20];
  Housing h{};
  h.P1 = dr::pntcab(0, d[2] - d[20]);
  h.P2 = dr::pntcre(h.P1, 0, w);
  h.P4 = dr::pntcab(d[28] / 2, d[2] - d[20]);
  h.P5 = dr::pntcre(h.P4, -w, w);
  h.P6 = dr::pntcab(d[3] / 2, c);
  h.P7 = dr::pntcre(h.P6, -w, w);
  h.P8 = dr::pntcab(d[3] / 2, d[22] + d[2]);
  h.P9 = dr::pntcre(h.P8, -w, 0);
  h.P10 = dr::pntcab(d[23] / 2, d[21] / 2 + d[2]);
  h.P11 = dr::pntcab(d[23] / 2, T);
  h.P12 = dr::pntcre(h.P11, 0, -w);
  h.P13 = dr::pntcab(0, T);
  h.P14 = dr::pntcre(h.P13, 0, -w);
  return h;
}

// Inner wall: chamfered lower corner, arched upper corner, mirrored and fixed.
void inner_wall(const double *d, const Housing &h) {
  H L6 = dr::lin2pt(h.P2, h.P5);
  H L7 = dr::lin2pt(h.P5, h.P7);
  H L8 = dr::lin2pt(h.P7, h.P9);
  H A2 = dr::arcr3p(d[33], h.P9, h.P12, h.P10);
  H L9 = dr::lin2pt(h.P12, h.P14);
  H F4 = dr::arcf2e(L6, L7, d[34]);
  H F5 = dr::arcf2e(L7, L8, d[34]);
  H F6 = dr::arcf2e(A2, L9, d[34]);
  H G2 = dr::grpgen({L6, L7, L8, A2, L9, F4, F5, F6});
  H L10 = dr::lin2pt(h.P1, h.P13);
  H M2 = dr::mirgen(G2, L10);
  dr::fixent({G2, M2});
}

// Centre cross of +-5 about (0, y).
void centre_cross(double y) {
  dr::wident(2);
  dr::fonent(5);
  dr::defrvl(0.2);
  H Pa = dr::pntcab(5, y);
  H Pb = dr::pntcab(-5, y);
  H Pc = dr::pntcab(0, y + 5);
  H Pd = dr::pntcab(0, y - 5);
  H La = dr::lin2pt(Pa, Pb);
  H Lb = dr::lin2pt(Pc, Pd);
  H G = dr::grpgen({La, Lb});
  dr::fixent({G});
}

}  // namespace

}  // namespace tq::conical_housed_part

namespace tq {

using conical_housed_part::rad;
using dr::H;

// End view on the body side: housing outline, the cone's free end with four
// notches for the holes, and the inner outline with the rib tips.
int tq2822(const double *d) {
  const double w = d[32] - d[33];
  const double T = d[21] + d[2];
  const double s45 = std::sin(rad(45));

  dr::setbgn("TQ2822");
  dr::fonent(1);
  dr::wident(1);
  dr::defrvl(-0.1);

  // A. Housing end outline.
  const conical_housed_part::Housing h = conical_housed_part::housing_points(d);
  H L1 = dr::lin2pt(h.P1, h.P4);
  H L2 = dr::lin2pt(h.P4, h.P6);
  H L3 = dr::lin2pt(h.P6, h.P8);
  H A1 = dr::arcr3p(d[32], h.P8, h.P11, h.P10);
  H L4 = dr::lin2pt(h.P11, h.P13);
  H F1 = dr::arcf2e(L1, L2, w + d[34]);
  H F2 = dr::arcf2e(L2, L3, w + d[34]);
  H F3 = dr::arcf2e(A1, L4, w + d[34]);
  H L5 = dr::lin2pt(h.P1, h.P13);
  H L6 = dr::lin2pt(h.P1, h.P13);
  H G1 = dr::grpgen({L1, L2, L3, A1, L4, F1, F2, F3, L5});
  H S1 = dr::silgen({G1});
  H M1 = dr::mirgen(S1, L6);
  H G2 = dr::grpgen({L1, L2, L3, A1, L4, F1, F2, F3});
  H M2 = dr::mirgen(G2, L6);
  dr::fixent({G2, M2, S1, M1});
  conical_housed_part::inner_wall(d, h);

  // B. The cone's free end.
  dr::defrvl(0.1);
  H P15 = dr::pntcab(0, 0);
  H P16 = dr::pntcre(P15, 0.0, 0.0, 1.0);
  H V2 = dr::vecgen(P15, P16);
  if (d[37] > 0) {
    // One quarter: the end circle from 0 deg to the hole at 45 deg, the notch
    // the hole cuts into it, and the mirror image below the axis; three
    // copies turned by 90 deg complete it.
    H P17 = dr::pntcre(P15, d[36] / 2, 0);
    H P18 = dr::pntcre(P15, s45 * d[36] / 2, s45 * d[36] / 2);
    H P19 = dr::pntcre(P15, 0, d[36] / 2);
    H P20 = dr::pntcre(P18, 0.0, 0.0, 1.0);
    H V3 = dr::vecgen(P18, P20);
    H C1 = dr::cirrvc(d[36] / 2, V2);
    H A3 = dr::arcr2p(d[6] / 2, P17, P18, V2);
    H A4 = dr::arcr2p(d[6] / 2, P18, P19, V2);
    H C2 = dr::cirrvc(d[37] / 2, V3);
    H P21 = dr::pnti2e(C2, A3);
    H P22 = dr::pnti2e(C2, A4);
    H A5 = dr::arcr2p(d[6] / 2, P17, P21, V2);
    H L12 = dr::lin2pt(P15, P17);
    H M4 = dr::mirgen(A5, L12);
    H A6 = dr::arcr2p(d[37] / 2, P22, P21, V3);
    H G4 = dr::grpgen({A5, M4, A6});
    H R1 = dr::duprot(G4, P15, 90.0);
    H R2 = dr::duprot(R1, P15, 90.0);
    H R3 = dr::duprot(R2, P15, 90.0);
    dr::fixent({G4, R1, R2, R3, C1});
  } else {
    H C3 = dr::cirrvc(d[6] / 2, V2);
    dr::fixent({C3});
  }

  // C. Inner outline with the rib tips on the rib circle about (-d30, 0).
  const int N = guarded_count(d[25], conical_housed_part::kEndRibs);
  const double s =
      2 * std::asin(d[26] / (2 * d[31])) * 180 / conical_housed_part::kPi;  // rib step angle
  H P23 = dr::pntcab(d[24] / 2, T - w);
  H P24 = dr::pntcab(d[24] / 2, d[2] - d[20]);
  H P25 = dr::pntcab(-d[30], 0);
  H P26 = dr::pntcre(P25, 0.0, 0.0, 1.0);
  H V5 = dr::vecgen(P25, P26);
  H P27 = dr::pntcab(d[35] + d[31] - d[30], 0);
  H P28 = dr::pntcab(-d[30], d[35] + d[31]);
  H P29 = dr::pntcab(d[23] / 2, T);
  H P30 = dr::pntcre(P29, 0, -w);
  H P31 = dr::pntcab(0, T);
  H P32 = dr::pntcre(P31, 0, -w);

  H L13 = dr::lin2pt(P23, P24);
  H L14 = dr::lin2pt(P32, P30);
  H A7 = dr::arcr2p(d[35] + d[31], P27, P28, V5);
  H F7 = dr::arcf2e(L14, L13, d[56]);
  H L15 = dr::lin2pt(P24, P23);
  H F8 = dr::arcf2e(A7, L15, d[56]);
  H P33 = dr::pnteen(F7);
  H P34 = dr::pnteen(F8);
  H L16 = dr::lin2pt(P33, P34);

  // One rib tip between the half-step line and the axis, filleted to the
  // mirror image of its own arc.
  H L17 = dr::lin2pt(P25, P27);
  H R4 = dr::duprot(L17, P25, s / 2);
  H P37 = dr::pntcre(P27, -d[35], 0);
  H P38 = dr::pntcre(P37, 0.0, 0.0, 1.0);
  H V6 = dr::vecgen(P37, P38);
  H P39 = dr::pntcre(P37, 0, d[35]);
  H A8 = dr::arcr2p(d[35], P27, P39, V6);
  H M5 = dr::mirgen(A8, R4);
  dr::invdir(A8);
  H F9 = dr::arcf2e(M5, A8, d[35]);
  H G5 = dr::grpgen({A8, M5, F9});

  H list[conical_housed_part::kEndRibs + 5];
  H *rib = list + 5;
  rib[0] = G5;
  for (int i = 1; i <= N - 1; ++i) rib[i] = dr::duprot(rib[i - 1], P25, s);

  // The rib circle closes from the last tip round to the inner wall.
  H P40 = dr::pntcab(std::cos(rad(N * s)) * d[31] - d[30], std::sin(rad(N * s)) * d[31]);
  H P41 = dr::pnteen(A7);
  H A9 = dr::arcr2p(d[35] + d[31], P40, P41, V5);

  list[0] = L16;
  list[1] = L14;
  list[2] = A9;
  list[3] = F7;
  list[4] = F8;
  H G6 = dr::grpgen(dr::List(N + 5, list));
  H P42 = dr::pntcab(0, 0);
  H P43 = dr::pntcab(0, 10);
  H L18 = dr::lin2pt(P42, P43);
  H M6 = dr::mirgen(G6, L18);
  dr::fixent({G6, M6});

  // D. Centre cross on the body axis.
  conical_housed_part::centre_cross(0);

  dr::setend("TQ2822");
  dr::clrtmp();
  return 0;
}

// End view on the flange side: housing outline, the flange's three circles and
// four threaded bolt holes at 0, 90, 180 and 270 deg.
int tq2823(const double *d) {
  const double w = d[32] - d[33];
  const double h = d[50] / 2;  // bolt-hole radius

  dr::setbgn("TQ2823");
  dr::fonent(1);
  dr::wident(1);

  // A. Housing end outline, its silhouette over both halves.
  const conical_housed_part::Housing p = conical_housed_part::housing_points(d);
  dr::defrvl(-0.1);
  H L1 = dr::lin2pt(p.P1, p.P4);
  H L2 = dr::lin2pt(p.P4, p.P6);
  H L3 = dr::lin2pt(p.P6, p.P8);
  H A1 = dr::arcr3p(d[32], p.P8, p.P11, p.P10);
  H L4 = dr::lin2pt(p.P11, p.P13);
  H F1 = dr::arcf2e(L1, L2, w + d[34]);
  H F2 = dr::arcf2e(L2, L3, w + d[34]);
  H F3 = dr::arcf2e(A1, L4, w + d[34]);
  H G1 = dr::grpgen({L1, L2, L3, A1, L4, F1, F2, F3});
  H L5 = dr::lin2pt(p.P1, p.P13);
  H M1 = dr::mirgen(G1, L5);
  H S1 = dr::silgen({G1, M1});
  dr::fixent({G1, M1, S1});
  conical_housed_part::inner_wall(d, p);

  // B. Flange circles and bolt holes.
  dr::defrvl(0.1);
  H P15 = dr::pntcab(0, d[2]);
  H P16 = dr::pntcre(P15, d[51] / 2, 0);  // first bolt-hole centre
  H P17 = dr::pntcre(P15, 0.0, 0.0, 1.0);
  H V2 = dr::vecgen(P15, P17);
  H C1 = dr::cirrvc(d[51] / 2, V2);
  H C2 = dr::cirrvc(d[52] / 2, V2);
  H C3 = dr::cirrvc(d[1] / 2, V2);
  H G3 = dr::grpgen({C1, C2, C3});
  dr::fixent({G3});

  // The hole, its thread arc open at the upper right, and four arms.
  H P18 = dr::pntcre(P16, 0.0, 0.0, 1.0);
  H P19 = dr::pntcre(P16, h + 1, 0);
  H P20 = dr::pntcre(P16, 0, h + 1);
  H P21 = dr::pntcre(P16, 0, h + h);
  H P22 = dr::pntcre(P16, h + h, 0);
  H P23 = dr::pntcre(P16, 0, h * (-2));
  H P24 = dr::pntcre(P16, h * (-2), 0);
  H V3 = dr::vecgen(P16, P18);
  H C4 = dr::cirrvc(h, V3);
  H A3 = dr::arcr2p(h + 1, P20, P19, V3);
  H L11 = dr::lin2pt(P16, P21);
  H L12 = dr::lin2pt(P16, P23);
  H L13 = dr::lin2pt(P16, P22);
  H L14 = dr::lin2pt(P16, P24);
  H G4 = dr::grpgen({C4, A3, L11, L12, L13, L14});
  H R1 = dr::duprot(G4, P15, 90.0);
  H R2 = dr::duprot(R1, P15, 90.0);
  H R3 = dr::duprot(R2, P15, 90.0);
  dr::fixent({G4, R1, R2, R3});

  // C. Centre cross on the flange axis.
  conical_housed_part::centre_cross(d[2]);

  dr::setend("TQ2823");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
