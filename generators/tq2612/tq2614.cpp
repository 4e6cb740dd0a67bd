// TQ2614: end view of the flanged housing. The left half is constructed and
// mirrored about the vertical line L5 (x = 0): the outer outline
// (silhouetted), the same outline inset by d38, and a contour with a rim arc
// about the origin and a column of slot arcs.
#include "drafting/draft.h"
#include "generators/generators.h"

namespace tq {

int tq2614(const double *d) {
  using namespace dr;

  // Taller housings carry two more slots; the one decision serves the slot
  // copies, their fillets and the group list alike.
  const bool tall = d[6] >= 300;

  const int hidden = gethid();
  hident(2);
  setbgn("TQ2614");
  refpos(0, 0, 0, 0, 0, 0);
  gethid();  // read again; the first reading is what gets restored
  defrvl(0.0);
  fonent(1);
  wident(1);

  // Points.
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 0, -d[8]);
  H P3 = pntcre(P2, d[51] * (-0.5), 0);
  H P4 = pntcre(P1, d[11] * (-0.5) - d[38], -d[52]);
  H P5 = pntcre(P4, 0, d[52] - d[53]);
  H P6 = pntcre(P1, -d[54], d[38] + d[9]);
  H P7 = pntcre(P1, 0, d[38] + d[9]);
  H P8 = pntcre(P2, 0, d[38]);
  H P9 = pntcre(P3, d[38] * 0.5, d[38]);
  H P10 = pntcre(P4, d[38], d[38] * 0.5);
  H P11 = pntcre(P5, d[38], 0);
  H P12 = pntcre(P6, d[38] * 0.5, -d[38]);
  H P13 = pntcre(P7, 0, -d[38]);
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
  H L1 = lin2pt(P2, P3);
  H L2 = lin2pt(P3, P4);
  H L3 = lin2pt(P4, P5);
  H A1 = arcr3p(d[55], P5, P6, P1);
  H L4 = lin2pt(P6, P7);
  H F1 = arcf2e(L1, L2, d[57]);
  H F2 = arcf2e(L2, L3, d[56]);
  H F3 = arcf2e(A1, L4, d[18]);
  H L5 = lin2pt(P7, P2);
  H L6 = lin2pt(P8, P9);
  H L7 = lin2pt(P9, P10);
  H L8 = lin2pt(P10, P11);
  H A2 = arcr3p(d[55], P11, P12, P1);
  H L9 = lin2pt(P12, P13);
  H F4 = arcf2e(L6, L7, d[57]);
  H F5 = arcf2e(L7, L8, d[56]);
  H F6 = arcf2e(A2, L9, d[16]);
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
  H G1 = grpgen({L1, L2, L3, A1, L4, F1, F2, F3});
  H M1 = mirgen(G1, L5);
  H G2 = grpgen({G1, M1});
  H S1 = silgen({G2});
  fixent({S1});
  fixent({G2});
  H G3 = grpgen({L6, L7, L8, A2, L9, F4, F5, F6});
  H M2 = mirgen(G3, L5);
  grpgen({G3, M2});  // G4
  fixent({G3, M2});
  H G5 = tall ? grpgen({L10, L11, L12, F7, F8, A3, A4, A5, F9, F10, L13, A6, K1, K2, F11, F12, F13})
              : grpgen({L10, L11, L12, F7, F8, A3, A4, A5, F9, F10, L13, A6, F14});
  H M3 = mirgen(G5, L5);
  fixent({G5, M3});
  defrvl(0.2);
  defrvl(-0.1);

  setend("TQ2614");
  hident(hidden);
  dr::clrtmp();
  return 0;
}

}  // namespace tq
