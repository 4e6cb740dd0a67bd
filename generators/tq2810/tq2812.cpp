// End views of the housed part, seen along the axis from the body side
// (TQ2812) and from the flange side (TQ2813). x runs across, y upward, the
// origin on the body axis and the flange axis at (0, d8). Outlines are built
// for one half and mirrored about the vertical line x = 0.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2810/family.h"

namespace tq::housed_part {

using dr::H;

// The housing's end outline: outer wall with rounded upper corner and its
// inner wall, w = d62 - d63 inside.
void end_housing_outline(const double *d, bool rel_after_points) {
  const double w = d[62] - d[63];
  const double T = d[46] + d[8];
  H P1 = dr::pntcab(0, d[8] - d[43]);
  H P2 = dr::pntcre(P1, 0, w);
  H P4 = dr::pntcab(d[10] / 2, d[8] - d[43]);
  H P5 = dr::pntcre(P4, -w, w);
  H P6 = dr::pntcab(d[10] / 2, d[47] + d[8]);
  H P7 = dr::pntcre(P6, -w, 0);
  H P8 = dr::pntcab(d[48] / 2, d[46] / 2 + d[8]);
  H P9 = dr::pntcab(d[48] / 2, T);
  H P10 = dr::pntcre(P9, 0, -w);
  H P11 = dr::pntcab(0, T);
  H P12 = dr::pntcre(P11, 0, -w);
  if (rel_after_points) dr::defrvl(-0.1);

  H L1 = dr::lin2pt(P1, P4);
  H L2 = dr::lin2pt(P4, P6);
  H A1 = dr::arcr3p(d[62], P6, P9, P8);
  H L3 = dr::lin2pt(P9, P11);
  H F1 = dr::arcf2e(L2, A1, d[64]);
  H F2 = dr::arcf2e(L1, L2, w + d[64]);
  H F3 = dr::arcf2e(A1, L3, w + d[64]);
  H L4 = dr::lin2pt(P1, P11);
  H L5 = dr::lin2pt(P1, P11);
  H G1 = dr::grpgen({L1, L2, F1, A1, L3, F2, F3, L4});
  H S1 = dr::silgen({G1});
  H M1 = dr::mirgen(S1, L5);
  H G2 = dr::grpgen({L1, L2, F1, A1, L3, F2, F3});
  H M2 = dr::mirgen(G2, L5);
  dr::fixent({G2, M2, S1, M1});

  H L6 = dr::lin2pt(P2, P5);
  H L7 = dr::lin2pt(P5, P7);
  H A2 = dr::arcr3p(d[63], P7, P10, P8);
  H L8 = dr::lin2pt(P10, P12);
  H F4 = dr::arcf2e(L6, L7, d[64]);
  H F5 = dr::arcf2e(A2, L8, d[64]);
  H G3 = dr::grpgen({L6, L7, A2, L8, F4, F5});
  H L9 = dr::lin2pt(P1, P11);
  H M3 = dr::mirgen(G3, L9);
  dr::fixent({G3, M3});
}

// Foot plate below the housing wall and the gusset that rises from its outer
// edge, drawn on the left (x <= 0) and mirrored.
void end_foot(const double *d, const GussetInputs &g) {
  const double w = d[62] - d[63];
  H P45 = dr::pntcab(0, 0);
  H P46 = dr::pntcab(0, 10);
  H P47 = dr::pntcab(-d[10] / 2, -d[7]);
  H P48 = dr::pntcab(-g.outer_x, -d[7]);
  H P49 = dr::pntcab(-g.outer_x, d[3] - d[7]);
  H P50 = dr::pntcab(-d[10] / 2, d[3] - d[7]);
  H P51 = dr::pntcab(-g.outer_x, d[8] - g.top_depth);
  H P52 = dr::pntcab(w - d[10] / 2, d[8] - g.top_depth);
  H P53 = dr::pntcre(P52, 0, d[90]);
  H P54 = dr::pntpre(P49, g.angle + 90, 90.0, d[7] + d[8] - g.top_depth);

  H L16 = dr::lin2pt(P47, P48);
  H L17 = dr::lin2pt(P48, P49);
  H L18 = dr::lin2pt(P49, P50);
  H L19 = dr::lin2pt(P50, P47);
  H F11 = dr::arcf2e(L17, L18, d[90]);
  H F12 = dr::arcf2e(L18, L19, d[90]);
  H G7 = dr::grpgen({L16, L17, L18, L19, F11, F12});
  H S4 = dr::silgen({G7});

  // The gusset starts from a copy of the plate's top, so the plate stays whole.
  H R4 = dr::duprot(L18, P47, 0.0);
  dr::invdir(R4);
  H L20 = dr::lin2pt(P49, P54);
  H L21 = dr::lin2pt(P51, P52);
  H L22 = dr::lin2pt(P52, P53);
  H F13 = dr::arcf2e(R4, L20, d[90]);
  H F14 = dr::arcf2e(L20, L21, g.fillet);
  H F15 = dr::arcf2e(L21, L22, d[90]);
  H G8 = g.group_stub ? dr::grpgen({R4, L20, L21, L22, F13, F14, F15})
                      : dr::grpgen({R4, L20, L21, F13, F14, F15});

  H L23 = dr::lin2pt(P45, P46);
  H M6 = dr::mirgen(G7, L23);
  H M7 = dr::mirgen(G8, L23);
  H M8 = dr::mirgen(S4, L23);
  dr::fixent({G7, G8, M6, M7, S4, M8});
}

// Centre lines of the foot bolt holes with a centre cross at (0, cross_y),
// then the hidden edges of the holes.
void end_bolt_hole_lines(const double *d, double cross_y) {
  dr::wident(2);
  dr::fonent(5);
  dr::defrvl(0.2);
  const double yt = d[3] - d[7];
  const double yb = -d[7];
  H P55 = dr::pntcab(-d[2] / 2, yt);
  H P56 = dr::pntcab(d[11] / 2 - d[2] / 2, yt);
  H P57 = dr::pntcab(-d[2] / 2 - d[11] / 2, yt);
  H P58 = dr::pntcab(-d[2] / 2, yb);
  H P59 = dr::pntcab(d[11] / 2 - d[2] / 2, yb);
  H P60 = dr::pntcab(-d[2] / 2 - d[11] / 2, yb);
  H P61 = dr::pntcab(d[2] / 2, yt);
  H P62 = dr::pntcab((d[2] + d[11]) / 2, yt);
  H P63 = dr::pntcab(d[2] / 2 - d[11] / 2, yt);
  H P64 = dr::pntcab(d[2] / 2, yb);
  H P65 = dr::pntcab((d[2] + d[11]) / 2, yb);
  H P66 = dr::pntcab(d[2] / 2 - d[11] / 2, yb);
  H P67 = dr::pntcab(5, cross_y);
  H P68 = dr::pntcab(-5, cross_y);
  H P69 = dr::pntcab(0, cross_y + 5);
  H P70 = dr::pntcab(0, cross_y - 5);
  H L24 = dr::lin2pt(P55, P58);
  H L25 = dr::lin2pt(P61, P64);
  H L26 = dr::lin2pt(P67, P68);
  H L27 = dr::lin2pt(P69, P70);
  H G9 = dr::grpgen({L24, L25, L26, L27});
  dr::fixent({G9});

  dr::wident(2);
  dr::fonent(4);
  H L28 = dr::lin2pt(P56, P59);
  H L29 = dr::lin2pt(P57, P60);
  H L30 = dr::lin2pt(P62, P65);
  H L31 = dr::lin2pt(P63, P66);
  H G10 = dr::grpgen({L28, L29, L30, L31});
  dr::fixent({G10});
}

}  // namespace tq::housed_part

