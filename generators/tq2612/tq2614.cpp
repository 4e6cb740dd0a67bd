// TQ2614: end view of the flanged housing. The left half is constructed and
// mirrored about the vertical line L5 (x = 0): the outer outline
// (silhouetted), the same outline inset by d38, and a contour with a rim arc
// about the origin and a column of slot arcs.
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2612/family.h"

namespace tq {

int tq2614(const double *d) {
  using namespace dr;

  // Taller housings carry two more slots; the one decision serves the slot
  // copies, their fillets and the group list alike.
  const bool tall = d[6] >= 300;

  const int hidden = flanged_housing::open_end_view("TQ2614");

  // Points.
  const flanged_housing::EndPoints p = flanged_housing::end_points(d);
  [[maybe_unused]] const auto &[P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13] = p;
  H P14 = pntcre(P1, d[66] * (-0.5), d[64] - d[40] + d[65]);
  H P15 = pntcre(P14, 0, -d[65]);
  H P16 = pntcre(P1, d[67] * (-0.5), -d[40]);
  H P17 = pntcre(P1, 0, -d[40]);
  // P18 ... P28 mark positions that no line of this view uses.
  pntcre(P17, d[73] - d[38], 0);  // P18
  pntcre(P4, 0, -d[55]);          // P19
  pntcre(P4, -d[76], d[44]);      // P20
  H P21 = pntcre(P5, d[76], d[44]);
  pntcre(P5, 0, -d[55]);      // P22
  pntcre(P2, -d[38], 0);      // P23
  pntcre(P21, 0, d[78]);      // P24
  pntcre(P1, -d[79], d[22]);  // P25
  pntcre(P1, -d[80], d[23]);  // P26
  pntcre(P1, 0, d[23]);       // P27
  pntcre(P1, 0, d[22]);       // P28
  H P29 = pntcre(P15, d[69], d[70]);
  H P30 = pntcre(P29, 0, d[68]);
  H P31 = pntcre(P29, -d[68], 0);
  H P32 = pntcre(P29, 0, d[71] + d[71]);
  H P33 = pntcre(P32, 0, -d[68]);
  H P34 = pntcre(P32, 0, d[68]);
  H P35 = pntcre(P32, -d[69], 0);
  H P36 = pntcre(P32, 0, d[71] + d[71]);
  H P37 = pntcre(P36, 0, -d[68]);
  H P38 = pntcre(P36, 0, d[68]);
  H P39 = pntcre(P36, -d[69], 0);
  // P40 ... P48, P50, P51 mark further unused positions.
  pntcre(P38, d[81] * 0.5, 0);  // P40
  pntcre(P38, d[81], -d[82]);   // P41
  pntcre(P1, -d[88], d[89]);    // P42
  pntcre(P1, d[88], d[89]);     // P43
  pntcre(P1, d[88], -d[89]);    // P44
  pntcre(P1, -d[88], -d[89]);   // P45
  pntcre(P1, 0, d[89]);         // P46
  pntcre(P1, -d[88], 0);        // P47
  pntcre(P1, d[88], 0);         // P48
  H P49 = pntcab(0, 0, 1);
  pntcre(P1, 0, -d[65]);       // P50
  pntcre(P1, -d[95], -d[94]);  // P51
  H P52 = pntcre(P1, -d[73], d[14]);
  H P53 = pntcre(P1, 0, d[14]);

  // The two outlines, the rim and the slot column.
  defrvl(-0.1);
  const flanged_housing::EndOutlines outlines = flanged_housing::end_outlines(d, p);
  H L10 = lin2pt(P14, P15);
  H L11 = lin2pt(P15, P16);
  H L12 = lin2pt(P16, P17);
  H F7 = arcf2e(L10, L11, d[18]);
  H F8 = arcf2e(L11, L12, d[18]);
  H L13 = lin2pt(P52, P53);
  H A3 = arc3pt(P15, P31, P30);
  H A4 = arcr3p(d[68], P33, P34, P35);
  H A5 = arcr3p(d[68], P37, P38, P39);
  H F9 = arcf2e(A3, A4, d[68]);
  H F10 = arcf2e(A4, A5, d[68]);
  H A6 = arcr3p(d[87], P14, P52, P1);
  H K1 = 0, K2 = 0, F11 = 0, F12 = 0, F13 = 0, F14 = 0;
  if (tall) {
    H V1 = vecgen(P32, P36);
    K1 = dupmov(A5, V1);
    K2 = dupmov(K1, V1);
    F11 = arcf2e(K1, K2, d[68]);
    F12 = arcf2e(A5, K1, d[68]);
    F13 = arcf2e(K2, A6, d[68]);
  } else {
    F14 = arcf2e(A5, A6, d[68]);
  }

  // Groups mirrored about L5. The inset outline's combined group G4 is made
  // but its parts are fixed one by one.
  vecgen(P1, P49);  // V2, not used further
  flanged_housing::fix_end_outlines(outlines);
  H G5 = tall ? grpgen({L10, L11, L12, F7, F8, A3, A4, A5, F9, F10, L13, A6, K1, K2, F11, F12, F13})
              : grpgen({L10, L11, L12, F7, F8, A3, A4, A5, F9, F10, L13, A6, F14});
  H M3 = mirgen(G5, outlines.L5);
  fixent({G5, M3});
  defrvl(0.2);
  defrvl(-0.1);

  setend("TQ2614");
  hident(hidden);
  dr::clrtmp();
  return 0;
}

}  // namespace tq
