// Arcs and circles from points, radii and axes.
#include <algorithm>
#include <cmath>

#include "kernel/curves.h"

namespace tqk::detail {

bool make_arc3pt(Vec3 p, Vec3 q, Vec3 s, const Frame &f, Shape &out, const char *&why) {
  const Vec3 lp = f.to_local(p), lq = f.to_local(q), ls = f.to_local(s);
  const V2 a = xy(lp), b = xy(lq), c = xy(ls);
  const double d = 2 * cross(b - a, c - a);
  const double sc = scale_of({a.x, a.y, b.x, b.y, c.x, c.y});
  if (std::fabs(d) <= tol::kLength * sc * sc) {
    why = "points coincide or lie on one line";
    return false;
  }
  // circumcentre
  const V2 ba = b - a, ca = c - a;
  const double bb = dot(ba, ba), cc = dot(ca, ca);
  const V2 centre = a + (1 / d) * V2{ca.y * bb - ba.y * cc, ba.x * cc - ca.x * bb};
  const double r = norm(a - centre);
  // p, q, s in counter-clockwise order: the arc turns counter-clockwise
  const int sense = cross(b - a, c - a) > 0 ? 1 : -1;
  Shape sh;
  sh.kind = Kind::Arc;
  sh.c = f.to_world({centre.x, centre.y, lp.z});
  sh.r = r;
  sh.n = sense * f.axis_z();
  sh.a = f.to_world({a.x, a.y, lp.z});
  sh.b = f.to_world({c.x, c.y, lp.z});
  sh.sweep = arc_sweep(sh);
  if (!shape_finite(sh)) {
    why = "not finite";
    return false;
  }
  out = sh;
  return true;
}

bool make_arcr2p(double r, Vec3 p, Vec3 q, Vec3 centre, Vec3 axis, Shape &out, const char *&why) {
  if (!(r > 0) || !std::isfinite(r)) {
    why = "radius not positive";
    return false;
  }
  const Vec3 n = unit(axis);
  if (norm(n) == 0) {
    why = "axis vector has no direction";
    return false;
  }
  // directions of p and q from the centre in the plane normal to the axis
  auto radial = [&](Vec3 x) {
    const Vec3 d = x - centre;
    return d - dot(d, n) * n;
  };
  const Vec3 dp = radial(p), dq = radial(q);
  const double lp = norm(dp), lq = norm(dq);
  if (!(lp > 0) || !(lq > 0)) {
    why = "a point lies on the axis";
    return false;
  }
  Shape sh;
  sh.kind = Kind::Arc;
  sh.c = centre;
  sh.r = r;
  sh.n = n;
  sh.a = centre + (r / lp) * dp;
  sh.b = centre + (r / lq) * dq;
  sh.sweep = arc_sweep(sh);
  if (!shape_finite(sh)) {
    why = "not finite";
    return false;
  }
  out = sh;
  return true;
}

bool make_arcr3p(double r, Vec3 p, Vec3 q, Vec3 ref, const Frame &f, Shape &out, bool &far,
                 const char *&why) {
  far = false;
  if (!(r > 0) || !std::isfinite(r)) {
    why = "radius not positive";
    return false;
  }
  const Vec3 lp = f.to_local(p), lq = f.to_local(q), lr = f.to_local(ref);
  const V2 a = xy(lp), b = xy(lq), c = xy(lr);
  const double chord = norm(b - a);
  if (!(chord > tol::kLength * scale_of({a.x, a.y, b.x, b.y}))) {
    why = "points coincide";
    return false;
  }
  const V2 m = 0.5 * (a + b);
  const V2 u = (1 / chord) * (b - a);
  const V2 left = perp(u);
  const double side = dot(c - m, left);  // ref's side of p -> q: > 0 left
  V2 centre;
  double radius = r;
  int sense;
  const double slack = tol::kHalfCircle * std::max(1.0, r);
  if (chord >= 2 * r - slack) {
    // half circle about the midpoint, bulging to ref's side; points built
    // as +-r offsets are 2r apart only to within rounding: no warning for that
    far = chord > 2 * r + slack;
    centre = m;
    radius = 0.5 * chord;
    // from p to q through the left side turns clockwise
    sense = side > 0 ? -1 : 1;
  } else {
    const double h = std::sqrt(r * r - 0.25 * chord * chord);
    const V2 c1 = m + h * left, c2 = m - h * left;
    centre = norm(c - c1) <= norm(c - c2) ? c1 : c2;
    // the shorter way: about a centre on the left, p -> q turns counter-clockwise
    sense = dot(centre - m, left) > 0 ? 1 : -1;
  }
  Shape sh;
  sh.kind = Kind::Arc;
  sh.c = f.to_world({centre.x, centre.y, lp.z});
  sh.r = radius;
  sh.n = sense * f.axis_z();
  sh.a = f.to_world({a.x, a.y, lp.z});
  sh.b = f.to_world({b.x, b.y, lp.z});
  sh.sweep = arc_sweep(sh);
  if (!shape_finite(sh)) {
    why = "not finite";
    return false;
  }
  out = sh;
  return true;
}

bool make_circle(double r, Vec3 centre, Vec3 axis, const Frame &f, Shape &out, const char *&why) {
  if (!(r > 0) || !std::isfinite(r)) {
    why = "radius not positive";
    return false;
  }
  const Vec3 n = unit(axis);
  if (norm(n) == 0) {
    why = "axis vector has no direction";
    return false;
  }
  // begin: the frame's x direction from the centre, in the circle's plane
  Vec3 x = f.axis_x();
  Vec3 d = x - dot(x, n) * n;
  if (norm(d) < tol::kAxisAlongX) {
    x = f.axis_y();
    d = x - dot(x, n) * n;
  }
  d = unit(d);
  Shape sh;
  sh.kind = Kind::Circle;
  sh.c = centre;
  sh.r = r;
  sh.n = n;
  sh.a = centre + r * d;
  sh.b = sh.a;
  sh.sweep = kTwoPi;
  if (!shape_finite(sh)) {
    why = "not finite";
    return false;
  }
  out = sh;
  return true;
}

}  // namespace tqk::detail
