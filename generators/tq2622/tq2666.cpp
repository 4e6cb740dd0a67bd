// TQ2666: side view of the ribbed round part, symmetric about the axis, with
// its outline silhouetted. The pocket at the middle section's face is drawn
// below and shown above; the flat of the middle section appears as the body
// chord; the wall detail of the rib is drawn above the axis and mirrored.
#include <cmath>

#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2622/family.h"

namespace tq {

int tq2666(Block R) {
  using namespace dr;

  const ribbed_part::Stations s = ribbed_part::stations(R);
  const double xb = s.xb, xc = s.xc, xf = s.xf, xk = s.xk, xs = s.xs;
  const double yn = s.yn;
  const double ym = (R[16] / 2 - yn) / 2 + yn;
  // Height of the flat R[39] from the centre, seen from the side.
  const double hc = std::sin(ribbed_part::chord_angle(2 * R[39] / R[16])) * R[16] / 2;

  const ribbed_part::Frame frame = ribbed_part::open_view("TQ7622");

  // Both contours, the lower one tapering like the upper; P[k] is Pk.
  H P1 = pntcab(0, 0, 0);
  H P[59] = {0, P1};
  ribbed_part::side_points(R, s, P, 51, true);
  // The pocket where the neck slope runs on past the face at xb, and the
  // body chord.
  ribbed_part::pocket_points(R, s, P1, P + 52);  // P52, P53, P54
  P[55] = pntcre(P1, xb, hc);
  P[56] = pntcre(P1, xc, hc);
  P[57] = pntcre(P1, xc + R[33], 2 * hc);
  P[58] = pntcre(P1, xc + R[33], 0);

  // Axis; the neck slopes and the steps of the second body are rounded.
  const auto [L1, L2, L3, L4, L5, F1, F2, L6, L7, L8, L9, L10, L11, F3, F4, F5, F6] =
      ribbed_part::side_roundings(R, P, 34, 48);

  // Pocket, drawn below and mirrored above.
  H G1 = ribbed_part::pocket_outline(R, P + 52, P[35]);  // L12, L13, F7, L14
  H M1 = mirgen(G1, L1);

  // Recess arcs (construction only): L15, L16, A1, A2.
  ribbed_part::recess_arcs(R, P);

  // Recess floor, rounded up to the R[21] step, and its mirror image
  // (P59, P60, L17, L18, F8).
  const auto [G2, M2] = ribbed_part::recess_floor(R, s, P, L1);

  // Outline lines.
  const auto [L19, L20, L21, L22, L23, L24, L25, L26, L27, L28, L29, L30, L31, L32, L33, L34, L35,
              L36] = ribbed_part::shared_outline(P);
  H L37 = lin2pt(P[35], P[36]);
  H L38 = lin2pt(P[36], P[39]);
  H L39 = lin2pt(P[39], P[40]);
  H L40 = lin2pt(P[40], P[41]);
  H L41 = lin2pt(P[41], P[42]);
  H L42 = lin2pt(P[42], P[43]);
  H L43 = lin2pt(P[44], P[45]);
  H L44 = lin2pt(P[45], P[46]);
  H L45 = lin2pt(P[46], P[47]);
  H L46 = lin2pt(P[47], P[48]);
  H L47 = lin2pt(P[21], P[51]);
  const H K[45] = {L19, L20, L21, L22, M1, L23, L24, L25, L26, L27, L28, G2,  L29, L30, L31,
                   L32, L6,  F3,  L7,  F4, L8,  L33, L34, L35, L36, L4,  F2,  L5,  L37, L38,
                   L39, L40, L41, L42, M2, L43, L44, L45, L46, L9,  F5,  L10, F6,  L11, L47};
  silgen(List(45, K));  // S1
  fixent(List(45, K));

  // Edges, the upper neck slope with its face, and the body chord.
  H P61 = pntcre(P[20], 0, R[73], 0);
  H P62 = pntcre(P[50], 0, -R[73], 0);
  H P63 = pntcre(P1, xb, ym);
  H P64 = pntcre(P1, xb, -ym);
  H L48 = lin2pt(P[3], P[31]);
  H L49 = lin2pt(P[8], P[36]);
  H L50 = lin2pt(P[10], P[40]);
  H L51 = lin2pt(P[11], P[41]);
  H L52 = lin2pt(P[14], P[44]);
  H L53 = lin2pt(P[15], P[45]);
  H L54 = lin2pt(P[17], P[47]);
  H L55 = lin2pt(P61, P62);
  H L56 = lin2pt(P63, P64);
  H L57 = lin2pt(P[55], P[56]);
  H L58 = lin2pt(P[56], P[57]);
  H L59 = lin2pt(P[57], P[58]);
  H F9 = arcf2e(L58, L59, R[73]);
  H G3 = grpgen({L57, L58, L59, F9});
  H M3 = mirgen(G3, L1);
  fixent({L48, L49, L50, L51, L52, L53, L54, L55, L56, L2, F1, L3, G3, M3});

  // Wall detail of the rib, drawn above the axis and mirrored below.
  H P65 = pntcre(P1, xf, R[16] / 4);
  H P66 = pntcre(P1, xs, R[16] / 4);
  H P67 = pntcre(P1, xk, R[16] / 4);
  H P68 = pntcre(P1, xf, R[16] / 4 - R[40]);
  H P69 = pntcre(P1, xk, R[16] / 4 - R[40]);
  H P70 = pntcre(P1, xs, R[16] / 8);
  H P71 = pntcre(P1, xk, R[16] / 8);
  H P72 = pntcre(P1, xs, 0);
  H P73 = pntcre(P1, xf, 0);
  H L60 = lin2pt(P[13], P66);
  H L61 = lin2pt(P[13], P65);
  H L62 = lin2pt(P65, P67);
  H L63 = lin2pt(P68, P69);
  H L64 = lin2pt(P68, P70);
  H L65 = lin2pt(P70, P71);
  H L66 = lin2pt(P70, P72);
  H L67 = lin2pt(P68, P73);
  fixent({L60, L61, L62, L63, L64, L65, L66, L67});
  H G4 = grpgen({L60, L61, L62, L63, L64, L65, L66, L67});
  H M4 = mirgen(G4, L1);
  fixent({M4});

  // Centre line on the axis and the short lines at the second body.
  // (P74 ... P77).
  const auto [L68, L69] = ribbed_part::second_body_lines(R, s, P1);
  fonent({L1, L68, L69}, 5);
  fixent({L1, L68, L69});

  ribbed_part::close_view(frame);
  return 0;
}

}  // namespace tq
