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
#include "kernel/vdaps.h"

namespace dr {

using H = int;  // entity handle

struct XYZ {
  double x, y, z;
};

// A handle list with its count, from a braced list or an array.
struct List {
  int n;
  const H *h;
  // The braced list lives until the end of the call it is written in, which is
  // as long as a List is used (assigned in the body: GCC warns on the initializer).
  List(std::initializer_list<H> l) : n(static_cast<int>(l.size())), h(nullptr) { h = l.begin(); }
  List(int count, const H *handles) : n(count), h(handles) {}
};

// --- points
inline H pntcab(double x, double y, double z = 0.0, int mode = 0) {
  return ::pntcab(&x, &y, &z, &mode);
}
inline H pntcre(H p, double dx, double dy, double dz = 0.0, int mode = 0) {
  return ::pntcre(&p, &dx, &dy, &dz, &mode);
}
inline H pntpre(H p, double alpha, double beta, double dist, int mode = 0) {
  return ::pntpre(&p, &alpha, &beta, &dist, &mode);
}
inline XYZ carpnt(H p) {
  XYZ r{0, 0, 0};
  ::carpnt(&p, &r.x, &r.y, &r.z);
  return r;
}
inline H pntben(H e, int mode = 0) { return ::pntben(&e, &mode); }
inline H pnteen(H e, int mode = 0) { return ::pnteen(&e, &mode); }
inline H pnti2e(H a, H b, int mode = 0) { return ::pnti2e(&a, &b, &mode); }

// --- vectors, lines, arcs, circles
inline H vecgen(H p, H q, int mode = 0) { return ::vecgen(&p, &q, &mode); }
inline H lin2pt(H p, H q, int mode = 0) { return ::lin2pt(&p, &q, &mode); }
inline H arc3pt(H p, H q, H s, int mode = 0) { return ::arc3pt(&p, &q, &s, &mode); }
inline H arcr2p(double r, H p, H q, H axis, int mode = 0) {
  return ::arcr2p(&r, &p, &q, &axis, &mode);
}
inline H arcr3p(double r, H p, H q, H ref, int mode = 0) {
  return ::arcr3p(&r, &p, &q, &ref, &mode);
}
inline H arcf2e(H a, H b, double r, int mode = 0) { return ::arcf2e(&a, &b, &r, &mode); }
inline H arct2e(H a, H b, double r, int mode = 0) { return ::arct2e(&a, &b, &r, &mode); }
inline H cirrvc(double r, H axis, int mode = 0) { return ::cirrvc(&r, &axis, &mode); }

// --- groups, silhouettes, copies and transformations
inline H grpgen(List l, int mode = 0) { return ::grpgen(&l.n, l.h, &mode); }
inline H grpbgn() {
  H g = 0;
  ::grpbgn(&g);
  return g;
}
inline void grpend(H g) { ::grpend(&g); }
inline H silgen(List l, int mode = 0) { return ::silgen(&l.n, l.h, &mode); }
inline H mirgen(H e, H line, int mode = 0) { return ::mirgen(&e, &line, &mode); }
inline H dupmov(H e, H v, int mode = 0) { return ::dupmov(&e, &v, &mode); }
inline H duprot(H e, H p, double angle, int mode = 0) {
  double r2 = 0.0, r3 = 0.0;
  return ::duprot(&e, &p, &angle, &r2, &r3, &mode);
}
inline void movvec(H e, H v) { ::movvec(&e, &v); }
inline void rotent(H e, H p, double angle) {
  double r2 = 0.0, r3 = 0.0;
  ::rotent(&e, &p, &angle, &r2, &r3);
}
inline void invdir(H e) { ::invdir(&e); }

// --- sets, permanence, styles
inline void fixent(List l) { ::fixent(&l.n, l.h); }
inline void clrtmp() { ::clrtmp(); }
// n characters of name are the set name; len is the text's (hidden) length.
inline void setbgn(int n, const char *name, int len) { ::setbgn(&n, name, len); }
inline void setend(int n, const char *name, int len) { ::setend(&n, name, len); }
inline void setbgn(const char (&name)[7]) { setbgn(6, name, 6); }
inline void setend(const char (&name)[7]) { setend(6, name, 6); }

// n = 0 forms: the value applies to entities made from now on.
inline void fonent(int value) {
  int n = 0;
  ::fonent(&n, nullptr, &value);
}
inline void wident(int value) {
  int n = 0;
  ::wident(&n, nullptr, &value);
}
inline void hident(int value) {
  int n = 0;
  ::hident(&n, nullptr, &value);
}
inline void fonent(List l, int value) { ::fonent(&l.n, l.h, &value); }
inline void wident(List l, int value) { ::wident(&l.n, l.h, &value); }
inline void hident(List l, int value) { ::hident(&l.n, l.h, &value); }
inline int gethid() {
  int v = 0;
  ::gethid(&v);
  return v;
}
inline void defrvl(double v) { ::defrvl(&v); }

// Moves the reference position by (dx, dy, dz) and turns it by a1 about z, a2
// about x, a3 about y (degrees).
inline void refpos(double dx, double dy, double dz, double a1, double a2, double a3) {
  int z = 0;
  ::refpos(&z, &z, &z, &dx, &dy, &dz, &a1, &a2, &a3);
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
