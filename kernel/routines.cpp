// The 35 routines of the kernel interface. Each reads its arguments, does its
// work through the store and the geometry, and writes its trace line.
#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "kernel/geometry.h"
#include "kernel/internal.h"
#include "kernel/vdaps.h"

using namespace tqk;
using namespace tqk::detail;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

int iv(const int *p) { return p ? *p : 0; }
double rv(const double *p) { return p ? *p : kNaN; }

// Mode 1 makes a new entity permanent at once, as if fixed.
int finish(int handle, int mode) {
  if (mode == 1) {
    if (Entity *e = find(handle)) make_permanent(*e);
  }
  return handle;
}

// An empty entity standing in for a construction that failed.
int empty(const char *routine, const char *argument, const char *reason, int mode) {
  warn(routine, argument, reason);
  return finish(create(Kind::Empty, Shape{}).handle, mode);
}

// A new entity; finite arguments can still give a result beyond the range of
// doubles (huge offsets in a turned frame), which becomes an empty entity.
int make(const char *routine, Kind kind, const Shape &s, int mode) {
  if (!shape_finite(s)) return empty(routine, "result", "result not finite", mode);
  return finish(create(kind, s).handle, mode);
}

// The world position of a point entity, or false (with a warning).
bool point_of(const char *routine, const char *argument, int h, Vec3 &out) {
  const Entity *e = find(h);
  if (!e) {
    warn(routine, argument, "unknown or deleted entity");
    return false;
  }
  if (e->kind != Kind::Point) {
    warn(routine, argument, "not a point");
    return false;
  }
  out = e->shape.a;
  return true;
}

bool vector_of(const char *routine, const char *argument, int h, Shape &out) {
  const Entity *e = find(h);
  if (!e) {
    warn(routine, argument, "unknown or deleted entity");
    return false;
  }
  if (e->kind != Kind::Vector) {
    warn(routine, argument, "not a vector");
    return false;
  }
  out = e->shape;
  return true;
}

bool finite_all(std::initializer_list<double> v) {
  for (double x : v)
    if (!std::isfinite(x)) return false;
  return true;
}

// A handle list the caller passed, or none where the count cannot be read.
bool list_ok(const char *routine, int n, const int *list) {
  if (n < 0) {
    warn(routine, "n", "negative count");
    return false;
  }
  if (n > tol::kMaxList) {
    warn(routine, "n", "count too large");
    return false;
  }
  if (n > 0 && !list) {
    warn(routine, "list", "no list");
    return false;
  }
  return true;
}

// Visits e and, for groups and silhouettes, all their members once.
template <class Fn>
void walk(int h, std::uint32_t ep, Fn &&fn) {
  ScratchList all;
  collect(h, ep, *all);
  for (int k : *all) fn(*find(k));
}

// Deep copy of h mapped by a; the top copy joins the open group. An entity
// met twice in the tree is copied once and shared as in the source.
int copy_tree(const char *routine, int h, const Affine &a) {
  const std::uint32_t ep = new_epoch();
  ScratchList scratch;
  std::vector<int> &all = *scratch;
  collect(h, ep, all);
  for (std::size_t i = 0; i < all.size(); ++i) {
    const Entity *src = find(all[i]);
    const Kind kind = src->kind;
    Shape shape = transform(src->shape, a);
    const Style style = src->style;
    const bool sil = src->silhouette_copy;
    // a copy moved beyond the range of doubles is an empty member
    const bool lost = !shape_finite(shape);
    if (lost) {
      warn(routine, "entity", "copy not finite");
      shape = Shape{};
    }
    Entity &c = create(lost ? Kind::Empty : kind, shape, i == 0);  // may move the store
    c.style = style;
    c.silhouette_copy = sil;
    c.mark = 0;
    find(all[i])->scratch = c.handle;
  }
  for (int k : all) {
    const Entity *src = find(k);
    if (src->kind != Kind::Group && src->kind != Kind::Silhouette) continue;
    std::vector<int> members;
    members.reserve(src->members.size());
    for (int m : src->members) {
      const Entity *sm = find(m);
      if (sm && sm->mark == ep) members.push_back(sm->scratch);
    }
    find(src->scratch)->members = std::move(members);
  }
  return find(all.front())->scratch;
}

