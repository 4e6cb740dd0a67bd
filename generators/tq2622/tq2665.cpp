// TQ2665: plain end view of the ribbed round part. Centre cross, hub circle,
// the hole circle with its silhouette, the outer circle and a centre mark on
// every hole.
#include "drafting/draft.h"
#include "generators/generators.h"
#include "generators/tq2622/family.h"

namespace tq {

int tq2665(Block R) {
  using namespace dr;

  const ribbed_part::Frame frame = ribbed_part::open_view("TQ7622");

  // Axis of every circle about the centre.
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 0, 0, 1);
  H V1 = vecgen(P1, P2);

  // Centre cross and hub.
  const auto [L1, L2] = ribbed_part::centre_cross(P1, 0.6 * R[11]);  // P3 ... P6
  H C2 = cirrvc(R[11] / 2, V1);

  // The first hole and its turned copies; the hub and the holes are
  // silhouetted together.
  const ribbed_part::HolePattern holes = ribbed_part::hole_pattern(R[14]);
  H C3 = ribbed_part::first_hole(R, P1, holes);  // P9, P10, V3
  H circles[9] = {};
  const int nc = ribbed_part::hole_circle(C2, C3, P1, holes, circles);
  silgen(List(nc, circles));
  fixent(List(nc, circles));

  // Outer circle, permanent as it is made.
  cirrvc(R[31] / 2, V1, 1);

  fonent(5);
  fonent({L1, L2}, 5);  // the centre cross was made under the solid style
  fixent({L1, L2});

  // Centre marks: a short radial line and an arc along the hole circle,
  // turned onto each hole (P11 ... P14, L3, A1, G2).
  ribbed_part::centre_marks(R, P1, V1, holes);

  ribbed_part::close_view(frame);
  return 0;
}

}  // namespace tq
