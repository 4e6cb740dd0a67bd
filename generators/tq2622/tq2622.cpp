// TQ2622 and TQ2667: side view of the ribbed round part, the axis along x.
// The first body (end step, neck with its slope, middle section, tapered
// section and flange) and the second body (its steps R[21], R[12], R[11] and
// R[31]) are drawn as an upper and a lower contour. The lower contour runs
// straight beyond the middle section and shows a pocket; the rib between the
// bodies appears as the sloped-wall detail. TQ2667 draws the same view
// mirrored about the vertical line x = 0.
#include <cstdio>

#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2622/family.h"

namespace tq {

namespace {

int side_view(Block R, bool turned) {
  using namespace dr;
  using ribbed_part::sind;
  using ribbed_part::tand;

  const ribbed_part::Stations s = ribbed_part::stations(R);
  const double xb = s.xb, xf = s.xf, xk = s.xk, xs = s.xs;
  const double yk = s.yk, yn = s.yn;

  const ribbed_part::Frame frame = ribbed_part::open_view(turned ? "TQ7622" : "TQ2622");

  H P1 = pntcab(0, 0, 0);

  // The turned view mirrors everything about the vertical line Lv.
  H Lv = 0;
  if (turned) {
    H Pa = pntcre(P1, 0, R[11] / 2);
    H Pb = pntcre(P1, 0, -R[11] / 2);
    Lv = lin2pt(Pb, Pa);
  }

  // Upper and lower contour: P[k] is Pk.
  H P[52] = {0, P1};
  ribbed_part::side_points(R, s, P, 51, false);

  // Axis; the neck slopes and the steps of the second body are rounded.
  const auto [L1, L2, L3, L4, L5, F1, F2, L6, L7, L8, L9, L10, L11, F3, F4, F5, F6] =
      ribbed_part::side_roundings(R, P, 34, 48);

  // Recess arcs (construction only): L12, L13, A1, A2.
  ribbed_part::recess_arcs(R, P);

  // Recess floor, rounded up to the R[21] step; its mirror image is lifted
  // to the middle section's height on the lower side.
  // (P52, P53, L15, L16, F7).
  const auto [G1, M1] = ribbed_part::recess_floor(R, s, P, L1);
  H P54 = pntcre(P1, 0, R[16] / 2);
  H P55 = pntcre(P1, 0, yk);
  H V3 = vecgen(P54, P55);
  movvec(M1, V3);
  H P56 = pntcre(P1, xf, -R[16] / 2);

  // Outline lines.
  const auto [L17, L18, L19, L20, L21, L22, L23, L24, L25, L26, L27, L28, L29, L30, L31, L32, L33,
              L34] = ribbed_part::shared_outline(P);
  H L35 = lin2pt(P[35], P[36]);
  H L36 = lin2pt(P[36], P[37]);
  H L37 = lin2pt(P[37], P[38]);
  H L38 = lin2pt(P[38], P[39]);
  H L39 = lin2pt(P[39], P[40]);
  H L40 = lin2pt(P[40], P[41]);
  H L41 = lin2pt(P[41], P[42]);
  H L42 = lin2pt(P[42], P[43]);
  H L43 = lin2pt(P[43], P56);
  H L44 = lin2pt(P[44], P[45]);
  H L45 = lin2pt(P[45], P[46]);
  H L46 = lin2pt(P[46], P[47]);
  H L47 = lin2pt(P[47], P[48]);
  H L48 = lin2pt(P[21], P[51]);
  const H outline[50] = {L17, L18, L19, L20, L2,  F1,  L3,  L21, L22, L23, L24, L25, L26,
                         G1,  L27, L28, L29, L30, L6,  F3,  L7,  F4,  L8,  L31, L32, L33,
                         L34, L4,  F2,  L5,  L35, L36, L37, L38, L39, L40, L41, L42, L43,
                         M1,  L44, L45, L46, L47, L9,  F5,  L10, F6,  L11, L48};
  if (turned) {
    H Ga = grpgen(List(50, outline));
    H Ma = mirgen(Ga, Lv);
    silgen({Ma});  // Sa
    fixent({Ma});
  } else {
    fixent(List(50, outline));
  }

  // Vertical edges: permanent as they are made in the side view, mirrored
  // with the pocket detail in the turned one.
  const int edge_mode = turned ? 0 : 1;
  H P57 = pntcre(P[20], 0, R[73], 0);
  H P58 = pntcre(P[50], 0, -R[73], 0);
  H L49 = lin2pt(P[3], P[31], edge_mode);
  H L50 = lin2pt(P[8], P[36], edge_mode);
  H L51 = lin2pt(P[10], P[40], edge_mode);
  H L52 = lin2pt(P[11], P[41], edge_mode);
  H L53 = lin2pt(P[14], P[44], edge_mode);
  H L54 = lin2pt(P[15], P[45], edge_mode);
  H L55 = lin2pt(P[17], P[47], edge_mode);
  H L56 = lin2pt(P57, P58, edge_mode);

  // Pocket detail on the lower side: a half round of R[35] at the height of
  // the pocket's angle R[45], rounded into the face at xb.
  const double ys = -sind(R[45]) * R[16] / 2;
  const double ym = (R[16] / 2 - yn) / 2 + yn;
  H P59 = pntcre(P1, xb + R[34], ys);
  H P60 = pntcre(P1, xb, ym);
  H P61 = pntcre(P1, xb, -ym);
  H P62 = pntcre(P1, xb, ys);
  H P63 = pntcre(P1, xb + R[34], ys + R[35]);
  H P64 = pntcre(P1, xb + R[34], ys - R[35]);
  H P65 = pntcre(P59, 0, 0, 1);
  H V4 = vecgen(P59, P65);
  H A3 = arcr2p(R[35], P63, P64, V4);
  H L57 = lin2pt(P60, P62);
  H L58 = lin2pt(P62, P61);
  H F8 = arcf2e(L57, A3, R[73]);
  H F9 = arcf2e(A3, L58, R[73]);
  if (turned) {
    H Gb = grpgen({L49, L50, L51, L52, L53, L54, L55, L56, L57, F8, A3, F9, L58});
    H Mb = mirgen(Gb, Lv);
    fixent({Mb});
  } else {
    fixent({L57, F8, A3, F9, L58});
  }

  // Sloped-wall detail: the rib seen from the side, its wall at R[57] but
  // never flatter than 40 degrees.
  const double wall = R[57] < 40 ? 40 : R[57];
  const double ys5 = -0.5 * R[40] - 0.25 * R[16];
  const double ys6 = 0.5 * R[40] - yk;
  std::printf("yr5 %f yr6 %f\n", ys5, ys6);
  const double drop = (xs - xf) / tand(wall);
  H P66 = pntcre(P1, xf, 2 * R[40]);
  H P67 = pntcre(P1, xs, 2 * R[40]);
  H P68 = pntcre(P1, xs, yk - drop);
  H P69 = pntcre(P1, xk, yk - drop);
  H P70 = pntcre(P1, xk, 2 * R[40]);
  H P71 = pntcre(P1, xf, R[40]);
  H P72 = pntcre(P1, xk, R[40]);
  H P73 = pntcre(P1, xs, -0.5 * R[40]);
  H P74 = pntcre(P1, xk, -0.5 * R[40]);
  H P75 = pntcre(P1, xs, ys5);
  H P76 = pntcre(P1, xk, ys5);
  H P77 = pntcre(P1, xf, ys6);
  H P78 = pntcre(P1, xk, ys6);
  H L59 = lin2pt(P[13], P66);
  H L60 = lin2pt(P66, P70);
  H L61 = lin2pt(P67, P68);
  H L62 = lin2pt(P68, P69);
  H L63 = lin2pt(P[13], P68);
  H L64 = lin2pt(P71, P72);
  H L65 = lin2pt(P71, P73);
  H L66 = lin2pt(P73, P74);
  H L67 = lin2pt(P71, P77);
  H L68 = lin2pt(P77, P78);
  H L69 = lin2pt(P77, P75);
  H L70 = lin2pt(P75, P76);
  H F10 = arcf2e(L69, L70, R[59]);
  H F11 = arcf2e(L63, L62, R[59]);
  H L71 = lin2pt(P75, P73);
  H F12 = arcf2e(L69, L70, R[59]);
  const H wall_detail[16] = {L59, L60, L61, L62, L63, L64, L65, L66,
                             L67, L68, L69, L70, F10, F11, L71, F12};
  if (turned) {
    H Gc = grpgen(List(16, wall_detail));
    H Mc = mirgen(Gc, Lv);
    fixent({Mc});
  } else {
    fixent(List(16, wall_detail));
  }

  // Centre line on the axis and the short lines at the second body.
  // (P79 ... P82).
  const auto [L72, L73] = ribbed_part::second_body_lines(R, s, P1);
  if (turned) {
    H Gd = grpgen({L1, L72, L73});
    H Md = mirgen(Gd, Lv);
    fonent({Md}, 5);
    fixent({Md});
  } else {
    fonent({L1, L72, L73}, 5);
    fixent({L1, L72, L73});
  }

  ribbed_part::close_view(frame);
  return 0;
}

}  // namespace

int tq2622(Block R) { return side_view(R, false); }

int tq2667(Block R) { return side_view(R, true); }

}  // namespace tq