// Moves h (and the members of groups) by a; permanent geometry stays.
void transform_in_place(const char *routine, int h, const Affine &a) {
  bool frozen = false;
  walk(h, new_epoch(), [&](Entity &e) {
    if (e.kind == Kind::Group || e.kind == Kind::Silhouette || e.kind == Kind::Empty) return;
    if (e.permanent) {
      frozen = true;
      return;
    }
    Shape s = transform(e.shape, a);
    if (shape_finite(s)) e.shape = s;
  });
  if (frozen) warn(routine, "entity", "permanent geometry is not moved");
}

}  // namespace

// (C linkage comes from the declarations in vdaps.h)

// ==================================================================== points
int pntcab(const double *x, const double *y, const double *z, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const double X = rv(x), Y = rv(y), Z = rv(z);
  const int m = iv(mode);
  int h;
  if (!finite_all({X, Y, Z})) {
    h = empty("pntcab", "x y z", "coordinate not finite", m);
  } else {
    Shape s;
    s.a = state().frames.frame.to_world({X, Y, Z});
    h = make("pntcab", Kind::Point, s, m);
  }
  Tracer t("pntcab");
  if (t.on()) t.r(X).r(Y).r(Z).i(m).arrow().h(h).done();
  return h;
}

int pntcre(const int *point, const double *dx, const double *dy, const double *dz,
           const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int p = iv(point), m = iv(mode);
  const double X = rv(dx), Y = rv(dy), Z = rv(dz);
  Vec3 base;
  int h;
  if (!point_of("pntcre", "point", p, base)) {
    h = empty("pntcre", "point", "no base point", m);
  } else if (!finite_all({X, Y, Z})) {
    h = empty("pntcre", "dx dy dz", "offset not finite", m);
  } else {
    Shape s;
    s.a = base + state().frames.frame.dir_to_world({X, Y, Z});
    h = make("pntcre", Kind::Point, s, m);
  }
  Tracer t("pntcre");
  if (t.on()) t.h(p).r(X).r(Y).r(Z).i(m).arrow().h(h).done();
  return h;
}

int pntpre(const int *point, const double *alpha, const double *beta, const double *dist,
           const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int p = iv(point), m = iv(mode);
  const double A = rv(alpha), B = rv(beta), D = rv(dist);
  Vec3 base;
  int h;
  if (!point_of("pntpre", "point", p, base)) {
    h = empty("pntpre", "point", "no base point", m);
  } else if (!finite_all({A, B, D})) {
    h = empty("pntpre", "angle distance", "not finite", m);
  } else {
    double sa, ca, sb, cb;
    sincos_deg(A, sa, ca);
    sincos_deg(B, sb, cb);
    Shape s;
    s.a = base + state().frames.frame.dir_to_world({D * ca * sb, D * sa * sb, D * cb});
    h = make("pntpre", Kind::Point, s, m);
  }
  Tracer t("pntpre");
  if (t.on()) t.h(p).r(A).r(B).r(D).i(m).arrow().h(h).done();
  return h;
}

int carpnt(const int *point, double *x, double *y, double *z) {
  CallGuard guard;
  if (!guard.ok()) {
    if (x) *x = kNaN;
    if (y) *y = kNaN;
    if (z) *z = kNaN;
    return 0;
  }
  const int p = iv(point);
  Vec3 w, l{kNaN, kNaN, kNaN};
  if (point_of("carpnt", "point", p, w)) l = state().frames.frame.to_local(w);
  if (x) *x = l.x;
  if (y) *y = l.y;
  if (z) *z = l.z;
  Tracer t("carpnt");
  if (t.on()) t.h(p).arrow().r(l.x).r(l.y).r(l.z).done();
  return 0;
}

