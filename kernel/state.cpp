// Kernel state: entity store, reference frame arithmetic, trace writer,
// warnings, and the C++ inspection interface.
#include <algorithm>
#include <charconv>
#include <cstring>

#include "kernel/internal.h"

namespace tqk::detail {

State g_state;

// ---------------------------------------------------------------- angles
void sincos_deg(double deg, double &s, double &c) {
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r == 0) {
    s = 0, c = 1;
  } else if (r == 90) {
    s = 1, c = 0;
  } else if (r == 180) {
    s = 0, c = -1;
  } else if (r == 270) {
    s = -1, c = 0;
  } else {
    const double a = deg * (kPi / 180.0);
    s = std::sin(a);
    c = std::cos(a);
  }
}

double wrap_2pi(double a) {
  if (!std::isfinite(a)) return 0;
  double r = std::fmod(a, kTwoPi);
  if (r < 0) r += kTwoPi;
  if (r >= kTwoPi) r = 0;
  return r;
}

// ---------------------------------------------------------------- frames
namespace {
void mul(const double a[3][3], const double b[3][3], double out[3][3]) {
  double t[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) t[i][j] = a[i][0] * b[0][j] + a[i][1] * b[1][j] + a[i][2] * b[2][j];
  std::memcpy(out, t, sizeof t);
}
}  // namespace

Frame apply_move(const Frame &f, const Move &mv) {
  Frame g = f;
  g.o = f.to_world({mv.d[0], mv.d[1], mv.d[2]});
  double s, c;
  if (mv.d[3] != 0) {  // about z
    sincos_deg(mv.d[3], s, c);
    const double rz[3][3] = {{c, -s, 0}, {s, c, 0}, {0, 0, 1}};
    mul(g.m, rz, g.m);
  }
  if (mv.d[4] != 0) {  // about x
    sincos_deg(mv.d[4], s, c);
    const double rx[3][3] = {{1, 0, 0}, {0, c, -s}, {0, s, c}};
    mul(g.m, rx, g.m);
  }
  if (mv.d[5] != 0) {  // about y
    sincos_deg(mv.d[5], s, c);
    const double ry[3][3] = {{c, 0, s}, {0, 1, 0}, {-s, 0, c}};
    mul(g.m, ry, g.m);
  }
  return g;
}

// ---------------------------------------------------------------- transforms
Affine translation(Vec3 v) {
  Affine a;
  a.t = v;
  return a;
}

