// Stepped pin: side view (TQ2634) with an optional conical transition from the
// large to the small diameter, and end view (TQ2635) with its two circles.
//
// Inputs: d1 large diameter, d2 not used, d3 overall length, d4 length of the
// large-diameter section, d5 length of the small-diameter section after the
// transition (0: a plain step, no transition), d6 small diameter, d7 fillet
// radius at the transition, d8 diameter where the transition starts.
#include "drafting/draft.h"
#include "generators/generators.h"

namespace tq {

using dr::H;

int tq2634(const double *d) {
  const bool transition = d[5] != 0;

  const int saved_hidden = dr::gethid();
  dr::hident(2);
  dr::setbgn("TQ2634");
  dr::defrvl(0);
  dr::fonent(1);
  dr::wident(1);
  dr::refpos(0, 0, 0, 0, 0, 0);

  H P1 = dr::pntcab(0, 0, 0);
  H P2 = dr::pntcre(P1, 0, d[1] / 2, 0);
  H P3 = dr::pntcre(P2, d[4], 0, 0);
  H P4 = dr::pntcre(P1, d[4], d[8] / 2, 0);
  H P5 = dr::pntcre(P1, d[4], d[6] / 2, 0);  // the step's foot without transition
  if (transition) P5 = dr::pntcre(P1, d[3] - d[5], d[6] / 2, 0);  // the transition's end
  H P7 = dr::pntcre(P1, d[3], d[6] / 2, 0);
  H P8 = dr::pntcre(P1, d[3], 0, 0);
  H P9 = dr::pntcre(P5, 0, -d[6] / 2, 0);
  H P10 = dr::pntcre(P1, d[4], 0, 0);

  H L1 = dr::lin2pt(P1, P2);
  H L2 = dr::lin2pt(P2, P3);
  H L3 = dr::lin2pt(P3, P5);
  H L5 = 0, F1 = 0;
  if (transition) {
    // The step now ends at the transition's start diameter; a cone, rounded
    // into the step, leads down to the small diameter.
    L3 = dr::lin2pt(P3, P4);
    L5 = dr::lin2pt(P4, P5);
    F1 = dr::arcf2e(L3, L5, d[7]);
  }
  H L6 = dr::lin2pt(P5, P7);
  H L7 = dr::lin2pt(P7, P8);
  H L8 = dr::lin2pt(P1, P8);  // the axis
  H L9 = dr::lin2pt(P5, P9);
  H L10 = dr::lin2pt(P3, P10);

  H G = transition ? dr::grpgen({L1, L2, L3, L5, L6, L7, F1}) : dr::grpgen({L1, L2, L3, L6, L7});
  H M1 = dr::mirgen(G, L8);
  H G3 = dr::grpgen({G, M1});
  H S1 = dr::silgen({G3});
  dr::fixent({G, M1, S1});

  H G4 = transition ? dr::grpgen({L9, L10}) : dr::grpgen({L9});
  H M2 = dr::mirgen(G4, L8);
  dr::fixent({G4, M2});

  dr::setend("TQ2634");
  dr::hident(saved_hidden);
  dr::clrtmp();
  return 0;
}

int tq2635(const double *d) {
  dr::setbgn("TQ2635");
  dr::fonent(1);
  dr::wident(1);

  H P1 = dr::pntcab(0, 0, 0);
  H P2 = dr::pntcre(P1, 0, 0, 1);
  H V1 = dr::vecgen(P1, P2);
  H C1 = dr::cirrvc(d[1] / 2, V1);  // large diameter
  H P3 = dr::pntcre(P1, 0, 0, 1);
  H V2 = dr::vecgen(P1, P3);
  H C2 = dr::cirrvc(d[6] / 2, V2);  // small diameter
  dr::fixent({C2});
  dr::silgen({C1}, 1);
  dr::fixent({C1});

  dr::setend("TQ2635");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