namespace {
int end_point(const char *routine, const int *entity, const int *mode, bool begin) {
  const int e = iv(entity), m = iv(mode);
  const Entity *src = find(e);
  int h;
  if (!src) {
    h = empty(routine, "entity", "unknown or deleted entity", m);
  } else {
    Shape s;
    bool ok = true;
    switch (src->kind) {
      case Kind::Point:
        s.a = src->shape.a;
        break;
      case Kind::Vector:
        s.a = begin ? src->shape.a : src->shape.a + src->shape.b;
        break;
      case Kind::Line:
      case Kind::Arc:
        s.a = begin ? src->shape.a : src->shape.b;
        break;
      case Kind::Circle:
        s.a = src->shape.a;
        break;
      default:
        ok = false;
    }
    h = ok ? make(routine, Kind::Point, s, m) : empty(routine, "entity", "has no begin or end", m);
  }
  Tracer t(routine);
  if (t.on()) t.h(e).i(m).arrow().h(h).done();
  return h;
}
}  // namespace

int pntben(const int *entity, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  return end_point("pntben", entity, mode, true);
}
int pnteen(const int *entity, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  return end_point("pnteen", entity, mode, false);
}

int pnti2e(const int *a, const int *b, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int ha = iv(a), hb = iv(b), m = iv(mode);
  const Entity *ea = find(ha), *eb = find(hb);
  int h;
  if (!ea || !eb) {
    h = empty("pnti2e", ea ? "b" : "a", "unknown or deleted entity", m);
  } else {
    Vec3 p;
    const char *why = "";
    if (intersect(ea->shape, eb->shape, state().frames.frame, p, why)) {
      Shape s;
      s.a = p;
      h = make("pnti2e", Kind::Point, s, m);
    } else {
      h = empty("pnti2e", "a b", why, m);
    }
  }
  Tracer t("pnti2e");
  if (t.on()) t.h(ha).h(hb).i(m).arrow().h(h).done();
  return h;
}

// ==================================================================== vectors, lines, arcs
int vecgen(const int *from, const int *to, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int p = iv(from), q = iv(to), m = iv(mode);
  Vec3 P, Q;
  int h;
  if (point_of("vecgen", "from", p, P) && point_of("vecgen", "to", q, Q)) {
    Shape s;
    s.a = P;
    s.b = Q - P;
    h = make("vecgen", Kind::Vector, s, m);
  } else {
    h = empty("vecgen", "from to", "no points", m);
  }
  Tracer t("vecgen");
  if (t.on()) t.h(p).h(q).i(m).arrow().h(h).done();
  return h;
}

int lin2pt(const int *p, const int *q, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int hp = iv(p), hq = iv(q), m = iv(mode);
  Vec3 P, Q;
  int h;
  if (point_of("lin2pt", "p", hp, P) && point_of("lin2pt", "q", hq, Q)) {
    Shape s;
    s.a = P;
    s.b = Q;
    h = make("lin2pt", Kind::Line, s, m);
  } else {
    h = empty("lin2pt", "p q", "no points", m);
  }
  Tracer t("lin2pt");
  if (t.on()) t.h(hp).h(hq).i(m).arrow().h(h).done();
  return h;
}

int arc3pt(const int *p, const int *q, const int *s, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int hp = iv(p), hq = iv(q), hs = iv(s), m = iv(mode);
  Vec3 P, Q, S;
  int h;
  if (point_of("arc3pt", "p", hp, P) && point_of("arc3pt", "q", hq, Q) &&
      point_of("arc3pt", "s", hs, S)) {
    Shape arc;
    const char *why = "";
    h = make_arc3pt(P, Q, S, state().frames.frame, arc, why) ? make("arc3pt", Kind::Arc, arc, m)
                                                             : empty("arc3pt", "p q s", why, m);
  } else {
    h = empty("arc3pt", "p q s", "no points", m);
  }
  Tracer t("arc3pt");
  if (t.on()) t.h(hp).h(hq).h(hs).i(m).arrow().h(h).done();
  return h;
}

