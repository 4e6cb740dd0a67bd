// Internals of the drafting kernel: the kernel object (entity store, frames,
// sets, styles, warnings, trace), the calling thread's current kernel, and
// the store's operations.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "include/tqkernel.h"
#include "kernel/frames.h"
#include "kernel/handle_index.h"
#include "kernel/kernel.h"
#include "kernel/math.h"
#include "kernel/tolerance.h"
#include "kernel/trace.h"
#include "kernel/transforms.h"
#include "kernel/warnings.h"

namespace tqk::detail {

// ---------------------------------------------------------------- entities
struct Entity {
  int handle = 0;
  Kind kind = Kind::Empty;
  bool permanent = false;
  bool silhouette_copy = false;  // a copy held by a silhouette
  std::uint32_t mark = 0;        // visit stamp for walks over groups
  int scratch = 0;               // per-walk value (the copy made of it)
  Shape shape;                   // working geometry (world)
  Shape drawn;                   // geometry when it became permanent
  Style style;
  std::vector<int> members;  // groups and silhouettes
};

struct DrawnRef {
  int handle;
  int set;
};

// The entity store: slots with a free list, handle -> slot.
struct Store {
  std::vector<Entity> slots;
  std::vector<std::uint32_t> free_slots;
  HandleIndex index;
  std::vector<int> temporaries;  // handles made since the last clrtmp (some may be permanent)
  int next_handle = 1;
  std::uint32_t epoch = 0;
  // handle lists lent to walks over groups (ScratchList), kept with their capacity
  std::vector<std::vector<int>> spare_lists;
};

// Everything one kernel holds.
struct State : Store {
  Frames frames;

  // sets and drawing
  std::vector<SetInfo> sets;
  std::vector<int> open_sets;
  std::vector<DrawnRef> drawn;
  std::vector<int> open_groups;

  // current styles
  Style style;

  TraceOut trace;
  Warnings warnings;
};

}  // namespace tqk::detail

// The kernel object of the C interface: its state, and the guard against
// calls from two threads at once.
struct tqk_kernel {
  tqk::detail::State st;
  std::atomic<int> busy{0};          // a call is running
  std::atomic<unsigned> refused{0};  // overlapping calls refused, not yet reported
  std::uint64_t serial = 0;          // a new number for each new drawing
};

namespace tqk::detail {

using Kernel = ::tqk_kernel;

// The kernel that is current where a thread chose none.
extern Kernel g_default_kernel;
// The calling thread's current kernel (null: the default kernel).
extern thread_local constinit Kernel *t_current_kernel __attribute__((tls_model("initial-exec")));

inline Kernel &current_kernel() {
  Kernel *k = t_current_kernel;
  return k ? *k : g_default_kernel;
}
inline State &state() { return current_kernel().st; }

// Held for the length of one routine call: the kernel is busy. A call that
// finds it busy (another thread is inside) is refused and counted; the count
// becomes one warning at the owner's next call.
class CallGuard {
 public:
  CallGuard() : k_(current_kernel()) {
    int idle = 0;
    ok_ = k_.busy.compare_exchange_strong(idle, 1, std::memory_order_acquire);
    if (!ok_) {
      k_.refused.fetch_add(1, std::memory_order_relaxed);
      return;
    }
    if (k_.refused.load(std::memory_order_relaxed) != 0) report_refused();
  }
  ~CallGuard() {
    if (ok_) k_.busy.store(0, std::memory_order_release);
  }
  CallGuard(const CallGuard &) = delete;
  CallGuard &operator=(const CallGuard &) = delete;
  bool ok() const { return ok_; }

 private:
  void report_refused();
  Kernel &k_;
  bool ok_;
};

// The live entity of a handle, or nullptr (unknown, stale or deleted).
inline Entity *find(int handle) {
  State &st = state();
  const std::uint32_t *slot = st.index.find(handle);
  return slot ? &st.slots[*slot] : nullptr;
}
// An empty handle list borrowed from the state for one walk and given back,
// emptied with its capacity, at the end of the scope; walks inside walks each
// borrow their own.
class ScratchList {
 public:
  ScratchList() {
    auto &spare = state().spare_lists;
    if (!spare.empty()) {
      list_ = std::move(spare.back());
      spare.pop_back();
    }
  }
  ~ScratchList() {
    list_.clear();
    state().spare_lists.push_back(std::move(list_));
  }
  ScratchList(const ScratchList &) = delete;
  ScratchList &operator=(const ScratchList &) = delete;
  std::vector<int> &operator*() { return list_; }
  std::vector<int> *operator->() { return &list_; }

 private:
  std::vector<int> list_;
};

// Makes a new temporary entity (joins the innermost open group when join is set).
Entity &create(Kind kind, const Shape &shape, bool join = true);
inline void warn(std::string_view routine, std::string_view argument, std::string_view reason) {
  state().warnings.add(routine, argument, reason);
}
void make_permanent(Entity &e);
// Appends h and, for groups and silhouettes, all their members (depth first,
// in order) that are not yet marked with ep; marks them.
void collect(int h, std::uint32_t ep, std::vector<int> &out);
std::uint32_t new_epoch();

// Back to the start state (tqk_clear), keeping the trace switched as it was.
void clear_state(State &st);

const char *warning_name(int code);

}  // namespace tqk::detail
