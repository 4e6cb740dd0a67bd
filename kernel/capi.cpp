// The kernel's C interface (tqkernel.h).
#include <cstring>
#include <new>

#include "kernel/internal.h"

using namespace tqk;
using namespace tqk::detail;

namespace {

// Runs fn on k's state unless another thread is calling into k; false then.
template <class Fn>
bool exclusive(tqk_kernel *k, Fn &&fn) {
  int idle = 0;
  if (!k->busy.compare_exchange_strong(idle, 1, std::memory_order_acquire)) return false;
  fn(k->st);
  k->busy.store(0, std::memory_order_release);
  return true;
}

tqk_kernel *or_current(const tqk_kernel *k) {
  return k ? const_cast<tqk_kernel *>(k) : &current_kernel();
}

void copy3(double out[3], Vec3 v) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = v.z;
}

void fill(tqk_entity *out, int handle, int set, bool silhouette, bool permanent, const Shape &s,
          const Style &style) {
  out->handle = handle;
  out->kind = static_cast<int>(s.kind);
  out->set = set;
  out->silhouette = silhouette ? 1 : 0;
  out->permanent = permanent ? 1 : 0;
  out->font = style.font;
  out->width = style.width;
  out->hidden = style.hidden;
  out->rel = style.rel;
  copy3(out->a, s.a);
  copy3(out->b, s.b);
  copy3(out->c, s.c);
  copy3(out->n, s.n);
  out->r = s.r;
  out->sweep = s.sweep;
}

// The drawn entity behind drawing index i, or nullptr.
const Entity *drawn_entity(const State &st, const DrawnRef &ref) {
  const std::uint32_t *slot = st.index.find(ref.handle);
  if (!slot) return nullptr;
  const Entity &e = st.slots[*slot];
  return e.drawn.kind == Kind::Empty ? nullptr : &e;
}

