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
namespace {

// The curve at signed distance off to its left (lines) or the circle whose
// points lie at that signed distance to the left of the curve's direction.
struct Offset {
  bool line = true;
  V2 p, u;         // line
  V2 c;            // circle
  double rho = 0;  // signed radius: the tangent point is c + (o - c) * r / rho
};

bool offset_of(const Curve &k, double off, double eps, Offset &o) {
  o.line = k.line;
  if (k.line) {
    o.p = k.p + off * perp(k.u);
    o.u = k.u;
    return true;
  }
  // left of a counter-clockwise circle is inwards
  o.c = k.c;
  o.rho = k.r - k.sense * off;
  return std::fabs(o.rho) > eps;
}

int offset_crossings(const Offset &a, const Offset &b, double eps, V2 out[2]) {
  if (a.line && b.line) return line_line(a.p, a.u, b.p, b.u, out);
  if (a.line) return line_circle(a.p, a.u, b.c, std::fabs(b.rho), eps, out);
  if (b.line) return line_circle(b.p, b.u, a.c, std::fabs(a.rho), eps, out);
  return circle_circle(a.c, std::fabs(a.rho), b.c, std::fabs(b.rho), eps, out);
}

// Tangent point on curve k of a fillet centred at o that lies off to its left.
V2 foot(const Curve &k, const Offset &off, V2 o) {
  if (k.line) return k.p + dot(o - k.p, k.u) * k.u;
  return k.c + (k.r / off.rho) * (o - k.c);
}

struct Candidate {
  V2 o, t1, t2;
  int sense = 1;
  double sweep = 0;
};

// Sweep from t1 to t2 about o in the given sense, [0, 2 pi); a hair below a
// full turn counts as none.
double sweep_of(V2 o, V2 t1, V2 t2, int sense) {
  const V2 d1 = t1 - o, d2 = t2 - o;
  double s = wrap_2pi(sense * std::atan2(cross(d1, d2), dot(d1, d2)));
  if (s > kTwoPi - tol::kAngle) s = 0;
  return s;
}

// Arcs of radius r tangent to a and b; with sides fixed by the fillet's
// sense (smooth path) or, for the fallback, free.
int tangent_arcs(const Curve &a, const Curve &b, double r, double eps, bool smooth,
                 Candidate out[16]) {
  int n = 0;
  for (int sa = -1; sa <= 1; sa += 2) {
    for (int sb = -1; sb <= 1; sb += 2) {
      if (smooth && sa != sb) continue;
      Offset oa, ob;
      if (!offset_of(a, sa * r, eps, oa) || !offset_of(b, sb * r, eps, ob)) continue;
      V2 x[2];
      const int k = offset_crossings(oa, ob, eps, x);
      for (int i = 0; i < k; ++i) {
        Candidate c;
        c.o = x[i];
        c.t1 = foot(a, oa, x[i]);
        c.t2 = foot(b, ob, x[i]);
        if (smooth) {
          c.sense = sa;
          c.sweep = sweep_of(c.o, c.t1, c.t2, sa);
        } else {
          // whatever the senses: the shorter way round
          c.sense = 1;
          c.sweep = sweep_of(c.o, c.t1, c.t2, 1);
          if (c.sweep > kPi) {
            c.sense = -1;
            c.sweep = kTwoPi - c.sweep;
          }
        }
        if (!finite({c.o.x, c.o.y, c.t1.x}) || !finite({c.t1.y, c.t2.x, c.t2.y})) continue;
        out[n++] = c;
      }
    }
  }
  return n;
}

V2 midpoint_of(const Candidate &c, double r) {
  const V2 d = c.t1 - c.o;
  const double a = std::atan2(d.y, d.x) + c.sense * 0.5 * c.sweep;
  return c.o + r * V2{std::cos(a), std::sin(a)};
}

// Where a and b come closest: the nearest crossing, else the middle of the
// closest points of the full curves.
V2 closest_place(const Curve &a, const Curve &b, const V2 *x, int nx, const double *score) {
  if (nx > 0) {
    int best = 0;
    for (int k = 1; k < nx; ++k)
      if (score[k] < score[best]) best = k;
    return x[best];
  }
  auto on_circle = [](const Curve &c, V2 toward) {
    V2 d = toward - c.c;
    const double l = norm(d);
    if (!(l > 0)) d = {1, 0};
    return c.c + (c.r / (l > 0 ? l : 1)) * d;
  };
  if (a.line && b.line) return 0.5 * (a.q + b.p);
  if (a.line || b.line) {
    const Curve &l = a.line ? a : b;
    const Curve &c = a.line ? b : a;
    const V2 f = l.p + dot(c.c - l.p, l.u) * l.u;
    return 0.5 * (f + on_circle(c, f));
  }
  const V2 w = b.c - a.c;
  const double l = norm(w);
  const V2 u = l > 0 ? (1 / l) * w : V2{1, 0};
  if (l >= a.r + b.r) return 0.5 * ((a.c + a.r * u) + (b.c - b.r * u));  // apart
  if (a.r >= b.r) return 0.5 * ((a.c + a.r * u) + (b.c + b.r * u));      // b inside a
  return 0.5 * ((a.c - a.r * u) + (b.c - b.r * u));                      // a inside b
}

// Point of a line shape at the position of t (in the frame's plane): the
// line's own 3D point there.
Vec3 on_line_3d(const Shape &s, const Curve &k, V2 t) {
  const double f = dot(t - k.p, k.u) / k.len;
  return s.a + f * (s.b - s.a);
}

}  // namespace

