// TQ2617: the side view TQ2612 turned by 180 degrees, with one centre cross
// in the unturned position.
#include "drafting/draft.h"
#include "drafting/symbols.h"
#include "generators/generators.h"

namespace tq {

int tq2617(const double *d) {
  using namespace dr;

  setbgn("TQ2617");
  refpos(0, 0, 0, 0, 0, 180);
  tq2612(d);
  fonent(1);
  wident(1);
  const int hidden = gethid();
  refpos(0, 0, 0, 0, 0, -180);
  refpos(0, 0, 0, 0, 0, 0);

  refpos(d[3] - d[48], 0, 0, 0, 0, 0);
  tq0601(d[46] * 1.2);
  refpos(d[48] - d[3], 0, 0, 0, 0, 0);

  setend("TQ2617");
  dr::clrtmp();
  hident(hidden);
  return 0;
}

// The wrapper TQ7617 only sets font and width back to continuous and wide.
void tq7617_addition(const double *) {
  dr::fonent(1);
  dr::wident(1);
}

}  // namespace tq
