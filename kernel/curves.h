// Planar curves: lines, arcs and circles projected onto a frame's xy plane,
// and the helpers the arc, intersection and fillet constructions share.
#pragma once

#include <initializer_list>

#include "kernel/geometry.h"

namespace tqk::detail {

// A line, arc or circle projected onto the frame's xy plane.
struct Curve {
  bool line = true;
  V2 p, q;         // line: begin and end
  V2 u;            // line: unit direction
  double len = 0;  // line: length
  V2 c;            // circle: centre
  double r = 0;
  int sense = 1;     // +1 counter-clockwise in the frame, -1 clockwise
  double a0 = 0;     // arc: begin angle
  double sweep = 0;  // arc: swept angle in the sense; circles 2 pi
  bool full = false;
  double z = 0;  // level in the frame
};

double scale_of(std::initializer_list<double> v);
Vec3 unit(Vec3 v);
// Angle of v about axis n, measured from the unit reference direction u
// (in the plane normal to n), counter-clockwise about n, in [0, 2 pi).
double angle_about(Vec3 u, Vec3 v, Vec3 n);

V2 xy(Vec3 v);
// The curve of a line, arc or circle shape in frame f; false for other shapes.
bool to_curve(const Shape &s, const Frame &f, Curve &out);
Vec3 to_world(const Frame &f, V2 p, double z);
// Angle of point x on circle curve c from its begin, in its sense, [0, 2 pi).
double angle_from_begin(const Curve &c, V2 x);
// Position of x along the curve from its begin in its direction (a length);
// points behind the begin count negative.
double along(const Curve &c, V2 x);
V2 point_at_angle(const Curve &c, double ang);
// Distance from x to the curve as drawn (segment, arc or circle).
double dist_drawn(const Curve &c, V2 x);
double curve_scale(const Curve &c);
// Intersections of an infinite line (p, unit u) and a circle (c, r).
int line_circle(V2 p, V2 u, V2 c, double r, double eps, V2 out[2]);
int circle_circle(V2 c1, double r1, V2 c2, double r2, double eps, V2 out[2]);
int line_line(V2 p1, V2 u1, V2 p2, V2 u2, V2 out[1]);
// Crossings of the full curves (lines infinite, arcs as circles).
int crossings(const Curve &a, const Curve &b, V2 out[2]);

}  // namespace tqk::detail
