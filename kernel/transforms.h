// Affine maps of the world: translations, turns and mirrors of shapes.
#pragma once

#include "kernel/math.h"

namespace tqk::detail {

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

}  // namespace tqk::detail
