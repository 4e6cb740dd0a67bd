// Planar constructions: arcs, circles, intersections, fillets.
#include "kernel/geometry.h"

#include <algorithm>
#include <cmath>

namespace tqk::detail {

namespace {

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

}  // namespace

double arc_sweep(const Shape &s) {
  const Vec3 u = s.a - s.c, v = s.b - s.c;
  return angle_about(u, v, s.n);
}

// ---------------------------------------------------------------- planar curves
// A line, arc or circle projected onto the frame's xy plane.
struct Curve {
  bool line = true;
  V2 p, q;         // line: begin and end
  V2 u;            // line: unit direction
  double len = 0;  // line: length
  V2 c;            // circle: centre
  double r = 0;
  int sense = 1;     // +1 counter-clockwise in the frame, -1 clockwise
  double a0 = 0;     // arc: begin angle
  double sweep = 0;  // arc: swept angle in the sense; circles 2 pi
  bool full = false;
  double z = 0;  // level in the frame
};

namespace {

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
  const double a = (dist * dist + r1 * r1 - r2 * r2) / (2 * dist);
  const double h2 = r1 * r1 - a * a;
  const V2 m = c1 + a * u;
  if (h2 <= eps * std::max(r1, r2) || dist > r1 + r2 - eps || dist < std::fabs(r1 - r2) + eps) {
    if (h2 <= 0 || h2 < eps * eps) {
      out[0] = m;
      return 1;
    }
  }
  const double h = std::sqrt(std::max(0.0, h2));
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

}  // namespace

// ---------------------------------------------------------------- arcs and circles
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
  if (chord >= 2 * r - tol::kHalfCircle * std::max(1.0, r)) {
    // half circle about the midpoint, bulging to ref's side
    far = chord > 2 * r;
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
  if (norm(d) < 1e-6) {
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

// ---------------------------------------------------------------- intersections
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

// ---------------------------------------------------------------- fillets
bool fillet(const Shape &sa, const Shape &sb, double r, const Frame &f, FilletResult &out,
            const char *&why) {
  (void)sa, (void)sb, (void)r, (void)f, (void)out;
  why = "not yet";
  return false;
}

}  // namespace tqk::detail
