// Internals of the drafting kernel: vector arithmetic, the reference frame,
// the entity store and the trace writer.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/handle_index.h"
#include "kernel/kernel.h"
#include "kernel/tolerance.h"

namespace tqk::detail {

// ---------------------------------------------------------------- vectors
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator-(Vec3 a) { return {-a.x, -a.y, -a.z}; }
inline Vec3 operator*(double s, Vec3 a) { return {s * a.x, s * a.y, s * a.z}; }
inline double dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double norm(Vec3 a) { return std::sqrt(dot(a, a)); }
inline bool finite(Vec3 a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

struct V2 {
  double x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) { return {a.x + b.x, a.y + b.y}; }
inline V2 operator-(V2 a, V2 b) { return {a.x - b.x, a.y - b.y}; }
inline V2 operator*(double s, V2 a) { return {s * a.x, s * a.y}; }
inline double dot(V2 a, V2 b) { return a.x * b.x + a.y * b.y; }
inline double cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }
inline double norm(V2 a) { return std::hypot(a.x, a.y); }
inline V2 perp(V2 a) { return {-a.y, a.x}; }  // turned a quarter counter-clockwise

inline constexpr double kPi = 3.141592653589793;
inline constexpr double kTwoPi = 2 * kPi;

// sin and cos of an angle in degrees, exact at multiples of 90 degrees.
void sincos_deg(double deg, double &s, double &c);
// Angle wrapped into [0, 2 pi).
double wrap_2pi(double a);

// ---------------------------------------------------------------- frame
// world = o + m * local; the columns of m are the frame's axes in the world.
struct Frame {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 o;

  Vec3 dir_to_world(Vec3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z,
            m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
  }
  Vec3 dir_to_local(Vec3 d) const {
    return {m[0][0] * d.x + m[1][0] * d.y + m[2][0] * d.z,
            m[0][1] * d.x + m[1][1] * d.y + m[2][1] * d.z,
            m[0][2] * d.x + m[1][2] * d.y + m[2][2] * d.z};
  }
  Vec3 to_world(Vec3 p) const { return o + dir_to_world(p); }
  Vec3 to_local(Vec3 p) const { return dir_to_local(p - o); }
  Vec3 axis_x() const { return {m[0][0], m[1][0], m[2][0]}; }
  Vec3 axis_y() const { return {m[0][1], m[1][1], m[2][1]}; }
  Vec3 axis_z() const { return {m[0][2], m[1][2], m[2][2]}; }
};

// A move of the reference position: translation, then turns a1 (z), a2 (x), a3 (y).
struct Move {
  double d[6] = {0, 0, 0, 0, 0, 0};
};
Frame apply_move(const Frame &f, const Move &mv);

// ---------------------------------------------------------------- transforms
// An affine map of the world: p -> lin * p + t, with det(lin) = +-1.
struct Affine {
  double lin[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  Vec3 t;
  double det = 1;
  Vec3 point(Vec3 p) const { return dir(p) + t; }
  Vec3 dir(Vec3 d) const {
    return {lin[0][0] * d.x + lin[0][1] * d.y + lin[0][2] * d.z,
            lin[1][0] * d.x + lin[1][1] * d.y + lin[1][2] * d.z,
            lin[2][0] * d.x + lin[2][1] * d.y + lin[2][2] * d.z};
  }
};
Affine translation(Vec3 v);
// Turn by deg degrees about the axis through p along the unit direction ax.
Affine rotation(Vec3 p, Vec3 ax, double deg);
// Mirror in the plane through p with unit normal nrm.
Affine reflection(Vec3 p, Vec3 nrm);
Shape transform(const Shape &s, const Affine &a);
bool shape_finite(const Shape &s);
// Begin and end swapped (an arc keeps its points and turns the other way).
Shape reversed(const Shape &s);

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

struct State {
  // entity store: slots with a free list, handle -> slot
  std::vector<Entity> slots;
  std::vector<std::uint32_t> free_slots;
  HandleIndex index;
  std::vector<int> temporaries;  // handles made since the last clrtmp (some may be permanent)
  int next_handle = 1;
  std::uint32_t epoch = 0;

  // frame stack
  Frame frame;
  struct Saved {
    Frame before;
    Move move;
  };
  std::vector<Saved> frames;

  // sets and drawing
  std::vector<SetInfo> sets;
  std::vector<int> open_sets;
  std::vector<DrawnRef> drawn;
  std::vector<int> open_groups;

  // current styles
  Style style;

  // trace and warnings
  bool tracing = false;
  int indent = 0;
  std::string trace;
  std::vector<Warning> warnings;
  std::size_t warnings_dropped = 0;

  // handle lists lent to walks over groups (ScratchList), kept with their capacity
  std::vector<std::vector<int>> spare_lists;
};

// The kernel is one per process: every routine works on this state.
extern State g_state;
inline State &state() { return g_state; }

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
void warn(std::string_view routine, std::string_view argument, std::string_view reason);
void make_permanent(Entity &e);
// Appends h and, for groups and silhouettes, all their members (depth first,
// in order) that are not yet marked with ep; marks them.
void collect(int h, std::uint32_t ep, std::vector<int> &out);
std::uint32_t new_epoch();

// ---------------------------------------------------------------- trace
// Builds one trace line; written only when tracing is on.
class Tracer {
 public:
  explicit Tracer(const char *name);
  bool on() const { return on_; }
  Tracer &i(int v);
  Tracer &r(double v);
  Tracer &h(int handle);
  Tracer &list(int n, const int *list);
  Tracer &text(const char *s, int n);
  Tracer &arrow();
  void done();

 private:
  bool on_;
};

void append_real(std::string &out, double v);

}  // namespace tqk::detail
