// Reference frames and the stack of refpos moves.
#include "kernel/frames.h"

#include <algorithm>
#include <cstring>

#include "kernel/tolerance.h"

namespace tqk::detail {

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

Frames::Step Frames::apply(const Move &mv) {
  bool zero = true;
  for (double v : mv.d) zero = zero && v == 0;
  if (zero) return Step::Unchanged;
  bool inverse = !stack.empty();
  if (inverse) {
    const Move &top = stack.back().move;
    for (int k = 0; k < 3 && inverse; ++k)
      inverse =
          std::fabs(top.d[k] + mv.d[k]) <= tol::kUndoLength * std::max(1.0, std::fabs(top.d[k]));
    for (int k = 3; k < 6 && inverse; ++k) {
      const double s = std::fabs(std::fmod(top.d[k] + mv.d[k], 360.0));
      inverse = s <= tol::kUndoAngle || s >= 360.0 - tol::kUndoAngle;
    }
  }
  if (inverse) {
    frame = stack.back().before;
    stack.pop_back();
    return Step::Undone;
  }
  stack.push_back({frame, mv});
  frame = apply_move(frame, mv);
  return Step::Pushed;
}

}  // namespace tqk::detail
