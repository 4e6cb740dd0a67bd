// Plan view of the housed part with the row of rib copies and, chosen by d91,
// one of five shapes of the side feature on the housing band.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2810/family.h"

namespace tq::housed {

using dr::H;

namespace {

// Ribs n at most such that the rib group (2n + 6 handles) fits its list.
constexpr int kMaxRibs = (kListCapacity - 6) / 2;

// D. Rib zone: its border, the rib profiles copied along the slanted line
// from P56 towards the housing's corner P57, and a short tilted line per rib.
void rib_zone(const double *d, const Stations &s, const PlanHousing &hs) {
  dr::defrvl(0.1);
  const double xr = s.B - d[32] - (d[32] - d[67]);  // foot of the rib line
  H P54 = dr::pntcab(s.x67, d[10] / 2);
  H P55 = dr::pntcab(s.x67, d[49] / 2);
  H P56 = dr::pntcab(xr, d[49] / 2);
  H P57 = dr::pntben(hs.L29);
  const dr::XYZ c = dr::carpnt(P57);
  const double dist = std::sqrt((d[49] / 2 - c.y) * (d[49] / 2 - c.y) + (xr - c.x) * (xr - c.x));
  const double step = dist / d[50];
  const double angle = std::asin((xr - c.x) / dist) * 180 / kPi;
  const double r = dist / d[50] / d[51] * d[65];
  H P59 = dr::pntcab(s.x32, d[49] / 2);
  H P60 = dr::pntcab(s.x32, 0);

  H R1 = dr::duprot(hs.L30, P54, 0.0);
  dr::invdir(R1);
  H L45 = dr::lin2pt(P54, P55);
  H L46 = dr::lin2pt(P55, P56);
  H L48 = dr::lin2pt(P59, P60);
  H F13 = dr::arcf2e(R1, L45, d[90] / 2);
  H F14 = dr::arcf2e(L45, L46, d[90] / 2);
  H R2 = dr::duprot(L46, P54, 0.0);
  H F15 = dr::arcf2e(R2, L48, d[90]);

  // One rib profile standing on P56: two round tips of radius r one step
  // apart, joined by a hollow of the same radius.
  H P61 = dr::pntcre(P56, -r, 0);
  H P62 = dr::pntcre(P61, 0.0, 0.0, 1.0);
  H P63 = dr::pntcre(P56, 0, 0);
  H P64 = dr::pntcre(P56, -r, r);
  H V3 = dr::vecgen(P61, P62);
  H A1 = dr::arcr2p(r, P63, P64, V3);
  H P65 = dr::pntcre(P56, -r, step);
  H P66 = dr::pntcre(P65, 0.0, 0.0, 1.0);
  H P67 = dr::pntcre(P56, -r, step - r);
  H P68 = dr::pntcre(P56, 0, step);
  H V4 = dr::vecgen(P65, P66);
  H A2 = dr::arcr2p(r, P67, P68, V4);
  H F16 = dr::arcf2e(A1, A2, r);
  H G9 = dr::grpgen({A1, A2, F16});

  // Each copy is moved on from the previous one before that one is turned
  // about P56 onto the slanted line.
  const int n = guarded_count(d[50], kMaxRibs);
  H Gc[kMaxRibs + 1];
  H Pc[kMaxRibs + 1];
  H Hc[kMaxRibs + 1];
  Gc[0] = G9;
  Pc[0] = P68;
  for (int i = 1; i <= n; ++i) {
    Pc[i] = dr::pntcre(Pc[i - 1], 0.0, step, 0.0);
    H V = dr::vecgen(Pc[i - 1], Pc[i]);
    Gc[i] = dr::dupmov(Gc[i - 1], V);
    dr::rotent(Gc[i - 1], P56, angle);
    dr::rotent(Pc[i - 1], P56, angle);
  }
  for (int i = 1; i <= n; ++i) {
    const dr::XYZ p = dr::carpnt(Pc[i - 1]);
    H P71 = dr::pntcab(s.x67, p.y);
    H Lr = dr::lin2pt(Pc[i - 1], P71);
    dr::rotent(Lr, Pc[i - 1], 1.5);
    H R = dr::duprot(L45, P56, 0.0);
    dr::invdir(R);
    H Fr = dr::arcf2e(Lr, R, 0.1);
    Hc[i] = dr::grpgen({Lr, Fr});
  }

  H list[kListCapacity];
  int k = 0;
  list[k++] = L45;
  list[k++] = L46;
  list[k++] = L48;
  list[k++] = F13;
  list[k++] = F14;
  list[k++] = F15;
  for (int i = 0; i < n; ++i) list[k++] = Gc[i];
  for (int i = 1; i <= n; ++i) list[k++] = Hc[i];
  H G11 = dr::grpgen(dr::List(k, list));
  H L50 = dr::lin2pt(hs.P32, hs.P34);
  H M9 = dr::mirgen(G11, L50);
  dr::fixent({G11, M9});
}

// E, options 1 and 4: two round ends at (x74, d71) and (x76, -d71) joined by
// straight flanks; option 1 rounds the lower end as a full lobe, option 4
// runs a straight edge from it to the band.
void side_feature_lobes(const double *d, const Stations &s, int k) {
  const double x74 = s.B - d[74];
  const double x76 = s.B - d[76];
  const double rf = d[90] / 2;
  H P72 = dr::pntcab(s.x33, d[48] / 2 + 1);
  H P73 = dr::pntcab(s.x34, d[48] / 2 + 1);
  H P74 = dr::pntcab(s.x34, d[71]);
  H P75 = dr::pntcab(x74 + d[77], d[71]);
  H P76 = dr::pntcab(x74 + d[77], -d[71]);
  H P77 = dr::pntcab(s.x34, -d[71]);
  H P78 = dr::pntcab(s.x34, -1 - d[48] / 2);
  H P79 = dr::pntcab(s.x33, -1 - d[48] / 2);
  H P80 = dr::pntcab(x74, d[71]);
  H P81 = dr::pntcre(P80, 0.0, 0.0, 1.0);
  H V6 = dr::vecgen(P80, P81);
  H P82 = dr::pntcab(x74, d[77] + d[71]);
  H P83 = dr::pntcab(x74, d[71] - d[77]);
  H P84 = dr::pntcab(x76, -d[71]);
  H P85 = dr::pntcre(P84, 0.0, 0.0, 1.0);
  H V7 = dr::vecgen(P84, P85);
  H P86 = dr::pntcab(x76, d[77] - d[71]);
  H P87 = dr::pntcab(x76, -d[71] - d[77]);
  H P88 = dr::pntcab(s.x34, -d[71] - d[77]);

  H L51 = dr::lin2pt(P72, P73);
  H L52 = dr::lin2pt(P73, P74);
  H L53 = dr::lin2pt(P75, P76);
  H L54 = dr::lin2pt(P77, P78);
  H L55 = dr::lin2pt(P78, P79);
  H L56 = k == 1 ? dr::lin2pt(P79, P72) : dr::lin2pt(P87, P88);
  H L57 = dr::lin2pt(P79, P72);
  H L58 = dr::lin2pt(P79, P72);

  H A3 = dr::arcr2p(d[77], P75, P82, V6);
  H A4 = dr::arcr2p(d[77], P87, P86, V7);
  H A5 = 0;
  if (k == 1) {
    A5 = dr::arcr2p(d[77], P86, P87, V7);
    dr::invdir(A5);
  }
  H A6 = dr::arcr2p(d[77], P82, P83, V6);
  dr::invdir(A3);
  dr::invdir(A4);
  dr::invdir(A6);

  H F18 = dr::arcf2e(L52, A3, rf);
  H F19 = dr::arcf2e(L53, A4, rf);
  H F20 = 0, F21 = 0, F22 = 0;
  if (k == 1) {
    F20 = dr::arcf2e(A4, L54, rf);
    F21 = dr::arcf2e(L56, A5, rf);
    F22 = dr::arcf2e(A5, L57, rf);
  } else {
    F20 = dr::arcf2e(L56, L54, rf);
  }
  H F24 = dr::arcf2e(L57, A6, rf);
  H F25 = dr::arcf2e(A6, L58, rf);

  if (k == 1) {
    H G12 = dr::grpgen({L51, L52, L53, L54, L55, L57, L58, A3, A4, A6, F18, F19, F20, F24, F25, L56,
                        A5, F21, F22});
    H S7 = dr::silgen({G12});
    dr::fixent({G12, S7});
  } else {
    H G12 =
        dr::grpgen({L51, L52, L53, L54, L55, L57, L58, A3, A4, A6, F18, F19, F20, F24, F25, L56});
    H S7 = dr::silgen({G12});
    dr::fixent({G12, S7});
  }
}

// E, option 2: two round ends and a middle circle of diameter d78 on the axis.
void side_feature_three_rounds(const double *d, const Stations &s) {
  const double x74 = s.B - d[74];
  const double x75 = s.B - d[75];
  const double x76 = s.B - d[76];
  const double rf = d[90] / 2;
  H P89 = dr::pntcab(s.x33, d[48] / 2 + 1);
  H P90 = dr::pntcab(s.x34, d[48] / 2 + 1);
  H P91 = dr::pntcab(s.x34, d[71]);
  H P92 = dr::pntcab(x74 + d[77], d[71]);
  H P93 = dr::pntcab(x74 + d[77], 0);
  H P94 = dr::pntcab(x76 + d[77], 0);
  H P95 = dr::pntcab(x76 + d[77], -d[71]);
  H P96 = dr::pntcab(s.x34, -d[71]);
  H P97 = dr::pntcab(s.x34, -1 - d[48] / 2);
  H P98 = dr::pntcab(s.x33, -1 - d[48] / 2);
  H P99 = dr::pntcab(x76 - d[77], -d[71]);
  H P100 = dr::pntcab(x76 - d[77], 0);
  H P101 = dr::pntcab(x75 - d[78] / 2, 0);
  H P102 = dr::pntcab(x75 - d[78] / 2, d[71]);
  H P103 = dr::pntcab(x74, d[71]);
  H P104 = dr::pntcre(P103, 0.0, 0.0, 1.0);
  H V8 = dr::vecgen(P103, P104);
  H P105 = dr::pntcab(x74, d[77] + d[71]);
  H P106 = dr::pntcab(x74, d[71] - d[77]);
  H P107 = dr::pntcab(x75, 0);
  H P108 = dr::pntcre(P107, 0.0, 0.0, 1.0);
  H V9 = dr::vecgen(P107, P108);
  H P109 = dr::pntcab(x75, d[78] / 2);
  H P110 = dr::pntcab(x75, -d[78] / 2);
  H P111 = dr::pntcab(x76, -d[71]);
  H P112 = dr::pntcre(P111, 0.0, 0.0, 1.0);
  H V10 = dr::vecgen(P111, P112);
  H P114 = dr::pntcab(x76, -d[71] - d[77]);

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

  H A7 = dr::arcr2p(d[77], P92, P105, V8);
  H A8 = dr::arcr2p(d[78] / 2, P110, P109, V9);
  H A9 = dr::arcr2p(d[77], P114, P95, V10);
  H A10 = dr::arcr2p(d[77], P99, P114, V10);
  H A11 = dr::arcr2p(d[78] / 2, P101, P110, V9);
  H A12 = dr::arcr2p(d[77], P105, P106, V8);
  dr::invdir(A7);
  dr::invdir(A8);
  dr::invdir(A9);
  dr::invdir(A10);
  dr::invdir(A11);
  dr::invdir(A12);

  H F26 = dr::arcf2e(L60, A7, rf);
  H F27 = dr::arcf2e(L61, A8, rf);
  H F28 = dr::arcf2e(A8, L62, rf);
  H F29 = dr::arcf2e(A9, L63, rf);
  H F30 = dr::arcf2e(L65, A10, rf);
  H F31 = dr::arcf2e(L66, A11, rf);
  H F32 = dr::arcf2e(L67, A12, rf);
  H F33 = dr::arcf2e(A12, L68, rf);

  H G13 = dr::grpgen({L59, L60, L61, L62, L63, L64, L65, L66, L67, L68, A7,  A8,
                      A9,  A10, A11, A12, F26, F27, F28, F29, F30, F31, F32, F33});
  H S8 = dr::silgen({G13});
  dr::fixent({G13, S8});
}

// E, option 3: a rectangular pad of width d72 from x33 to the flange root,
// drawn as a half and mirrored about the axis.
void side_feature_pad(const double *d, const Stations &s) {
  H P115 = dr::pntcab(s.x33, 0);
  H P116 = dr::pntcab(s.x33, d[48] / 2 + 1);
  H P117 = dr::pntcab(s.x34, d[48] / 2 + 1);
  H P118 = dr::pntcab(s.x34, d[72] / 2);
  H P119 = dr::pntcab(s.B, d[72] / 2);
  H P120 = dr::pntcab(s.B, 0);
  H L69 = dr::lin2pt(P115, P116);
  H L70 = dr::lin2pt(P116, P117);
  H L71 = dr::lin2pt(P117, P118);
  H L72 = dr::lin2pt(P118, P119);
  H L73 = dr::lin2pt(P119, P120);
  H L74 = dr::lin2pt(P115, P120);
  H F34 = dr::arcf2e(L71, L72, d[90]);
  dr::invdir(L73);
  dr::invdir(L72);
  H F35 = dr::arcf2e(L73, L72, d[77]);
  H G14 = dr::grpgen({L69, L70, L71, L72, L73, F34, F35});
  H M10 = dr::mirgen(G14, L74);
  H S9 = dr::silgen({G14, M10});
  dr::fixent({G14, M10, S9});
}

// E, option 5: the middle circle on the axis and two round ends, with a
// straight lower flank.
void side_feature_offset_rounds(const double *d, const Stations &s) {
  const double x74 = s.B - d[74];
  const double x75 = s.B - d[75];
  const double x76 = s.B - d[76];
  const double rf = d[90] / 2;
  H P121 = dr::pntcab(s.x33, d[48] / 2 + 1);
  H P122 = dr::pntcab(s.x34, d[48] / 2 + 1);
  H P123 = dr::pntcab(s.x34, 0);
  H P124 = dr::pntcab(x75 + d[78] / 2, 0);
  H P125 = dr::pntcab(x75 + d[78] / 2, -d[71]);
  H P126 = dr::pntcab(s.x34, -d[71]);
  H P127 = dr::pntcab(s.x34, -1 - d[48] / 2);
  H P128 = dr::pntcab(s.x33, -1 - d[48] / 2);
  H P129 = dr::pntcab(s.x33, 0);
  H P130 = dr::pntcab(x75 - d[78] / 2, 0);
  H P131 = dr::pntcab(x75 - d[78] / 2, d[71]);
  H P132 = dr::pntcab(s.x33, d[71]);
  H P133 = dr::pntcab(x74, d[71]);
  H P134 = dr::pntcre(P133, 0.0, 0.0, 1.0);
  H V11 = dr::vecgen(P133, P134);
  H P135 = dr::pntcab(x74, d[77] + d[71]);
  H P136 = dr::pntcab(x74, d[71] - d[77]);
  H P137 = dr::pntcab(x75, 0);
  H P138 = dr::pntcre(P137, 0.0, 0.0, 1.0);
  H V12 = dr::vecgen(P137, P138);
  H P139 = dr::pntcab(x75, d[78] / 2);
  H P140 = dr::pntcab(x75, -d[78] / 2);
  H P141 = dr::pntcab(x76, -d[71]);
  H P142 = dr::pntcre(P141, 0.0, 0.0, 1.0);
  H V13 = dr::vecgen(P141, P142);
  H P143 = dr::pntcab(x76 - d[77], -d[71]);
  H P144 = dr::pntcab(x76, d[77] - d[71]);

  H L75 = dr::lin2pt(P121, P122);
  H L76 = dr::lin2pt(P122, P123);
  H L77 = dr::lin2pt(P124, P125);
  H L78 = dr::lin2pt(P126, P127);
  H L79 = dr::lin2pt(P127, P128);
  H L80 = dr::lin2pt(P128, P129);
  H L81 = dr::lin2pt(P130, P131);
  H L82 = dr::lin2pt(P132, P121);

  H A13 = dr::arcr2p(d[78] / 2, P124, P139, V12);
  H A14 = dr::arcr2p(d[77], P143, P144, V13);
  H A15 = dr::arcr2p(d[78] / 2, P130, P140, V12);
  H A16 = dr::arcr2p(d[77], P135, P136, V11);
  dr::invdir(A13);
  dr::invdir(A14);
  dr::invdir(A15);
  dr::invdir(A16);

  H F36 = dr::arcf2e(L76, A13, rf);
  H F37 = dr::arcf2e(L77, A14, rf);
  H F38 = dr::arcf2e(A14, L78, rf);
  H F39 = dr::arcf2e(L80, A15, rf);
  H F40 = dr::arcf2e(L81, A16, rf);
  H F41 = dr::arcf2e(A16, L82, rf);

  H G15 = dr::grpgen(
      {L75, L76, L77, L78, L79, L80, L81, L82, A13, A14, A15, A16, F36, F37, F38, F39, F40, F41});
  H S10 = dr::silgen({G15});
  dr::fixent({G15, S10});
}

}  // namespace

}  // namespace tq::housed

namespace tq {

int tq2811(const double *d) {
  using namespace housed;
  const Stations s(d);
  dr::setbgn("TQ2811");
  dr::fonent(1);
  dr::wident(1);
  dr::defrvl(-0.1);
  plan_foot_plate(d, s, true);
  dr::defrvl(0.2);
  plan_body(d, s);
  dr::defrvl(0.1);
  const PlanHousing hs = plan_housing(d, s, true);
  rib_zone(d, s, hs);

  // The side feature keeps the rib zone's value.
  switch (option_code(d[91], 5)) {
    case 1:
      side_feature_lobes(d, s, 1);
      break;
    case 2:
      side_feature_three_rounds(d, s);
      break;
    case 3:
      side_feature_pad(d, s);
      break;
    case 4:
      side_feature_lobes(d, s, 4);
      break;
    case 5:
      side_feature_offset_rounds(d, s);
      break;
    default:  // no side feature
      break;
  }

  plan_axis_stubs(s, 0.1);
  dr::setend("TQ2811");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
