// End view of the stepped-shaft housing, looking along the axis: outline with
// base and two feet, a rim of two arcs joined by a flat, a column of rounded
// slots whose length grows with the size, two circles, a ring of four arcs,
// foot-hole symbols with vertical centre lines and a centre cross.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2602/family.h"

namespace tq {

int tq2604(const double *d) {
  using namespace stepped_shaft_housing;
  // Slot column: two slots below 210, three between 210 and 380, four above
  // 380. At 210 and 380 exactly no closing arc is drawn.
  enum class Slots { none, two, three, four };
  Slots slots = Slots::none;
  if (d[1] < 210) slots = Slots::two;
  if (d[1] > 210 && d[1] < 380) slots = Slots::three;
  if (d[1] > 380) slots = Slots::four;

  const int hidden = open_end_view("TQ2604", d);

  // Points.
  const H P1 = dr::pntcab(0, 0);
  const H P2 = dr::pntcre(P1, 0, d[70] - d[7]);
  const H P3 = dr::pntcre(P2, d[9] - d[5] * 0.5, 0);
  const H P4 = dr::pntcre(P3, 0, -d[70]);
  const H P5 = dr::pntcre(P1, d[114] * (-0.5), d[7] * (-1));
  const H P6 = dr::pntcre(P1, d[5] * (-0.5), d[7] * (-1));
  const H P7 = dr::pntcre(P1, d[5] * (-0.5), d[54] * (-1));
  const H P8 = dr::pntcre(P1, d[75] - d[5] * 0.5, d[43] - d[7]);
  const H P9 = dr::pntcre(P1, d[5] * 0.5 - d[9], d[70] - d[7]);
  const H P10 = dr::pntcre(P1, d[5] * 0.5 - d[9], d[7] * (-1));
  const H P11 = dr::pntcre(P1, d[5] * 0.5 - d[9], -d[54]);
  const H P12 = dr::pntcre(P5, 0, d[70]);
  const H P13 = dr::pntcre(P1, d[44] * (-0.5), -d[7]);
  const H P14 = dr::pntcre(P1, d[44] * (-0.5), d[70] - d[7] + d[71]);
  const H P15 = dr::pntcre(P1, -d[72], d[22]);
  const H P16 = dr::pntcre(P15, d[72] + d[72], 0);
  const H P17 = dr::pntcre(P1, d[44] * 0.5, d[71] - d[7]);
  const H P18 = dr::pntcre(P1, d[44] * 0.5, -d[7]);
  const H P19 = dr::pntcre(P18, -d[9] - d[37], 0);
  H P20 = 0, P21 = 0, P22 = 0;
  if (d[1] == 370) P20 = dr::pntcre(P18, -d[9] - d[37] - 1.3, 0);
  if (d[1] == 410) P21 = dr::pntcre(P18, -d[9] - d[37] - 0.7, 0);
  if (d[1] == 580) P22 = dr::pntcre(P18, -d[9] - d[37] - 0.5, 0);
  // Start of the small step beside the right foot: a little further left on
  // three sizes.
  H Qr = P19;
  if (d[1] == 580) Qr = P22;
  if (d[1] == 410) Qr = P21;
  if (d[1] == 370) Qr = P20;
  const H P23 = dr::pntcre(Qr, 0, 0.5);
  const H P24 = dr::pntcre(P23, d[9] - d[44] * 0.5 + d[37] + 1.3, 0);
  const H P25 = dr::pntcre(P5, 0, d[71]);
  const H P26 = dr::pntcre(P15, d[37], -d[37]);
  const H P27 = dr::pntcre(P26, d[72] - d[37], 0);
  const H P28 = dr::pntcre(P4, 0, d[7] - d[54]);
  const H P29 = dr::pntcre(P4, -d[75], d[43]);
  const H P30 = dr::pntcre(P5, d[75], d[43]);
  const H P31 = dr::pntcre(P5, 0, d[7] - d[54]);
  const H P32 = dr::pntcre(P2, d[5] * 0.5 - d[9] - d[37], 0);
  const H P33 = dr::pntcre(P30, 0, d[77] - d[3]);
  const H P34 = dr::pntcre(P1, -d[78], d[21]);
  const H P35 = dr::pntcre(P1, 0, d[21]);
  const H P36 = dr::pntcre(P33, -d[80], -d[81]);
  const H P37 = dr::pntcre(P36, 0, -d[75]);
  const H P38 = dr::pntcre(P36, d[84], 0);
  H P39 = 0;
  if (d[1] == 580) P39 = dr::pntcre(P36, d[84], 0);
  const H Qt = d[1] == 580 ? P39 : P38;
  const H P40 = dr::pntcre(P36, 0, d[83] * (-2));
  const H P41 = dr::pntcre(P40, 0, d[84]);
  const H P42 = dr::pntcre(P40, 0, -d[84]);
  const H P43 = dr::pntcre(P40, d[80] * 0.5, 0);
  const H P44 = dr::pntcre(P33, d[84], 0);
  const H P45 = dr::pntcre(P40, 0, d[83] * (-2));
  const H P46 = dr::pntcre(P45, 0, d[83] * (-2));
  const H P47 = dr::pntcre(P46, 0, d[84]);
  const H P48 = dr::pntcre(P46, d[84], 0);
  [[maybe_unused]] const H P49 = dr::pntcre(P46, d[80], -d[81]);
  const H P50 = dr::pntcre(P1, -d[87], d[88]);
  const H P51 = dr::pntcre(P1, d[87], d[88]);
  const H P52 = dr::pntcre(P1, d[87], -d[88]);
  const H P53 = dr::pntcre(P1, -d[87], -d[88]);
  [[maybe_unused]] const H P54 = dr::pntcre(P1, 0, d[88]);
  [[maybe_unused]] const H P55 = dr::pntcre(P1, -d[87], 0);
  [[maybe_unused]] const H P56 = dr::pntcre(P1, d[87], 0);
  const H P57 = dr::pntcab(0, 0, 1);
  const H P58 = dr::pntcre(P1, d[95], -d[96]);
  const H P59 = dr::pntcre(P1, -d[94], -d[93]);

  // Outline, rim and base.
  const H L1 = dr::lin2pt(P3, P9);
  const H L2 = dr::lin2pt(P4, P3);
  const H L3 = dr::lin2pt(P4, P13);
  const H L4 = dr::lin2pt(P5, P12);
  const H L5 = dr::lin2pt(P13, P14);
  [[maybe_unused]] const H L6 = dr::lin2pt(P14, P15);
  const H L7 = dr::lin2pt(P15, P16);
  [[maybe_unused]] const H L8 = dr::lin2pt(P16, P17);
  const H L9 = dr::lin2pt(P17, P18);
  const H L10 = dr::lin2pt(P18, P10);
  [[maybe_unused]] const H L11 = dr::lin2pt(Qr, P23);
  [[maybe_unused]] const H L12 = dr::lin2pt(P23, P24);
  [[maybe_unused]] const H L13 = dr::lin2pt(P24, P2);
  const H L14 = dr::lin2pt(P5, P25);
  const H L15 = dr::lin2pt(P26, P27);
  const H L16 = dr::lin2pt(P1, P2);
  const H L17 = dr::lin2pt(P9, P10);
  const H L18 = dr::lin2pt(P28, P29);
  const H L19 = dr::lin2pt(P29, P30);
  const H L20 = dr::lin2pt(P30, P31);
  [[maybe_unused]] const H L21 = dr::lin2pt(P2, P32);
  const H L22 = dr::lin2pt(P34, P35);
  const H L23 = dr::lin2pt(P31, P7);
  const H L24 = dr::lin2pt(P6, P7);
  const H L25 = dr::lin2pt(P8, P7);
  const H L26 = dr::lin2pt(P4, P10);
  [[maybe_unused]] const H L27 = dr::lin2pt(P4, P28);
  const H L28 = dr::lin2pt(P10, P11);
  const H A1 = dr::arcr3p(d[73], P14, P15, P1);
  const H A2 = dr::arcr3p(d[73], P16, P17, P1);
  const H F1 = dr::arcf2e(A1, L7, d[74]);
  const H F2 = dr::arcf2e(L7, A2, d[74]);
  const H F3 = dr::arcf2e(L1, L17, d[17]);
  const H F4 = dr::arcf2e(L2, L1, d[17]);
  const H A3 = dr::arcr3p(d[73], P25, P26, P1);
  const H F5 = dr::arcf2e(L18, L19, d[17]);
  const H A4 = dr::arct2e(L19, L25, d[17]);
  const H F6 = dr::arcf2e(A3, L15, d[17]);

  // Slot column: the first slot arc A7 and its copies one pitch (2 d83) down,
  // closed by an arc through the next slot position; neighbours are joined
  // by fillets of the slot radius.
  const H A5 = dr::arcr3p(d[76], P33, P34, P44);
  const H A6 = dr::arc3pt(P33, Qt, P37);
  const H A7 = dr::arcr3p(d[84], P41, P42, P43);
  const H V1 = dr::vecgen(P40, P45);
  const H K1 = dr::dupmov(A7, V1);
  H A8 = 0, A9 = 0, A10 = 0, K2 = 0, K3 = 0, K4 = 0;
  H F7 = 0, F8 = 0, F9 = 0, F10 = 0, F11 = 0, F12 = 0, F13 = 0;
  H F14 = 0, F15 = 0, F16 = 0, F17 = 0, F18 = 0;
  if (slots == Slots::two) {
    A8 = dr::arc3pt(P47, P48, P30);
    F7 = dr::arcf2e(A6, A7, d[84]);
    F8 = dr::arcf2e(A7, K1, d[84]);
    F9 = dr::arcf2e(K1, A8, d[84]);
  }
  if (slots == Slots::three) {
    K2 = dr::dupmov(K1, V1);
    const H P60 = dr::pntcre(P45, 0, d[83] * (-4));
    const H P61 = dr::pntcre(P60, 0, d[84]);
    const H P62 = dr::pntcre(P60, d[84], 0);
    A9 = dr::arc3pt(P61, P62, P30);
    F10 = dr::arcf2e(A6, A7, d[84]);
    F11 = dr::arcf2e(A7, K1, d[84]);
    F12 = dr::arcf2e(K1, K2, d[84]);
    F13 = dr::arcf2e(K2, A9, d[84]);
  }
  if (slots == Slots::four) {
    K3 = dr::dupmov(K1, V1);
    K4 = dr::dupmov(K3, V1);
    const H P63 = dr::pntcre(P45, 0, d[83] * (-6));
    const H P64 = dr::pntcre(P63, 0, d[84]);
    const H P65 = dr::pntcre(P63, d[84], 0);
    A10 = dr::arc3pt(P64, P65, P30);
    F14 = dr::arcf2e(A6, A7, d[84]);
    F15 = dr::arcf2e(A7, K1, d[84]);
    F16 = dr::arcf2e(K1, K3, d[84]);
    F17 = dr::arcf2e(K3, K4, d[84]);
    F18 = dr::arcf2e(K4, A10, d[84]);
  }

  // Two circles built about the origin and moved to their centres, and the
  // ring of four arcs.
  [[maybe_unused]] const H P66 = dr::pntcre(P1, d[95], -d[96]);
  [[maybe_unused]] const H P67 = dr::pntcre(P66, 1, 0);
  [[maybe_unused]] const H P68 = dr::pntcre(P66, 0, 1);
  dr::defrvl(0.1);
  const H V2 = dr::vecgen(P1, P57);
  const H V3 = dr::vecgen(P1, P59);
  const H V4 = dr::vecgen(P1, P58);
  const H C1 = dr::cirrvc(d[91], V2);
  const H C2 = dr::cirrvc(d[92], V2);
  dr::movvec(C1, V3);
  dr::movvec(C2, V4);
  const H S1 = dr::silgen({C1});
  dr::fixent({S1});
  dr::fixent({C1});
  const H S2 = dr::silgen({C2});
  dr::fixent({S2});
  dr::fixent({C2});
  dr::defrvl(-0.1);
  const H A11 = dr::arcr3p(d[89], P51, P50, P1);
  const H A12 = dr::arcr3p(d[90], P50, P53, P1);
  const H A13 = dr::arcr3p(d[90], P52, P51, P1);
  const H A14 = dr::arcr3p(d[89], P53, P52, P1);
  const H G1 = dr::grpgen({A11, A12, A13, A14});
  const H S3 = dr::silgen({G1});
  dr::fixent({S3});
  dr::fixent({G1});

  // Outline groups: the outline is silhouetted, the base and the slot column
  // are mirrored about the vertical axis L16. On the 161 size F4, L1 and F3
  // belong to the mirrored half.
  H G2, G3;
  if (d[44] != 161) {
    G2 = dr::grpgen({L3, L2, F4, L1, F3, L17, L10, L4, L7, L9, A1, A2, F1, F2, L5});
  } else {
    G2 = dr::grpgen({L3, L10, L4, L7, L9, A1, A2, F1, F2, L5, L26});
  }
  const H S4 = dr::silgen({G2});
  dr::fixent({S4});
  dr::fixent({G2});
  if (d[44] != 161) {
    G3 = dr::grpgen({L14, L15, L18, L19, L20, A3, F5, A4, F6, L23, L24, L25, L28});
  } else {
    G3 = dr::grpgen({L14, L15, L18, L19, L20, A3, F5, A4, F6, L23, L24, L25, L28, F4, L1, F3});
  }
  const H M1 = dr::mirgen(G3, L16);
  dr::fixent({G3, M1});
  // The slot column holds what its branch drew; at 210 and 380 exactly only
  // the slots themselves.
  H G4;
  if (slots == Slots::two) {
    G4 = dr::grpgen({L22, A5, A6, A7, K1, A8, F7, F8, F9});
  } else if (slots == Slots::three) {
    G4 = dr::grpgen({L22, A5, A6, A7, K1, K2, A9, F10, F11, F12, F13});
  } else if (slots == Slots::four) {
    G4 = dr::grpgen({L22, A5, A6, A7, K1, K3, K4, A10, F14, F15, F16, F17, F18});
  } else {
    G4 = dr::grpgen({L22, A5, A6, A7, K1});
  }
  const H M2 = dr::mirgen(G4, L16);
  dr::fixent({G4, M2});

  // Foot holes and their centre lines.
  foot_holes(d);

  dr::setend("TQ2604");
  dr::hident(hidden);
  dr::clrtmp();
  return 0;
}

}  // namespace tq
