// End view of the second foot-mounted housing: the body with rounded lower
// corners, the slotted disc on the lower axis, the wavy side edges with the
// slanted bottom edge, the flange and boss circles, and in centre-line style
// the bolt circle with its radial bolt-hole lines and two centre crosses.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2842/family.h"

namespace tq {

using dr::H;

namespace {
// The wave chain with its closing edges: 2 arcs per pitch, then the upper arc,
// the top segment and the three bottom lines.
constexpr int kChain = 1000;
constexpr int kClosing = 5;
}  // namespace

int tq2844(const double *d) {
  using namespace second_housing;
  dr::setbgn("TQ2844");
  dr::fonent(1);
  dr::wident(1);

  const double c30 = cosd(30), s30 = sind(30);

  // Points: main axis P1, disc centre P2 on the lower axis, circle normal V1.
  H P1 = dr::pntcab(0, 0, 0);
  H P2 = dr::pntcre(P1, 0, -d[2]);
  H P3 = dr::pntcab(0, 0, 1);
  H V1 = dr::vecgen(P1, P3);
  H P4 = dr::pntcre(P1, d[3] / 2, d[6]);
  H P5 = dr::pntcre(P1, d[3] / 2, -d[5]);
  H P6 = dr::pntcre(P1, -d[3] / 2, -d[5]);
  H P7 = dr::pntcre(P1, -d[3] / 2, d[6]);
  // Disc quarter P8 ... P16 about P2, held in contour order
  // {P8, P9, P12, P11, P10, P13, P14, P15, P16}.
  H disc_points[9];
  disc_quarter(d, P2, disc_points);
  H P17 = dr::pntcre(P2, -d[3] / 2, 0);
  H P18 = dr::pntcre(P2, d[3] / 2, 0);
  H P19 = dr::pntcre(P2, 0, d[5]);
  H P20 = dr::pntcre(P2, 0, -d[5]);
  H P21 = dr::pntcre(P1, -d[32], d[31]);
  H P22 = dr::pntcre(P1, -d[41], -d[30]);
  H P23 = dr::pntcre(P1, d[40], -d[39]);
  H P24 = dr::pntcre(P1, d[19] / 2, s30 * d[54] - d[38]);
  H P25 = dr::pntcre(P24, -(d[54] - c30 * d[54]), -s30 * d[54]);
  H P26 = dr::pntcre(P25, d[54] - c30 * d[54], -s30 * d[54]);
  H P27 = dr::pntcre(P26, d[55] - c30 * d[55], -d[37] / 4);
  H P28 = dr::pntcre(P27, -(d[55] - c30 * d[55]), -d[37] / 4);
  H P29 = dr::pntcre(P28, -(d[55] - c30 * d[55]), -d[37] / 4);
  H P30 = dr::pntcre(P29, d[55] - c30 * d[55], -d[37] / 4);
  H P31 = dr::pntcre(P1, d[19] / 2, d[6]);
  H P32 = dr::pntcre(P1, d[19] / 2, -d[5]);
  H P33 = dr::pntcre(P1, d[19] / 2, tand(d[29]) * (d[19] / 2 - d[42] / 2) - d[28]);
  H P34 = dr::pntcre(P1, d[42] / 2, -d[28]);
  H P35 = dr::pntcre(P1, 0, -d[28]);

  // Mirror lines through the disc centre; L2 is the axis of the whole view.
  H L1 = dr::lin2pt(P17, P18);
  H L2 = dr::lin2pt(P19, P20);

  // Slotted disc: one quarter, mirrored into the other three; a plain circle of
  // the slot-bottom diameter when the disc has no slots.
  // (A1, L3, A2, L4, A3, F1, F2, G1, M1 ... M3, G2, S1; or V2, C1, S2.)
  slotted_disc(d, disc_points, L1, L2, P1, P2, V1);
  dr::defrvl(0.1);

  // Body: rectangle with the two lower corners rounded.
  rounded_box(P4, P5, P6, P7, d[61]);  // L5 ... L8, F3, F4, G3, S3
  dr::defrvl(0.1);

  // Wavy side edge: one wave of two arcs, copied down by the pitch; the chain
  // holds the wave arcs first, then the closing edges. A pass that would
  // overflow the list is not made.
  H chain[kChain];
  H V3 = dr::vecgen(P26, P30);
  H A4 = dr::arc3pt(P26, P27, P28);
  chain[0] = A4;
  H A5 = dr::arc3pt(P28, P29, P30);
  chain[1] = A5;
  int n = 2;
  for (int i = 1; i < 2 * (d[36] - 1) && n + 2 <= kChain - kClosing; i += 2) {
    chain[i + 1] = dr::dupmov(chain[i - 1], V3);
    chain[i + 2] = dr::dupmov(chain[i], V3);
    n = n + 2;
  }
  H A6 = dr::arc3pt(P24, P25, P26);
  chain[n] = A6;
  H L9 = dr::lin2pt(P31, P24);
  chain[n + 1] = L9;
  // The side edge continues below the last wave arc from where that arc meets
  // the line x = d19/2 (an auxiliary line, not drawn).
  H L10 = dr::lin2pt(P32, P31);
  H P36 = dr::pnti2e(L10, chain[n - 1]);
  H L11 = dr::lin2pt(P33, P36);
  chain[n + 2] = L11;
  H L12 = dr::lin2pt(P33, P34);
  chain[n + 3] = L12;
  H L13 = dr::lin2pt(P34, P35);
  chain[n + 4] = L13;
  H G4 = dr::grpgen(dr::List(n + kClosing, chain));
  H M4 = dr::mirgen(G4, L2);
  H G5 = dr::grpgen({G4, M4});
  dr::fixent({G5});

  // Flange outline and the boss circles.
  H C2 = dr::cirrvc(d[50] / 2 + d[52], V1);
  H S4 = dr::silgen({C2});
  dr::fixent({C2});
  dr::fixent({S4});
  dr::defrvl(0.1);
  H V4 = dr::vecgen(P1, P22);
  H C3 = dr::cirrvc(d[43], V1);
  dr::movvec(C3, V4);
  H S5 = dr::silgen({C3});
  dr::fixent({C3});
  dr::fixent({S5});
  dr::defrvl(0.1);
  H V5 = dr::vecgen(P1, P23);
  H C4 = dr::cirrvc(d[47], V1);
  dr::movvec(C4, V5);
  H S6 = dr::silgen({C4});
  dr::fixent({C4});
  dr::fixent({S6});
  dr::defrvl(0.1);
  H C5 = dr::cirrvc(d[44], V1);
  dr::fixent({C5});
  H V6 = dr::vecgen(P1, P21);
  H C6 = dr::cirrvc(d[20] / 2, V1);
  dr::movvec(C6, V6);
  dr::fixent({C6});
  dr::defrvl(0.1);

  // Centre lines: bolt circle, crosses on both axes, and the bolt-hole lines
  // (straight down, then each bolt angle on both sides of the vertical).
  dr::wident(2);
  dr::fonent(5);
  H C7 = dr::cirrvc(d[50] / 2, V1);
  dr::fixent({C7});
  placed(0, 0, 0, [] { tq0601(5); });
  placed(0, -d[2], 0, [] { tq0601(5); });
  placed(0, -d[50] / 2, 90, [d] { tq0600(d[52]); });
  const double bolt[3] = {d[33], d[33] + d[34], d[33] + d[34] + d[35]};
  for (double a : bolt) {
    placed(sind(a) * d[50] / 2, cosd(a) * d[50] / 2, 90 - a, [d] { tq0600(d[52]); });
    placed(-sind(a) * d[50] / 2, cosd(a) * d[50] / 2, a + 90, [d] { tq0600(d[52]); });
  }

  dr::defrvl(-0.6);
  dr::setend("TQ2844");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
