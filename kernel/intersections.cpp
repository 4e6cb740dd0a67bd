// The intersection point of two lines, arcs or circles.
#include <algorithm>
#include <cmath>

#include "kernel/curves.h"

namespace tqk::detail {

bool intersect(const Shape &sa, const Shape &sb, const Frame &f, Vec3 &out, const char *&why) {
  Curve a, b;
  if (!to_curve(sa, f, a) || !to_curve(sb, f, b)) {
    why = "needs two lines, arcs or circles";
    return false;
  }
  V2 x[2];
  const int n = crossings(a, b, x);
  if (n == 0) {
    why = "no intersection";
    return false;
  }
  const double eps = tol::kOnEntity * std::max(curve_scale(a), curve_scale(b));
  int best = -1;
  // on both as they stand, first along a
  for (int k = 0; k < n; ++k) {
    if (dist_drawn(a, x[k]) <= eps && dist_drawn(b, x[k]) <= eps &&
        (best < 0 || along(a, x[k]) < along(a, x[best])))
      best = k;
  }
  // else first at or after a's begin
  if (best < 0) {
    for (int k = 0; k < n; ++k) {
      const double t = along(a, x[k]);
      if (t >= -eps && (best < 0 || t < along(a, x[best]))) best = k;
    }
  }
  // else nearest a's begin
  if (best < 0) {
    const V2 begin = a.line ? a.p : point_at_angle(a, a.a0);
    for (int k = 0; k < n; ++k)
      if (best < 0 || norm(x[k] - begin) < norm(x[best] - begin)) best = k;
  }
  out = to_world(f, x[best], a.z);
  return true;
}

}  // namespace tqk::detail
