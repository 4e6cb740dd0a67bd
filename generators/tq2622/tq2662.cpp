// TQ2662: side view of the ribbed round part with its outline silhouetted.
// Both contours follow the taper of the flange section; the lower one shows
// the pocket cut into the neck slope at the middle section's face. The edges
// are fixed as ordinary lines, and the wall detail of the rib is drawn above
// the axis and mirrored below it.
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2622/family.h"

namespace tq {

int tq2662(Block R) {
  using namespace dr;

  const ribbed_part::Stations s = ribbed_part::stations(R);
  const double xb = s.xb, xc = s.xc, xd = s.xd, xe = s.xe, xf = s.xf;
  const double xg = s.xg, xh = s.xh, xk = s.xk, xs = s.xs;
  const double yk = s.yk, yn = s.yn, t15 = s.t15;
  const double ym = (R[16] / 2 - yn) / 2 + yn;

  const ribbed_part::Frame frame = ribbed_part::open_view("TQ7622");

  // Upper contour with the recess stations, and the lower contour up to the
  // neck; P[k] is Pk.
  H P1 = pntcab(0, 0, 0);
  H P[55] = {0, P1};
  ribbed_part::side_points(R, s, P, 33, false);
  // The pocket where the neck slope runs on past the face at xb, then the
  // rest of the lower contour.
  ribbed_part::pocket_points(R, s, P1, P + 34);  // P34, P35, P36
  P[37] = pntcre(P1, xb, -yn);
  P[38] = pntcre(P1, xb, -R[16] / 2);
  P[39] = pntcre(P1, xc, -R[16] / 2);
  P[42] = pntcre(P1, xd, -(t15 * R[28] + R[16] / 2));
  P[43] = pntcre(P1, xd, -R[20] / 2);
  P[44] = pntcre(P1, xe, -R[20] / 2);
  P[45] = pntcre(P1, xe, -yk);
  P[46] = pntcre(P1, xf, -yk);
  P[47] = pntcre(P1, xk, -R[21] / 2);
  P[48] = pntcre(P1, xg - R[15], -R[21] / 2);
  P[49] = pntcre(P1, xg - R[15], -R[12] / 2);
  P[50] = pntcre(P1, xg, -R[12] / 2);
  P[51] = pntcre(P1, xg, -R[11] / 2);
  P[52] = pntcre(P1, xh, -R[11] / 2);
  P[53] = pntcre(P1, xh, -R[31] / 2);
  P[54] = pntcre(P1, xg + R[27], -R[31] / 2);

  // Axis; the neck slopes and the steps of the second body are rounded.
  const auto [L1, L2, L3, L4, L5, F1, F2, L6, L7, L8, L9, L10, L11, F3, F4, F5, F6] =
      ribbed_part::side_roundings(R, P, 37, 51);

  // Lower pocket.
  H G1 = ribbed_part::pocket_outline(R, P + 34, P[38]);  // L12, L13, F7, L14

  // Recess arcs (construction only): L15, L16, A1, A2.
  ribbed_part::recess_arcs(R, P);

  // Recess floor, rounded up to the R[21] step, and its mirror image
  // (P55, P56, L17, L18, F8).
  const auto [G2, M1] = ribbed_part::recess_floor(R, s, P, L1);

  // Outline lines.
  const auto [L19, L20, L21, L22, L23, L24, L25, L26, L27, L28, L29, L30, L31, L32, L33, L34, L35,
              L36] = ribbed_part::shared_outline(P);
  H L37 = lin2pt(P[33], P[34]);
  H L38 = lin2pt(P[36], P[38]);
  H L39 = lin2pt(P[38], P[39]);
  H L40 = lin2pt(P[39], P[42]);
  H L41 = lin2pt(P[42], P[43]);
  H L42 = lin2pt(P[43], P[44]);
  H L43 = lin2pt(P[44], P[45]);
  H L44 = lin2pt(P[45], P[46]);
  H L45 = lin2pt(P[47], P[48]);
  H L46 = lin2pt(P[48], P[49]);
  H L47 = lin2pt(P[49], P[50]);
  H L48 = lin2pt(P[50], P[51]);
  H L49 = lin2pt(P[21], P[54]);
  const H K[47] = {L19, L20, L21, L22, L2, F1,  L3,  L23, L24, L25, L26, L27, L28, G2,  L29, L30,
                   L31, L32, L6,  F3,  L7, F4,  L8,  L33, L34, L35, L36, L37, G1,  L38, L39, L40,
                   L41, L42, L43, L44, M1, L45, L46, L47, L48, L9,  F5,  L10, F6,  L11, L49};
  silgen(List(47, K));  // S1
  fixent(List(47, K));

  // Edges, and the lower neck slope with its face.
  H P57 = pntcre(P[20], 0, R[73], 0);
  H P58 = pntcre(P[53], 0, -R[73], 0);
  H P59 = pntcre(P1, xb, ym);
  H P60 = pntcre(P1, xb, -ym);
  H L50 = lin2pt(P[3], P[31]);
  H L51 = lin2pt(P[8], P[39]);
  H L52 = lin2pt(P[10], P[43]);
  H L53 = lin2pt(P[11], P[44]);
  H L54 = lin2pt(P[14], P[47]);
  H L55 = lin2pt(P[15], P[48]);
  H L56 = lin2pt(P[17], P[50]);
  H L57 = lin2pt(P57, P58);
  H L58 = lin2pt(P59, P60);
  fixent({L50, L51, L52, L53, L54, L55, L56, L57, L58, L4, F2, L5});

  // Wall detail of the rib, drawn above the axis and mirrored below.
  H P61 = pntcre(P1, xf, R[40] / 2);
  H P62 = pntcre(P1, xs, R[40] / 2);
  H P63 = pntcre(P1, xs, R[16] / 4);
  H P64 = pntcre(P1, xk, R[16] / 4);
  H P65 = pntcre(P1, xk, R[40] / 2);
  H L59 = lin2pt(P[13], P61);
  H L60 = lin2pt(P61, P65);
  H L61 = lin2pt(P62, P63);
  H L62 = lin2pt(P63, P64);
  H L63 = lin2pt(P[13], P63);
  H F9 = arcf2e(L63, L62, R[59]);
  H F10 = arcf2e(L59, L60, R[73]);
  fixent({L59, L60, L61, L62, L63, F9, F10});
  H G3 = grpgen({L59, L60, L61, L62, L63, F9, F10});
  H M2 = mirgen(G3, L1);
  fixent({M2});

  // Centre line on the axis and the short lines at the second body.
  // (P66 ... P69).
  const auto [L64, L65] = ribbed_part::second_body_lines(R, s, P1);
  fonent({L1, L64, L65}, 5);
  fixent({L1, L64, L65});

  ribbed_part::close_view(frame);
  return 0;
}

}  // namespace tq
