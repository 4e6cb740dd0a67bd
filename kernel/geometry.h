// Planar constructions of the kernel: arcs, circles, intersections and
// fillets. They work in the projection onto the current frame's xy plane and
// return false with a reason where the input admits no result.
#pragma once

#include "kernel/internal.h"

namespace tqk::detail {

// Arc from p through q to s, turning about the frame's z axis.
bool make_arc3pt(Vec3 p, Vec3 q, Vec3 s, const Frame &f, Shape &out, const char *&why);
// Arc of radius r about centre, counter-clockwise about axis from the
// direction of p to the direction of q.
bool make_arcr2p(double r, Vec3 p, Vec3 q, Vec3 centre, Vec3 axis, Shape &out, const char *&why);
// Arc of radius r from p to q about the centre nearer to ref, the shorter way
// round; a half circle on ref's side where p and q are 2r apart or more
// (far is set where they are more than 2r apart).
bool make_arcr3p(double r, Vec3 p, Vec3 q, Vec3 ref, const Frame &f, Shape &out, bool &far,
                 const char *&why);
// Circle of radius r about centre in the plane normal to axis.
bool make_circle(double r, Vec3 centre, Vec3 axis, const Frame &f, Shape &out, const char *&why);

// Intersection of two lines, arcs or circles by the rule of the kernel.
bool intersect(const Shape &a, const Shape &b, const Frame &f, Vec3 &out, const char *&why);

struct FilletResult {
  Shape arc;              // the fillet arc
  Shape a, b;             // a with its end and b with its begin moved to the tangent points
  bool fallback = false;  // no arc respects both directions; the nearest tangent arc
};
bool fillet(const Shape &a, const Shape &b, double r, const Frame &f, FilletResult &out,
            const char *&why);

// Sweep of an arc shape recomputed from its begin and end points.
double arc_sweep(const Shape &s);

}  // namespace tqk::detail
