// The side view of the stepped-shaft housing turned by 180 degrees, with two
// circles and their centre crosses.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2602/family.h"

namespace tq {

int tq2607(const double *d) {
  using namespace stepped_shaft_housing;
  dr::setbgn("TQ2607");
  dr::refpos(0, 0, 0, 0, 0, 180);
  tq2602(d);
  dr::fonent(1);
  dr::wident(1);
  const int hidden = dr::gethid();

  // Circles built about the origin and moved to their centres, still turned.
  const H P1 = dr::pntcab(0, 0);
  const H P2 = dr::pntcre(P1, d[66], 0);
  const H P3 = dr::pntcab(0, 0, 1);
  const H P4 = dr::pntcre(P1, d[67], -d[68]);
  const H V1 = dr::vecgen(P1, P3);
  const H V2 = dr::vecgen(P1, P2);
  const H V3 = dr::vecgen(P1, P4);
  const H C1 = dr::cirrvc(d[69] * 0.5, V1);
  dr::movvec(C1, V2);
  const H C2 = dr::cirrvc(d[69] * 0.5, V1);
  dr::movvec(C2, V3);
  dr::fixent({C1, C2});
  dr::refpos(0, 0, 0, 0, 0, -180);
  dr::refpos(0, 0, 0, 0, 0, 0);

  // Centre crosses where the turn put the circles.
  dr::refpos(-d[66], 0, 0, 0, 0, 0);
  tq0601(d[69] * 1.2);
  dr::refpos(d[66], -0.0, 0, 0, 0, 0);
  dr::refpos(-d[67], -d[68], 0, 0, 0, 0);
  tq0601(d[69] * 1.2);
  dr::refpos(d[67], d[68], 0, 0, 0, 0);

  dr::setend("TQ2607");
  dr::clrtmp();
  dr::hident(hidden);
  return 0;
}

// The wrapper's addition to the turned view: one short line level with the
// third rib line, on its outer side, running to the left. Its two points stay
// temporary.
void tq7607_addition(const double *d) {
  using namespace stepped_shaft_housing;
  dr::fonent(1);
  dr::wident(1);
  const H P1 = dr::pntcab(-(d[12] + d[14] + 1.2 * d[15]), -d[59] - 2 * d[60], 0);
  const H P2 = dr::pntcre(P1, -0.8 * (d[55] + d[56]), 0);
  const H L1 = dr::lin2pt(P1, P2);
  const H G1 = dr::grpgen({L1});
  dr::fixent({G1});
}

}  // namespace tq
