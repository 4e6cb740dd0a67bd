#include "drafting/symbols.h"

#include "drafting/draft.h"

using namespace dr;

namespace tq {
namespace {

// Fixes a symbol's finished geometry into the symbol's own set.
void fix_into_set(const char (&name)[7], H result) {
  setbgn(name);
  fixent({result});
  setend(name);
  clrtmp();
}

}  // namespace

void tq0600(double d1) {
  fonent(5);
  wident(2);
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, d1 / 2, 0, 0);
  H P3 = pntcre(P1, -d1 / 2, 0, 0);
  H L1 = lin2pt(P2, P3);
  fix_into_set("TQ0600", L1);
}

void tq0612(double d1) {
  fonent(5);
  wident(2);
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 0, d1 / 2, 0);
  H P3 = pntcre(P1, 0, -d1 / 2, 0);
  H L1 = lin2pt(P2, P3);
  fix_into_set("TQ0612", L1);
}

void tq0615(double d1) {
  fonent(5);
  wident(2);
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, -1.2 * d1, 0, 0);
  H L1 = lin2pt(P1, P2);
  fix_into_set("TQ0615", L1);
}

void tq0601(double d1) {
  fonent(5);
  wident(2);
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 0, d1 / 2, 0);
  H P3 = pntcre(P1, 0, -d1 / 2, 0);
  H P4 = pntcre(P1, d1 / 2, 0, 0);
  H P5 = pntcre(P1, -d1 / 2, 0, 0);
  H G = grpbgn();
  lin2pt(P2, P3);  // L1
  lin2pt(P4, P5);  // L2
  grpend(G);
  fix_into_set("TQ0601", G);
}

void tq0603(double d1) {
  fonent(1);
  wident(1);
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, 0, 0, -10);
  H V1 = vecgen(P1, P2);
  H C1 = cirrvc(d1 / 2, V1);
  setbgn("TQ0603");
  silgen({C1}, 1);  // S1, permanent at once, not fixed
  fixent({C1});
  setend("TQ0603");
  clrtmp();
}

void tq0607(double d1, double d2) {
  setbgn("TQ0607");
  refpos(d2, 0, 0, 0, 0, 0);
  tq0601(1.5 * d1);
  tq0603(d1);
  refpos(-d2, 0, 0, 0, 0, 0);
  setend("TQ0607");
  clrtmp();
}

void tq0611(double d1, double d2, const char *direction, int len) {
  fonent(4);
  wident(2);
  const char dir = len >= 1 ? direction[0] : ' ';
  double x2, y2, x3, y3, x4, y4, x5, y5;
  if (dir == 'U' || dir == 'N') {
    const double yd = dir == 'U' ? -d2 : d2;
    x2 = d1 / 2, y2 = 0, x3 = -d1 / 2, y3 = 0, x4 = -d1 / 2, y4 = yd, x5 = d1 / 2, y5 = yd;
  } else if (dir == 'H' || dir == 'V') {
    const double xd = dir == 'H' ? -d2 : d2;
    x2 = 0, y2 = d1 / 2, x3 = 0, y3 = -d1 / 2, x4 = xd, y4 = -d1 / 2, x5 = xd, y5 = d1 / 2;
  } else {
    // Unknown direction: nothing to draw, the set stays empty.
    setbgn("TQ0611");
    setend("TQ0611");
    clrtmp();
    return;
  }
  H P1 = pntcab(0, 0, 0);
  H P2 = pntcre(P1, x2, y2, 0);
  H P3 = pntcre(P1, x3, y3, 0);
  H P4 = pntcre(P1, x4, y4, 0);
  H P5 = pntcre(P1, x5, y5, 0);
  H G = grpbgn();
  lin2pt(P2, P5);  // L1
  lin2pt(P4, P3);  // L2
  grpend(G);
  fix_into_set("TQ0611", G);
}

}  // namespace tq
