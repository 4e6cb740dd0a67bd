// End view of the second foot-mounted housing without the flange: the body with
// rounded lower corners, the U-shaped inner contour, the optional notch under
// the disc, the slotted disc on the main axis, and two centre crosses.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2842/family.h"

namespace tq {

using dr::H;

int tq2845(const double *d) {
  using namespace second_housing;
  dr::setbgn("TQ2845");
  dr::fonent(1);
  dr::wident(1);

  const Disc disc(d);
  const double u = disc.u;
  // Half-width and bottom of the U contour.
  const double X = sind(d[24]) * cosd(d[24]) * (d[10] - d[11] - d[13]) + d[25] / 2;
  const double Y = -d[14] - (d[10] - d[11] - d[12]) * sind(1.5) * cosd(1.5);

  // Points; the disc is built about P3 on the main axis, one unit in front.
  H P1 = dr::pntcab(0, 0, 0);
  [[maybe_unused]] H P2 = dr::pntcre(P1, 0, -d[2]);
  H P3 = dr::pntcab(0, 0, 1);
  H V1 = dr::vecgen(P1, P3);
  H P4 = dr::pntcre(P1, d[3] / 2, d[6]);
  H P5 = dr::pntcre(P1, d[3] / 2, -d[5]);
  H P6 = dr::pntcre(P1, -d[3] / 2, -d[5]);
  H P7 = dr::pntcre(P1, -d[3] / 2, d[6]);
  H P8 = dr::pntcre(P1, X, d[6]);
  H P9 = dr::pntcre(P1, X, Y);
  H P10 = dr::pntcre(P1, -X, Y);
  H P11 = dr::pntcre(P1, -X, d[6]);
  // Disc quarter P12 ... P20 about P3, held in contour order
  // {P12, P13, P16, P15, P14, P17, P18, P19, P20}.
  H disc_points[9];
  disc_quarter(d, P3, disc_points);
  H P21 = dr::pntcre(P3, 0, -d[64] / 2);
  H P22 = dr::pntcre(P21, -d[63], 0);
  H P23 = dr::pntcre(P3, -d[63], -u);
  H P24 = dr::pntcre(P23, -d[71], 0);
  H P25 = dr::pntcre(P3, -d[3] / 2, 0);
  H P26 = dr::pntcre(P3, d[3] / 2, 0);
  H P27 = dr::pntcre(P3, 0, d[5]);
  H P28 = dr::pntcre(P3, 0, -d[5]);

  // Mirror lines through the disc centre.
  H L1 = dr::lin2pt(P25, P26);
  H L2 = dr::lin2pt(P27, P28);

  // Body: rectangle with the two lower corners rounded.
  rounded_box(P4, P5, P6, P7, d[61]);  // L3 ... L6, F1, F2, G1, S1
  dr::defrvl(0.1);

  // U contour hanging from the top edge.
  H L7 = dr::lin2pt(P8, P9);
  H L8 = dr::lin2pt(P9, P10);
  H L9 = dr::lin2pt(P10, P11);
  H F3 = dr::arcf2e(L7, L8, d[62]);
  H F4 = dr::arcf2e(L8, L9, d[62]);
  H G2 = dr::grpgen({L7, L8, L9, F3, F4});
  dr::fixent({G2});

  // Notch under the disc, on the -x side only.
  if (d[63] != 0) {
    H L10 = dr::lin2pt(P21, P22);
    H L11 = dr::lin2pt(P22, P23);
    H L12 = dr::lin2pt(P23, P24);
    H F5 = dr::arcf2e(L10, L11, d[71]);
    H F6 = dr::arcf2e(L11, L12, d[71]);
    H G3 = dr::grpgen({L10, L11, L12, F5, F6});
    dr::fixent({G3});
  }
  dr::defrvl(0.1);

  // Slotted disc: one quarter, mirrored into the other three; a plain circle of
  // the slot-bottom diameter when the disc has no slots.
  // (A1, L13, A2, L14, A3, F7, F8, G4, M1 ... M3, G5, S2; or V2, C1, S3.)
  slotted_disc(d, disc_points, L1, L2, P1, P3, V1);
  dr::defrvl(0.1);

  // Centre crosses on the main and the lower axis.
  dr::wident(2);
  dr::fonent(5);
  placed(0, 0, 0, [] { tq0601(5); });
  placed(0, -d[2], 0, [] { tq0601(5); });

  dr::defrvl(-0.3);
  dr::setend("TQ2845");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