int arcr2p(const double *r, const int *p, const int *q, const int *axis, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const double R = rv(r);
  const int hp = iv(p), hq = iv(q), hv = iv(axis), m = iv(mode);
  Vec3 P, Q;
  Shape v;
  int h;
  if (point_of("arcr2p", "p", hp, P) && point_of("arcr2p", "q", hq, Q) &&
      vector_of("arcr2p", "axis", hv, v)) {
    Shape arc;
    const char *why = "";
    h = make_arcr2p(R, P, Q, v.a, v.b, arc, why) ? make("arcr2p", Kind::Arc, arc, m)
                                                 : empty("arcr2p", "r p q axis", why, m);
  } else {
    h = empty("arcr2p", "p q axis", "no points or axis", m);
  }
  Tracer t("arcr2p");
  if (t.on()) t.r(R).h(hp).h(hq).h(hv).i(m).arrow().h(h).done();
  return h;
}

int arcr3p(const double *r, const int *p, const int *q, const int *ref, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const double R = rv(r);
  const int hp = iv(p), hq = iv(q), hc = iv(ref), m = iv(mode);
  Vec3 P, Q, C;
  int h;
  if (point_of("arcr3p", "p", hp, P) && point_of("arcr3p", "q", hq, Q) &&
      point_of("arcr3p", "ref", hc, C)) {
    Shape arc;
    bool far = false;
    const char *why = "";
    if (make_arcr3p(R, P, Q, C, state().frames.frame, arc, far, why)) {
      if (far) warn("arcr3p", "r", "points more than 2r apart: half circle on the points");
      h = make("arcr3p", Kind::Arc, arc, m);
    } else {
      h = empty("arcr3p", "r p q", why, m);
    }
  } else {
    h = empty("arcr3p", "p q ref", "no points", m);
  }
  Tracer t("arcr3p");
  if (t.on()) t.r(R).h(hp).h(hq).h(hc).i(m).arrow().h(h).done();
  return h;
}

namespace {
int fillet_routine(const char *routine, const int *a, const int *b, const double *r,
                   const int *mode, bool trim) {
  const int ha = iv(a), hb = iv(b), m = iv(mode);
  const double R = rv(r);
  Entity *ea = find(ha);
  Entity *eb = find(hb);
  int h;
  if (!ea || !eb) {
    h = empty(routine, ea ? "b" : "a", "unknown or deleted entity", m);
  } else if (ha == hb) {
    h = empty(routine, "a b", "the same entity twice", m);
  } else {
    FilletResult res;
    const char *why = "";
    if (fillet(ea->shape, eb->shape, R, state().frames.frame, res, why)) {
      if (res.fallback)
        warn(routine, "a b", "no fillet follows both directions: nearest tangent arc");
      if (trim) {
        // a permanent entity keeps its geometry; a circle is never trimmed
        if (!ea->permanent && ea->kind != Kind::Circle) ea->shape = res.a;
        if (!eb->permanent && eb->kind != Kind::Circle) eb->shape = res.b;
      }
      h = make(routine, Kind::Arc, res.arc, m);
    } else {
      h = empty(routine, "a b r", why, m);
    }
  }
  Tracer t(routine);
  if (t.on()) t.h(ha).h(hb).r(R).i(m).arrow().h(h).done();
  return h;
}
}  // namespace

int arcf2e(const int *a, const int *b, const double *r, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  return fillet_routine("arcf2e", a, b, r, mode, true);
}

int arct2e(const int *a, const int *b, const double *r, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  return fillet_routine("arct2e", a, b, r, mode, false);
}

int cirrvc(const double *r, const int *axis, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const double R = rv(r);
  const int hv = iv(axis), m = iv(mode);
  Shape v;
  int h;
  if (vector_of("cirrvc", "axis", hv, v)) {
    Shape c;
    const char *why = "";
    h = make_circle(R, v.a, v.b, state().frames.frame, c, why) ? make("cirrvc", Kind::Circle, c, m)
                                                               : empty("cirrvc", "r axis", why, m);
  } else {
    h = empty("cirrvc", "axis", "no axis", m);
  }
  Tracer t("cirrvc");
  if (t.on()) t.r(R).h(hv).i(m).arrow().h(h).done();
  return h;
}

