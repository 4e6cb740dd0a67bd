// The drawing model: what a kernel hands to the exporters. The kernel fills a
// Drawing (tqk::drawing(), or entity by entity through the C interface of
// tqkernel.h); the exporters only read it, so they need no kernel to link.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tqm {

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

}  // namespace tqm

// The kernel's C++ interface (kernel/kernel.h) speaks of the same types.
namespace tqk {
using tqm::Drawing;
using tqm::DrawnEntity;
using tqm::Kind;
using tqm::SetInfo;
using tqm::Shape;
using tqm::Style;
using tqm::Vec3;
}  // namespace tqk
