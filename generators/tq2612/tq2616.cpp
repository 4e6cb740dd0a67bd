// TQ2616: the mirrored housing profile of TQ2613 with other auxiliary lines,
// two unmirrored lines near the axis, two open rectangles left of P21 and a
// centre cross.
#include "drafting/draft.h"
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2612/family.h"

namespace tq {

int tq2616(const double *d) {
  using namespace dr;
  using flanged_housing::tand;

  setbgn("TQ2616");
  fonent(1);
  wident(1);
  const int hidden = gethid();

  // Points P1 ... P25 of the profile; P2 ends the axis line, 10 long.
  const flanged_housing::ProfilePoints p = flanged_housing::profile_points(d);
  [[maybe_unused]] const auto &[P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15,
                                P16, P17, P18, P19, P20, P21, P22, P23, P24, P25] = p;
  H P26 = pntcre(P1, d[13] + d[37] + d[15] - d[22], 0);
  H P27 = pntcre(P26, d[22] * 0.1, d[51] * 0.5);
  [[maybe_unused]] H P28 = pntcre(P21, d[29] + d[15], 0);
  H P29 = pntcre(P26, d[15] * (-0.05), d[51] * 0.51);
  H P30 = pntcre(P29, (d[37] + d[15] - d[22]) * (-0.8), 0);
  H P31 = pntcre(P22, -d[34], d[51] * 0.5);
  H P32 = pntcre(P22, d[19] * 0.1, d[51] * 0.5);
  H P33 = pntcre(P23, d[19] * (-0.1), d[51] * 0.5);
  H P34 = pntcre(P23, d[19] * 0.2, d[51] * 0.5);
  H P35 = pntcre(P24, d[19] * (-0.2), d[51] * 0.5);
  H P36 = pntcre(P1, 0, d[77]);
  H P37 = pntcre(P36, d[13] - d[28], 0);
  H P38 = pntcre(P21, -d[28], d[82] * 0.5 + d[79]);
  H P39 = pntcre(P38, 0, -d[82]);
  H P40 = pntcre(P39, d[28], 0);
  H P41 = pntcre(P40, 0, d[82]);
  H P42 = pntcre(P20, 0, d[78]);
  H P43 = pntcre(P20, 0, -d[76]);
  H P44 = pntcre(P43, d[13] - d[28], 0);
  H P45 = pntcre(P21, -d[28], d[81] * 0.5 - d[80]);
  H P46 = pntcre(P45, d[28], 0);
  H P47 = pntcre(P46, 0, -d[81]);
  H P48 = pntcre(P47, -d[28], 0);
  H P49 = pntcre(P21, 0, -d[73]);
  H P50 = pntcre(P42, d[13], 0);
  H P51 = pntcre(P21, 0, d[66] * 0.5);
  H P52 = pntcre(P51, d[37] + d[15] - d[22] - d[23] - d[28], 0);
  H P53 = pntcre(P9, d[37] + d[15] - d[22] - d[23], tand(d[43]) * (d[37] + d[15] - d[22] - d[23]));

  // Profile above the axis, the axis line L4 (the mirror line), cross lines,
  // auxiliary and inner lines.
  const flanged_housing::ProfileLines profile = flanged_housing::profile_lines(d, p);
  H L20 = lin2pt(P10, P26);
  H L21 = lin2pt(P27, P31);
  H L22 = lin2pt(P32, P33);
  H L23 = lin2pt(P34, P35);
  H L24 = lin2pt(P29, P30);
  H L25 = lin2pt(P36, P37);
  H L26 = lin2pt(P42, P50);
  H L27 = lin2pt(P43, P44);
  H L28 = lin2pt(P41, P38);
  H L29 = lin2pt(P38, P39);
  H L30 = lin2pt(P39, P40);
  H L31 = lin2pt(P45, P46);
  H L32 = lin2pt(P45, P48);
  H L33 = lin2pt(P48, P47);
  lin2pt(P21, P49);  // L34, in no list
  H L35 = lin2pt(P51, P52);
  H L36 = lin2pt(P52, P53);
  H L37 = lin2pt(P8, P9);  // a second edge P8-P9, trimmed by F11 alone
  H F11 = arcf2e(L37, L35, d[85]);
  H F12 = arcf2e(L35, L36, d[85]);
  flanged_housing::fix_profile(profile);
  H G4 = grpgen({L20, L21, L22, L23, L24, L25, L35, L36, F11, F12});
  H M3 = mirgen(G4, profile.L4);
  fixent({G4, M3});
  fixent({L26, L27});
  fixent({L28, L29, L30, L31, L32, L33});

  // Centre cross.
  refpos(d[84] - d[3], -d[83], 0, 0, 0, 0);
  tq0601(d[19]);
  refpos(-(d[84] - d[3]), d[83], 0, 0, 0, 0);

  setend("TQ2616");
  dr::clrtmp();
  hident(hidden);
  return 0;
}

}  // namespace tq