// ==================================================================== groups, copies
int grpgen(const int *n, const int *list, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int N = iv(n), m = iv(mode);
  std::vector<int> members;
  if (list_ok("grpgen", N, list)) {
    members.reserve(static_cast<std::size_t>(N));
    for (int k = 0; k < N; ++k) {
      if (find(list[k]))
        members.push_back(list[k]);
      else
        warn("grpgen", "list", "unknown or deleted entity left out");
    }
  }
  Entity &g = create(Kind::Group, Shape{});
  g.members = std::move(members);
  const int h = finish(g.handle, m);
  Tracer t("grpgen");
  if (t.on()) t.list(N, list).i(m).arrow().h(h).done();
  return h;
}

int grpbgn(int *group) {
  CallGuard guard;
  if (!guard.ok()) {
    if (group) *group = 0;
    return 0;
  }
  const int h = create(Kind::Group, Shape{}).handle;
  state().open_groups.push_back(h);
  if (group) *group = h;
  Tracer t("grpbgn");
  if (t.on()) t.arrow().h(h).done();
  return 0;
}

int grpend(const int *group) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int g = iv(group);
  auto &open = state().open_groups;
  auto it = std::find(open.rbegin(), open.rend(), g);
  if (it == open.rend()) {
    warn("grpend", "group", "not an open group");
  } else {
    if (it != open.rbegin()) warn("grpend", "group", "inner groups closed with it");
    open.erase(std::prev(it.base()), open.end());
  }
  Tracer t("grpend");
  if (t.on()) t.h(g).done();
  return 0;
}

int silgen(const int *n, const int *list, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int N = iv(n), m = iv(mode);
  std::vector<int> leaves;
  if (list_ok("silgen", N, list)) {
    const std::uint32_t ep = new_epoch();
    for (int k = 0; k < N; ++k) {
      if (!find(list[k])) {
        warn("silgen", "list", "unknown or deleted entity left out");
        continue;
      }
      walk(list[k], ep, [&](Entity &e) {
        if (e.kind == Kind::Line || e.kind == Kind::Arc || e.kind == Kind::Circle)
          leaves.push_back(e.handle);
      });
    }
  }
  const int h = create(Kind::Silhouette, Shape{}).handle;
  std::vector<int> copies;
  copies.reserve(leaves.size());
  for (int l : leaves) {
    const Shape s = find(l)->shape;
    Entity &c = create(find(l)->kind, s, false);
    c.silhouette_copy = true;
    copies.push_back(c.handle);
  }
  find(h)->members = std::move(copies);
  finish(h, m);
  Tracer t("silgen");
  if (t.on()) t.list(N, list).i(m).arrow().h(h).done();
  return h;
}

namespace {
int copy_routine(const char *routine, int e, const Affine &a, int mode) {
  if (!find(e)) return empty(routine, "entity", "unknown or deleted entity", mode);
  return finish(copy_tree(routine, e, a), mode);
}
}  // namespace

int mirgen(const int *entity, const int *line, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int e = iv(entity), l = iv(line), m = iv(mode);
  const Entity *el = find(l);
  int h;
  if (!el || el->kind != Kind::Line) {
    warn("mirgen", "line", "not a line");
    h = empty("mirgen", "line", "no mirror line", m);
  } else {
    const Vec3 zf = state().frames.frame.axis_z();
    Vec3 nrm = cross(el->shape.b - el->shape.a, zf);
    const double len = norm(nrm);
    if (!(len > 0) || !std::isfinite(len)) {
      h = empty("mirgen", "line", "mirror line has no direction in the plane", m);
    } else {
      nrm = (1 / len) * nrm;
      h = copy_routine("mirgen", e, reflection(el->shape.a, nrm), m);
    }
  }
  Tracer t("mirgen");
  if (t.on()) t.h(e).h(l).i(m).arrow().h(h).done();
  return h;
}

int dupmov(const int *entity, const int *vector, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int e = iv(entity), hv = iv(vector), m = iv(mode);
  Shape v;
  int h;
  if (vector_of("dupmov", "vector", hv, v))
    h = copy_routine("dupmov", e, translation(v.b), m);
  else
    h = empty("dupmov", "vector", "no vector", m);
  Tracer t("dupmov");
  if (t.on()) t.h(e).h(hv).i(m).arrow().h(h).done();
  return h;
}

