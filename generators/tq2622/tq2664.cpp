// TQ2664: end view of the ribbed round part. Centre cross, hub and hole
// circle, concentric circles, the chord detail, an optional cut-out, the
// pocket contour, the ring of ribs with the arcs joining them, and a centre
// mark on every hole.
#include <cstdio>

#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2622/family.h"

namespace tq {

namespace {

// Ribs beyond the first five: one for each flag R[67], R[68], ... up to the
// first zero. The flags end at R[72]; R[73] is the pocket fillet radius.
int rib_count(Block R) {
  int n = 5;
  for (int k = 67; k <= 72 && R[k] != 0; ++k) ++n;
  return n;
}

}  // namespace

int tq2664(Block R) {
  using namespace dr;
  using ribbed_part::tand;

  const ribbed_part::Frame frame = ribbed_part::open_view("TQ7622");

  // Centre cross and hub; L1 is also the mirror line.
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 0, 0, 1);
  H V1 = vecgen(P1, P2);
  const auto [L1, L2] = ribbed_part::centre_cross(P1, 0.55 * R[11]);  // P3 ... P6
  H C1 = cirrvc(R[11] / 2, V1);

  // Hole circle: the first hole and its turned copies, silhouetted with the hub.
  const ribbed_part::HolePattern holes = ribbed_part::hole_pattern(R[14]);
  H C2 = ribbed_part::first_hole(R, P1, holes);  // P7, P8, V2
  grpgen({C2});
  H circles[9] = {};
  const int nc = ribbed_part::hole_circle(C1, C2, P1, holes, circles);
  H S1 = silgen(List(nc, circles));
  fixent(List(nc, circles));
  fixent({S1});

  // Concentric circles; the two further ones only where given. H collects
  // what is fixed at the end.
  H kept[12] = {};
  int nk = 0;
  kept[nk++] = cirrvc(R[18] / 2, V1);  // C3
  kept[nk++] = cirrvc(R[19] / 2, V1);  // C4
  H C5 = cirrvc(R[20] / 2, V1);
  kept[nk++] = C5;
  kept[nk++] = cirrvc(R[12] / 2, V1);                  // C6
  if (R[43] != 0) kept[nk++] = cirrvc(R[43] / 2, V1);  // C7
  if (R[42] != 0) kept[nk++] = cirrvc(R[42] / 2, V1);  // C8

  // Chord detail: the circle of R[16] cut by a chord R[39] below the centre.
  // Without an offset the chord is the diameter.
  const double chord = ribbed_part::chord_angle(2 * R[39] / R[16]);
  const double w = R[39] == 0 ? R[16] / 2 : std::sin(chord) / std::cos(chord) * R[39];
  H P9 = pntcre(P1, w, -R[39]);
  H P10 = pntcre(P1, -w, -R[39]);
  H P11 = pntcre(P1, 0, R[16] / 2);
  H A1 = arc3pt(P9, P11, P10);
  H L3 = lin2pt(P9, P10);
  kept[nk++] = A1;
  kept[nk++] = L3;

  // Cut-out detail: an arc of radius R[49] rounded into a flank that runs out
  // to the circle C5, mirrored and turned to -R[46].
  if (R[46] != 0) {
    H C9 = cirrvc(R[49], V1);
    H P12 = pntcre(P1, 0, R[47] / 2);
    H P13 = pntcre(P1, R[49], R[47] / 2);
    H L4 = lin2pt(P13, P12);
    H P14 = pnti2e(L4, C9);
    H P15 = pntcre(P1, R[49], 0);
    H A2 = arcr2p(R[49], P15, P14, V1);
    const XYZ p14 = carpnt(P14);
    H P17 = pntcre(P14, -p14.x, tand(R[48]) * p14.x, 0);
    H L5 = lin2pt(P14, P17);
    H P18 = pnti2e(L5, C5);
    H L6 = lin2pt(P14, P18);
    H F1 = arcf2e(A2, L6, R[50] / 3);
    H G2 = grpgen({A2, L6, F1});
    H M1 = mirgen(G2, L1);
    rotent(G2, P1, -R[46]);
    rotent(M1, P1, -R[46]);
    kept[nk++] = G2;
    kept[nk++] = M1;
  }

