// Side view of the housed part (TQ2810) and the same view turned over about
// the vertical line through the body's free end face (TQ2815).
//
// The turned view runs the very same construction; wherever the side view
// fixes an entity X, the turned view first makes X_v, the mirror image of X
// about the vertical line Lv, and fixes that instead. The rib lines are joined
// to the outline in the unturned position; only the finished group is turned.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2810/family.h"

namespace tq::housed_part {

using dr::H;

int side_view(const double *d, bool turned) {
  const Stations s(d);
  const char *name = turned ? "TQ2815" : "TQ2810";
  dr::setbgn(6, name, 6);
  dr::fonent(1);
  dr::wident(1);
  dr::defrvl(-0.1);

  // A. Body of revolution: spigot and four conical rings, upper half.
  H P1 = dr::pntcab(0, 0);
  H P2 = dr::pntcab(0, d[16] / 2);
  H P3 = dr::pntcab(d[25], 0);
  H P4 = dr::pntcab(d[25], d[16] / 2);
  H P5 = dr::pntcab(d[25], d[15] / 2);
  H P6 = dr::pntcab(s.x27, 0);
  H P7 = dr::pntcab(s.x27, tand(d[17]) * (d[26] - d[28] - d[27]) + d[15] / 2);
  H P8 = dr::pntcab(s.x27, d[14] / 2);
  H P9 = dr::pntcab(s.x29, 0);
  H P10 = dr::pntcab(s.x29, tand(d[19]) * (d[27] - d[29]) + d[14] / 2);
  H P11 = dr::pntcab(s.x29, d[13] / 2);
  H P12 = dr::pntcab(s.x30, 0);
  H P13 = dr::pntcab(s.x30, tand(d[19]) * (d[29] - d[30]) + d[13] / 2);
  H P14 = dr::pntcab(s.x30, d[12] / 2);
  H P15 = dr::pntcab(s.x31, 0);
  H P16 = dr::pntcab(s.x31, tand(d[19]) * (d[30] - d[31]) + d[12] / 2);

  // The vertical mirror line of the turned view, made before any other line.
  H Lv = 0;
  if (turned) Lv = dr::lin2pt(P1, P2);

  H L1 = dr::lin2pt(P1, P2);
  H L2 = dr::lin2pt(P2, P4);
  H L3 = dr::lin2pt(P4, P5);
  H L4 = dr::lin2pt(P5, P7);
  H L5 = dr::lin2pt(P7, P8);
  H L6 = dr::lin2pt(P8, P10);
  H L7 = dr::lin2pt(P9, P11);
  H L8 = dr::lin2pt(P11, P13);
  H L9 = dr::lin2pt(P12, P14);
  H L10 = dr::lin2pt(P14, P16);
  H L11 = dr::lin2pt(P15, P16);
  H L12 = dr::lin2pt(P1, P15);  // axis segment
  H F1 = dr::arcf2e(L6, L7, d[20] / 2);
  H F2 = dr::arcf2e(L8, L9, d[20] / 2);
  H F3 = dr::arcf2e(L10, L11, d[21] / 2);
  // The last fillet leaves a stub of L11; the end face runs up from the axis to it.
  H P17 = dr::pntben(L11);
  H L13 = dr::lin2pt(P15, P17);

  H G1 = dr::grpgen({L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L13, F1, F2, F3, L12});
  H L14 = dr::lin2pt(P1, P3);
  H M1 = dr::mirgen(G1, L14);
  H S1 = dr::silgen({G1});
  H S2 = dr::silgen({M1});
  H S1v = 0, S2v = 0;
  if (turned) {
    S1v = dr::mirgen(S1, Lv);
    S2v = dr::mirgen(S2, Lv);
  }
  H G2 = dr::grpgen({L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L13, F1, F2, F3});
  H L15 = dr::lin2pt(P1, P3);
  H M2 = dr::mirgen(G2, L15);
  if (turned) {
    H G2v = dr::mirgen(G2, Lv);
    H M2v = dr::mirgen(M2, Lv);
    dr::fixent({G2v, M2v, S1v, S2v});
  } else {
    dr::fixent({G2, M2, S1, S2});
  }

  // Shoulder edges at the steps of the body.
  H P18 = dr::pntben(L8);
  H P19 = dr::pntben(L10);
  H P20 = dr::pntben(L13);
  H L16 = dr::lin2pt(P3, P5);
  H L17 = dr::lin2pt(P6, P8);
  H L18 = dr::lin2pt(P9, P18);
  H L19 = dr::lin2pt(P12, P19);
  H L20 = dr::lin2pt(P15, P20);
  H G3 = dr::grpgen({L16, L17, L18, L19, L20});
  H L21 = dr::lin2pt(P1, P3);
  H M3 = dr::mirgen(G3, L21);
  if (turned) {
    H G3v = dr::mirgen(G3, Lv);
    H M3v = dr::mirgen(M3, Lv);
    dr::fixent({G3v, M3v});
  } else {
    dr::fixent({G3, M3});
  }

  // B. Housing outline with the flange; the turned view keeps the body's value.
  if (!turned) dr::defrvl(0.2);
  H P21 = dr::pntcab(s.x31, 0);
  H P23 = dr::pntcab(s.x31, s.T - tand(270 - d[23]) * (d[31] - d[32]));
  H P24 = dr::pntcab(s.x32, s.T);
  H P25 = dr::pntcab(s.x33, s.T);
  H P26 = dr::pntcab(s.x33, s.T);
  H P27 = dr::pntcab(s.x34, s.T);
  H P28 = dr::pntcab(s.x34, s.T);
  H P29 = dr::pntcab(s.B, s.T);
  H P30 = dr::pntcab(s.B, s.U);
  H P31 = dr::pntcab(s.E, d[6] / 2 + d[8]);
  H P32 = dr::pntcab(s.E, d[8] - d[6] / 2);
  H P33 = dr::pntcab(s.B, s.V);
  H P34 = dr::pntcab(s.B, d[8] - d[44]);
  H P35 = dr::pntcab(s.x34, d[8] - d[44]);
  H P36 = dr::pntcab(s.x34, d[8] - d[43]);
  H P37 = dr::pntcab(s.x33, d[8] - d[43]);
  H P38 = dr::pntcab(s.x31, d[8] - d[44]);
  H P39 = dr::pntcab(s.x31, 0);
  // Fillets that must fit between two parallel edges: half the gap less 0.05.
  const double r6 = (s.T - s.U - 0.1) / 2;
  const double r10 = (d[43] - d[44] - 0.1) / 2;

  H L22 = dr::lin2pt(P21, P23);
  H L23 = dr::lin2pt(P23, P24);
  H F4 = dr::arcf2e(L22, L23, d[22] / 2);
  H L24 = dr::lin2pt(P24, P25);
  H F5 = dr::arcf2e(L23, L24, d[90] / 2);
  H L25 = dr::lin2pt(P26, P27);
  H L26 = dr::lin2pt(P28, P29);
  H L27 = dr::lin2pt(P29, P30);
  H F6 = dr::arcf2e(L26, L27, r6);
  H L28 = dr::lin2pt(P30, P31);
  H F7 = dr::arcf2e(L27, L28, r6);
  H L29 = dr::lin2pt(P31, P32);
  H L30 = dr::lin2pt(P32, P33);
  H L31 = dr::lin2pt(P33, P34);
  H F8 = dr::arcf2e(L30, L31, d[37]);
  H L32 = dr::lin2pt(P34, P35);
  H F9 = dr::arcf2e(L31, L32, d[90] / 2);
  H L33 = dr::lin2pt(P35, P36);
  H F10 = dr::arcf2e(L32, L33, r10);
  H L34 = dr::lin2pt(P36, P37);
  H F11 = dr::arcf2e(L33, L34, r10);
  H L35 = dr::lin2pt(P37, P38);
  H L36 = dr::lin2pt(P38, P39);
  H F12 = dr::arcf2e(L35, L36, d[90] / 2);

  // Divider between the body-side and the flange-side region of the housing.
  H P41 = dr::pnteen(L25);
  H P42 = dr::pnteen(F10);
  H L37 = dr::lin2pt(P41, P42);

  H G4 = dr::grpgen({L22, L23, L24, L25, L33, L34, L35, L36, L37, F4, F5, F11, F12});
  if (turned) {
    H G4v = dr::mirgen(G4, Lv);
    H S3 = dr::silgen({G4v});
    dr::fixent({S3, G4v});
  } else {
    H S3 = dr::silgen({G4});
    dr::fixent({S3});
  }
  H G5 = dr::grpgen({L26, L27, L28, L29, L30, L31, L32, F6, F7, F8, F9, F10, L37});
  if (turned) {
    H G5v = dr::mirgen(G5, Lv);
    H S4 = dr::silgen({G5v});
    dr::fixent({S4});
  } else {
    H S4 = dr::silgen({G5});
    dr::fixent({S4});
  }
  H G6 = dr::grpgen({L22, L23, L24, L25, L26, L27, L28, L30, L31, L32, L33, L34, L35, L36, L29});
  H G6v = 0;
  if (turned) G6v = dr::mirgen(G6, Lv);
  H G7 = dr::grpgen({F4, F5, F6, F7, F8, F9, F10, F11, F12});
  if (turned) {
    H G7v = dr::mirgen(G7, Lv);
    dr::fixent({G6v, G7v});
  } else {
    dr::fixent({G6, G7});
  }

  // Cross edges of the housing.
  H P45 = dr::pntben(L22);
  H P46 = dr::pntben(L36);
  H P47 = dr::pntben(L25);
  H P48 = dr::pnteen(L34);
  H P49 = dr::pntben(L26);
  H P50 = dr::pnteen(F10);
  H P51 = dr::pntben(L27);
  H P52 = dr::pntben(L31);
  H L39 = dr::lin2pt(P45, P46);
  H L40 = dr::lin2pt(P47, P48);
  H L41 = dr::lin2pt(P49, P50);
  H L42 = dr::lin2pt(P51, P52);
  H G8 = dr::grpgen({L39, L40, L41, L42});
  if (turned) {
    H G8v = dr::mirgen(G8, Lv);
    dr::fixent({G8v});
  } else {
    dr::fixent({G8});
  }

  // Second upper edge of the housing.
  H P53 = dr::pntcab(s.x34, d[47] + d[8]);
  H P54 = dr::pntcab(s.x33, d[47] + d[8]);
  H L43 = dr::lin2pt(P53, P54);
  H G9 = dr::grpgen({L43});
  if (turned) {
    H G9v = dr::mirgen(G9, Lv);
    dr::fixent({G9v});
  } else {
    dr::fixent({G9});
  }

  // Border of the rib zone.
  H P55 = dr::pntcab(s.x31, 0);
  H P56 = dr::pntcab(s.x67, 0);
  H P57 = dr::pntcab(s.x67, s.T);
  H L44 = dr::lin2pt(P55, P56);
  H L45 = dr::lin2pt(P56, P57);
  H F13 = dr::arcf2e(L44, L45, d[90] / 2);
  H G10 = dr::grpgen({L44, L45, F13});
  if (turned) {
    H G10v = dr::mirgen(G10, Lv);
    dr::fixent({G10v});
  } else {
    dr::fixent({G10});
  }

  // C. Rib lines: the ribs seen side on, at heights that step up the rib
  // circle's chord. A line that meets the rounded corner or the sloped edge of
  // the housing is joined to a copy of it, so the outline itself stays whole.
  H Pya = dr::pnteen(L22);
  const double ya = dr::carpnt(Pya).y;
  H Pyb = dr::pntben(L23);
  const double yb = dr::carpnt(Pyb).y;
  H Pyc = dr::pnteen(L23);
  const double yc = dr::carpnt(Pyc).y;
  const double h = 2 * d[61] * std::sin(d[50] * std::asin(d[51] / (2 * d[61]))) / (2 * d[50] - 1);
  const int n = guarded_count(2 * d[50] - 1, kListCapacity);
  H ribs[kListCapacity];
  for (int i = 1; i <= n; ++i) {
    const double yi = i * h;
    H Pa = dr::pntcab(s.x67, yi);
    H Pb = dr::pntcab(s.x31, yi);
    H Li = dr::lin2pt(Pa, Pb);
    ribs[i - 1] = Li;
    if (yi >= ya && yi < yb) {
      H R = dr::duprot(F4, Pb, 0.0);
      dr::arcf2e(Li, R, kRibJoinRadius);
    } else if (yi >= yb && yi < yc) {
      H R = dr::duprot(L23, Pb, 0.0);
      dr::arcf2e(Li, R, kRibJoinRadius);
    }
  }
  if (n >= 1) {  // no ribs, no rib group
    H G11 = dr::grpgen(dr::List(n, ribs));
    if (turned) {
      H G11v = dr::mirgen(G11, Lv);
      dr::fixent({G11v});
    } else {
      dr::fixent({G11});
    }
  }

  // D. Foot, in two halves either side of the housing's joint at x33.
  dr::defrvl(turned ? 0.2 : 0.1);
  H P66 = dr::pntcab(s.Q1, s.yb);
  H P67 = dr::pntcab(s.Q1, s.yt);
  H P68 = dr::pntcab(s.x33, s.yt);
  H P69 = dr::pntcab(s.x33, d[39] - d[7] + d[3]);
  H P70 = dr::pntcab(s.x33, s.yb);
  H P71 = dr::pntcab(s.Q2, s.yb);
  H P72 = dr::pntcab(s.Q2, s.yt);
  H P73 = dr::pntcab(s.x34, s.yt);
  H P74 = dr::pntcab(s.x34, d[39] - d[7] + d[3]);

  H L47 = dr::lin2pt(P66, P67);
  H L48 = dr::lin2pt(P67, P68);
  H L49 = dr::lin2pt(P68, P69);
  H L50 = dr::lin2pt(P69, P70);
  H L51 = dr::lin2pt(P70, P66);
  H F15 = dr::arcf2e(L48, L49, d[39]);
  dr::invdir(L47);
  dr::invdir(L48);
  H F16 = dr::arcf2e(L48, L47, d[90]);
  H G12 = dr::grpgen({L47, L48, L50, L51, F15, F16});
  if (turned) {
    H G12v = dr::mirgen(G12, Lv);
    H S5 = dr::silgen({G12v});
    dr::fixent({G12v, S5});
  } else {
    H S5 = dr::silgen({G12});
    dr::fixent({G12, S5});
  }

  H L52 = dr::lin2pt(P70, P71);
  H L53 = dr::lin2pt(P71, P72);
  H L54 = dr::lin2pt(P72, P73);
  H L55 = dr::lin2pt(P73, P74);
  H L56 = dr::lin2pt(P69, P70);
  H L57 = dr::lin2pt(P74, P69);
  H F17 = dr::arcf2e(L53, L54, d[90]);
  dr::invdir(L54);
  dr::invdir(L55);
  H F18 = dr::arcf2e(L55, L54, d[39]);
  H G13 = dr::grpgen({L52, L53, L54, L55, F18, F17, L56, L57});
  H G14 = dr::grpgen({L52, L53, L54, L55, F18, F17});
  if (turned) {
    H G13v = dr::mirgen(G13, Lv);
    H G14v = dr::mirgen(G14, Lv);
    H S6 = dr::silgen({G13v});
    dr::fixent({G14v, S6});
  } else {
    H S6 = dr::silgen({G13});
    dr::fixent({G14, S6});
  }

  // E. Centre lines of the bolt holes and axis stubs.
  dr::wident(2);
  dr::fonent(5);
  dr::defrvl(0.2);
  H P75 = dr::pntcab(s.H1, s.yt);
  H P76 = dr::pntcab(s.H1 + d[11] / 2, s.yt);
  H P77 = dr::pntcab(s.H1 - d[11] / 2, s.yt);
  H P78 = dr::pntcab(s.H1, s.yb);
  H P79 = dr::pntcab(s.H1 + d[11] / 2, s.yb);
  H P80 = dr::pntcab(s.H1 - d[11] / 2, s.yb);
  H P81 = dr::pntcab(s.H2, s.yt);
  H P82 = dr::pntcab(s.H2 + d[11] / 2, s.yt);
  H P83 = dr::pntcab(s.H2 - d[11] / 2, s.yt);
  H P84 = dr::pntcab(s.H2, s.yb);
  H P85 = dr::pntcab(s.H2 + d[11] / 2, s.yb);
  H P86 = dr::pntcab(s.H2 - d[11] / 2, s.yb);
  H P87 = dr::pntcab(0, 0);
  H P88 = dr::pntcab(-10, 0);
  H P89 = dr::pntcab(s.E, d[8]);
  H P90 = dr::pntcab(s.E + 10, d[8]);
  H L58 = dr::lin2pt(P75, P78);
  H L61 = dr::lin2pt(P81, P84);
  H L64 = dr::lin2pt(P87, P88);  // body axis stub
  H L65 = dr::lin2pt(P89, P90);  // flange axis stub
  H G15 = dr::grpgen({L58, L61, L64, L65});
  if (turned) {
    H G15v = dr::mirgen(G15, Lv);
    dr::fixent({G15v});
  } else {
    dr::fixent({G15});
  }

  // F. Bolt-hole edges, hidden in the foot.
  dr::wident(2);
  dr::fonent(4);
  H L66 = dr::lin2pt(P76, P79);
  H L67 = dr::lin2pt(P77, P80);
  H L68 = dr::lin2pt(P82, P85);
  H L69 = dr::lin2pt(P83, P86);
  H G16 = dr::grpgen({L66, L67, L68, L69});
  if (turned) {
    H G16v = dr::mirgen(G16, Lv);
    dr::fixent({G16v});
  } else {
    dr::fixent({G16});
  }

  dr::setend(6, name, 6);
  dr::clrtmp();
  return 0;
}

}  // namespace tq::housed_part

namespace tq {

int tq2810(const double *d) { return housed_part::side_view(d, false); }

int tq2815(const double *d) { return housed_part::side_view(d, true); }

}  // namespace tq
