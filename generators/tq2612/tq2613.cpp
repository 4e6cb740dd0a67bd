// TQ2613: housing profile above the axis and its mirror image below, with
// cross lines from the profile corners to the axis and auxiliary lines.
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2612/family.h"

namespace tq {

int tq2613(const double *d) {
  using namespace dr;

  setbgn("TQ2613");
  fonent(1);
  wident(1);
  const int hidden = gethid();

  // Points P1 ... P25 of the profile; P2 ends the axis line, 10 long.
  const flanged_housing::ProfilePoints p = flanged_housing::profile_points(d);
  [[maybe_unused]] const auto &[P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15,
                                P16, P17, P18, P19, P20, P21, P22, P23, P24, P25] = p;
  H P26 = pntcre(P25, d[22] - d[37] - d[15], 0);
  H P27 = pntcre(P26, d[29] + d[15], 0);
  H P28 = pntcre(P21, d[29] + d[15], 0);
  H P29 = pntcre(P20, 0, d[74]);
  H P30 = pntcre(P29, d[13] * 0.9, 0);
  H P31 = pntcre(P22, -d[34], d[54]);
  H P32 = pntcre(P31, d[34] * 0.5, 0);
  [[maybe_unused]] H P33 = pntcre(P31, d[30] * (-0.5), d[30] * 0.5);
  H P34 = pntcre(P22, d[19] * 0.1, d[54]);
  H P35 = pntcre(P23, d[19] * (-0.1), d[54]);
  H P36 = pntcre(P23, d[19] * 0.2, d[54]);
  H P37 = pntcre(P24, d[19] * (-0.2), d[54]);

  // Profile above the axis, the axis line L4 (the mirror line) and the
  // cross lines down to the axis.
  const flanged_housing::ProfileLines profile = flanged_housing::profile_lines(d, p);
  H L20 = lin2pt(P10, P25);
  H L21 = lin2pt(P25, P26);
  H L22 = lin2pt(P25, P27);
  H L23 = lin2pt(P27, P28);
  H L24 = lin2pt(P27, P31);
  H L25 = lin2pt(P29, P30);
  H L26 = lin2pt(P31, P32);
  H L27 = lin2pt(P34, P35);
  H L28 = lin2pt(P36, P37);
  flanged_housing::fix_profile(profile);
  H G4 = grpgen({L20, L21, L22, L23, L25, L26, L27, L28, L24});
  H M3 = mirgen(G4, profile.L4);
  fixent({G4, M3});

  setend("TQ2613");
  dr::clrtmp();
  hident(hidden);
  return 0;
}

}  // namespace tq
