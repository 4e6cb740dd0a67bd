// Stepped-shaft housing: the pieces drawn alike in several views.
#include "generators/tq2602/family.h"

#include "drafting/symbols.h"

namespace tq::stepped_shaft_housing {

int open_view(const char (&name)[7]) {
  dr::setbgn(name);
  dr::fonent(1);
  dr::wident(1);
  const int hidden = dr::gethid();
  dr::defrvl(0);
  return hidden;
}

int open_end_view(const char (&name)[7], const double *d) {
  const int hidden = dr::gethid();
  dr::hident(2);
  dr::setbgn(name);
  dr::refpos(0, 0, 0, 0, 0, 0);
  tq0601(d[69]);
  dr::gethid();
  dr::fonent(1);
  dr::wident(1);
  return hidden;
}

ShaftPoints shaft_points(const double *d) {
  ShaftPoints p{};
  p.P1 = dr::pntcab(0, 0);
  p.P2 = dr::pntcre(p.P1, 0, d[11] * 0.5);
  p.P3 = dr::pntcre(p.P2, d[12], 0);
  p.P4 = dr::pntcre(p.P1, d[12], d[13] * 0.5);
  p.P5 = dr::pntcre(p.P4, d[14], 0);
  return p;
}

ShaftLines shaft_lines(const ShaftPoints &p, H P6) {
  ShaftLines l{};
  l.end_face = dr::lin2pt(p.P1, p.P2);
  l.shaft = dr::lin2pt(p.P2, p.P3);
  l.shoulder = dr::lin2pt(p.P3, p.P4);
  l.collar = dr::lin2pt(p.P4, p.P5);
  l.collar_face = dr::lin2pt(p.P5, P6);
  return l;
}

void hole_rectangle(const double *d, double cross) {
  const double col = (d[4] - d[1]) * 0.5 + d[46];  // first hole column
  dr::refpos(col, d[2] * 0.5, 0, 0, 0, 0);
  tq0603(d[10]);
  tq0601(cross);
  dr::refpos(-col, -(d[2] * 0.5), 0, 0, 0, 0);
  dr::refpos(col + d[1], d[2] * 0.5, 0, 0, 0, 0);
  tq0603(d[10]);
  tq0601(cross);
  dr::refpos(-(col + d[1]), -(d[2] * 0.5), 0, 0, 0, 0);
  dr::refpos(col, d[2] * (-0.5), 0, 0, 0, 0);
  tq0603(d[10]);
  tq0601(cross);
  dr::refpos(-col, -(d[2] * (-0.5)), 0, 0, 0, 0);
  dr::refpos(col + d[1], d[2] * (-0.5), 0, 0, 0, 0);
  tq0603(d[10]);
  tq0601(cross);
  dr::refpos(-(col + d[1]), -(d[2] * (-0.5)), 0, 0, 0, 0);
}

void foot_holes(const double *d) {
  dr::refpos(d[2] * (-0.5), -d[7], 0, 0, 0, 0);
  tq0611(d[10], d[3], "N");
  dr::refpos(-(d[2] * (-0.5)), d[7], 0, 0, 0, 0);
  dr::refpos(d[2] * 0.5, -d[7], 0, 0, 0, 0);
  tq0611(d[10], d[3], "N");
  dr::refpos(-(d[2] * 0.5), d[7], 0, 0, 0, 0);
  dr::refpos(d[2] * (-0.5), d[3] * 0.5 - d[7], 0, 0, 0, 0);
  tq0612(d[3] * 1.2);
  dr::refpos(-(d[2] * (-0.5)), -(d[3] * 0.5 - d[7]), 0, 0, 0, 0);
  dr::refpos(d[2] * 0.5, d[3] * 0.5 - d[7], 0, 0, 0, 0);
  tq0612(d[3] * 1.2);
  dr::refpos(-(d[2] * 0.5), -(d[3] * 0.5 - d[7]), 0, 0, 0, 0);
}

}  // namespace tq::stepped_shaft_housing