Affine rotation(Vec3 p, Vec3 ax, double deg) {
  double s, c;
  sincos_deg(deg, s, c);
  const double x = ax.x, y = ax.y, z = ax.z, k = 1 - c;
  Affine a;
  const double m[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                          {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                          {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
  std::memcpy(a.lin, m, sizeof m);
  a.t = p - a.dir(p);
  return a;
}

Affine reflection(Vec3 p, Vec3 n) {
  Affine a;
  const double m[3][3] = {{1 - 2 * n.x * n.x, -2 * n.x * n.y, -2 * n.x * n.z},
                          {-2 * n.y * n.x, 1 - 2 * n.y * n.y, -2 * n.y * n.z},
                          {-2 * n.z * n.x, -2 * n.z * n.y, 1 - 2 * n.z * n.z}};
  std::memcpy(a.lin, m, sizeof m);
  a.t = p - a.dir(p);
  a.det = -1;
  return a;
}

Shape transform(const Shape &s, const Affine &a) {
  Shape t = s;
  switch (s.kind) {
    case Kind::Empty:
    case Kind::Group:
    case Kind::Silhouette:
      break;
    case Kind::Point:
      t.a = a.point(s.a);
      break;
    case Kind::Vector:
      t.a = a.point(s.a);
      t.b = a.dir(s.b);
      break;
    case Kind::Line:
      t.a = a.point(s.a);
      t.b = a.point(s.b);
      break;
    case Kind::Arc:
    case Kind::Circle:
      t.a = a.point(s.a);
      t.b = a.point(s.b);
      t.c = a.point(s.c);
      // the axis turns with the map; a mirror also reverses the turning sense
      t.n = a.det * a.dir(s.n);
      break;
  }
  return t;
}

bool shape_finite(const Shape &s) {
  return finite(s.a) && finite(s.b) && finite(s.c) && finite(s.n) && std::isfinite(s.r);
}

Shape reversed(const Shape &s) {
  Shape t = s;
  switch (s.kind) {
    case Kind::Line:
      std::swap(t.a, t.b);
      break;
    case Kind::Arc:
      std::swap(t.a, t.b);
      t.n = -s.n;
      break;
    case Kind::Circle:
      t.n = -s.n;
      break;
    case Kind::Vector:
      t.a = s.a + s.b;
      t.b = -s.b;
      break;
    default:
      break;
  }
  return t;
}

// ---------------------------------------------------------------- store
Entity &create(Kind kind, const Shape &shape, bool join) {
  State &st = state();
  std::uint32_t slot;
  if (!st.free_slots.empty()) {
    slot = st.free_slots.back();
    st.free_slots.pop_back();
  } else {
    slot = static_cast<std::uint32_t>(st.slots.size());
    st.slots.emplace_back();
  }
  // Handles count up and are not reused while the numbers last; after
  // 2^31 - 1 of them the count starts again at 1, passing over live handles,
  // so that no handle ever names two entities.
  int handle = st.next_handle;
  while (st.index.find(handle)) handle = handle == 0x7fffffff ? 1 : handle + 1;
  st.next_handle = handle == 0x7fffffff ? 1 : handle + 1;
  Entity &e = st.slots[slot];
  e.handle = handle;
  e.kind = kind;
  e.permanent = false;
  e.silhouette_copy = false;
  e.mark = 0;
  e.shape = shape;
  e.shape.kind = kind;
  e.drawn = Shape{};
  e.style = st.style;
  e.members.clear();
  st.index.assign(handle, slot);
  st.temporaries.push_back(handle);
  if (join) {
    // the innermost open group that still exists takes the new entity
    for (auto it = st.open_groups.rbegin(); it != st.open_groups.rend(); ++it) {
      const std::uint32_t *g = st.index.find(*it);
      if (g && *it != handle) {
        st.slots[*g].members.push_back(handle);
        break;
      }
    }
  }
  return st.slots[slot];
}

std::uint32_t new_epoch() {
  State &st = state();
  if (++st.epoch == 0) {
    for (Entity &e : st.slots) e.mark = 0;
    st.epoch = 1;
  }
  return st.epoch;
}

void warn(std::string_view routine, std::string_view argument, std::string_view reason) {
  State &st = state();
  if (st.warnings.size() >= static_cast<std::size_t>(tol::kMaxWarnings)) {
    ++st.warnings_dropped;
    return;
  }
  st.warnings.push_back({std::string(routine), std::string(argument), std::string(reason)});
}

void collect(int h, std::uint32_t ep, std::vector<int> &out) {
  // depth first, members in order, each entity once; no recursion, so any
  // depth of nesting is safe
  ScratchList pending;
  std::vector<int> &stack = *pending;
  stack.push_back(h);
  while (!stack.empty()) {
    const int k = stack.back();
    stack.pop_back();
    Entity *e = find(k);
    if (!e || e->mark == ep) continue;
    e->mark = ep;
    out.push_back(k);
    if (e->kind == Kind::Group || e->kind == Kind::Silhouette)
      stack.insert(stack.end(), e->members.rbegin(), e->members.rend());
  }
}

void make_permanent(Entity &e) {
  State &st = state();
  ScratchList all;
  collect(e.handle, new_epoch(), *all);
  // members are fixed too (also those that joined an already permanent group later)
  for (int h : *all) {
    Entity *x = find(h);
    if (x->permanent) continue;
    x->permanent = true;
    x->drawn = x->shape;
    if (x->kind != Kind::Group && x->kind != Kind::Silhouette) {
      const int set = st.open_sets.empty() ? -1 : st.open_sets.back();
      st.drawn.push_back({x->handle, set});
    }
  }
}

// ---------------------------------------------------------------- trace
void append_real(std::string &out, double v) {
  if (std::isnan(v)) {
    out += "nan";
    return;
  }
  if (v == 0) {
    out += '0';
    return;
  }
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

namespace {
void append_int(std::string &out, long long v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}
}  // namespace

Tracer::Tracer(const char *name) : on_(state().tracing) {
  if (!on_) return;
  std::string &t = state().trace;
  t.append(static_cast<std::size_t>(std::max(0, state().indent)), ' ');
  t += name;
}

Tracer &Tracer::i(int v) {
  if (on_) {
    state().trace += ' ';
    append_int(state().trace, v);
  }
  return *this;
}

Tracer &Tracer::r(double v) {
  if (on_) {
    state().trace += ' ';
    append_real(state().trace, v);
  }
  return *this;
}

Tracer &Tracer::h(int handle) {
  if (on_) {
    state().trace += " #";
    append_int(state().trace, handle);
  }
  return *this;
}

Tracer &Tracer::list(int n, const int *list) {
  if (!on_) return *this;
  std::string &t = state().trace;
  t += ' ';
  append_int(t, n);
  t += " [";
  if (list && n > 0 && n <= tol::kMaxList) {
    for (int k = 0; k < n; ++k) {
      if (k) t += ' ';
      t += '#';
      append_int(t, list[k]);
    }
  }
  t += ']';
  return *this;
}

Tracer &Tracer::text(const char *s, int n) {
  if (!on_) return *this;
  std::string &t = state().trace;
  t += " \"";
  if (s && n > 0) t.append(s, static_cast<std::size_t>(n));
  t += '"';
  return *this;
}

Tracer &Tracer::arrow() {
  if (on_) state().trace += " ->";
  return *this;
}

void Tracer::done() {
  if (on_) state().trace += '\n';
}

}  // namespace tqk::detail

// ==================================================================== public C++ interface
namespace tqk {

using namespace detail;

// The most entities whose storage reset() keeps for the next drawing.
constexpr std::size_t kKeptOverReset = 1 << 14;

void reset() {
  State &st = state();
  const int next = st.next_handle;
  const bool tr = st.tracing;
  // the store's tables keep their capacity (emptied), so that the next
  // drawing of the same size grows none of them again; tables of a very
  // large drawing are let go
  if (st.slots.capacity() > kKeptOverReset) {
    st = State{};
    st.next_handle = next;
    st.tracing = tr;
    return;
  }
  std::vector<Entity> slots = std::move(st.slots);
  std::vector<std::uint32_t> free_slots = std::move(st.free_slots);
  HandleIndex index = std::move(st.index);
  std::vector<int> temporaries = std::move(st.temporaries);
  std::vector<DrawnRef> drawn = std::move(st.drawn);
  std::vector<std::vector<int>> spare_lists = std::move(st.spare_lists);
  slots.clear();
  free_slots.clear();
  index.clear();
  temporaries.clear();
  drawn.clear();
  st = State{};
  st.slots = std::move(slots);
  st.free_slots = std::move(free_slots);
  st.index = std::move(index);
  st.temporaries = std::move(temporaries);
  st.drawn = std::move(drawn);
  st.spare_lists = std::move(spare_lists);
  st.next_handle = next;
  st.tracing = tr;
}

void set_tracing(bool on) { state().tracing = on; }
bool tracing() { return state().tracing; }
const std::string &trace_text() { return state().trace; }
void clear_trace() {
  state().trace.clear();
  state().indent = 0;
}

void trace_enter(std::string_view line) {
  State &st = state();
  if (st.tracing) {
    st.trace.append(static_cast<std::size_t>(std::max(0, st.indent)), ' ');
    st.trace += line;
    st.trace += '\n';
  }
  st.indent += 2;
}

void trace_leave() {
  State &st = state();
  st.indent = std::max(0, st.indent - 2);
}

const std::vector<Warning> &warnings() { return state().warnings; }
void clear_warnings() {
  state().warnings.clear();
  state().warnings_dropped = 0;
}

Drawing drawing() {
  State &st = state();
  Drawing d;
  d.sets = st.sets;
  d.entities.reserve(st.drawn.size());
  for (const DrawnRef &ref : st.drawn) {
    const Entity *e = find(ref.handle);
    if (!e || e->drawn.kind == Kind::Empty) continue;
    DrawnEntity de;
    de.handle = ref.handle;
    de.set = ref.set;
    de.silhouette = e->silhouette_copy;
    de.shape = e->drawn;
    de.style = e->style;
    d.entities.push_back(de);
  }
  return d;
}

int open_set_depth() { return static_cast<int>(state().open_sets.size()); }
int hidden_mode() { return state().style.hidden; }
int frame_depth() { return static_cast<int>(state().frames.size()); }

Kind kind_of(int handle) {
  const Entity *e = find(handle);
  return e ? e->kind : Kind::Empty;
}

Shape shape_of(int handle) {
  const Entity *e = find(handle);
  return e ? e->shape : Shape{};
}

bool is_permanent(int handle) {
  const Entity *e = find(handle);
  return e && e->permanent;
}

std::vector<int> members_of(int handle) {
  const Entity *e = find(handle);
  return e ? e->members : std::vector<int>{};
}

std::size_t live_entities() { return state().index.size(); }

}  // namespace tqk
