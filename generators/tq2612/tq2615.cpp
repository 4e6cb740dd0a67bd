// TQ2615: end view of the flanged housing with the two mirrored outlines of
// TQ2614, two circles about (0, -d7), a centre cross there and four tool
// symbols with centre crosses on a circle of radius d59 about that point.
#include "drafting/draft.h"
#include "drafting/symbols.h"
#include "generators/generators.h"

namespace tq {

int tq2615(const double *d) {
  using namespace dr;

  const int hidden = gethid();
  hident(2);
  setbgn("TQ2615");
  refpos(0, 0, 0, 0, 0, 0);
  gethid();  // read again; the first reading is what gets restored
  defrvl(0.0);
  fonent(1);
  wident(1);

  // Points; P14 gives the circles' axis, P15 their centre.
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
  H P14 = pntcab(0, 0, 1);
  H P15 = pntcre(P1, 0, -d[7]);

  // The two outlines and the two circles, made about the origin and moved.
  defrvl(0.1);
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
  H V1 = vecgen(P1, P14);
  H V2 = vecgen(P1, P15);
  H C1 = cirrvc(d[6] * 0.5, V1);
  H C2 = cirrvc(d[58], V1);
  movvec(C1, V2);  // W1
  movvec(C2, V2);  // W2

  // Groups mirrored about L5; the combined inset group G4 and the circle
  // group G5 are made, but their members are fixed directly.
  defrvl(-0.2);
  defrvl(0.2);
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
  grpgen({C1, C2});  // G5
  fixent({C1, C2});

  // Centre cross at the circles' centre, then the four tool positions at
  // 0, 90, 180 and 270 degrees on the circle of radius d59.
  refpos(0, -d[7], 0, 0, 0, 0);
  tq0601(d[27]);
  refpos(0, d[7], 0, 0, 0, 0);
  refpos(d[59], -d[7], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(-d[59], d[7], 0, 0, 0, 0);
  refpos(0, d[59] - d[7], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(0, -(d[59] - d[7]), 0, 0, 0, 0);
  refpos(-d[59], -d[7], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(d[59], d[7], 0, 0, 0, 0);
  refpos(0, -d[7] - d[59], 0, 0, 0, 0);
  tq0510(d[60]);
  tq0601(d[60] * 1.2);
  refpos(0, -(-d[7] - d[59]), 0, 0, 0, 0);

  defrvl(-0.1);
  setend("TQ2615");
  hident(hidden);
  dr::clrtmp();
  return 0;
}

}  // namespace tq
