// The side feature's five shapes, drawn about the axis y = 0 at the band's
// stations.
#include "generators/common/side_feature.h"

#include "drafting/draft.h"

namespace tq::side_feature {

using dr::H;

namespace {

// Options 1 and 4: two round ends at (xu, y) and (xl, -y) joined by
// straight flanks; option 1 rounds the lower end as a full lobe, option 4
// runs a straight edge from it to the band.
void side_feature_lobes(const SideFeature &f, int k) {
  const double rf = f.fillet / 2;
  H P72 = dr::pntcab(f.xa, f.band / 2 + 1);
  H P73 = dr::pntcab(f.xb, f.band / 2 + 1);
  H P74 = dr::pntcab(f.xb, f.y);
  H P75 = dr::pntcab(f.xu + f.r, f.y);
  H P76 = dr::pntcab(f.xu + f.r, -f.y);
  H P77 = dr::pntcab(f.xb, -f.y);
  H P78 = dr::pntcab(f.xb, -1 - f.band / 2);
  H P79 = dr::pntcab(f.xa, -1 - f.band / 2);
  H P80 = dr::pntcab(f.xu, f.y);
  H P81 = dr::pntcre(P80, 0.0, 0.0, 1.0);
  H V6 = dr::vecgen(P80, P81);
  H P82 = dr::pntcab(f.xu, f.r + f.y);
  H P83 = dr::pntcab(f.xu, f.y - f.r);
  H P84 = dr::pntcab(f.xl, -f.y);
  H P85 = dr::pntcre(P84, 0.0, 0.0, 1.0);
  H V7 = dr::vecgen(P84, P85);
  H P86 = dr::pntcab(f.xl, f.r - f.y);
  H P87 = dr::pntcab(f.xl, -f.y - f.r);
  H P88 = dr::pntcab(f.xb, -f.y - f.r);

  H L51 = dr::lin2pt(P72, P73);
  H L52 = dr::lin2pt(P73, P74);
  H L53 = dr::lin2pt(P75, P76);
  H L54 = dr::lin2pt(P77, P78);
  H L55 = dr::lin2pt(P78, P79);
  H L56 = k == 1 ? dr::lin2pt(P79, P72) : dr::lin2pt(P87, P88);
  H L57 = dr::lin2pt(P79, P72);
  H L58 = dr::lin2pt(P79, P72);

  H A3 = dr::arcr2p(f.r, P75, P82, V6);
  H A4 = dr::arcr2p(f.r, P87, P86, V7);
  H A5 = 0;
  if (k == 1) {
    A5 = dr::arcr2p(f.r, P86, P87, V7);
    dr::invdir(A5);
  }
  H A6 = dr::arcr2p(f.r, P82, P83, V6);
  dr::invdir(A3);
  dr::invdir(A4);
  dr::invdir(A6);

  H F18 = dr::arcf2e(L52, A3, rf);
  H F19 = dr::arcf2e(L53, A4, rf);
  H F20 = 0, F21 = 0, F22 = 0;
  if (k == 1) {
    F20 = dr::arcf2e(A4, L54, rf);
    F21 = dr::arcf2e(L56, A5, rf);
    F22 = dr::arcf2e(A5, L57, rf);
  } else {
    F20 = dr::arcf2e(L56, L54, rf);
  }
  H F24 = dr::arcf2e(L57, A6, rf);
  H F25 = dr::arcf2e(A6, L58, rf);

  if (k == 1) {
    H G12 = dr::grpgen({L51, L52, L53, L54, L55, L57, L58, A3, A4, A6, F18, F19, F20, F24, F25, L56,
                        A5, F21, F22});
    H S7 = dr::silgen({G12});
    dr::fixent({G12, S7});
  } else {
    H G12 =
        dr::grpgen({L51, L52, L53, L54, L55, L57, L58, A3, A4, A6, F18, F19, F20, F24, F25, L56});
    H S7 = dr::silgen({G12});
    dr::fixent({G12, S7});
  }
}

// Option 2: two round ends and a middle circle of diameter dm on the axis.
void side_feature_three_rounds(const SideFeature &f) {
  const double rf = f.fillet / 2;
  H P89 = dr::pntcab(f.xa, f.band / 2 + 1);
  H P90 = dr::pntcab(f.xb, f.band / 2 + 1);
  H P91 = dr::pntcab(f.xb, f.y);
  H P92 = dr::pntcab(f.xu + f.r, f.y);
  H P93 = dr::pntcab(f.xu + f.r, 0);
  H P94 = dr::pntcab(f.xl + f.r, 0);
  H P95 = dr::pntcab(f.xl + f.r, -f.y);
  H P96 = dr::pntcab(f.xb, -f.y);
  H P97 = dr::pntcab(f.xb, -1 - f.band / 2);
  H P98 = dr::pntcab(f.xa, -1 - f.band / 2);
  H P99 = dr::pntcab(f.xl - f.r, -f.y);
  H P100 = dr::pntcab(f.xl - f.r, 0);
  H P101 = dr::pntcab(f.xm - f.dm / 2, 0);
  H P102 = dr::pntcab(f.xm - f.dm / 2, f.y);
  H P103 = dr::pntcab(f.xu, f.y);
  H P104 = dr::pntcre(P103, 0.0, 0.0, 1.0);
  H V8 = dr::vecgen(P103, P104);
  H P105 = dr::pntcab(f.xu, f.r + f.y);
  H P106 = dr::pntcab(f.xu, f.y - f.r);
  H P107 = dr::pntcab(f.xm, 0);
  H P108 = dr::pntcre(P107, 0.0, 0.0, 1.0);
  H V9 = dr::vecgen(P107, P108);
  H P109 = dr::pntcab(f.xm, f.dm / 2);
  H P110 = dr::pntcab(f.xm, -f.dm / 2);
  H P111 = dr::pntcab(f.xl, -f.y);
  H P112 = dr::pntcre(P111, 0.0, 0.0, 1.0);
  H V10 = dr::vecgen(P111, P112);
  H P114 = dr::pntcab(f.xl, -f.y - f.r);

  H L59 = dr::lin2pt(P89, P90);
  H L60 = dr::lin2pt(P90, P91);
  H L61 = dr::lin2pt(P92, P93);
  H L62 = dr::lin2pt(P94, P95);
  H L63 = dr::lin2pt(P96, P97);
  H L64 = dr::lin2pt(P97, P98);
  H L65 = dr::lin2pt(P98, P89);
  H L66 = dr::lin2pt(P99, P100);
  H L67 = dr::lin2pt(P101, P102);
  H L68 = dr::lin2pt(P98, P89);

  H A7 = dr::arcr2p(f.r, P92, P105, V8);
  H A8 = dr::arcr2p(f.dm / 2, P110, P109, V9);
  H A9 = dr::arcr2p(f.r, P114, P95, V10);
  H A10 = dr::arcr2p(f.r, P99, P114, V10);
  H A11 = dr::arcr2p(f.dm / 2, P101, P110, V9);
  H A12 = dr::arcr2p(f.r, P105, P106, V8);
  dr::invdir(A7);
  dr::invdir(A8);
  dr::invdir(A9);
  dr::invdir(A10);
  dr::invdir(A11);
  dr::invdir(A12);

  H F26 = dr::arcf2e(L60, A7, rf);
  H F27 = dr::arcf2e(L61, A8, rf);
  H F28 = dr::arcf2e(A8, L62, rf);
  H F29 = dr::arcf2e(A9, L63, rf);
  H F30 = dr::arcf2e(L65, A10, rf);
  H F31 = dr::arcf2e(L66, A11, rf);
  H F32 = dr::arcf2e(L67, A12, rf);
  H F33 = dr::arcf2e(A12, L68, rf);

  H G13 = dr::grpgen({L59, L60, L61, L62, L63, L64, L65, L66, L67, L68, A7,  A8,
                      A9,  A10, A11, A12, F26, F27, F28, F29, F30, F31, F32, F33});
  H S8 = dr::silgen({G13});
  dr::fixent({G13, S8});
}

// Option 3: a rectangular pad of width pad from xa to the flange root,
// drawn as a half and mirrored about the axis.
void side_feature_pad(const SideFeature &f) {
  H P115 = dr::pntcab(f.xa, 0);
  H P116 = dr::pntcab(f.xa, f.band / 2 + 1);
  H P117 = dr::pntcab(f.xb, f.band / 2 + 1);
  H P118 = dr::pntcab(f.xb, f.pad / 2);
  H P119 = dr::pntcab(f.xr, f.pad / 2);
  H P120 = dr::pntcab(f.xr, 0);
  H L69 = dr::lin2pt(P115, P116);
  H L70 = dr::lin2pt(P116, P117);
  H L71 = dr::lin2pt(P117, P118);
  H L72 = dr::lin2pt(P118, P119);
  H L73 = dr::lin2pt(P119, P120);
  H L74 = dr::lin2pt(P115, P120);
  H F34 = dr::arcf2e(L71, L72, f.fillet);
  dr::invdir(L73);
  dr::invdir(L72);
  H F35 = dr::arcf2e(L73, L72, f.r);
  H G14 = dr::grpgen({L69, L70, L71, L72, L73, F34, F35});
  H M10 = dr::mirgen(G14, L74);
  H S9 = dr::silgen({G14, M10});
  dr::fixent({G14, M10, S9});
}

// Option 5: the middle circle on the axis and two round ends, with a
// straight lower flank.
void side_feature_offset_rounds(const SideFeature &f) {
  const double rf = f.fillet / 2;
  H P121 = dr::pntcab(f.xa, f.band / 2 + 1);
  H P122 = dr::pntcab(f.xb, f.band / 2 + 1);
  H P123 = dr::pntcab(f.xb, 0);
  H P124 = dr::pntcab(f.xm + f.dm / 2, 0);
  H P125 = dr::pntcab(f.xm + f.dm / 2, -f.y);
  H P126 = dr::pntcab(f.xb, -f.y);
  H P127 = dr::pntcab(f.xb, -1 - f.band / 2);
  H P128 = dr::pntcab(f.xa, -1 - f.band / 2);
  H P129 = dr::pntcab(f.xa, 0);
  H P130 = dr::pntcab(f.xm - f.dm / 2, 0);
  H P131 = dr::pntcab(f.xm - f.dm / 2, f.y);
  H P132 = dr::pntcab(f.xa, f.y);
  H P133 = dr::pntcab(f.xu, f.y);
  H P134 = dr::pntcre(P133, 0.0, 0.0, 1.0);
  H V11 = dr::vecgen(P133, P134);
  H P135 = dr::pntcab(f.xu, f.r + f.y);
  H P136 = dr::pntcab(f.xu, f.y - f.r);
  H P137 = dr::pntcab(f.xm, 0);
  H P138 = dr::pntcre(P137, 0.0, 0.0, 1.0);
  H V12 = dr::vecgen(P137, P138);
  H P139 = dr::pntcab(f.xm, f.dm / 2);
  H P140 = dr::pntcab(f.xm, -f.dm / 2);
  H P141 = dr::pntcab(f.xl, -f.y);
  H P142 = dr::pntcre(P141, 0.0, 0.0, 1.0);
  H V13 = dr::vecgen(P141, P142);
  H P143 = dr::pntcab(f.xl - f.r, -f.y);
  H P144 = dr::pntcab(f.xl, f.r - f.y);

  H L75 = dr::lin2pt(P121, P122);
  H L76 = dr::lin2pt(P122, P123);
  H L77 = dr::lin2pt(P124, P125);
  H L78 = dr::lin2pt(P126, P127);
  H L79 = dr::lin2pt(P127, P128);
  H L80 = dr::lin2pt(P128, P129);
  H L81 = dr::lin2pt(P130, P131);
  H L82 = dr::lin2pt(P132, P121);

  H A13 = dr::arcr2p(f.dm / 2, P124, P139, V12);
  H A14 = dr::arcr2p(f.r, P143, P144, V13);
  H A15 = dr::arcr2p(f.dm / 2, P130, P140, V12);
  H A16 = dr::arcr2p(f.r, P135, P136, V11);
  dr::invdir(A13);
  dr::invdir(A14);
  dr::invdir(A15);
  dr::invdir(A16);

  H F36 = dr::arcf2e(L76, A13, rf);
  H F37 = dr::arcf2e(L77, A14, rf);
  H F38 = dr::arcf2e(A14, L78, rf);
  H F39 = dr::arcf2e(L80, A15, rf);
  H F40 = dr::arcf2e(L81, A16, rf);
  H F41 = dr::arcf2e(A16, L82, rf);

  H G15 = dr::grpgen(
      {L75, L76, L77, L78, L79, L80, L81, L82, A13, A14, A15, A16, F36, F37, F38, F39, F40, F41});
  H S10 = dr::silgen({G15});
  dr::fixent({G15, S10});
}

}  // namespace

void draw(const SideFeature &f, int option) {
  switch (option) {
    case 1:
      side_feature_lobes(f, 1);
      break;
    case 2:
      side_feature_three_rounds(f);
      break;
    case 3:
      side_feature_pad(f);
      break;
    case 4:
      side_feature_lobes(f, 4);
      break;
    case 5:
      side_feature_offset_rounds(f);
      break;
    default:  // no side feature
      break;
  }
}

}  // namespace tq::side_feature
