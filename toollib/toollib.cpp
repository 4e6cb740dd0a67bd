// The tool library: ready-made features drawn through the drafting kernel at the
// current reference position, each in a set of its own (TL0502, TL0503,
// TL0510) inside whatever set the caller has open.
//
// The library leaves the kernel state it shares with the caller as it found
// it: it styles its own entities by list instead of changing the current line
// font and width, and it clears no temporaries (the caller's clrtmp removes its
// construction points with the caller's).
#include "drafting/toollib.h"

#include <cmath>
#include <initializer_list>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "include/tqkernel.h"

#pragma weak tqk_trace_enter
#pragma weak tqk_trace_leave

namespace {

using dr::H;

constexpr double kPi = 3.141592653589793;
// Most features one pattern call draws.
constexpr int kMaxFeatures = 1000;

// The call line of the trace, written by the kernel (the numbers as it
// writes its own), with the kernel calls made for it indented under it. A
// kernel without the hook (a host's own) has no trace of ours to write.
class TracedCall {
 public:
  TracedCall(const char *name, std::initializer_list<double> args) {
    if (tqk_trace_enter) tqk_trace_enter(name, static_cast<int>(args.size()), args.begin());
  }
  ~TracedCall() {
    if (tqk_trace_leave) tqk_trace_leave();
  }
  TracedCall(const TracedCall &) = delete;
  TracedCall &operator=(const TracedCall &) = delete;
};

// A point with the drawing plane's normal at it, for circles about it.
H normal_at(H P) {
  H N = dr::pntcre(P, 0.0, 0.0, 1.0);
  return dr::vecgen(P, N);
}

// Feature k of a pattern lies at start + k * 360 / count degrees on the circle.
double feature_angle(double start, int k, int count) {
  return (start + k * 360.0 / count) * kPi / 180;
}

}  // namespace

extern "C" {

// Tapped hole of nominal size: the core circle (wide) and the thread as a
// three-quarter circle of the nominal diameter (narrow), open at the upper
// right.
int tq0510_(const double *size) {
  const double d = *size;
  TracedCall call("tq0510_", {d});
  dr::setbgn("TL0510");
  H P1 = dr::pntcab(0, 0, 0);
  H V1 = normal_at(P1);
  H C1 = dr::cirrvc(0.85 * d / 2, V1);
  H P3 = dr::pntcre(P1, 0, d / 2, 0);
  H P4 = dr::pntcre(P1, d / 2, 0, 0);
  H A1 = dr::arcr2p(d / 2, P3, P4, V1);
  dr::fonent({C1, A1}, 1);
  dr::wident({C1}, 1);
  dr::wident({A1}, 2);
  dr::fixent({C1, A1});
  dr::setend("TL0510");
  return 0;
}

// The features of a ring pattern: count holes of the given width (diameter)
// with their centres on the circle of the given diameter.
int tq0502_(const double *count, const double *start, const double *diameter, const double *width) {
  TracedCall call("tq0502_", {*count, *start, *diameter, *width});
  const int n = tq::guarded_count(*count, kMaxFeatures);
  dr::setbgn("TL0502");
  if (n > 0) {
    H holes[kMaxFeatures];
    H P1 = dr::pntcab(0, 0, 0);
    for (int k = 0; k < n; ++k) {
      const double a = feature_angle(*start, k, n);
      H P = dr::pntcre(P1, std::cos(a) * *diameter / 2, std::sin(a) * *diameter / 2, 0);
      holes[k] = dr::cirrvc(*width / 2, normal_at(P));
    }
    dr::fonent(dr::List(n, holes), 1);
    dr::wident(dr::List(n, holes), 1);
    dr::fixent(dr::List(n, holes));
  }
  dr::setend("TL0502");
  return 0;
}

// The centre lines of the same pattern: the pitch circle and, through each
// feature, a radial centre line reaching a little beyond the feature.
int tq0503_(const double *count, const double *start, const double *diameter, const double *width) {
  TracedCall call("tq0503_", {*count, *start, *diameter, *width});
  const int n = tq::guarded_count(*count, kMaxFeatures);
  dr::setbgn("TL0503");
  if (n > 0) {
    H lines[kMaxFeatures + 1];
    H P1 = dr::pntcab(0, 0, 0);
    lines[0] = dr::cirrvc(*diameter / 2, normal_at(P1));
    const double reach = 0.6 * *width;  // beyond the feature's edge on both sides
    for (int k = 0; k < n; ++k) {
      const double a = feature_angle(*start, k, n);
      const double c = std::cos(a), s = std::sin(a);
      H Pi = dr::pntcre(P1, c * (*diameter / 2 - reach), s * (*diameter / 2 - reach), 0);
      H Po = dr::pntcre(P1, c * (*diameter / 2 + reach), s * (*diameter / 2 + reach), 0);
      lines[k + 1] = dr::lin2pt(Pi, Po);
    }
    dr::fonent(dr::List(n + 1, lines), 5);
    dr::wident(dr::List(n + 1, lines), 2);
    dr::fixent(dr::List(n + 1, lines));
  }
  dr::setend("TL0503");
  return 0;
}

}  // extern "C"