int duprot(const int *entity, const int *point, const double *angle, const double *r2,
           const double *r3, const int *mode) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int e = iv(entity), p = iv(point), m = iv(mode);
  const double A = rv(angle), R2 = rv(r2), R3 = rv(r3);
  Vec3 P;
  int h;
  if (!point_of("duprot", "point", p, P)) {
    h = empty("duprot", "point", "no centre point", m);
  } else if (!std::isfinite(A)) {
    h = empty("duprot", "angle", "not finite", m);
  } else {
    h = copy_routine("duprot", e, rotation(P, state().frames.frame.axis_z(), A), m);
  }
  Tracer t("duprot");
  if (t.on()) t.h(e).h(p).r(A).r(R2).r(R3).i(m).arrow().h(h).done();
  return h;
}

int movvec(const int *entity, const int *vector) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int e = iv(entity), hv = iv(vector);
  Shape v;
  if (!find(e))
    warn("movvec", "entity", "unknown or deleted entity");
  else if (vector_of("movvec", "vector", hv, v))
    transform_in_place("movvec", e, translation(v.b));
  Tracer t("movvec");
  if (t.on()) t.h(e).h(hv).done();
  return 0;
}

int rotent(const int *entity, const int *point, const double *angle, const double *r2,
           const double *r3) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int e = iv(entity), p = iv(point);
  const double A = rv(angle), R2 = rv(r2), R3 = rv(r3);
  Vec3 P;
  if (!find(e))
    warn("rotent", "entity", "unknown or deleted entity");
  else if (!point_of("rotent", "point", p, P))
    ;
  else if (!std::isfinite(A))
    warn("rotent", "angle", "not finite");
  else
    transform_in_place("rotent", e, rotation(P, state().frames.frame.axis_z(), A));
  Tracer t("rotent");
  if (t.on()) t.h(e).h(p).r(A).r(R2).r(R3).done();
  return 0;
}

int invdir(const int *entity) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int e = iv(entity);
  if (!find(e)) {
    warn("invdir", "entity", "unknown or deleted entity");
  } else {
    // the working direction turns, also of permanent entities; drawn geometry stays
    walk(e, new_epoch(), [](Entity &x) { x.shape = reversed(x.shape); });
  }
  Tracer t("invdir");
  if (t.on()) t.h(e).done();
  return 0;
}

// ==================================================================== sets, permanence, styles
int fixent(const int *n, const int *list) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int N = iv(n);
  if (list_ok("fixent", N, list)) {
    for (int k = 0; k < N; ++k) {
      if (Entity *e = find(list[k]))
        make_permanent(*e);
      else
        warn("fixent", "list", "unknown or deleted entity");
    }
  }
  Tracer t("fixent");
  if (t.on()) t.list(N, list).done();
  return 0;
}

int clrtmp(void) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  State &st = state();
  for (int h : st.temporaries) {
    const std::uint32_t *found = st.index.find(h);
    if (!found) continue;
    const std::uint32_t slot = *found;
    Entity &e = st.slots[slot];
    if (e.permanent) continue;
    e.kind = Kind::Empty;
    e.handle = 0;
    e.members.clear();
    e.members.shrink_to_fit();
    st.free_slots.push_back(slot);
    st.index.erase(h);
  }
  st.temporaries.clear();
  st.index.compact();
  Tracer t("clrtmp");
  t.done();
  return 0;
}

namespace {
std::string_view name_arg(const char *routine, int n, const char *name, int len) {
  int k = n;
  if (k < 0) {
    warn(routine, "n", "negative count");
    k = 0;
  }
  if (len < 0) len = 0;
  if (k > len) {
    warn(routine, "n", "count longer than the text");
    k = len;
  }
  if (!name) k = 0;
  return std::string_view(name ? name : "", static_cast<std::size_t>(k));
}
}  // namespace

