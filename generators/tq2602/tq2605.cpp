// End view of the stepped-shaft housing in its second variant: outline with
// base and feet, the rim of two arcs and a flat, three circles about the bore
// centre (0, -d64), four tool symbols with centre crosses on the circle of
// radius d97, foot-hole symbols with vertical centre lines and two centre
// crosses.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2602/family.h"

namespace tq {

int tq2605(const double *d) {
  using namespace stepped_shaft_housing;
  const bool size160 = d[6] == 160;  // rim heights taken from the top instead of the bore
  const bool flat72 = d[22] == 72;   // rim flat starts a little lower

  const int hidden = open_end_view("TQ2605", d);

  // Points.
  const H P1 = dr::pntcab(0, 0);
  const H P2 = dr::pntcre(P1, 0, d[70] - d[7]);
  const H P3 = dr::pntcre(P1, d[9] - d[5] * 0.5, d[70] - d[7]);
  const H P4 = dr::pntcre(P1, d[9] - d[5] * 0.5, d[7] * (-1));
  const H P5 = dr::pntcre(P1, d[114] * (-0.5), d[7] * (-1));
  const H P6 = dr::pntcre(P1, d[44] * (-0.5), d[7] * (-1));
  const H P7 = dr::pntcre(P1, d[5] * (-0.5), d[7] * (-1));
  const H P8 = dr::pntcre(P1, d[5] * (-0.5), d[54] * (-1));
  const H P9 = dr::pntcre(P1, d[114] * (-0.5), d[43] - d[7]);
  const H P10 = dr::pntcre(P6, 0, d[71]);
  const H P11 = dr::pntcre(P10, d[44] * 0.5 - d[72], d[7] - d[71] - d[64] + d[6] * 0.5 + d[113]);
  H P12 = 0, P13 = 0;
  if (size160)
    P12 = dr::pntcre(P10, d[44] * 0.5 - d[72], d[21] - d[71] + d[37] + d[70] + d[7] + d[35]);
  if (flat72)
    P13 = dr::pntcre(P10, d[44] * 0.5 - d[72], d[21] - d[71] + d[37] + d[70] + d[7] + d[35] - 2.6);
  const H Qa = size160 ? P12 : P11;  // left end of the rim flat, where A1 ends
  const H Qb = flat72 ? P13 : Qa;    // start of the rim flat line
  const H P14 = dr::pntcre(Qb, d[72] + d[72], 0);
  const H P15 = dr::pntcre(Qa, d[72] + d[72], 0);
  const H P16 = dr::pntcre(P15, d[44] * 0.5 - d[72], d[71] - d[7] + d[64] - d[6] * 0.5 - d[113]);
  H P17 = 0;
  if (size160)
    P17 = dr::pntcre(P15, d[44] * 0.5 - d[72], d[71] - d[70] - d[7] - d[21] - d[35] - d[37]);
  const H Qc = size160 ? P17 : P16;  // lower end of the right rim arc
  const H P18 = dr::pntcre(Qc, 0, -d[71]);
  const H P19 = dr::pntcre(P1, d[5] * 0.5 - d[9], -d[7]);
  const H P20 = dr::pntcre(P19, 0, d[70]);
  [[maybe_unused]] const H P21 = dr::pntcre(P1, 0, -d[7]);
  const H P22 = dr::pntcre(P5, 0, d[71]);
  const H P23 = dr::pntcre(Qa, d[37], -d[37]);
  const H P24 = dr::pntcre(P23, d[72] - d[37], 0);
  const H P25 = dr::pntcre(P4, 0, d[7] - d[54]);
  const H P26 = dr::pntcre(P4, -d[75], d[43]);
  const H P27 = dr::pntcre(P1, d[75] - d[5] * 0.5, d[43] - d[7]);
  const H P28 = dr::pntcre(P1, d[114] * (-0.5), d[54] * (-1));
  [[maybe_unused]] const H P29 = dr::pntcre(P2, d[5] * 0.5 - d[9] - d[37], 0);
  const H P30 = dr::pntcre(P27, 0, d[77] - d[3]);
  [[maybe_unused]] const H P31 = dr::pntcre(P1, -d[78], d[21]);
  [[maybe_unused]] const H P32 = dr::pntcre(P1, -d[79], d[22]);
  [[maybe_unused]] const H P33 = dr::pntcre(P1, 0, d[22]);
  [[maybe_unused]] const H P34 = dr::pntcre(P1, 0, d[21]);
  const H P35 = dr::pntcre(P30, -d[80], -d[81]);
  [[maybe_unused]] const H P36 = dr::pntcre(P35, 0, -d[75]);
  [[maybe_unused]] const H P37 = dr::pntcre(P35, d[80] * 0.5, 0);
  const H P38 = dr::pntcre(P35, 0, d[83] * (-2));
  [[maybe_unused]] const H P39 = dr::pntcre(P38, 0, d[84]);
  [[maybe_unused]] const H P40 = dr::pntcre(P38, 0, -d[84]);
  [[maybe_unused]] const H P41 = dr::pntcre(P38, d[80] * 0.5, 0);
  [[maybe_unused]] const H P42 = dr::pntcre(P30, d[84], 0);
  const H P43 = dr::pntcre(P38, 0, d[83] * (-2));
  const H P44 = dr::pntcre(P43, 0, d[83] * (-4));
  [[maybe_unused]] const H P45 = dr::pntcre(P44, 0, d[84]);
  [[maybe_unused]] const H P46 = dr::pntcre(P44, d[80] * 0.5, 0);
  [[maybe_unused]] const H P47 = dr::pntcre(P44, d[80], -d[81]);
  [[maybe_unused]] const H P48 = dr::pntcre(P1, -d[87], d[88]);
  [[maybe_unused]] const H P49 = dr::pntcre(P1, d[87], d[88]);
  [[maybe_unused]] const H P50 = dr::pntcre(P1, d[87], -d[88]);
  [[maybe_unused]] const H P51 = dr::pntcre(P1, -d[87], -d[88]);
  [[maybe_unused]] const H P52 = dr::pntcre(P1, 0, d[88]);
  [[maybe_unused]] const H P53 = dr::pntcre(P1, -d[87], 0);
  [[maybe_unused]] const H P54 = dr::pntcre(P1, d[87], 0);
  const H P55 = dr::pntcab(0, 0, 1);
  const H P56 = dr::pntcre(P1, 0, -d[64]);
  const H P57 = dr::pntcre(P1, -d[94], -d[93]);

  // Outline, rim, base, and the three circles about the bore centre.
  const H L1 = dr::lin2pt(P19, P4);
  const H L2 = dr::lin2pt(P4, P5);
  const H L3 = dr::lin2pt(P5, P6);
  const H L4 = dr::lin2pt(P6, P10);
  const H L5 = dr::lin2pt(Qb, P14);
  const H L6 = dr::lin2pt(Qc, P18);
  const H L7 = dr::lin2pt(P18, P19);
  const H L8 = dr::lin2pt(P19, P20);
  const H L9 = dr::lin2pt(P20, P3);
  const H L10 = dr::lin2pt(P3, P4);
  const H L11 = dr::lin2pt(P5, P22);
  const H L12 = dr::lin2pt(P23, P24);
  const H L13 = dr::lin2pt(P24, P2);
  const H L14 = dr::lin2pt(P4, P25);
  const H L15 = dr::lin2pt(P25, P26);
  const H L16 = dr::lin2pt(P26, P27);
  const H L17 = dr::lin2pt(P27, P8);
  const H L18 = dr::lin2pt(P7, P8);
  const H L19 = dr::lin2pt(P27, P9);
  const H L20 = dr::lin2pt(P8, P28);
  const H A1 = dr::arcr3p(d[73], P10, Qa, P1);
  const H A2 = dr::arcr3p(d[73], P15, Qc, P1);
  const H F1 = dr::arcf2e(A1, L5, d[74]);
  const H F2 = dr::arcf2e(L5, A2, d[74]);
  const H F3 = dr::arcf2e(L9, L10, d[17]);
  const H F4 = dr::arcf2e(L8, L9, d[17]);
  const H A3 = dr::arcr3p(d[73], P22, P23, P1);
  const H F5 = dr::arcf2e(L15, L16, d[17]);
  const H F6 = dr::arcf2e(L16, L17, d[17]);
  const H F7 = dr::arcf2e(A3, L12, d[17]);
  [[maybe_unused]] const H V1 = dr::vecgen(P38, P43);
  const H V2 = dr::vecgen(P1, P55);
  const H V3 = dr::vecgen(P1, P56);
  const H C1 = dr::cirrvc(d[6] * 0.5, V2);
  [[maybe_unused]] const H V4 = dr::vecgen(P1, P57);
  const H C2 = dr::cirrvc(d[97], V2);
  const H C3 = dr::cirrvc(d[98], V2);
  dr::movvec(C1, V3);
  dr::movvec(C2, V3);
  dr::movvec(C3, V3);

  // The outline is silhouetted; the base details are mirrored about L13,
  // which lies on the vertical axis.
  H G1;
  if (d[44] != 161) {
    G1 = dr::grpgen({L2, L10, F3, L9, F4, L8, L3, L4, L5, L6, L7, A1, A2, F1, F2});
  } else {
    G1 = dr::grpgen({L1, L2, L3, L4, L5, L6, L7, A1, A2, F1, F2});
  }
  const H S1 = dr::silgen({G1});
  dr::fixent({S1});
  dr::fixent({G1});
  H G2;
  if (d[5] < d[114]) {
    G2 = dr::grpgen({L11, L12, L14, L15, L16, L17, A3, F5, F6, F7, L18, L19, L20});
  } else {
    G2 = dr::grpgen({L11, L12, L14, L15, L16, L17, A3, F5, F6, F7});
  }
  const H M1 = dr::mirgen(G2, L13);
  const H G3 = dr::grpgen({C1, C3});
  dr::fixent({G2, M1, G3});

  // Centre cross on the bore, the four tool positions at 0, 90, 180 and 270
  // degrees on the circle of radius d97, then the foot holes.
  dr::refpos(0, -d[64], 0, 0, 0, 0);
  tq0601(d[69]);
  dr::refpos(-0.0, d[64], 0, 0, 0, 0);
  dr::refpos(d[97], -d[64], 0, 0, 0, 0);
  dr::tq0510(d[99]);
  tq0601(d[99] * 1.2);
  dr::refpos(-d[97], d[64], 0, 0, 0, 0);
  dr::refpos(0, d[97] - d[64], 0, 0, 0, 0);
  dr::tq0510(d[99]);
  tq0601(d[99] * 1.2);
  dr::refpos(-0.0, -(d[97] - d[64]), 0, 0, 0, 0);
  dr::refpos(-d[97], -d[64], 0, 0, 0, 0);
  dr::tq0510(d[99]);
  tq0601(d[99] * 1.2);
  dr::refpos(d[97], d[64], 0, 0, 0, 0);
  dr::refpos(0, -d[64] - d[97], 0, 0, 0, 0);
  dr::tq0510(d[99]);
  tq0601(d[99] * 1.2);
  dr::refpos(-0.0, -(-d[64] - d[97]), 0, 0, 0, 0);
  foot_holes(d);

  dr::setend("TQ2605");
  dr::hident(hidden);
  dr::clrtmp();
  return 0;
}

}  // namespace tq