  // Pocket contour: a quarter round of radius R[35] on the circle r, the arc of
  // r itself and a line out to the chord arc, mirrored and turned to -R[45].
  H P19 = pntcre(P1, R[20] / 2, R[35]);
  H P20 = pntcre(P1, R[19] / 2, R[35]);
  H L7 = lin2pt(P20, P19);
  const double r = R[37] / tand(R[38]) + R[19] / 2;
  H C10 = cirrvc(r, V1);
  H P21 = pnti2e(L7, C10);
  H P22 = pnti2e(L7, A1);
  H P23 = pntcre(P1, r - R[35], 0);
  H P24 = pntcre(P1, r, 0);
  H P25 = pntcre(P24, 0, 0, -1);
  H V3 = vecgen(P24, P25);
  H P26 = pntcre(P1, -r, 0);
  H A3 = arcr2p(R[35], P23, P21, V3);
  H A4 = arcr2p(r, P21, P26, V1);
  H L8 = lin2pt(P21, P22);
  H F2 = arcf2e(A3, A4, R[73]);
  H A5 = arcr2p(R[35], P23, P21, V3);
  H G3 = grpgen({A5, A4, L8, F2});
  H M2 = mirgen(G3, L1);
  H G4 = grpgen({G3, M2});
  std::printf("rm28=%f\n", R[45]);
  rotent(G4, P1, 360 - R[45]);
  kept[nk++] = G4;

  int n = rib_count(R);
  std::printf("anzahl rippen %d\n", n);

  // First rib, on the +x axis: a rounded flank from C5 out to the rib ring,
  // the ring arc up to where they meet, mirrored; L10 is its centre line.
  H P27 = pntcre(P1, R[16] / 2, R[40] / 2);
  H P28 = pntcre(P1, R[21] / 2, R[40] / 2);
  H L9 = lin2pt(P27, P28);
  H P29 = pnti2e(C5, L9);
  H P30 = pntcre(P29, (R[21] - R[20]) / 2 - R[41] - 1, R[41], 0);
  H P31 = pntcre(P30, 0, 0, 1);
  H V4 = vecgen(P30, P31);
  H P32 = pntcre(P30, R[41], 0, 0);
  H A6 = arcr2p(R[41], P29, P32, V4);

  // Rib end. The ring of diameter 222 meets the flanks on a radius of 109.
  H P33 = pntcre(P1, R[21] / 2, 0);
  H P34 = pntcre(P1, 0, R[21] / 2);
  const double rho = R[21] / 2 == 111 ? 109 : R[21] / 2;
  H A7 = arcr2p(rho, P33, P34, V1);
  H P35 = pnti2e(A6, A7);
  H A8 = arcr2p(R[21] / 2, P33, P35, V1);
  H G5 = grpgen({A6, A8});
  H M3 = mirgen(G5, L1);
  H M4 = mirgen(P32, L1);
  H P36 = pntcre(P1, R[20] / 2, 0);
  H P37 = pntcre(P1, R[21] / 2, 0);
  H L10 = lin2pt(P36, P37);
  H G6 = grpgen({G5, M3});

  // Turn the first rib into place.
  rotent(G6, P1, R[61]);
  rotent(L10, P1, R[61]);
  rotent(M4, P1, R[61]);
  rotent(P32, P1, R[61]);

  if (R[49] == 0) n = 9;

  // Further ribs, each turned on from the last by R[62], R[63], ...; an arc
  // on R[44] joins each rib to the one before it.
  H ribs[11] = {G6};
  H joins[11] = {};
  H axes[11] = {L10};
  H lower = M4;   // end of the current rib's flank turned towards the last one
  H upper = P32;  // and towards the next one
  for (int i = 1; i < n; ++i) {
    const double delta = R[61 + i];
    ribs[i] = duprot(ribs[i - 1], P1, delta);
    axes[i] = duprot(axes[i - 1], P1, delta);
    lower = duprot(lower, P1, delta);
    H next = duprot(upper, P1, delta);
    joins[i] = arcr2p(R[44] / 2, upper, lower, V1);
    upper = next;
  }
  joins[0] = arcr2p(R[44] / 2, upper, M4, V1);

  fixent(List(n, ribs));
  fixent(List(n, joins));
  fonent(List(n, axes), 5);
  fixent(List(n, axes));
  fixent(List(nk, kept));
  fonent(5);
  fonent({L1, L2}, 5);  // the centre cross was made under the solid style
  fixent({L1, L2});

  // Centre marks on the holes (P38 ... P41, L11, A11, G7).
  ribbed_part::centre_marks(R, P1, V1, holes);

  ribbed_part::close_view(frame);
  return 0;
}

}  // namespace tq
