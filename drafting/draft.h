// Drafting facade: one inline call per kernel call, taking values instead of
// references, so that a construction list reads as it is drawn:
//
//   H P1 = pntcab(0, 0);
//   H P2 = pntcre(P1, d[5] / 2, 0);
//   H L1 = lin2pt(P1, P2);
//   H F1 = arcf2e(L4, L5, r);
//   H G1 = grpgen({L1, L2, F1});
//   fixent({G1, M1});
//
// Nothing here allocates; every argument reaches the kernel exactly as given.
#pragma once

#include <initializer_list>

#include "drafting/toollib.h"

// The kernel routines, declared inside the facade's namespace only, so that a
// generator that uses the facade's names unqualified never meets the
// by-reference routines of the same names.
namespace dr::abi {
extern "C" {
#include "kernel/vdaps.inc"
}
}  // namespace dr::abi

namespace dr {

using H = int;  // entity handle

struct XYZ {
  double x, y, z;
};

// A handle list given as a count and an array (a braced list works too).
struct List {
  int n;
  const H *h;
  List(int count, const H *handles) : n(count), h(handles) {}
};
using Braced = std::initializer_list<H>;
inline int count_of(Braced l) { return static_cast<int>(l.size()); }

// --- points
inline H pntcab(double x, double y, double z = 0.0, int mode = 0) {
  return abi::pntcab(&x, &y, &z, &mode);
}
inline H pntcre(H p, double dx, double dy, double dz = 0.0, int mode = 0) {
  return abi::pntcre(&p, &dx, &dy, &dz, &mode);
}
inline H pntpre(H p, double alpha, double beta, double dist, int mode = 0) {
  return abi::pntpre(&p, &alpha, &beta, &dist, &mode);
}
inline XYZ carpnt(H p) {
  XYZ r{0, 0, 0};
  abi::carpnt(&p, &r.x, &r.y, &r.z);
  return r;
}
inline H pntben(H e, int mode = 0) { return abi::pntben(&e, &mode); }
inline H pnteen(H e, int mode = 0) { return abi::pnteen(&e, &mode); }
inline H pnti2e(H a, H b, int mode = 0) { return abi::pnti2e(&a, &b, &mode); }

// --- vectors, lines, arcs, circles
inline H vecgen(H p, H q, int mode = 0) { return abi::vecgen(&p, &q, &mode); }
inline H lin2pt(H p, H q, int mode = 0) { return abi::lin2pt(&p, &q, &mode); }
inline H arc3pt(H p, H q, H s, int mode = 0) { return abi::arc3pt(&p, &q, &s, &mode); }
inline H arcr2p(double r, H p, H q, H axis, int mode = 0) {
  return abi::arcr2p(&r, &p, &q, &axis, &mode);
}
inline H arcr3p(double r, H p, H q, H ref, int mode = 0) {
  return abi::arcr3p(&r, &p, &q, &ref, &mode);
}
inline H arcf2e(H a, H b, double r, int mode = 0) { return abi::arcf2e(&a, &b, &r, &mode); }
inline H arct2e(H a, H b, double r, int mode = 0) { return abi::arct2e(&a, &b, &r, &mode); }
inline H cirrvc(double r, H axis, int mode = 0) { return abi::cirrvc(&r, &axis, &mode); }

// --- groups, silhouettes, copies and transformations
inline H grpgen(List l, int mode = 0) { return abi::grpgen(&l.n, l.h, &mode); }
inline H grpgen(Braced l, int mode = 0) { return grpgen(List(count_of(l), l.begin()), mode); }
inline H grpbgn() {
  H g = 0;
  abi::grpbgn(&g);
  return g;
}
inline void grpend(H g) { abi::grpend(&g); }
inline H silgen(List l, int mode = 0) { return abi::silgen(&l.n, l.h, &mode); }
inline H silgen(Braced l, int mode = 0) { return silgen(List(count_of(l), l.begin()), mode); }
inline H mirgen(H e, H line, int mode = 0) { return abi::mirgen(&e, &line, &mode); }
inline H dupmov(H e, H v, int mode = 0) { return abi::dupmov(&e, &v, &mode); }
inline H duprot(H e, H p, double angle, int mode = 0) {
  double r2 = 0.0, r3 = 0.0;
  return abi::duprot(&e, &p, &angle, &r2, &r3, &mode);
}
inline void movvec(H e, H v) { abi::movvec(&e, &v); }
inline void rotent(H e, H p, double angle) {
  double r2 = 0.0, r3 = 0.0;
  abi::rotent(&e, &p, &angle, &r2, &r3);
}
inline void invdir(H e) { abi::invdir(&e); }

// --- sets, permanence, styles
inline void fixent(List l) { abi::fixent(&l.n, l.h); }
inline void fixent(Braced l) { fixent(List(count_of(l), l.begin())); }
inline void clrtmp() { abi::clrtmp(); }
// n characters of name are the set name; len is the text's (hidden) length.
inline void setbgn(int n, const char *name, int len) { abi::setbgn(&n, name, len); }
inline void setend(int n, const char *name, int len) { abi::setend(&n, name, len); }
inline void setbgn(const char (&name)[7]) { setbgn(6, name, 6); }
inline void setend(const char (&name)[7]) { setend(6, name, 6); }

// n = 0 forms: the value applies to entities made from now on.
inline void fonent(int value) {
  int n = 0;
  abi::fonent(&n, nullptr, &value);
}
inline void wident(int value) {
  int n = 0;
  abi::wident(&n, nullptr, &value);
}
inline void hident(int value) {
  int n = 0;
  abi::hident(&n, nullptr, &value);
}
inline void fonent(List l, int value) { abi::fonent(&l.n, l.h, &value); }
inline void wident(List l, int value) { abi::wident(&l.n, l.h, &value); }
inline void hident(List l, int value) { abi::hident(&l.n, l.h, &value); }
inline void fonent(Braced l, int value) { fonent(List(count_of(l), l.begin()), value); }
inline void wident(Braced l, int value) { wident(List(count_of(l), l.begin()), value); }
inline void hident(Braced l, int value) { hident(List(count_of(l), l.begin()), value); }
inline int gethid() {
  int v = 0;
  abi::gethid(&v);
  return v;
}
inline void defrvl(double v) { abi::defrvl(&v); }

// Moves the reference position by (dx, dy, dz) and turns it by a1 about z, a2
// about x, a3 about y (degrees).
inline void refpos(double dx, double dy, double dz, double a1, double a2, double a3) {
  int z = 0;
  abi::refpos(&z, &z, &z, &dx, &dy, &dz, &a1, &a2, &a3);
}

// --- tool library
inline void tq0510(double size) { ::tq0510_(&size); }
inline void tq0502(double count, double start, double diameter, double width) {
  ::tq0502_(&count, &start, &diameter, &width);
}
inline void tq0503(double count, double start, double diameter, double width) {
  ::tq0503_(&count, &start, &diameter, &width);
}

}  // namespace dr