// Tells apart the drawings of all kernels over the process's life (for the
// read cursor of tqk_get_entity).
std::uint64_t next_serial() {
  static std::atomic<std::uint64_t> serial{1};
  return serial.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

extern "C" {

tqk_kernel *tqk_create(void) {
  tqk_kernel *k = new (std::nothrow) tqk_kernel;
  if (k) k->serial = next_serial();
  return k;
}

void tqk_destroy(tqk_kernel *k) {
  if (!k || k == &g_default_kernel) return;
  if (t_current_kernel == k) t_current_kernel = nullptr;
  k->st.trace.close();
  delete k;
}

tqk_kernel *tqk_default(void) { return &g_default_kernel; }
tqk_kernel *tqk_current(void) { return &current_kernel(); }

tqk_kernel *tqk_make_current(tqk_kernel *k) {
  tqk_kernel *before = &current_kernel();
  t_current_kernel = k == &g_default_kernel ? nullptr : k;
  return before;
}

int tqk_clear(tqk_kernel *k) {
  tqk_kernel *kk = or_current(k);
  return exclusive(kk,
                   [&](State &st) {
                     clear_state(st);
                     kk->serial = next_serial();
                   })
             ? 0
             : -1;
}

size_t tqk_entity_count(const tqk_kernel *k) {
  const State &st = or_current(k)->st;
  std::size_t n = 0;
  for (const DrawnRef &ref : st.drawn)
    if (drawn_entity(st, ref)) ++n;
  return n;
}

size_t tqk_set_count(const tqk_kernel *k) { return or_current(k)->st.sets.size(); }

int tqk_get_entity(const tqk_kernel *k, size_t i, tqk_entity *out) {
  // entities are read in order: remember where the last read stopped
  const State &st = or_current(k)->st;
  struct Cursor {
    std::uint64_t serial = 0;
    std::size_t index = 0, ref = 0;
  };
  static thread_local Cursor cur;
  const std::uint64_t serial = or_current(k)->serial;
  if (cur.serial != serial || i < cur.index || cur.ref > st.drawn.size()) cur = {serial, 0, 0};
  std::size_t index = cur.index, r = cur.ref;
  for (; r < st.drawn.size(); ++r) {
    const Entity *e = drawn_entity(st, st.drawn[r]);
    if (!e) continue;
    if (index == i) {
      if (out) fill(out, e->handle, st.drawn[r].set, e->silhouette_copy, true, e->drawn, e->style);
      cur = {serial, index, r};
      return 0;
    }
    ++index;
  }
  return -1;
}

int tqk_get_set(const tqk_kernel *k, size_t i, tqk_set *out) {
  const State &st = or_current(k)->st;
  if (i >= st.sets.size()) return -1;
  if (out) {
    const SetInfo &s = st.sets[i];
    out->name = s.name.c_str();
    out->name_length = s.name.size();
    out->parent = s.parent;
    out->depth = s.depth;
  }
  return 0;
}

int tqk_inspect(const tqk_kernel *k, int handle, tqk_entity *out) {
  const State &st = or_current(k)->st;
  const std::uint32_t *slot = st.index.find(handle);
  if (!slot) return -1;
  const Entity &e = st.slots[*slot];
  if (out) fill(out, e.handle, -1, e.silhouette_copy, e.permanent, e.shape, e.style);
  if (out) out->kind = static_cast<int>(e.kind);
  return 0;
}

size_t tqk_members(const tqk_kernel *k, int handle, int *out, size_t capacity) {
  const State &st = or_current(k)->st;
  const std::uint32_t *slot = st.index.find(handle);
  if (!slot) return 0;
  const std::vector<int> &m = st.slots[*slot].members;
  for (std::size_t j = 0; j < m.size() && j < capacity && out; ++j) out[j] = m[j];
  return m.size();
}

void tqk_get_status(const tqk_kernel *k, tqk_status *out) {
  const State &st = or_current(k)->st;
  if (!out) return;
  out->open_sets = static_cast<int>(st.open_sets.size());
  out->hidden = st.style.hidden;
  out->frame_depth = st.frames.depth();
  out->live_entities = st.index.size();
}

size_t tqk_warning_count(const tqk_kernel *k) { return or_current(k)->st.warnings.list.size(); }

size_t tqk_warnings_dropped(const tqk_kernel *k) { return or_current(k)->st.warnings.dropped; }

int tqk_get_warning(const tqk_kernel *k, size_t i, tqk_warning *out) {
  const State &st = or_current(k)->st;
  if (i >= st.warnings.list.size()) return -1;
  if (out) {
    const Warning &w = st.warnings.list[i];
    out->code = w.code;
    out->routine = w.routine.c_str();
    out->argument = w.argument.c_str();
    out->text = w.reason.c_str();
  }
  return 0;
}

void tqk_clear_warnings(tqk_kernel *k) {
  exclusive(or_current(k), [](State &st) { st.warnings.clear(); });
}

const char *tqk_warning_name(int code) { return warning_name(code); }

int tqk_trace_off(tqk_kernel *k) {
  bool ok = true;
  exclusive(or_current(k), [&](State &st) { ok = st.trace.close(); });
  return ok ? 0 : -1;
}

int tqk_trace_memory(tqk_kernel *k) {
  bool ok = false;
  exclusive(or_current(k), [&](State &st) {
    if (st.trace.mode == TraceMode::Memory) {
      ok = true;
      return;
    }
    ok = st.trace.close();
    st.trace.mode = TraceMode::Memory;
  });
  return ok ? 0 : -1;
}

int tqk_trace_file(tqk_kernel *k, const char *path) {
  bool ok = false;
  exclusive(or_current(k), [&](State &st) {
    st.trace.close();
    if (!path) return;
    std::FILE *f = std::fopen(path, "wb");
    if (!f) return;
    st.trace.mode = TraceMode::File;
    st.trace.file = f;
    ok = true;
  });
  return ok ? 0 : -1;
}

int tqk_trace_callback(tqk_kernel *k, tqk_trace_fn fn, void *user) {
  bool ok = false;
  exclusive(or_current(k), [&](State &st) {
    st.trace.close();
    if (!fn) return;
    st.trace.mode = TraceMode::Callback;
    st.trace.fn = fn;
    st.trace.user = user;
    ok = true;
  });
  return ok ? 0 : -1;
}

int tqk_tracing(const tqk_kernel *k) { return or_current(k)->st.trace.on() ? 1 : 0; }

const char *tqk_trace_text(const tqk_kernel *k, size_t *length) {
  const TraceOut &t = or_current(k)->st.trace;
  if (t.mode != TraceMode::Memory) {
    if (length) *length = 0;
    return "";
  }
  if (length) *length = t.text.size();
  return t.text.c_str();
}

void tqk_trace_clear(tqk_kernel *k) {
  exclusive(or_current(k), [](State &st) {
    if (st.trace.mode == TraceMode::Memory) st.trace.text.clear();
    st.trace.indent = 0;
  });
}

void tqk_trace_enter(const char *routine, int n, const double *values) {
  CallGuard guard;
  if (!guard.ok()) return;
  TraceOut &t = state().trace;
  if (t.on()) {
    t.text.append(static_cast<std::size_t>(std::max(0, t.indent)), ' ');
    if (routine) t.text += routine;
    for (int j = 0; j < n && values; ++j) {
      t.text += ' ';
      append_real(t.text, values[j]);
    }
    t.text += '\n';
    t.line_done();
  }
  t.indent += 2;
}

void tqk_trace_leave(void) {
  CallGuard guard;
  if (!guard.ok()) return;
  TraceOut &t = state().trace;
  t.indent = std::max(0, t.indent - 2);
}

}  // extern "C"
