// Side views of the second foot-mounted housing, looking across the main axis:
// TQ2842 from the front, TQ2847 from the back (its wrapper turns the reference
// position). x runs along the main axis from the flange face (x = 0) to the far
// face (x = d7); the lower axis lies at (d7, -d2).
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2842/family.h"

namespace tq {

using dr::H;

namespace {

// The points both side views share, P1 ... P30 (P[k] is Pk). The boss step at
// the flange bottom lies at x = d7 - boss: d65 seen from the front, d69 from the
// back.
void side_points(const double *d, double boss, H *P) {
  using namespace second_housing;
  const double top = flange_top(d);
  const double h = slot_half_height(d);
  const double t = taper();
  const double R = d[50] / 2 + d[52];  // flange radius: its bottom never moves
  P[1] = dr::pntcab(0, 0, 0);
  P[2] = dr::pntcre(P[1], d[7], -d[2]);
  P[3] = dr::pntcre(P[1], 0, top);
  P[4] = dr::pntcre(P[3], d[7] - d[8], (d[7] - d[8]) * t);
  P[5] = dr::pntcre(P[1], d[7] - d[8], d[6]);
  P[6] = dr::pntcre(P[1], d[7] - d[13], d[6]);
  P[7] = dr::pntcre(P[1], d[7] - d[13], d[4]);
  P[8] = dr::pntcre(P[2], 0, d[64] / 2);
  P[9] = dr::pntcre(P[2], 0, -d[64] / 2);
  P[10] = dr::pntcre(P[9], -d[12], -d[12] * t);
  P[11] = dr::pntcre(P[2], -d[12], d[2] - d[14]);
  P[12] = dr::pntcre(P[11], -(d[10] - d[11] - d[12]), -(d[10] - d[11] - d[12]) * t);
  P[13] = dr::pntcre(P[2], d[11] - d[10], d[2] - d[5]);
  P[14] = dr::pntcre(P[13], -d[11], 0);
  P[15] = dr::pntcre(P[1], d[7] - d[10], -d[28] - (d[7] - d[8]) * t);
  P[16] = dr::pntcre(P[1], d[7] - d[8], -d[28]);
  P[17] = dr::pntcre(P[1], d[7] - d[8], -d[39] - d[47]);
  P[18] = dr::pntcre(P[17], -(boss - d[8]), 0);
  P[19] = dr::pntcre(P[1], d[7] - boss, -R - (d[7] - boss) * t);
  P[20] = dr::pntcre(P[1], 0, -R);
  P[21] = dr::pntcre(P[1], d[7] - d[10], d[6]);
  P[22] = dr::pntcre(P[21], d[11], 0);
  P[23] = dr::pntcre(P[1], d[7] - d[13], d[6] - d[18]);
  P[24] = dr::pntcre(P[1], d[7] - d[12], d[6] - d[17]);
  P[25] = dr::pntcre(P[10], 0, -d[71]);
  P[26] = dr::pntcre(P[17], 0, -d[71]);
  P[27] = dr::pntcre(P[2], 0, h);
  P[28] = dr::pntcre(P[2], d[71] - d[13], h);
  P[29] = dr::pntcre(P[2], 0, -h);
  P[30] = dr::pntcre(P[2], d[71] - d[13], -h);
}

// The housing outline along the closed path P3 -> P4 -> ... -> P20 -> P3, its
// corners rounded (d16 at the foot step, d71 elsewhere), with its silhouette.
void side_outline(const double *d, const H *P) {
  using namespace second_housing;
  H L[19];
  for (int k = 1; k <= 17; ++k) L[k] = dr::lin2pt(P[k + 2], P[k + 3]);
  L[18] = dr::lin2pt(P[20], P[3]);
  H F1 = dr::arcf2e(L[1], L[2], d[71]);
  H F2 = dr::arcf2e(L[3], L[4], d[71]);
  H F3 = dr::arcf2e(L[4], L[5], d[71]);
  H F4 = dr::arcf2e(L[7], L[8], d[71]);
  H F5 = dr::arcf2e(L[8], L[9], d[71]);
  H F6 = dr::arcf2e(L[12], L[13], d[16]);
  H F7 = dr::arcf2e(L[13], L[14], d[71]);
  H F8 = dr::arcf2e(L[14], L[15], d[71]);
  H F9 = dr::arcf2e(L[15], L[16], d[71]);
  H F10 = dr::arcf2e(L[17], L[18], d[71]);
  H F11 = dr::arcf2e(L[18], L[1], d[71]);
  H G = dr::grpgen({L[1],  L[2],  L[3],  L[4],  L[5],  L[6],  L[7],  L[8],  L[9], L[10],
                    L[11], L[12], L[13], L[14], L[15], L[16], L[17], L[18], F1,   F2,
                    F3,    F4,    F5,    F6,    F7,    F8,    F9,    F10,   F11});
  H S = dr::silgen({G});
  dr::fixent({G});
  dr::fixent({S});
  dr::defrvl(0.1);
}

// The two centre crosses: main axis at the flange face, lower axis at the far
// face.
void side_crosses(const double *d) {
  using namespace second_housing;
  dr::wident(2);
  dr::fonent(5);
  placed(0, 0, 0, [] { tq0601(5); });
  placed(d[7], -d[2], 0, [] { tq0601(5); });
}

// The inner edges both side views share, into inner[0 ...]: the seven edges
// of the bore and the cover step, the web line P[web] - P[web + 1] and, with
// slots, the two slot lines at the lower axis. Returns how many there are.
int inner_edges(const double *d, const H *P, int web, H *inner) {
  using namespace second_housing;
  int n = 0;
  inner[n++] = dr::lin2pt(P[14], P[21]);
  inner[n++] = dr::lin2pt(P[22], P[13]);
  inner[n++] = dr::lin2pt(P[22], P[6]);
  inner[n++] = dr::lin2pt(P[6], P[23]);
  inner[n++] = dr::lin2pt(P[23], P[24]);
  inner[n++] = dr::lin2pt(P[24], P[25]);
  inner[n++] = dr::lin2pt(P[5], P[26]);
  inner[n++] = dr::lin2pt(P[web], P[web + 1]);
  if (d[60] != 0) {
    inner[n++] = dr::lin2pt(P[27], P[28]);
    inner[n++] = dr::lin2pt(P[29], P[30]);
  }
  return n;
}

// The lower boss edge from `edge` to `end` (drawn both ways, the first carrying
// the fillet), and the flange bottom from P[19] to `step`, rounded by d71 into
// the edge; grouped and fixed.
void lower_boss_edge(const double *d, const H *P, H end, H edge, H step) {
  using namespace second_housing;
  H La = dr::lin2pt(end, edge);
  H Lb = dr::lin2pt(edge, end);
  H Lc = dr::lin2pt(P[19], step);
  H Fa = dr::arcf2e(Lc, La, d[71]);
  H G = dr::grpgen({Lb, Lc, Fa});
  dr::fixent({G});
}

}  // namespace

int tq2842(const double *d) {
  using namespace second_housing;
  dr::setbgn("TQ2842");
  dr::fonent(1);
  dr::wident(1);

  const double h = slot_half_height(d);
  H P[38];
  side_points(d, d[65], P);
  P[31] = dr::pntcre(P[2], -d[67], -d[64] / 2);
  P[32] = dr::pntcre(P[2], -d[67], -h);
  P[33] = dr::pntcre(P[1], 0, d[46] / 2 - d[39]);
  P[34] = dr::pntcre(P[1], d[7] - d[65], d[46] / 2 - d[39]);
  P[35] = dr::pntcre(P[1], d[7] - d[8], d[46] / 2 - d[39]);
  P[36] = dr::pntcre(P[1], d[7] - d[8] + 1, d[54] / 4 - d[38]);
  P[37] = dr::pntcre(P[1], d[7] - d[10] - 1, d[54] / 4 - d[38]);

  side_outline(d, P);

  // Inner edges; with slots, the slot lines at the lower axis and the recess
  // line joined to the boss edge and the lower slot line by fillets.
  // (L19 ... L26, and with slots L27, L28.)
  H inner[13] = {};
  int n = inner_edges(d, P, 36, inner);
  if (d[60] != 0) {
    H L29 = dr::lin2pt(P[10], P[9]);
    H L30 = dr::lin2pt(P[30], P[29]);
    H L31 = dr::lin2pt(P[31], P[32]);
    inner[n++] = L31;
    H F12 = dr::arcf2e(L29, L31, d[71]);
    inner[n++] = F12;
    H F13 = dr::arcf2e(L31, L30, d[71]);
    inner[n++] = F13;
  }
  H G2 = dr::grpgen(dr::List(n, inner));
  dr::fixent({G2});

  // Lower boss edge, rounded into the step of the flange bottom.
  lower_boss_edge(d, P, P[35], P[33], P[34]);  // L32, L33, L34, F14, G3
  dr::defrvl(0.1);

  side_crosses(d);

  dr::defrvl(-0.2);
  dr::setend("TQ2842");
  dr::clrtmp();
  return 0;
}

int tq2847(const double *d) {
  using namespace second_housing;
  dr::setbgn("TQ2847");
  dr::fonent(1);
  dr::wident(1);

  H P[45];
  side_points(d, d[69], P);
  P[31] = dr::pntcre(P[1], 0, d[45] / 2 - d[30]);
  P[32] = dr::pntcre(P[1], d[7] - d[69], d[45] / 2 - d[30]);
  P[33] = dr::pntcre(P[1], d[7] - d[8], d[45] / 2 - d[30]);
  P[34] = dr::pntcre(P[1], d[7] - d[8] + 1, d[54] / 4 - d[38]);
  P[35] = dr::pntcre(P[1], d[7] - d[10] - 1, d[54] / 4 - d[38]);
  P[36] = dr::pntcre(P[1], d[7] - d[8], -d[39] - d[47] - d[71]);
  P[37] = dr::pntcre(P[36], 0, d[71]);
  P[38] = dr::pntcre(P[37], -(d[65] - d[8]), 0);
  P[39] = dr::pntcre(P[38], 0, 2 * d[47]);
  P[40] = dr::pntcre(P[39], d[65] - d[8], 0);
  P[41] = dr::pntcre(P[1], d[7] - d[8], d[31] - d[20] / 2);
  P[42] = dr::pntcre(P[41], -d[22], 0);
  P[43] = dr::pntcre(P[42], 0, d[20]);
  P[44] = dr::pntcre(P[43], d[22], 0);

  // Boss of half-width d47 about y = -d39, its edge at the flange reaching d71
  // below it.
  rounded_outline<5, 2>(P + 36, d[71]);  // L1 ... L5, F1, F2, G1, S1
  dr::defrvl(0.1);

  side_outline(d, P);

  // Pocket d22 long and d20 high about y = d31, ending at the flange.
  rounded_box(P[41], P[42], P[43], P[44], d[71]);  // L24 ... L27, F14, F15, G3, S3
  dr::defrvl(0.1);

  // Inner edges; with slots, the two slot lines at the lower axis.
  // (L28 ... L35, and with slots L36, L37.)
  H inner[10] = {};
  const int n = inner_edges(d, P, 34, inner);
  H G4 = dr::grpgen(dr::List(n, inner));
  dr::fixent({G4});

  // Lower boss edge, rounded into the step of the flange bottom.
  lower_boss_edge(d, P, P[33], P[31], P[32]);  // L38, L39, L40, F16, G5
  dr::defrvl(0.1);

  side_crosses(d);

  dr::defrvl(-0.4);
  dr::setend("TQ2847");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
