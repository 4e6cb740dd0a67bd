// Plan views of the second foot-mounted housing, looking down on it: TQ2843
// with the two bosses and the rounded cover, TQ2846 with the recess at the far
// face. x runs along the main axis from the flange face (x = 0) to the far face
// (x = d7), y across it; the housing outline is drawn on the +y side and
// mirrored about the main axis.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2842/family.h"

namespace tq {

using dr::H;

namespace {

// Slope of the outline towards the far end, as the product sin d24 * cos d24.
double slope(const double *d) { return second_housing::sind(d[24]) * second_housing::cosd(d[24]); }

// The points both plan views share, P1 ... P13 (P[k] is Pk): the half-outline
// from the flange face over the steps to the far face.
void plan_points(const double *d, H *P) {
  using namespace second_housing;
  const double top = flange_top(d);
  const double t = taper();
  const double k = slope(d);
  P[1] = dr::pntcab(0, 0, 0);
  P[2] = dr::pntcre(P[1], d[7], 0);
  P[3] = dr::pntcre(P[1], 0, top);
  P[4] = dr::pntcre(P[3], d[7] - d[8], (d[7] - d[8]) * t);
  P[5] = dr::pntcre(P[1], d[7] - d[8], 0);
  P[6] = dr::pntcre(P[1], d[7] - d[8], d[19] / 2);
  P[7] = dr::pntcre(P[1], d[7] - d[10], (d[8] - d[10]) * t + d[19] / 2);
  P[8] = dr::pntcre(P[1], d[7] - d[10], d[3] / 2);
  P[9] = dr::pntcre(P[8], d[11], 0);
  P[10] = dr::pntcre(P[2], d[11] - d[10], k * (d[10] - d[11] - d[13]) + d[25] / 2);
  P[11] = dr::pntcre(P[2], -d[13], d[25] / 2);
  P[12] = dr::pntcre(P[2], -d[13], d[13] * t + d[64] / 2);
  P[13] = dr::pntcre(P[2], 0, d[64] / 2);
}

// Whether the step P11-P12 at the far end is too short for a line between two
// fillets: then the last fillet joins the previous fillet arc directly.
bool short_far_step(const double *d) {
  using namespace second_housing;
  return d[13] * taper() + d[64] / 2 >= d[25] / 2 - 2 * d[71];
}

void plan_crosses(const double *d) {
  using namespace second_housing;
  dr::wident(2);
  dr::fonent(5);
  placed(0, 0, 0, [] { tq0601(5); });
  placed(d[7], 0, 0, [] { tq0601(5); });
}

}  // namespace

int tq2843(const double *d) {
  using namespace second_housing;
  dr::setbgn("TQ2843");
  dr::fonent(1);
  dr::wident(1);

  const double h = slot_half_height(d);
  const double k = slope(d);
  const double s = std::sqrt(d[27] * d[27] - (d[23] - d[13]) * (d[23] - d[13]));
  H P[37];
  plan_points(d, P);
  P[14] = dr::pntcre(P[1], d[7] - d[8], -d[40] - d[47] - d[71]);
  P[15] = dr::pntcre(P[14], 0, d[71]);
  P[16] = dr::pntcre(P[15], -(d[65] - d[8]), 0);
  P[17] = dr::pntcre(P[16], 0, 2 * d[47]);
  P[18] = dr::pntcre(P[17], d[65] - d[8], 0);
  P[19] = dr::pntcre(P[1], d[7] - d[8], d[41] + d[43] + d[71]);
  P[20] = dr::pntcre(P[19], 0, -d[71]);
  P[21] = dr::pntcre(P[20], -(d[69] - d[8]), 0);
  P[22] = dr::pntcre(P[21], 0, -2 * d[43]);
  P[23] = dr::pntcre(P[22], d[69] - d[8], 0);
  P[24] = dr::pntcre(P[2], d[71] - d[13], h);
  P[25] = dr::pntcre(P[2], 0, h);
  P[26] = dr::pntcre(P[2], d[71] - d[13], -h);
  P[27] = dr::pntcre(P[2], 0, -h);
  P[28] = dr::pntcre(P[2], -d[13], s + d[26]);
  P[29] = dr::pntcre(P[2], d[27] - d[23], d[26]);
  P[30] = dr::pntcre(P[2], -d[13], d[26] - s);
  P[31] = dr::pntcre(P[2], d[11] - d[10], -(k * (d[10] - d[11] - d[13]) + d[25] / 2));
  P[32] = dr::pntcre(P[2], -d[13], -d[25] / 2);
  P[33] = dr::pntcre(P[1], d[7] - d[8], d[32] - d[20] / 2);
  P[34] = dr::pntcre(P[33], -d[22], 0);
  P[35] = dr::pntcre(P[34], 0, d[20]);
  P[36] = dr::pntcre(P[35], d[22], 0);

  // Boss of half-width d47 about y = -d40.
  rounded_outline<5, 2>(P + 14, d[71]);  // L1 ... L5, F1, F2, G1, S1
  dr::defrvl(0.1);

  // Boss of half-width d43 about y = d41.
  rounded_outline<5, 2>(P + 19, d[71]);  // L6 ... L10, F3, F4, G2, S2
  dr::defrvl(0.1);

  // Main axis, the mirror line of the outline.
  H L11 = dr::lin2pt(P[1], P[2]);

  // Housing half-outline, mirrored about the main axis.
  H L12 = dr::lin2pt(P[1], P[3]);
  H L13 = dr::lin2pt(P[3], P[4]);
  H L14 = dr::lin2pt(P[4], P[6]);
  H L15 = dr::lin2pt(P[6], P[7]);
  H L16 = dr::lin2pt(P[7], P[8]);
  H L17 = dr::lin2pt(P[8], P[9]);
  H L18 = dr::lin2pt(P[9], P[10]);
  H L19 = dr::lin2pt(P[10], P[11]);
  H L20 = dr::lin2pt(P[11], P[12]);
  H L21 = dr::lin2pt(P[12], P[13]);
  H L22 = dr::lin2pt(P[13], P[2]);
  H F5 = dr::arcf2e(L12, L13, d[71]);
  H F6 = dr::arcf2e(L14, L15, d[21]);
  H F7 = dr::arcf2e(L15, L16, d[71]);
  H F8 = dr::arcf2e(L19, L20, d[71]);
  H F9 = dr::arcf2e(short_far_step(d) ? F8 : L20, L21, d[71]);
  H G3 = dr::grpgen({L12, L13, L14, L15, L16, L17, L18, L19, L20, L21, L22, F5, F6, F7, F8, F9});
  H M1 = dr::mirgen(G3, L11);
  H G4 = dr::grpgen({G3, M1});
  H S3 = dr::silgen({G4});
  dr::fixent({G4});
  dr::fixent({S3});
  dr::defrvl(0.1);

  // Pocket d22 long and d20 wide about y = d32, ending at the flange.
  rounded_box(P[33], P[34], P[35], P[36], d[71]);  // L23 ... L26, F10, F11, G5, S4
  dr::defrvl(0.1);

  // Slot lines at the far face.
  if (d[60] != 0) {
    H L27 = dr::lin2pt(P[24], P[25]);
    H L28 = dr::lin2pt(P[26], P[27]);
    H G6 = dr::grpgen({L27, L28});
    dr::fixent({G6});
  }

  // Rounded cover at the far end, cut at x = d7 - d13; L29 and L30 only carry
  // its two fillets.
  H L29 = dr::lin2pt(P[10], P[11]);
  H L30 = dr::lin2pt(P[32], P[31]);
  H L31 = dr::lin2pt(P[11], P[28]);
  H A1 = dr::arc3pt(P[28], P[29], P[30]);
  H L32 = dr::lin2pt(P[30], P[32]);
  H F12 = dr::arcf2e(L29, L31, d[71]);
  H F13 = dr::arcf2e(L32, L30, d[71]);
  H G7 = dr::grpgen({L31, A1, L32, F12, F13});
  dr::fixent({G7});

  // Flange edge across the axis.
  H L33 = dr::lin2pt(P[4], P[5]);
  H G8 = dr::grpgen({L33});
  H M2 = dr::mirgen(G8, L11);
  H G9 = dr::grpgen({G8, M2});
  dr::fixent({G9});
  dr::defrvl(0.1);

  plan_crosses(d);

  dr::defrvl(-0.4);
  dr::setend("TQ2843");
  dr::clrtmp();
  return 0;
}

int tq2846(const double *d) {
  using namespace second_housing;
  dr::setbgn("TQ2846");
  dr::fonent(1);
  dr::wident(1);

  const double h = slot_half_height(d);
  const double k = slope(d);
  H P[42];
  plan_points(d, P);
  P[14] = dr::pntcre(P[1], d[7] - d[8], d[47] + d[71] + d[40]);
  P[15] = dr::pntcre(P[14], 0, -d[71]);
  P[16] = dr::pntcre(P[15], -(d[65] - d[8]), 0);
  P[17] = dr::pntcre(P[16], 0, -2 * d[47]);
  P[18] = dr::pntcre(P[17], d[65] - d[8], 0);
  P[19] = dr::pntcre(P[18], 0, -d[71]);
  P[20] = dr::pntcre(P[1], d[7] - d[8], -d[41] - d[43] - d[71]);
  P[21] = dr::pntcre(P[20], 0, d[71]);
  P[22] = dr::pntcre(P[21], -(d[69] - d[8]), 0);
  P[23] = dr::pntcre(P[22], 0, 2 * d[43]);
  P[24] = dr::pntcre(P[23], d[69] - d[8], 0);
  P[25] = dr::pntcre(P[24], 0, d[71]);
  P[26] = dr::pntcre(P[2], -d[12], h);
  P[27] = dr::pntcre(P[2], 0, h);
  P[28] = dr::pntcre(P[2], -d[12], -h);
  P[29] = dr::pntcre(P[2], 0, -h);
  P[30] = dr::pntcre(P[2], -d[12], k * (d[12] - d[13]) + d[25] / 2);
  P[31] = dr::pntcre(P[2], -d[12], -(k * (d[12] - d[13]) + d[25] / 2));
  P[32] = dr::pntcre(P[2], d[11] - d[10], -(k * (d[10] - d[11] - d[13]) + d[25] / 2));
  P[33] = dr::pntcre(P[1], d[7] - d[10], -d[3] / 2);
  P[34] = dr::pntcre(P[33], d[11], 0);
  P[35] = dr::pntcre(P[1], d[7] - d[8], d[32] - d[20] / 2);
  P[36] = dr::pntcre(P[35], -d[22], 0);
  P[37] = dr::pntcre(P[36], 0, d[20]);
  P[38] = dr::pntcre(P[37], d[22], 0);
  P[39] = dr::pntcre(P[2], -d[12], d[63]);
  P[40] = dr::pntcre(P[2], -d[67], d[63]);
  P[41] = dr::pntcre(P[2], -d[67], 0);

  // Pocket d22 long and d20 wide about y = d32, ending at the flange.
  rounded_box(P[35], P[36], P[37], P[38], d[71]);  // L1 ... L4, F1, F2, G1, S1
  dr::defrvl(0.1);

  // Main axis, the mirror line of the outline; L6 is the far step P11-P12.
  H L5 = dr::lin2pt(P[1], P[2]);
  H L6 = dr::lin2pt(P[11], P[12]);

  // Housing half-outline, mirrored about the main axis.
  H L7 = dr::lin2pt(P[1], P[3]);
  H L8 = dr::lin2pt(P[3], P[4]);
  H L9 = dr::lin2pt(P[4], P[6]);
  H L10 = dr::lin2pt(P[6], P[7]);
  H L11 = dr::lin2pt(P[7], P[8]);
  H L12 = dr::lin2pt(P[8], P[9]);
  H L13 = dr::lin2pt(P[9], P[10]);
  H L14 = dr::lin2pt(P[10], P[11]);
  H L15 = dr::lin2pt(P[12], P[13]);
  H L16 = dr::lin2pt(P[13], P[2]);
  H F3 = dr::arcf2e(L7, L8, d[71]);
  H F4 = dr::arcf2e(L9, L10, d[21]);
  H F5 = dr::arcf2e(L10, L11, d[71]);
  H outline[16] = {L7, L8, L9, L10, L11, L12, L13, L14, L15, L16, F3, F4, F5};
  int n = 13;
  if (short_far_step(d)) {
    // The step is shorter than two fillets: the second fillet joins the first.
    H Fa = dr::arcf2e(L14, L6, d[71]);
    outline[n++] = Fa;
    H Fb = dr::arcf2e(Fa, L15, d[71]);
    outline[n++] = Fb;
  } else {
    H L17 = dr::lin2pt(P[11], P[12]);
    outline[n++] = L17;
    H Fa = dr::arcf2e(L14, L17, d[71]);
    outline[n++] = Fa;
    H Fb = dr::arcf2e(L17, L15, d[71]);
    outline[n++] = Fb;
  }
  H G2 = dr::grpgen(dr::List(n, outline));
  H M1 = dr::mirgen(G2, L5);
  H G3 = dr::grpgen({G2, M1});
  H S2 = dr::silgen({G3});
  dr::fixent({G3});
  dr::fixent({S2});
  dr::defrvl(0.1);

  // Boss of half-width d47 about y = d40; its edge at the flange reaches d71
  // beyond each side.
  rounded_outline<6, 4>(P + 14, d[71]);  // L18 ... L23, F6 ... F9, G4, S3
  dr::defrvl(0.1);

  // Boss of half-width d43 about y = -d41, built the same way.
  rounded_outline<6, 4>(P + 20, d[71]);  // L24 ... L29, F10 ... F13, G5, S4
  dr::defrvl(0.1);

  // With slots: the slot lines at the far face, rounded into the cover step,
  // and the recess on the +y side, rounded into the cover step and the axis.
  // La, Lb, Le and Lf only carry fillets.
  if (d[60] != 0) {
    H La = dr::lin2pt(P[30], P[31]);
    H Lb = dr::lin2pt(P[31], P[30]);
    H Lc = dr::lin2pt(P[26], P[27]);
    H Ld = dr::lin2pt(P[28], P[29]);
    H Fc = dr::arcf2e(La, Lc, d[71]);
    H Fd = dr::arcf2e(Lb, Ld, d[71]);
    H G6 = dr::grpgen({Lc, Ld, Fc, Fd});
    dr::fixent({G6});
    H Le = dr::lin2pt(P[30], P[31]);
    H Lf = dr::lin2pt(P[1], P[2]);
    H Lg = dr::lin2pt(P[39], P[40]);
    H Lh = dr::lin2pt(P[40], P[41]);
    H Fe = dr::arcf2e(Le, Lg, d[71]);
    H Ff = dr::arcf2e(Lg, Lh, d[71]);
    H Fg = dr::arcf2e(Lh, Lf, d[71]);
    H G7 = dr::grpgen({Lg, Lh, Fe, Ff, Fg});
    dr::fixent({G7});
  }

  // Cover step across the far end; L38 and L39 only carry its fillets.
  H L38 = dr::lin2pt(P[10], P[30]);
  H L39 = dr::lin2pt(P[31], P[32]);
  H L40 = dr::lin2pt(P[30], P[31]);
  H Fh = dr::arcf2e(L38, L40, d[71]);
  H Fi = dr::arcf2e(L40, L39, d[71]);
  H G8 = dr::grpgen({L40, Fh, Fi});
  dr::fixent({G8});

  // Inner edges: the two steps across the body and the flange edge between
  // the bosses.
  H L41 = dr::lin2pt(P[8], P[33]);
  H L42 = dr::lin2pt(P[9], P[34]);
  H L43 = dr::lin2pt(P[18], P[24]);
  H G9 = dr::grpgen({L41, L42, L43});
  dr::fixent({G9});
  dr::defrvl(0.1);

  plan_crosses(d);

  dr::defrvl(-0.4);
  dr::setend("TQ2846");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
