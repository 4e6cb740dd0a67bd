// The C++ side of our drafting kernel: what the command-line tool, the
// exporters, the tool library and the tests need beyond the 35 host routines.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tqk {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

enum class Kind : std::uint8_t { Empty, Point, Vector, Line, Arc, Circle, Group, Silhouette };

// Line font, width, hidden mode and relative value recorded on an entity.
struct Style {
  int font = 1;   // 1 continuous, 4 dashed (hidden edge), 5 long-dash-dot (centre line)
  int width = 1;  // 1 wide, 2 narrow
  int hidden = 0;
  double rel = 0;
};

// Geometry of one entity, in world coordinates.
//  Point:  a
//  Vector: anchor a, direction b
//  Line:   from a to b
//  Arc:    centre c, radius r, unit axis n, begin a, end b; runs counter-clockwise
//          about n from a to b, through the angle sweep (radians, 0 ... 2 pi;
//          0 for an arc used up by trimming)
//  Circle: centre c, radius r, unit axis n; a (= b) is its begin/end point
struct Shape {
  Kind kind = Kind::Empty;
  Vec3 a, b, c, n{0, 0, 1};
  double r = 0;
  double sweep = 0;
};

// One drawable, permanent leaf entity of the drawing (groups are expanded).
struct DrawnEntity {
  int handle = 0;           // the kernel handle of the entity (or of its copy in a silhouette)
  int set = -1;             // index into Drawing::sets of the set it was fixed into (-1: none open)
  bool silhouette = false;  // geometry copied into a silhouette (drawn over the outline)
  Shape shape;
  Style style;
};

struct SetInfo {
  std::string name;
  int parent = -1;  // index of the enclosing set, -1 at top level
  int depth = 0;
};

// The drawing: every named set opened since the last reset (in order of
// opening) and every permanent leaf entity in the order it became permanent.
struct Drawing {
  std::vector<SetInfo> sets;
  std::vector<DrawnEntity> entities;
};

struct Warning {
  std::string routine;
  std::string argument;
  std::string reason;
};

// Back to the start state: no entities, no sets, identity frame, hidden mode 0,
// font 1, width 1, relative value 0, empty trace and warnings. Handles keep
// counting upwards.
void reset();

// Trace of every call into the kernel and the tool library (off by default).
void set_tracing(bool on);
bool tracing();
const std::string &trace_text();
void clear_trace();
// For the tool library: write one call line at the current indent, then indent
// the kernel calls it makes by two more spaces until trace_leave().
void trace_enter(std::string_view line);
void trace_leave();

const std::vector<Warning> &warnings();
void clear_warnings();

// Snapshot of the permanent drawing.
Drawing drawing();

// State a host shares with the library, for invariants in tests and fuzzing.
int open_set_depth();
int hidden_mode();
int frame_depth();

// Inspection of a live entity by handle (Kind::Empty for stale or unknown).
Kind kind_of(int handle);
Shape shape_of(int handle);  // in world coordinates
bool is_permanent(int handle);
std::vector<int> members_of(int handle);  // groups and silhouettes
std::size_t live_entities();              // for memory checks

}  // namespace tqk
