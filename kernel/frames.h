// Reference frames: the current frame and the stack of moves a host or the
// library made with refpos, each undone bit for bit by its inverse move.
#pragma once

#include <cstddef>
#include <vector>

#include "kernel/math.h"

namespace tqk::detail {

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

// The current frame and the moves that led to it. The stack has no depth
// limit (a frame is a few doubles): a host's frame, however deep, comes back
// bit for bit when its moves are undone.
struct Frames {
  enum class Step { Unchanged, Pushed, Undone };

  Frame frame;
  struct Saved {
    Frame before;
    Move move;
  };
  std::vector<Saved> stack;

  // A move that undoes the one on top pops it (restoring the frame saved
  // before it); any other non-zero move is pushed.
  Step apply(const Move &mv);
  std::size_t depth() const { return stack.size(); }
};

}  // namespace tqk::detail
