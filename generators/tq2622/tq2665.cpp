// TQ2665: plain end view of the ribbed round part. Centre cross, hub circle,
// the hole circle with its silhouette, the outer circle and a centre mark on
// every hole.
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2622/ribbed.h"

namespace tq {

int tq2665(Block R) {
  using namespace dr;
  using ribbed::cos_deg;
  using ribbed::sin_deg;

  const ribbed::Frame frame = ribbed::open_view("TQ7622");

  // Axis of every circle about the centre.
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 0, 0, 1);
  H V1 = vecgen(P1, P2);

  // Centre cross and hub.
  H P3 = pntcre(P1, 0.6 * R[11], 0);
  H P4 = pntcre(P1, 0, 0.6 * R[11]);
  H P5 = pntcre(P1, -0.6 * R[11], 0);
  H P6 = pntcre(P1, 0, -0.6 * R[11]);
  H L1 = lin2pt(P5, P3);
  H L2 = lin2pt(P6, P4);
  H C2 = cirrvc(R[11] / 2, V1);

  // The first hole and its turned copies; the hub and the holes are
  // silhouetted together.
  const ribbed::HolePattern holes = ribbed::hole_pattern(R[14]);
  H P9 = pntcre(P1, cos_deg(holes.start) * R[14] / 2, sin_deg(holes.start) * R[14] / 2);
  H P10 = pntcre(P9, 0, 0, 1);
  H V3 = vecgen(P9, P10);
  H C3 = cirrvc(R[17] / 2, V3);
  H circles[9] = {C2, C3};
  for (int k = 1; k < holes.count; ++k) circles[k + 1] = duprot(C3, P1, k * holes.step);
  silgen(List(holes.count + 1, circles));
  fixent(List(holes.count + 1, circles));

  // Outer circle, permanent as it is made.
  cirrvc(R[31] / 2, V1, 1);

  fonent(5);
  fixent({L1, L2});

  // Centre marks: a short radial line and an arc along the hole circle,
  // turned onto each hole.
  H P11 = pntcre(P1, R[14] / 2 - 0.75 * R[17], 0);
  H P12 = pntcre(P1, R[14] / 2 + 0.75 * R[17], 0);
  H P13 = pntcre(P1, R[14] / 2, -0.75 * R[17]);
  H P14 = pntcre(P1, R[14] / 2, 0.75 * R[17]);
  H L3 = lin2pt(P11, P12);
  H A1 = arcr2p(R[14] / 2, P13, P14, V1);
  H G2 = grpgen({L3, A1});
  H marks[8] = {};
  for (int j = 0; j < holes.count; ++j) marks[j] = duprot(G2, P1, holes.start + j * holes.step);
  fixent(List(holes.count, marks));

  ribbed::close_view(frame);
  return 0;
}

}  // namespace tq
