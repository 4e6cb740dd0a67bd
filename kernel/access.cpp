// The kernel's C++ interface (kernel.h) over its C interface (tqkernel.h):
// every function works on the calling thread's current kernel.
#include <string>
#include <vector>

#include "include/tqkernel.h"
#include "kernel/kernel.h"

namespace tqk {

namespace {

Vec3 vec(const double v[3]) { return {v[0], v[1], v[2]}; }

Shape shape_from(const tqk_entity &e) {
  Shape s;
  s.kind = static_cast<Kind>(e.kind);
  s.a = vec(e.a);
  s.b = vec(e.b);
  s.c = vec(e.c);
  s.n = vec(e.n);
  s.r = e.r;
  s.sweep = e.sweep;
  return s;
}

}  // namespace

void reset() { tqk_clear(tqk_current()); }

void set_tracing(bool on) {
  tqk_kernel *k = tqk_current();
  if (!on)
    tqk_trace_off(k);
  else if (!tqk_tracing(k))
    tqk_trace_memory(k);
}

bool tracing() { return tqk_tracing(tqk_current()) != 0; }

const std::string &trace_text() {
  static thread_local std::string text;
  std::size_t n = 0;
  const char *p = tqk_trace_text(tqk_current(), &n);
  text.assign(p, n);
  return text;
}

void clear_trace() { tqk_trace_clear(tqk_current()); }

void trace_enter(std::string_view line) {
  const std::string text(line);
  tqk_trace_enter(text.c_str(), 0, nullptr);
}

void trace_leave() { tqk_trace_leave(); }

const std::vector<Warning> &warnings() {
  static thread_local std::vector<Warning> list;
  tqk_kernel *k = tqk_current();
  const std::size_t n = tqk_warning_count(k);
  list.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    tqk_warning w{};
    tqk_get_warning(k, i, &w);
    list[i].routine = w.routine;
    list[i].argument = w.argument;
    list[i].reason = w.text;
    list[i].code = w.code;
  }
  return list;
}

void clear_warnings() { tqk_clear_warnings(tqk_current()); }

Drawing drawing() { return drawing_of(tqk_current()); }

Drawing drawing_of(tqk_kernel *k) {
  Drawing d;
  const std::size_t sets = tqk_set_count(k);
  d.sets.resize(sets);
  for (std::size_t i = 0; i < sets; ++i) {
    tqk_set s{};
    tqk_get_set(k, i, &s);
    d.sets[i].name.assign(s.name, s.name_length);
    d.sets[i].parent = s.parent;
    d.sets[i].depth = s.depth;
  }
  d.entities.reserve(tqk_entity_count(k));
  tqk_entity e{};
  for (std::size_t i = 0; tqk_get_entity(k, i, &e) == 0; ++i) {
    DrawnEntity de;
    de.handle = e.handle;
    de.set = e.set;
    de.silhouette = e.silhouette != 0;
    de.shape = shape_from(e);
    de.style = {e.font, e.width, e.hidden, e.rel};
    d.entities.push_back(de);
  }
  return d;
}

int open_set_depth() {
  tqk_status s{};
  tqk_get_status(tqk_current(), &s);
  return s.open_sets;
}

int hidden_mode() {
  tqk_status s{};
  tqk_get_status(tqk_current(), &s);
  return s.hidden;
}

int frame_depth() {
  tqk_status s{};
  tqk_get_status(tqk_current(), &s);
  return static_cast<int>(s.frame_depth);
}

Kind kind_of(int handle) {
  tqk_entity e{};
  return tqk_inspect(tqk_current(), handle, &e) == 0 ? static_cast<Kind>(e.kind) : Kind::Empty;
}

Shape shape_of(int handle) {
  tqk_entity e{};
  return tqk_inspect(tqk_current(), handle, &e) == 0 ? shape_from(e) : Shape{};
}

bool is_permanent(int handle) {
  tqk_entity e{};
  return tqk_inspect(tqk_current(), handle, &e) == 0 && e.permanent != 0;
}

std::vector<int> members_of(int handle) {
  tqk_kernel *k = tqk_current();
  std::vector<int> m(tqk_members(k, handle, nullptr, 0));
  tqk_members(k, handle, m.data(), m.size());
  return m;
}

std::size_t live_entities() {
  tqk_status s{};
  tqk_get_status(tqk_current(), &s);
  return s.live_entities;
}

}  // namespace tqk
