// Every routine counts its call; routines that create an entity return the
// next handle, read-backs write zeros, gethid the hidden mode 0.
#include "bench/null_kernel/null_kernel.h"

#include "drafting/toollib.h"
#include "kernel/vdaps.h"

#define NULL_API extern "C" __attribute__((visibility("default")))

namespace {

std::uint64_t g_calls = 0;
int g_next = 1;

inline int call() {
  ++g_calls;
  return 0;
}

inline int handle() {
  ++g_calls;
  const int h = g_next;
  if (g_next < 0x7fffffff) ++g_next;
  return h;
}

}  // namespace

namespace tqnull {
std::uint64_t calls() { return g_calls; }
void reset() { g_calls = 0; }
}  // namespace tqnull

NULL_API int pntcab(const double *, const double *, const double *, const int *) {
  return handle();
}
NULL_API int pntcre(const int *, const double *, const double *, const double *, const int *) {
  return handle();
}
NULL_API int pntpre(const int *, const double *, const double *, const double *, const int *) {
  return handle();
}
NULL_API int carpnt(const int *, double *x, double *y, double *z) {
  *x = *y = *z = 0;
  return call();
}
NULL_API int pntben(const int *, const int *) { return handle(); }
NULL_API int pnteen(const int *, const int *) { return handle(); }
NULL_API int pnti2e(const int *, const int *, const int *) { return handle(); }

NULL_API int vecgen(const int *, const int *, const int *) { return handle(); }
NULL_API int lin2pt(const int *, const int *, const int *) { return handle(); }
NULL_API int arc3pt(const int *, const int *, const int *, const int *) { return handle(); }
NULL_API int arcr2p(const double *, const int *, const int *, const int *, const int *) {
  return handle();
}
NULL_API int arcr3p(const double *, const int *, const int *, const int *, const int *) {
  return handle();
}
NULL_API int arcf2e(const int *, const int *, const double *, const int *) { return handle(); }
NULL_API int arct2e(const int *, const int *, const double *, const int *) { return handle(); }
NULL_API int cirrvc(const double *, const int *, const int *) { return handle(); }

NULL_API int grpgen(const int *, const int *, const int *) { return handle(); }
NULL_API int grpbgn(int *group) {
  *group = handle();
  return 0;
}
NULL_API int grpend(const int *) { return call(); }
NULL_API int silgen(const int *, const int *, const int *) { return handle(); }
NULL_API int mirgen(const int *, const int *, const int *) { return handle(); }
NULL_API int dupmov(const int *, const int *, const int *) { return handle(); }
NULL_API int duprot(const int *, const int *, const double *, const double *, const double *,
                    const int *) {
  return handle();
}
NULL_API int movvec(const int *, const int *) { return call(); }
NULL_API int rotent(const int *, const int *, const double *, const double *, const double *) {
  return call();
}
NULL_API int invdir(const int *) { return call(); }

NULL_API int fixent(const int *, const int *) { return call(); }
NULL_API int clrtmp(void) { return call(); }
NULL_API int setbgn(const int *, const char *, int) { return call(); }
NULL_API int setend(const int *, const char *, int) { return call(); }
NULL_API int fonent(const int *, const int *, const int *) { return call(); }
NULL_API int wident(const int *, const int *, const int *) { return call(); }
NULL_API int hident(const int *, const int *, const int *) { return call(); }
NULL_API int gethid(int *value) {
  *value = 0;
  return call();
}
NULL_API int defrvl(const double *) { return call(); }
NULL_API int refpos(const int *, const int *, const int *, const double *, const double *,
                    const double *, const double *, const double *, const double *) {
  return call();
}

NULL_API int tq0502_(const double *, const double *, const double *, const double *) {
  return call();
}
NULL_API int tq0503_(const double *, const double *, const double *, const double *) {
  return call();
}
NULL_API int tq0510_(const double *) { return call(); }
