// Planar curves shared by the constructions.
#include "kernel/curves.h"

#include <algorithm>
#include <cmath>

namespace tqk::detail {

double scale_of(std::initializer_list<double> v) {
  double s = 1;
  for (double x : v) s = std::max(s, std::fabs(x));
  return s;
}

Vec3 unit(Vec3 v) {
  const double l = norm(v);
  return (l > 0 && std::isfinite(l)) ? (1 / l) * v : Vec3{0, 0, 0};
}

// Angle of v about axis n, measured from the unit reference direction u
// (in the plane normal to n), counter-clockwise about n, in [0, 2 pi).
double angle_about(Vec3 u, Vec3 v, Vec3 n) {
  return wrap_2pi(std::atan2(dot(cross(u, v), n), dot(u, v)));
}

double arc_sweep(const Shape &s) {
  const Vec3 u = s.a - s.c, v = s.b - s.c;
  return angle_about(u, v, s.n);
}

V2 xy(Vec3 v) { return {v.x, v.y}; }

bool to_curve(const Shape &s, const Frame &f, Curve &out) {
  if (!shape_finite(s)) return false;
  Curve c;
  switch (s.kind) {
    case Kind::Line: {
      const Vec3 p = f.to_local(s.a), q = f.to_local(s.b);
      c.line = true;
      c.p = xy(p);
      c.q = xy(q);
      c.len = norm(c.q - c.p);
      if (!(c.len > 0)) return false;
      c.u = (1 / c.len) * (c.q - c.p);
      c.z = p.z;
      break;
    }
    case Kind::Arc:
    case Kind::Circle: {
      const Vec3 cc = f.to_local(s.c);
      const Vec3 n = f.dir_to_local(s.n);
      c.line = false;
      c.c = xy(cc);
      c.r = s.r;
      if (!(c.r > 0)) return false;
      c.sense = n.z < 0 ? -1 : 1;
      c.z = cc.z;
      const V2 a = xy(f.to_local(s.a)) - c.c;
      c.a0 = std::atan2(a.y, a.x);
      c.full = s.kind == Kind::Circle;
      c.sweep = c.full ? kTwoPi : s.sweep;
      break;
    }
    default:
      return false;
  }
  out = c;
  return true;
}

Vec3 to_world(const Frame &f, V2 p, double z) { return f.to_world({p.x, p.y, z}); }

// Angle of point x on circle curve c from its begin, in its sense, [0, 2 pi).
double angle_from_begin(const Curve &c, V2 x) {
  const V2 d = x - c.c;
  return wrap_2pi(c.sense * (std::atan2(d.y, d.x) - c.a0));
}

// Position of x along the curve from its begin in its direction (a length);
// points behind the begin count negative.
double along(const Curve &c, V2 x) {
  if (c.line) return dot(x - c.p, c.u);
  double t = angle_from_begin(c, x);
  if (!c.full && t > c.sweep + 0.5 * (kTwoPi - c.sweep)) t -= kTwoPi;
  return t * c.r;
}

V2 point_at_angle(const Curve &c, double ang) {
  return c.c + c.r * V2{std::cos(ang), std::sin(ang)};
}

// Distance from x to the curve as drawn (segment, arc or circle).
double dist_drawn(const Curve &c, V2 x) {
  if (c.line) {
    const double t = std::clamp(dot(x - c.p, c.u), 0.0, c.len);
    return norm(x - (c.p + t * c.u));
  }
  const double ring = std::fabs(norm(x - c.c) - c.r);
  if (c.full) return ring;
  if (angle_from_begin(c, x) <= c.sweep) return ring;
  const V2 b = point_at_angle(c, c.a0);
  const V2 e = point_at_angle(c, c.a0 + c.sense * c.sweep);
  return std::min(norm(x - b), norm(x - e));
}

double curve_scale(const Curve &c) {
  return c.line ? scale_of({c.p.x, c.p.y, c.q.x, c.q.y}) : scale_of({c.c.x, c.c.y, c.r});
}

// Intersections of an infinite line (p, unit u) and a circle (c, r).
int line_circle(V2 p, V2 u, V2 c, double r, double eps, V2 out[2]) {
  const double t0 = dot(c - p, u);
  const V2 foot = p + t0 * u;
  const double d = norm(c - foot);
  if (d > r + eps) return 0;
  if (d >= r - eps) {
    out[0] = foot;
    return 1;
  }
  const double h = std::sqrt(std::max(0.0, r * r - d * d));
  out[0] = foot - h * u;
  out[1] = foot + h * u;
  return 2;
}

int circle_circle(V2 c1, double r1, V2 c2, double r2, double eps, V2 out[2]) {
  const V2 d = c2 - c1;
  const double dist = norm(d);
  if (!(dist > eps)) return 0;  // concentric
  if (dist > r1 + r2 + eps || dist < std::fabs(r1 - r2) - eps) return 0;
  const V2 u = (1 / dist) * d;
  if (dist >= r1 + r2 - eps) {  // touching from outside
    out[0] = c1 + r1 * u;
    return 1;
  }
  if (dist <= std::fabs(r1 - r2) + eps) {  // touching from inside
    out[0] = r1 >= r2 ? c1 + r1 * u : c1 - r1 * u;
    return 1;
  }
  const double a = (dist * dist + r1 * r1 - r2 * r2) / (2 * dist);
  const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
  const V2 m = c1 + a * u;
  out[0] = m - h * perp(u);
  out[1] = m + h * perp(u);
  return 2;
}

int line_line(V2 p1, V2 u1, V2 p2, V2 u2, V2 out[1]) {
  const double den = cross(u1, u2);
  if (std::fabs(den) <= tol::kParallel) return 0;
  const double t = cross(p2 - p1, u2) / den;
  out[0] = p1 + t * u1;
  return 1;
}

// Crossings of two curves taken as infinite lines and full circles.
int crossings(const Curve &a, const Curve &b, V2 out[2]) {
  const double eps = tol::kLength * std::max(curve_scale(a), curve_scale(b));
  if (a.line && b.line) return line_line(a.p, a.u, b.p, b.u, out);
  if (a.line) return line_circle(a.p, a.u, b.c, b.r, eps, out);
  if (b.line) return line_circle(b.p, b.u, a.c, a.r, eps, out);
  return circle_circle(a.c, a.r, b.c, b.r, eps, out);
}

}  // namespace tqk::detail
