// The entity store: entities by handle, permanence, walks over groups; the
// kernel objects and the calling thread's current kernel.
#include <algorithm>

#include "kernel/internal.h"

namespace tqk::detail {

Kernel g_default_kernel;
thread_local constinit Kernel *t_current_kernel = nullptr;

void CallGuard::report_refused() {
  const unsigned n = k_.refused.exchange(0, std::memory_order_relaxed);
  if (n == 0) return;
  std::string why = std::to_string(n);
  why += n == 1 ? " call" : " calls";
  why += " from another thread overlapping a running call refused (one thread per kernel)";
  k_.st.warnings.add("kernel", "", why);
}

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

// The most entities whose storage clear_state() keeps for the next drawing.
constexpr std::size_t kKeptOverReset = 1 << 14;

void clear_state(State &st) {
  const int next = st.next_handle;
  // the trace keeps its switch and its file or callback; a trace kept in
  // memory starts again
  TraceOut trace = std::move(st.trace);
  trace.text.clear();
  trace.indent = 0;
  // the store's tables keep their capacity (emptied), so that the next
  // drawing of the same size grows none of them again; tables of a very
  // large drawing are let go
  if (st.slots.capacity() > kKeptOverReset) {
    st = State{};
  } else {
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
  }
  st.next_handle = next;
  st.trace = std::move(trace);
}

}  // namespace tqk::detail