bool fillet(const Shape &sa, const Shape &sb, double r, const Frame &f, FilletResult &out,
            const char *&why) {
  if (!(r > 0) || !std::isfinite(r)) {
    why = "radius not positive";
    return false;
  }
  Curve a, b;
  if (!to_curve(sa, f, a) || !to_curve(sb, f, b)) {
    why = "needs two lines, arcs or circles with a direction";
    return false;
  }
  const double scale = std::max({curve_scale(a), curve_scale(b), r});
  const double eps = tol::kLength * scale;

  Candidate cand[16];
  int n = 0;
  bool fallback = false;
  if (a.line && b.line && std::fabs(cross(a.u, b.u)) <= tol::kParallel) {
    // parallel lines: only opposite lines 2r apart are joined, by a half
    // circle at whichever of a's end and b's begin lies further along a
    const double gap = cross(a.u, b.p - a.p);  // b's distance to the left of a
    const int sense = gap > 0 ? 1 : -1;
    if (dot(a.u, b.u) > 0 || std::fabs(std::fabs(gap) - 2 * r) > eps) {
      why = "parallel lines";
      return false;
    }
    const double s = std::max(dot(a.q - a.p, a.u), dot(b.p - a.p, a.u));
    Candidate c;
    c.t1 = a.p + s * a.u;
    c.o = c.t1 + (sense * r) * perp(a.u);
    c.t2 = b.p + dot(c.o - b.p, b.u) * b.u;
    c.sense = sense;
    c.sweep = kPi;
    cand[n++] = c;
  } else {
    Candidate all[16];
    const int k = tangent_arcs(a, b, r, eps, true, all);
    for (int i = 0; i < k; ++i)
      if (all[i].sweep <= kPi + tol::kAngle) cand[n++] = all[i];
  }

  V2 x[2];
  const int nx = crossings(a, b, x);
  double score[2] = {0, 0};
  for (int k = 0; k < nx; ++k) score[k] = std::max(dist_drawn(a, x[k]), dist_drawn(b, x[k]));

  int best = -1;
  if (n > 0) {
    // (1) the candidate of the crossing nearest to both entities as drawn
    double cs[16];
    double lowest = 0;
    for (int i = 0; i < n; ++i) {
      cs[i] = 0;
      if (nx > 0) {
        int ki = 0;
        double dmin = 0;
        for (int k = 0; k < nx; ++k) {
          const double d = norm(x[k] - cand[i].t1) + norm(x[k] - cand[i].t2);
          if (k == 0 || d < dmin) dmin = d, ki = k;
        }
        cs[i] = score[ki];
      }
      if (i == 0 || cs[i] < lowest) lowest = cs[i];
    }
    // (2) among equally near ones: first along a
    const double near = tol::kNearness * scale;
    for (int i = 0; i < n; ++i) {
      if (cs[i] > lowest + near) continue;
      if (best < 0 || along(a, cand[i].t1) < along(a, cand[best].t1)) best = i;
    }
  } else {
    // (3) no arc follows both directions: the tangent arc nearest to where a
    // and b come closest
    const int k = tangent_arcs(a, b, r, eps, false, cand);
    if (k == 0) {
      why = "no arc of that radius touches both";
      return false;
    }
    n = k;
    fallback = true;
    const V2 place = closest_place(a, b, x, nx, score);
    for (int i = 0; i < n; ++i)
      if (best < 0 ||
          norm(midpoint_of(cand[i], r) - place) < norm(midpoint_of(cand[best], r) - place))
        best = i;
  }

  const Candidate &c = cand[best];
  // the tangent points as points of a and b themselves
  Vec3 t1 = a.line ? on_line_3d(sa, a, c.t1) : to_world(f, c.t1, a.z);
  Vec3 t2 = b.line ? on_line_3d(sb, b, c.t2) : to_world(f, c.t2, b.z);

  Shape arc;
  arc.kind = Kind::Arc;
  arc.c = to_world(f, c.o, a.line ? f.to_local(t1).z : a.z);
  arc.r = r;
  arc.n = c.sense * f.axis_z();
  arc.a = t1;
  arc.b = t2;
  arc.sweep = c.sweep;

  Shape na = sa, nb = sb;
  if (sa.kind == Kind::Line) {
    na.b = t1;
  } else if (sa.kind == Kind::Arc) {
    na.b = t1;
    na.sweep = arc_sweep(na);
    if (na.sweep > kTwoPi - tol::kAngle) na.sweep = 0;
  }
  if (sb.kind == Kind::Line) {
    nb.a = t2;
  } else if (sb.kind == Kind::Arc) {
    nb.a = t2;
    nb.sweep = arc_sweep(nb);
    if (nb.sweep > kTwoPi - tol::kAngle) nb.sweep = 0;
  }
  if (!shape_finite(arc) || !shape_finite(na) || !shape_finite(nb)) {
    why = "not finite";
    return false;
  }
  out.arc = arc;
  out.a = na;
  out.b = nb;
  out.fallback = fallback;
  return true;
}

}  // namespace tqk::detail