int setbgn(const int *n, const char *name, int len) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int N = iv(n);
  const std::string_view nm = name_arg("setbgn", N, name, len);
  State &st = state();
  SetInfo s;
  s.name = std::string(nm);
  s.parent = st.open_sets.empty() ? -1 : st.open_sets.back();
  s.depth = static_cast<int>(st.open_sets.size());
  st.sets.push_back(std::move(s));
  st.open_sets.push_back(static_cast<int>(st.sets.size()) - 1);
  Tracer t("setbgn");
  if (t.on()) t.i(N).text(nm.data(), static_cast<int>(nm.size())).done();
  return 0;
}

int setend(const int *n, const char *name, int len) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const int N = iv(n);
  const std::string_view nm = name_arg("setend", N, name, len);
  State &st = state();
  if (st.open_sets.empty())
    warn("setend", "name", "no open set");
  else if (st.sets[static_cast<std::size_t>(st.open_sets.back())].name != nm)
    warn("setend", "name", "not the name of the innermost open set");
  else
    st.open_sets.pop_back();
  Tracer t("setend");
  if (t.on()) t.i(N).text(nm.data(), static_cast<int>(nm.size())).done();
  return 0;
}

namespace {
template <class Set>
void style_routine(const char *routine, const int *n, const int *list, const int *value,
                   Set &&set) {
  const int N = iv(n), v = iv(value);
  if (N == 0) {
    set(state().style, v);
  } else if (list_ok(routine, N, list)) {
    const std::uint32_t ep = new_epoch();
    for (int k = 0; k < N; ++k) {
      if (!find(list[k])) {
        warn(routine, "list", "unknown or deleted entity");
        continue;
      }
      walk(list[k], ep, [&](Entity &e) { set(e.style, v); });
    }
  }
  Tracer t(routine);
  if (t.on()) t.list(N, list).i(v).done();
}
}  // namespace

int fonent(const int *n, const int *list, const int *value) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  style_routine("fonent", n, list, value, [](Style &s, int v) { s.font = v; });
  return 0;
}

int wident(const int *n, const int *list, const int *value) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  style_routine("wident", n, list, value, [](Style &s, int v) { s.width = v; });
  return 0;
}

int hident(const int *n, const int *list, const int *value) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  style_routine("hident", n, list, value, [](Style &s, int v) { s.hidden = v; });
  return 0;
}

int gethid(int *value) {
  CallGuard guard;
  if (!guard.ok()) {
    if (value) *value = 0;
    return 0;
  }
  const int v = state().style.hidden;
  if (value) *value = v;
  Tracer t("gethid");
  if (t.on()) t.arrow().i(v).done();
  return 0;
}

int defrvl(const double *value) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  const double v = rv(value);
  state().style.rel = v;
  Tracer t("defrvl");
  if (t.on()) t.r(v).done();
  return 0;
}

int refpos(const int *i1, const int *i2, const int *i3, const double *dx, const double *dy,
           const double *dz, const double *a1, const double *a2, const double *a3) {
  CallGuard guard;
  if (!guard.ok()) return 0;
  Move mv;
  mv.d[0] = rv(dx), mv.d[1] = rv(dy), mv.d[2] = rv(dz);
  mv.d[3] = rv(a1), mv.d[4] = rv(a2), mv.d[5] = rv(a3);
  State &st = state();
  bool finite = true;
  for (double v : mv.d) finite = finite && std::isfinite(v);
  if (!finite) {
    warn("refpos", "dx dy dz a1 a2 a3", "not finite: reference position unchanged");
  } else if (st.frames.apply(mv) == Frames::Step::Pushed &&
             st.frames.depth() % tol::kDeepFrames == 0) {
    // no limit: the frames are kept and undone bit for bit, but a host this
    // deep has most likely lost its inverse moves
    warn("refpos", "",
         "reference positions nested " + std::to_string(st.frames.depth()) +
             " deep: are the inverse moves missing?");
  }
  Tracer t("refpos");
  if (t.on()) {
    t.i(iv(i1)).i(iv(i2)).i(iv(i3));
    for (double v : mv.d) t.r(v);
    t.done();
  }
  return 0;
}
