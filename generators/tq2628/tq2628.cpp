// Turned part with a collar and a journal with a rounded end: side view
// (TQ2628) with the ring pattern's features seen from the side, and end view
// (TQ2629) with the pattern drawn by the tool library.
//
// Inputs: d1 journal diameter, d2 collar diameter, d3 journal length (to the
// right of x = 0), d4 diameter of the pattern circle, d5 collar length (to the
// left of x = 0), d6 feature width, d7 angular pitch, d8 angle of the first
// feature; d9 ... d11 are not used.
#include <cmath>

#include "drafting/draft.h"
#include "generators/common/degrees.h"
#include "generators/generators.h"

namespace tq {

using dr::H;

namespace {
constexpr int kFeatures = 8;  // features shown in the side view
}  // namespace

int tq2628(const double *d) {
  const int saved_hidden = dr::gethid();
  dr::hident(2);
  dr::setbgn("TQ2628");
  dr::defrvl(0);
  dr::fonent(1);
  dr::wident(1);

  // Upper half of collar and journal, mirrored about the axis.
  H P1 = dr::pntcab(0, 0, 0);
  H P2 = dr::pntcre(P1, -d[5], 0, 0);
  H P3 = dr::pntcre(P2, 0, d[2] / 2, 0);
  H P4 = dr::pntcre(P3, d[5], 0, 0);
  H P5 = dr::pntcre(P1, 0, d[1] / 2, 0);
  H P6 = dr::pntcre(P5, d[3], 0, 0);
  H P7 = dr::pntcre(P1, d[3], 0, 0);
  H L1 = dr::lin2pt(P2, P3);
  H L2 = dr::lin2pt(P3, P4);
  H L3 = dr::lin2pt(P4, P5);
  H L4 = dr::lin2pt(P5, P6);
  H L5 = dr::lin2pt(P6, P7);
  H L6 = dr::lin2pt(P2, P7);  // the axis
  H L7 = dr::lin2pt(P4, P1);  // the collar's face behind the journal
  H F1 = dr::arcf2e(L4, L5, d[3] / 4);

  H G1 = dr::grpgen({L1, L2, L3, L4, L5, F1});
  H M1 = dr::mirgen(G1, L6);
  H G2 = dr::grpgen({G1, M1});
  H S1 = dr::silgen({G2});
  dr::fixent({G1, M1, S1});

  H G3 = dr::grpgen({L7});
  H M2 = dr::mirgen(G3, L6);
  dr::fixent({G3, M2});

  // Centre lines of the eight features at their heights above the axis.
  dr::fonent(5);
  dr::wident(2);
  double a[kFeatures];
  for (int k = 0; k < kFeatures; ++k) a[k] = degrees::by_division::sind(d[8] + k * d[7]);
  H Q[kFeatures], Qe[kFeatures], centre[kFeatures];
  for (int k = 0; k < kFeatures; ++k) {
    Q[k] = dr::pntcre(P1, 0, (d[4] / 2) * a[k], 0);
    Qe[k] = dr::pntcre(Q[k], d[3], 0, 0);
  }
  for (int k = 0; k < kFeatures; ++k) centre[k] = dr::lin2pt(Q[k], Qe[k]);
  H G4 = dr::grpgen(dr::List(kFeatures, centre));
  dr::fixent({G4});

  // Hidden edges of the features, half the width on either side.
  dr::fonent(4);
  dr::wident(2);
  H U[kFeatures], Ue[kFeatures], W[kFeatures], We[kFeatures], edge[2 * kFeatures];
  for (int k = 0; k < kFeatures; ++k) {
    U[k] = dr::pntcre(P1, 0, (d[4] * a[k] + d[6]) / 2, 0);
    Ue[k] = dr::pntcre(U[k], d[3], 0, 0);
    W[k] = dr::pntcre(P1, 0, d[4] * a[k] / 2 - d[6] / 2, 0);
    We[k] = dr::pntcre(W[k], d[3], 0, 0);
  }
  for (int k = 0; k < kFeatures; ++k) {
    edge[2 * k] = dr::lin2pt(U[k], Ue[k]);
    edge[2 * k + 1] = dr::lin2pt(W[k], We[k]);
  }
  H G5 = dr::grpgen(dr::List(2 * kFeatures, edge));
  dr::fixent({G5});

  dr::setend("TQ2628");
  dr::hident(saved_hidden);
  dr::clrtmp();
  return 0;
}

int tq2629(const double *d) {
  dr::setbgn("TQ2629");
  dr::fonent(1);
  dr::wident(1);

  H P1 = dr::pntcab(0, 0, 0);
  H P2 = dr::pntcre(P1, 0, 0, 1);
  H V1 = dr::vecgen(P1, P2);
  H C1 = dr::cirrvc(d[2] / 2, V1);  // collar
  H P3 = dr::pntcre(P1, 0, 0, 1);
  H V2 = dr::vecgen(P1, P3);
  H C2 = dr::cirrvc(d[1] / 2, V2);  // journal
  dr::fixent({C1});
  dr::silgen({C2}, 1);
  dr::fixent({C2});

  // The ring pattern has four features at a pitch of 90 deg and eight at 45
  // deg; any other pitch draws no feature.
  double count = 0;
  if (d[7] == 90) {
    count = 4;
  } else if (d[7] == 45) {
    count = 8;
  }
  dr::tq0502(count, d[8], d[4], d[6]);
  dr::tq0503(count, d[8], d[4], d[6]);

  dr::setend("TQ2629");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
