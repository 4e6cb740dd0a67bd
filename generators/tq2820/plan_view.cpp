// Plan views of the conical housed part: with rib copies and a side feature on
// the housing band (TQ2821), or with the circular housing feature and neither
// ribs nor side feature (TQ2824). y runs across the axis; outlines are drawn
// as the positive-y half and mirrored about the axis.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2820/family.h"

namespace tq::f2820 {

using dr::H;

namespace {

// A centre with the normal of the drawing plane at it, for arcs about it.
struct Centre {
  H P, V;
};
Centre centre(double x, double y) {
  H P = dr::pntcab(x, y);
  H N = dr::pntcre(P, 0.0, 0.0, 1.0);
  H V = dr::vecgen(P, N);
  return {P, V};
}

// Row of rounded rib copies laid along the slanted line from the rib zone's
// inner corner to the housing face, each with a rib line tilted by 1.5 deg.
void rib_copies(const double *d, const Stations &s, H P1, H P3, H L3, H L4) {
  const double x15 = s.x15, x38 = s.x38;
  const double xr = s.B - d[15] - (d[15] - d[38]);  // foot of the rib row

  dr::defrvl(0.1);
  H P31 = dr::pntcab(x38, d[3] / 2);
  H P32 = dr::pntcab(x38, d[24] / 2);
  H P33 = dr::pntcab(xr, d[24] / 2);
  H P34 = dr::pntben(L3);  // the housing face, below its fillet to the side
  const dr::XYZ c = dr::carpnt(P34);
  const double dist = std::sqrt((d[24] / 2 - c.y) * (d[24] / 2 - c.y) + (xr - c.x) * (xr - c.x));
  const double step = dist / d[25];
  const double angle = std::asin((xr - c.x) / dist) * 180 / kPi;
  const double r = dist / d[25] / d[26] * d[35];
  H P36 = dr::pntcab(x15, d[24] / 2);
  H P37 = dr::pntcab(x15, 0);

  // Border of the rib zone, cut by the housing side.
  H R1 = dr::duprot(L4, P31, 0.0);
  dr::invdir(R1);
  H L22 = dr::lin2pt(P31, P32);
  H L23 = dr::lin2pt(P32, P33);
  H L25 = dr::lin2pt(P36, P37);
  H F7 = dr::arcf2e(R1, L22, d[56] / 2);
  H F8 = dr::arcf2e(L22, L23, d[56] / 2);
  H R2 = dr::duprot(L23, P31, 0.0);
  H F9 = dr::arcf2e(R2, L25, d[56]);

  // One rib profile standing on P33: two end arcs joined by a fillet.
  H P38 = dr::pntcre(P33, -r, 0);
  H P39 = dr::pntcre(P38, 0.0, 0.0, 1.0);
  H P40 = dr::pntcre(P33, 0, 0);
  H P41 = dr::pntcre(P33, -r, r);
  H V3 = dr::vecgen(P38, P39);
  H A1 = dr::arcr2p(r, P40, P41, V3);
  H P42 = dr::pntcre(P33, -r, step);
  H P43 = dr::pntcre(P42, 0.0, 0.0, 1.0);
  H P44 = dr::pntcre(P33, -r, step - r);
  H P45 = dr::pntcre(P33, 0, step);
  H V4 = dr::vecgen(P42, P43);
  H A2 = dr::arcr2p(r, P44, P45, V4);
  H F10 = dr::arcf2e(A1, A2, r);
  H G4 = dr::grpgen({A1, A2, F10});

  // Each copy is made from the previous one before that one is turned onto
  // the slanted line.
  const int n = guarded_count(d[25], kPlanRibs);
  H Gc[kPlanRibs + 1];
  H Pc[kPlanRibs + 1];
  H Hc[kPlanRibs + 1];
  Gc[0] = G4;
  Pc[0] = P45;
  for (int i = 1; i <= n; ++i) {
    Pc[i] = dr::pntcre(Pc[i - 1], 0.0, step, 0.0);
    H V = dr::vecgen(Pc[i - 1], Pc[i]);
    Gc[i] = dr::dupmov(Gc[i - 1], V);
    dr::rotent(Gc[i - 1], P33, angle);
    dr::rotent(Pc[i - 1], P33, angle);
  }
  for (int i = 1; i <= n; ++i) {
    const dr::XYZ p = dr::carpnt(Pc[i - 1]);
    H P48 = dr::pntcab(x38, p.y);
    H Lr = dr::lin2pt(Pc[i - 1], P48);
    dr::rotent(Lr, Pc[i - 1], 1.5);
    H R = dr::duprot(L22, P33, 0.0);
    dr::invdir(R);
    H Fr = dr::arcf2e(Lr, R, 0.1);
    Hc[i] = dr::grpgen({Lr, Fr});
  }

  H list[2 * kPlanRibs + 6];
  int count = 0;
  for (H e : {L22, L23, L25, F7, F8, F9}) list[count++] = e;
  for (int i = 0; i < n; ++i) list[count++] = Gc[i];
  for (int i = 1; i <= n; ++i) list[count++] = Hc[i];
  H G6 = dr::grpgen(dr::List(count, list));
  H L27 = dr::lin2pt(P1, P3);
  H M4 = dr::mirgen(G6, L27);
  dr::fixent({G6, M4});
}

// Side feature, options 1 and 4: two round ends on opposite sides of the axis.
void feature_round_ends(const double *d, const Stations &s, int k) {
  const double x16 = s.x16, x17 = s.x17, x44 = s.x44, x46 = s.x46;
  const double r = d[56] / 2;
  H P72 = dr::pntcab(x16, d[23] / 2 + 1);
  H P73 = dr::pntcab(x17, d[23] / 2 + 1);
  H P74 = dr::pntcab(x17, d[41]);
  H P75 = dr::pntcab(x44 + d[47], d[41]);
  H P76 = dr::pntcab(x44 + d[47], -d[41]);
  H P77 = dr::pntcab(x17, -d[41]);
  H P78 = dr::pntcab(x17, -1 - d[23] / 2);
  H P79 = dr::pntcab(x16, -1 - d[23] / 2);
  const Centre C80 = centre(x44, d[41]);
  H P82 = dr::pntcab(x44, d[47] + d[41]);
  H P83 = dr::pntcab(x44, d[41] - d[47]);
  const Centre C84 = centre(x46, -d[41]);
  H P86 = dr::pntcab(x46, d[47] - d[41]);
  H P87 = dr::pntcab(x46, -d[41] - d[47]);
  H P88 = dr::pntcab(x17, -d[41] - d[47]);

  H L51 = dr::lin2pt(P72, P73);
  H L52 = dr::lin2pt(P73, P74);
  H L53 = dr::lin2pt(P75, P76);
  H L54 = dr::lin2pt(P77, P78);
  H L55 = dr::lin2pt(P78, P79);
  H L56 = k == 1 ? dr::lin2pt(P79, P72) : dr::lin2pt(P87, P88);
  H L57 = dr::lin2pt(P79, P72);
  H L58 = dr::lin2pt(P79, P72);

  H A3 = dr::arcr2p(d[47], P75, P82, C80.V);
  H A4 = dr::arcr2p(d[47], P87, P86, C84.V);
  H A5 = 0;
  if (k == 1) {
    A5 = dr::arcr2p(d[47], P86, P87, C84.V);
    dr::invdir(A5);
  }
  H A6 = dr::arcr2p(d[47], P82, P83, C80.V);
  dr::invdir(A3);
  dr::invdir(A4);
  dr::invdir(A6);

  H F18 = dr::arcf2e(L52, A3, r);
  H F19 = dr::arcf2e(L53, A4, r);
  H F20 = 0, F21 = 0, F22 = 0;
  if (k == 1) {
    F20 = dr::arcf2e(A4, L54, r);
    F21 = dr::arcf2e(L56, A5, r);
    F22 = dr::arcf2e(A5, L57, r);
  } else {
    F20 = dr::arcf2e(L56, L54, r);
  }
  H F24 = dr::arcf2e(L57, A6, r);
  H F25 = dr::arcf2e(A6, L58, r);

  H G12 = 0;
  if (k == 1) {
    G12 = dr::grpgen({L51, L52, L53, L54, L55, L57, L58, A3, A4, A6, F18, F19, F20, F24, F25, L56,
                      A5, F21, F22});
  } else {
    G12 = dr::grpgen({L51, L52, L53, L54, L55, L57, L58, A3, A4, A6, F18, F19, F20, F24, F25, L56});
  }
  H S7 = dr::silgen({G12});
  dr::fixent({G12, S7});
}

// Side feature, option 2: round ends joined through a middle circle.
void feature_middle_circle(const double *d, const Stations &s) {
  const double x16 = s.x16, x17 = s.x17, x44 = s.x44, x45 = s.x45, x46 = s.x46;
  const double r = d[56] / 2;
  H P89 = dr::pntcab(x16, d[23] / 2 + 1);
  H P90 = dr::pntcab(x17, d[23] / 2 + 1);
  H P91 = dr::pntcab(x17, d[41]);
  H P92 = dr::pntcab(x44 + d[47], d[41]);
  H P93 = dr::pntcab(x44 + d[47], 0);
  H P94 = dr::pntcab(x46 + d[47], 0);
  H P95 = dr::pntcab(x46 + d[47], -d[41]);
  H P96 = dr::pntcab(x17, -d[41]);
  H P97 = dr::pntcab(x17, -1 - d[23] / 2);
  H P98 = dr::pntcab(x16, -1 - d[23] / 2);
  H P99 = dr::pntcab(x46 - d[47], -d[41]);
  H P100 = dr::pntcab(x46 - d[47], 0);
  H P101 = dr::pntcab(x45 - d[48] / 2, 0);
  H P102 = dr::pntcab(x45 - d[48] / 2, d[41]);
  const Centre C103 = centre(x44, d[41]);
  H P105 = dr::pntcab(x44, d[47] + d[41]);
  H P106 = dr::pntcab(x44, d[41] - d[47]);
  const Centre C107 = centre(x45, 0);
  H P109 = dr::pntcab(x45, d[48] / 2);
  H P110 = dr::pntcab(x45, -d[48] / 2);
  const Centre C111 = centre(x46, -d[41]);
  H P114 = dr::pntcab(x46, -d[41] - d[47]);

  H L59 = dr::lin2pt(P89, P90);
  H L60 = dr::lin2pt(P90, P91);
  H L61 = dr::lin2pt(P92, P93);
  H L62 = dr::lin2pt(P94, P95);
  H L63 = dr::lin2pt(P96, P97);
  H L64 = dr::lin2pt(P97, P98);
  H L65 = dr::lin2pt(P98, P89);
  H L66 = dr::lin2pt(P99, P100);
  H L67 = dr::lin2pt(P101, P102);
  H L68 = dr::lin2pt(P98, P89);

  H A7 = dr::arcr2p(d[47], P92, P105, C103.V);
  H A8 = dr::arcr2p(d[48] / 2, P110, P109, C107.V);
  H A9 = dr::arcr2p(d[47], P114, P95, C111.V);
  H A10 = dr::arcr2p(d[47], P99, P114, C111.V);
  H A11 = dr::arcr2p(d[48] / 2, P101, P110, C107.V);
  H A12 = dr::arcr2p(d[47], P105, P106, C103.V);
  dr::invdir(A7);
  dr::invdir(A8);
  dr::invdir(A9);
  dr::invdir(A10);
  dr::invdir(A11);
  dr::invdir(A12);

  H F26 = dr::arcf2e(L60, A7, r);
  H F27 = dr::arcf2e(L61, A8, r);
  H F28 = dr::arcf2e(A8, L62, r);
  H F29 = dr::arcf2e(A9, L63, r);
  H F30 = dr::arcf2e(L65, A10, r);
  H F31 = dr::arcf2e(L66, A11, r);
  H F32 = dr::arcf2e(L67, A12, r);
  H F33 = dr::arcf2e(A12, L68, r);

  H G13 = dr::grpgen({L59, L60, L61, L62, L63, L64, L65, L66, L67, L68, A7,  A8,
                      A9,  A10, A11, A12, F26, F27, F28, F29, F30, F31, F32, F33});
  H S8 = dr::silgen({G13});
  dr::fixent({G13, S8});
}

// Side feature, option 3: a band from the boss to the flange root plane,
// drawn as a half and mirrored about its own axis line.
void feature_band(const double *d, const Stations &s) {
  H P115 = dr::pntcab(s.x16, 0);
  H P116 = dr::pntcab(s.x16, d[23] / 2 + 1);
  H P117 = dr::pntcab(s.x17, d[23] / 2 + 1);
  H P118 = dr::pntcab(s.x17, d[49] / 2);
  H P119 = dr::pntcab(s.B, d[49] / 2);
  H P120 = dr::pntcab(s.B, 0);

  H L69 = dr::lin2pt(P115, P116);
  H L70 = dr::lin2pt(P116, P117);
  H L71 = dr::lin2pt(P117, P118);
  H L72 = dr::lin2pt(P118, P119);
  H L73 = dr::lin2pt(P119, P120);
  H L74 = dr::lin2pt(P115, P120);

  H F34 = dr::arcf2e(L71, L72, d[56]);
  dr::invdir(L73);
  dr::invdir(L72);
  H F35 = dr::arcf2e(L73, L72, d[47]);

  H G14 = dr::grpgen({L69, L70, L71, L72, L73, F34, F35});
  H M10 = dr::mirgen(G14, L74);
  H S9 = dr::silgen({G14, M10});
  dr::fixent({G14, M10, S9});
}

// Side feature, option 5: middle circle with one round end on each side.
void feature_circle_and_ends(const double *d, const Stations &s) {
  const double x16 = s.x16, x17 = s.x17, x44 = s.x44, x45 = s.x45, x46 = s.x46;
  const double r = d[56] / 2;
  H P121 = dr::pntcab(x16, d[23] / 2 + 1);
  H P122 = dr::pntcab(x17, d[23] / 2 + 1);
  H P123 = dr::pntcab(x17, 0);
  H P124 = dr::pntcab(x45 + d[48] / 2, 0);
  H P125 = dr::pntcab(x45 + d[48] / 2, -d[41]);
  H P126 = dr::pntcab(x17, -d[41]);
  H P127 = dr::pntcab(x17, -1 - d[23] / 2);
  H P128 = dr::pntcab(x16, -1 - d[23] / 2);
  H P129 = dr::pntcab(x16, 0);
  H P130 = dr::pntcab(x45 - d[48] / 2, 0);
  H P131 = dr::pntcab(x45 - d[48] / 2, d[41]);
  H P132 = dr::pntcab(x16, d[41]);
  const Centre C133 = centre(x44, d[41]);
  H P135 = dr::pntcab(x44, d[47] + d[41]);
  H P136 = dr::pntcab(x44, d[41] - d[47]);
  const Centre C137 = centre(x45, 0);
  H P139 = dr::pntcab(x45, d[48] / 2);
  H P140 = dr::pntcab(x45, -d[48] / 2);
  const Centre C141 = centre(x46, -d[41]);
  H P143 = dr::pntcab(x46 - d[47], -d[41]);
  H P144 = dr::pntcab(x46, d[47] - d[41]);

  H L75 = dr::lin2pt(P121, P122);
  H L76 = dr::lin2pt(P122, P123);
  H L77 = dr::lin2pt(P124, P125);
  H L78 = dr::lin2pt(P126, P127);
  H L79 = dr::lin2pt(P127, P128);
  H L80 = dr::lin2pt(P128, P129);
  H L81 = dr::lin2pt(P130, P131);
  H L82 = dr::lin2pt(P132, P121);

  H A13 = dr::arcr2p(d[48] / 2, P124, P139, C137.V);
  H A14 = dr::arcr2p(d[47], P143, P144, C141.V);
  H A15 = dr::arcr2p(d[48] / 2, P130, P140, C137.V);
  H A16 = dr::arcr2p(d[47], P135, P136, C133.V);
  dr::invdir(A13);
  dr::invdir(A14);
  dr::invdir(A15);
  dr::invdir(A16);

  H F36 = dr::arcf2e(L76, A13, r);
  H F37 = dr::arcf2e(L77, A14, r);
  H F38 = dr::arcf2e(A14, L78, r);
  H F39 = dr::arcf2e(L80, A15, r);
  H F40 = dr::arcf2e(L81, A16, r);
  H F41 = dr::arcf2e(A16, L82, r);

  H G15 = dr::grpgen(
      {L75, L76, L77, L78, L79, L80, L81, L82, A13, A14, A15, A16, F36, F37, F38, F39, F40, F41});
  H S10 = dr::silgen({G15});
  dr::fixent({G15, S10});
}

void side_feature(const double *d, const Stations &s) {
  dr::defrvl(0.5);
  switch (option_code(d[57], 5)) {
    case 1:
      feature_round_ends(d, s, 1);
      break;
    case 2:
      feature_middle_circle(d, s);
      break;
    case 3:
      feature_band(d, s);
      break;
    case 4:
      feature_round_ends(d, s, 4);
      break;
    case 5:
      feature_circle_and_ends(d, s);
      break;
    default:
      break;  // no side feature
  }
}

}  // namespace

int plan_view(const double *d, bool with_housing_feature) {
  const Stations s = stations(d);
  const double E = s.E, B = s.B, x13 = s.x13, x16 = s.x16, x17 = s.x17;
  const double t15 = tand(1.5);
  // Fillets between the housing's 1.5 deg sides and its faces leave 0.1.
  const double r3 = (d[3] / 2 - (t15 * d[17] + d[43] / 2) - 0.1) / 2;
  const double r4 = (d[43] / 2 - (t15 * d[14] + d[1] / 2) - 0.1) / 2;
  // The housing feature's band widths replace those of the boss band.
  const double band = with_housing_feature ? d[28] : d[23];

  if (with_housing_feature) {
    dr::setbgn("TQ2824");
  } else {
    dr::setbgn("TQ2821");
  }
  dr::fonent(1);
  dr::wident(1);

  // A. Outline of cone body, housing and flange.
  H P1 = dr::pntcab(0, 0);
  H P2 = dr::pntcab(0, d[6] / 2);
  H P3 = dr::pntcab(x13, 0);
  H P4 = dr::pntcab(x13, s.Kt);
  H P5 = dr::pntcab(x13, d[43] / 2);
  H P6 = with_housing_feature ? dr::pntcab(x16, 0) : dr::pntcab(x16, d[23] / 2 + 1);
  H P7 = dr::pntcab(x16, t15 * (d[13] - d[16]) + d[43] / 2);
  H P8 = dr::pntcab(x16, d[3] / 2);
  H P9 = with_housing_feature ? dr::pntcab(x17, 0) : dr::pntcab(x17, d[23] / 2 + 1);
  H P10 = dr::pntcab(x17, t15 * d[17] + d[43] / 2);
  H P11 = dr::pntcab(x17, d[3] / 2);
  H P12 = dr::pntcab(B, 0);
  H P13 = dr::pntcab(B, t15 * d[14] + d[1] / 2);
  H P14 = dr::pntcab(B, d[43] / 2);
  H P15 = dr::pntcab(E, 0);
  H P16 = dr::pntcab(E, d[1] / 2);
  // The circular housing feature: a quarter arc about (x53, 0).
  H P17 = 0, P18 = 0, P19 = 0, P20 = 0, P21 = 0;
  if (with_housing_feature) {
    P17 = dr::pntcab(s.x53, 0);
    P18 = dr::pntcre(P17, 0.0, 0.0, 1.0);
    P19 = dr::pntcab(s.x53, d[54]);
    P20 = dr::pntcab(s.x53 - d[54], 0);
    P21 = dr::pntcab(x16, t15 * (d[53] - d[16]) + d[54]);
  }
  H P22 = dr::pntcab(B, band / 2);
  H P23 = dr::pntcab(x17, band / 2);
  H P24 = dr::pntcab(x17, band / 2 + 1);
  H P25 = dr::pntcab(x16, band / 2 + 1);
  H P26 = dr::pntcab(x16, band / 2);
  H P27 = with_housing_feature ? dr::pntcab(x13, band / 2) : dr::pntcab(s.x38, band / 2);
  dr::defrvl(-0.1);
  const H V1 = with_housing_feature ? dr::vecgen(P17, P18) : 0;

  H L1 = dr::lin2pt(P1, P2);
  H L2 = dr::lin2pt(P2, P4);
  H L3 = dr::lin2pt(P3, P5);
  H F1 = dr::arcf2e(L2, L3, d[56]);
  dr::invdir(L3);
  H L4 = dr::lin2pt(P7, P5);
  H F2 = dr::arcf2e(L4, L3, d[56]);
  H L5 = dr::lin2pt(P8, P7);
  H L6 = dr::lin2pt(P11, P8);
  H L7 = dr::lin2pt(P9, P11);
  H F3 = dr::arcf2e(L7, L6, r3);
  H L8 = dr::lin2pt(P12, P14);
  H L9 = dr::lin2pt(P14, P10);
  H F4 = dr::arcf2e(L8, L9, r4);
  H L10 = dr::lin2pt(P15, P16);
  H L11 = dr::lin2pt(P16, P13);
  H L12 = dr::lin2pt(P1, P15);
  H F5 = dr::arcf2e(L11, L8, r4);
  H F6 = dr::arcf2e(L9, L7, r3);

  H G1 = dr::grpgen({L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, F1, F2, F3, F4, F5, F6, L12});
  H L13 = dr::lin2pt(P1, P3);
  H M1 = dr::mirgen(G1, L13);
  H S1 = dr::silgen({G1});
  H S2 = dr::silgen({M1});
  H G2 = dr::grpgen({L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, F1, F2, F3, F4, F5, F6});
  H M2 = dr::mirgen(G2, L13);
  dr::fixent({G2, M2, S1, S2});

  H Lc = 0, A1 = 0, Fc = 0;
  if (with_housing_feature) {
    Lc = dr::lin2pt(P21, P19);
    A1 = dr::arcr2p(d[54], P19, P20, V1);
    Fc = dr::arcf2e(L5, Lc, d[56]);
  }

  // Band edges and the housing's transverse edges.
  H P28 = dr::pntben(L3);
  H L14 = dr::lin2pt(P28, P3);
  H L15 = dr::lin2pt(P8, P6);
  H L16 = dr::lin2pt(P22, P23);
  H L17 = dr::lin2pt(P24, P25);
  H L18 = dr::lin2pt(P26, P27);
  H P29 = dr::pntben(L7);
  H L19 = dr::lin2pt(P9, P29);
  H P30 = dr::pntben(L8);
  H L20 = dr::lin2pt(P12, P30);
  H G3 = 0;
  if (with_housing_feature) {
    G3 = dr::grpgen({Lc, L16, L17, L18, A1, Fc, L14, L15, L19, L20});
  } else {
    G3 = dr::grpgen({L16, L17, L18, L14, L15, L19, L20});
  }
  H L21 = dr::lin2pt(P1, P3);
  H M3 = dr::mirgen(G3, L21);
  dr::fixent({G3, M3});

  if (!with_housing_feature) {
    rib_copies(d, s, P1, P3, L3, L4);
    side_feature(d, s);
  }

  // Axis stubs.
  dr::wident(2);
  dr::fonent(5);
  dr::defrvl(0.2);
  H Q1 = dr::pntcab(0, 0);
  H Q2 = dr::pntcab(-10, 0);
  H Q3 = dr::pntcab(E, 0);
  H Q4 = dr::pntcab(E + 10, 0);
  H La = dr::lin2pt(Q1, Q2);
  H Lb = dr::lin2pt(Q3, Q4);
  H Gs = dr::grpgen({La, Lb});
  dr::fixent({Gs});

  if (with_housing_feature) {
    dr::setend("TQ2824");
  } else {
    dr::setend("TQ2821");
  }
  dr::clrtmp();
  return 0;
}

}  // namespace tq::f2820

namespace tq {

int tq2821(const double *d) { return f2820::plan_view(d, false); }
int tq2824(const double *d) { return f2820::plan_view(d, true); }

}  // namespace tq