namespace tq {

// End view on the body side: housing outline, the body as concentric circles,
// the boss below the axis, the inner outline with the rib tips, and the foot.
int tq2812(const double *d) {
  using namespace housed_part;
  dr::setbgn("TQ2812");
  dr::fonent(1);
  dr::wident(1);
  dr::defrvl(-0.1);
  end_housing_outline(d, false);

  const double w = d[62] - d[63];
  const double T = d[46] + d[8];
  const double t19 = tand(d[19]);
  const double Ra = t19 * (d[30] - d[31]) + d[12] / 2;
  const double Rb = t19 * (d[29] - d[30]) + d[13] / 2;
  const double Rc = t19 * (d[27] - d[29]) + d[14] / 2;

  // B. The body's steps as circles about its axis.
  dr::defrvl(0.4);
  H P13 = dr::pntcab(0, 0);
  H P14 = dr::pntcre(P13, 0.0, 0.0, 1.0);
  H V2 = dr::vecgen(P13, P14);
  H C1 = dr::cirrvc(Ra, V2);
  H C2 = dr::cirrvc(d[12] / 2, V2);
  H C3 = dr::cirrvc(Rb, V2);
  H C4 = dr::cirrvc(d[13] / 2, V2);
  H C5 = dr::cirrvc(Rc, V2);
  H C6 = dr::cirrvc(d[14] / 2, V2);
  H C7 = dr::cirrvc(d[15] / 2, V2);
  H C8 = dr::cirrvc(d[16] / 2, V2);
  H S2 = dr::silgen({C1});
  dr::fixent({C1, C2, C3, C4, C5, C6, C7, C8, S2});

  // C. Boss below the axis, joined to the lower half of the outermost body
  // circle where it reaches beyond it.
  dr::defrvl(0.1);
  H P15 = dr::pntcab(0, 0);
  H P16 = dr::pntcre(P15, 0.0, 0.0, 1.0);
  H V3 = dr::vecgen(P15, P16);
  H P17 = dr::pntcre(P15, -Ra, 0);
  H P18 = dr::pntcre(P15, Ra, 0);
  H P19 = dr::pntcab(0, -d[53]);
  H P20 = dr::pntcre(P19, 0.0, 0.0, 1.0);
  H V4 = dr::vecgen(P19, P20);
  H P21 = dr::pntcre(P19, 0, -d[60]);
  H P22 = dr::pntcre(P19, 0, d[60]);
  H P23 = dr::pntcre(P19, 0, -d[60]);
  H A3 = dr::arcr2p(Ra + 0.1, P17, P18, V3);
  H A4 = dr::arcr2p(d[60], P21, P22, V4);
  H A5 = dr::arcr2p(d[60], P22, P23, V4);
  H G4 = 0;
  if (d[53] + d[60] > Ra + 0.1) {
    H F6 = dr::arcf2e(A3, A4, 0.1);
    H F7 = dr::arcf2e(A5, A3, 0.1);
    G4 = dr::grpgen({A3, A4, A5, F6, F7});
  } else {
    G4 = dr::grpgen({A4, A5});
  }
  H S3 = dr::silgen({G4});
  dr::fixent({G4, S3});

  // D. Inner outline: inner top, inner wall line and the ring of rib tips on
  // the circle of radius d61 about (-d56, 0), closed by an arc at the tips.
  H P24 = dr::pntcab(d[49] / 2, T - w);
  H P25 = dr::pntcab(d[49] / 2, d[8] - d[43]);
  H P26 = dr::pntcab(-d[56], 0);
  H P27 = dr::pntcre(P26, 0.0, 0.0, 1.0);
  H V5 = dr::vecgen(P26, P27);
  H P28 = dr::pntcab(d[61] + d[65] - d[56], 0);
  H P29 = dr::pntcab(-d[56], d[61] + d[65]);
  H P30 = dr::pntcab(d[48] / 2, T);
  H P31 = dr::pntcre(P30, 0, -w);
  H P32 = dr::pntcab(0, T);
  H P33 = dr::pntcre(P32, 0, -w);
  H L10 = dr::lin2pt(P24, P25);
  H L11 = dr::lin2pt(P33, P31);
  H A6 = dr::arcr2p(d[61] + d[65], P28, P29, V5);
  H F8 = dr::arcf2e(L11, L10, d[90]);
  H L12 = dr::lin2pt(P25, P24);
  H F9 = dr::arcf2e(A6, L12, d[90]);
  H P34 = dr::pnteen(F8);
  H P35 = dr::pnteen(F9);
  H L13 = dr::lin2pt(P34, P35);

  // One rib tip spans one step angle: a round tip, its mirror image about the
  // half-step line, and the hollow between them.
  const double step = 2 * std::asin(d[51] / (2 * d[61])) * 180 / kPi;
  H L14 = dr::lin2pt(P26, P28);
  H R1 = dr::duprot(L14, P26, step / 2);
  H P38 = dr::pntcre(P28, -d[65], 0);
  H P39 = dr::pntcre(P38, 0.0, 0.0, 1.0);
  H V6 = dr::vecgen(P38, P39);
  H P40 = dr::pntcre(P38, 0, d[65]);
  H A7 = dr::arcr2p(d[65], P28, P40, V6);
  H M4 = dr::mirgen(A7, R1);
  dr::invdir(A7);
  H F10 = dr::arcf2e(M4, A7, d[65]);
  H G5 = dr::grpgen({A7, M4, F10});

  // The tip list holds the first tip even when the count is 0.
  constexpr int kMaxTips = kListCapacity - 5;
  const int N = guarded_count(d[50], kMaxTips);
  H list[kListCapacity];
  H *R = list + 5;  // R[0 ... N-1] follow the five outline entities
  R[0] = G5;
  for (int i = 1; i <= N - 1; ++i) R[i] = dr::duprot(R[i - 1], P26, step);

  const double a = N * step * kPi / 180;
  H P41 = dr::pntcab(std::cos(a) * d[61] - d[56], std::sin(a) * d[61]);
  H P42 = dr::pnteen(A6);
  H A8 = dr::arcr2p(d[61] + d[65], P41, P42, V5);
  list[0] = L13;
  list[1] = L11;
  list[2] = A8;
  list[3] = F8;
  list[4] = F9;
  H G6 = dr::grpgen(dr::List(N + 5, list));
  H P43 = dr::pntcab(0, 0);
  H P44 = dr::pntcab(0, 10);
  H L15 = dr::lin2pt(P43, P44);
  H M5 = dr::mirgen(G6, L15);
  dr::fixent({G6, M5});

  // E. Foot plate and gusset.
  dr::defrvl(-0.3);
  end_foot(d, GussetInputs{d[45], d[57], d[58], d[59], true});

  // F, G. Bolt-hole centre lines, centre cross on the body axis, hole edges.
  end_bolt_hole_lines(d, 0.0);

  dr::setend("TQ2812");
  dr::clrtmp();
  return 0;
}

// End view on the flange side: housing outline, the flange as three circles
// with four threaded bolt holes on the bolt circle, and the foot.
int tq2813(const double *d) {
  using namespace housed_part;
  dr::setbgn("TQ2813");
  dr::fonent(1);
  dr::wident(1);
  end_housing_outline(d, true);

  // B. Flange circles about the flange axis and the first bolt hole at 45
  // degrees, turned on by quarter turns.
  dr::defrvl(0.1);
  const double s45 = std::sin(kPi * 45 / 180);
  H P13 = dr::pntcab(0, d[8]);
  H P14 = dr::pntcre(P13, s45 * d[86] / 2, s45 * d[86] / 2);
  H P15 = dr::pntcre(P13, 0.0, 0.0, 1.0);
  H V2 = dr::vecgen(P13, P15);
  H C1 = dr::cirrvc(d[86] / 2, V2);
  H C2 = dr::cirrvc(d[85] / 2, V2);
  H C3 = dr::cirrvc(d[6] / 2, V2);
  H G4 = dr::grpgen({C1, C2, C3});
  dr::fixent({G4});

  // The hole, its thread arc (three quarters, open at the upper right) and
  // two diagonal marks.
  const double h = d[87] / 2;
  H P16 = dr::pntcre(P14, 0.0, 0.0, 1.0);
  H V3 = dr::vecgen(P14, P16);
  H P17 = dr::pntcre(P14, h + 1, 0);
  H P18 = dr::pntcre(P14, 0, h + 1);
  H P19 = dr::pntcre(P14, h + h, h + h);
  H P20 = dr::pntcre(P14, h * (-2), h * (-2));
  H C4 = dr::cirrvc(h, V3);
  H A3 = dr::arcr2p(h + 1, P18, P17, V3);
  H L10 = dr::lin2pt(P14, P19);
  H L11 = dr::lin2pt(P14, P20);
  H G5 = dr::grpgen({C4, A3, L10, L11});
  H R1 = dr::duprot(G5, P13, 90.0);
  H R2 = dr::duprot(R1, P13, 90.0);
  H R3 = dr::duprot(R2, P13, 90.0);
  dr::fixent({G5, R1, R2, R3});

  // C. Foot plate and gusset with the flange side's own inputs; the stub at
  // the wall is built but not drawn.
  dr::defrvl(0.2);
  end_foot(d, GussetInputs{d[79], d[82], d[83], d[84], false});

  // D, E. Centre lines with the centre cross on the flange axis, hole edges.
  end_bolt_hole_lines(d, d[8]);

  dr::setend("TQ2813");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
