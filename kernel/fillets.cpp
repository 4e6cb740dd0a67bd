// Fillets: the arc of a given radius tangent to two lines, arcs or circles.
#include <algorithm>
#include <cmath>

#include "kernel/curves.h"

namespace tqk::detail {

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
