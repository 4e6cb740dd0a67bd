// Side view of the conical housed part (TQ2820) and the same view turned over
// about the vertical line x = 0 (TQ2825).
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2820/family.h"

namespace tq::conical_housed_part {

using dr::H;

int side_view(const double *d, bool mirrored) {
  const Stations s = stations(d);
  const double E = s.E, B = s.B, x13 = s.x13, x15 = s.x15, x16 = s.x16, x17 = s.x17, x38 = s.x38,
               T = s.T, U = s.U, V = s.V;

  if (mirrored) {
    dr::setbgn("TQ2825");
  } else {
    dr::setbgn("TQ2820");
  }
  dr::fonent(1);
  dr::wident(1);
  dr::defrvl(-0.1);

  // A. Outline of cone, housing with boss and recess, and flange.
  H P1 = dr::pntcab(0, 0);
  H P2 = dr::pntcab(0, d[6] / 2);
  H P3 = dr::pntcab(x13, 0);
  H P4 = dr::pntcab(x13, s.Kt);
  H P5 = dr::pntcab(x13, T - tand(270 - d[10]) * (d[13] - d[15]));
  H P6 = dr::pntcab(x15, T);
  H P7 = dr::pntcab(x16, T);
  H P8 = dr::pntcab(x16, d[21] + d[2]);
  H P9 = dr::pntcab(x17, d[21] + d[2]);
  H P10 = dr::pntcab(x17, T);
  H P11 = dr::pntcab(B, T);
  H P12 = dr::pntcab(B, U);
  H P13 = dr::pntcab(E, d[1] / 2 + d[2]);
  H P14 = dr::pntcab(E, d[2] - d[1] / 2);
  H P15 = dr::pntcab(B, V);
  H P16 = dr::pntcab(B, d[2] - d[4]);
  H P17 = dr::pntcab(x17, d[2] - d[4]);
  H P18 = dr::pntcab(x17, d[2] - d[20]);
  H P19 = dr::pntcab(x16, d[2] - d[20]);
  H P20 = dr::pntcab(x13, d[2] - d[4]);
  H P21 = dr::pntcab(x13, s.Kb);
  H P22 = dr::pntcab(0, -d[6] / 2);

  // The turned-over view fixes, in place of each entity the side view fixes,
  // its mirror image about the end face line Lv (Xt below: X or its image).
  const H Lv = mirrored ? dr::lin2pt(P1, P2) : 0;
  auto turned = [&](H e) { return mirrored ? dr::mirgen(e, Lv) : e; };

  // Fillets at the boss, flange top and recess leave 0.1 of their short sides.
  const double rb = (d[21] - d[5] - 0.1) / 2;
  const double rf = (T - U - 0.1) / 2;
  const double rr = (d[20] - d[4] - 0.1) / 2;

  H L1 = dr::lin2pt(P1, P2);
  H L2 = dr::lin2pt(P2, P4);
  H L3 = dr::lin2pt(P3, P5);
  H F1 = dr::arcf2e(L2, L3, d[8] / 2);
  H L4 = dr::lin2pt(P5, P6);
  H F2 = dr::arcf2e(L3, L4, d[9] / 2);
  H L5 = dr::lin2pt(P6, P7);
  H F3 = dr::arcf2e(L4, L5, d[56] / 2);
  H L6 = dr::lin2pt(P7, P8);
  H F4 = dr::arcf2e(L5, L6, rb);
  H L7 = dr::lin2pt(P8, P9);
  H F5 = dr::arcf2e(L6, L7, rb);
  H L8 = dr::lin2pt(P9, P10);
  H F6 = dr::arcf2e(L7, L8, rb);
  H L9 = dr::lin2pt(P10, P11);
  H F7 = dr::arcf2e(L8, L9, rb);
  H L10 = dr::lin2pt(P11, P12);
  H F8 = dr::arcf2e(L9, L10, rf);
  H L11 = dr::lin2pt(P12, P13);
  H F9 = dr::arcf2e(L10, L11, rf);
  H L12 = dr::lin2pt(P13, P14);
  H L13 = dr::lin2pt(P14, P15);
  H L14 = dr::lin2pt(P15, P16);
  H F10 = dr::arcf2e(L13, L14, d[19]);
  H L15 = dr::lin2pt(P16, P17);
  H F11 = dr::arcf2e(L14, L15, d[56] / 2);
  H L16 = dr::lin2pt(P17, P18);
  H F12 = dr::arcf2e(L15, L16, rr);
  H L17 = dr::lin2pt(P18, P19);
  H F13 = dr::arcf2e(L16, L17, rr);
  H L18 = dr::lin2pt(P19, P20);
  H L19 = dr::lin2pt(P20, P21);
  H F14 = dr::arcf2e(L18, L19, d[56] / 2);
  H L20 = dr::lin2pt(P21, P22);
  H F15 = dr::arcf2e(L19, L20, d[56] / 2);
  H L21 = dr::lin2pt(P22, P1);

  // Divider between the body-side region and the flange-side region.
  H P23 = dr::pntben(F7);
  H P24 = dr::pnteen(F12);
  H L22 = dr::lin2pt(P23, P24);

  H G1 = dr::grpgen({L1,  L2,  L3, L4, L5, L7, L8, L16, L17, L18, L19, L20,
                     L21, L22, F1, F2, F3, F4, F5, F6,  F13, F14, F15});
  H S1 = dr::silgen({G1});
  H S1t = turned(S1);
  dr::fixent({S1t});

  H G2 = dr::grpgen({L9, L11, L12, L13, L14, L15, L22, F7, F8, F9, F10, F11});
  H S2 = dr::silgen({G2});
  H S2t = turned(S2);
  dr::fixent({S2t});

  H G3 = dr::grpgen({L1,  L2,  L3,  L4,  L5,  L7,  L9, L11, L12, L13, L14,
                     L15, L17, L18, L19, L20, L21, L6, L8,  L10, L16});
  H G3t = turned(G3);
  H G4 = dr::grpgen({F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12, F13, F14, F15});
  H G4t = turned(G4);
  dr::fixent({G3t, G4t});

  if (mirrored) dr::defrvl(0.1);

  // B. Cross edges.
  H P25 = dr::pntben(L3);
  H P26 = dr::pntben(L19);
  H P27 = dr::pnteen(F4);
  H P28 = dr::pnteen(L17);
  H P29 = dr::pntben(F7);
  H P30 = dr::pnteen(F12);
  H P31 = dr::pntben(L10);
  H P32 = dr::pntben(L14);
  H L23 = dr::lin2pt(P25, P26);
  H L24 = dr::lin2pt(P27, P28);
  H L25 = dr::lin2pt(P29, P30);
  H L26 = dr::lin2pt(P31, P32);
  H G5 = dr::grpgen({L23, L24, L25, L26});
  H G5t = turned(G5);
  dr::fixent({G5t});

  // C. Lower edges under the recess and the second upper edge of the boss.
  const double h = tand(45) * (d[3] - d[28]) / 2 + d[2] - d[20];
  H P33 = dr::pntcab(B, h);
  H P34 = dr::pntcab(x17, h);
  H P35 = dr::pntcab(x16, h);
  H P36 = dr::pntcab(x13, h);
  H P37 = dr::pntcab(x17, h - 1);
  H P38 = dr::pntcab(x16, h - 1);
  H P39 = dr::pntcab(x17, d[22] + d[2]);
  H P40 = dr::pntcab(x16, d[22] + d[2]);
  H L27 = dr::lin2pt(P33, P34);
  H L28 = dr::lin2pt(P37, P38);
  H L29 = dr::lin2pt(P35, P36);
  H L30 = dr::lin2pt(P39, P40);
  H G6 = dr::grpgen({L27, L28, L29, L30});
  H G6t = turned(G6);
  dr::fixent({G6t});

  // D. Rib zone border and rib lines.
  H P41 = dr::pntcab(x13, 0);
  H P42 = dr::pntcab(x38, 0);
  H P43 = dr::pntcab(x38, T);
  H L31 = dr::lin2pt(P41, P42);
  H L32 = dr::lin2pt(P42, P43);
  H F16 = dr::arcf2e(L31, L32, d[56] / 2);
  H G7 = dr::grpgen({L31, L32, F16});
  H G7t = turned(G7);
  dr::fixent({G7t});

  // Where the housing face (L3) turns through F2 into the sloped edge (L4).
  H P44 = dr::pnteen(L3);
  const double ya = dr::carpnt(P44).y;
  H P45 = dr::pntben(L4);
  const double yb = dr::carpnt(P45).y;
  H P46 = dr::pnteen(L4);
  const double yc = dr::carpnt(P46).y;

  // Radial ribs seen from the side: one line per rib height.
  const double pitch =
      2 * d[31] * std::sin(d[25] * std::asin(d[26] / (2 * d[31]))) / (2 * d[25] - 1);
  const int n = guarded_count(2 * d[25] - 1, kSideRibs);
  H rib[kSideRibs];
  for (int i = 1; i <= n; ++i) {
    const double yi = i * pitch;
    H Pa = dr::pntcab(x38, yi);
    H Pb = dr::pntcab(x13, yi);
    H Li = dr::lin2pt(Pa, Pb);
    rib[i - 1] = Li;
    if (ya <= yi && yi < yb) {  // the rib meets the face-to-slope fillet
      H R = dr::duprot(F2, Pb, 0.0);
      dr::arcf2e(Li, R, kRibJoinRadius);
    } else if (yb <= yi && yi < yc) {  // the rib meets the sloped edge
      H R = dr::duprot(L4, Pb, 0.0);
      dr::arcf2e(Li, R, kRibJoinRadius);
    }
  }
  if (n >= 1) {
    H G8 = dr::grpgen(dr::List(n, rib));
    H G8t = turned(G8);
    dr::fixent({G8t});
  }

  // E. Axis stubs.
  dr::wident(2);
  dr::fonent(5);
  dr::defrvl(0.2);
  H P52 = dr::pntcab(0, 0);
  H P53 = dr::pntcab(-10, 0);
  H P54 = dr::pntcab(E, d[2]);
  H P55 = dr::pntcab(E + 10, d[2]);
  H L34 = dr::lin2pt(P52, P53);
  H L35 = dr::lin2pt(P54, P55);
  H G9 = dr::grpgen({L34, L35});
  H G9t = turned(G9);
  dr::fixent({G9t});

  if (mirrored) {
    dr::setend("TQ2825");
  } else {
    dr::setend("TQ2820");
  }
  dr::clrtmp();
  return 0;
}

}  // namespace tq::conical_housed_part

namespace tq {

int tq2820(const double *d) { return conical_housed_part::side_view(d, false); }
int tq2825(const double *d) { return conical_housed_part::side_view(d, true); }

}  // namespace tq
