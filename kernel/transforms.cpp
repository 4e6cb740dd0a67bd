// Affine maps of shapes.
#include "kernel/transforms.h"

#include <cstring>
#include <utility>

namespace tqk::detail {

Affine translation(Vec3 v) {
  Affine a;
  a.t = v;
  return a;
}

Affine rotation(Vec3 p, Vec3 ax, double deg) {
  double s, c;
  sincos_deg(deg, s, c);
  const double x = ax.x, y = ax.y, z = ax.z, k = 1 - c;
  Affine a;
  const double m[3][3] = {{c + x * x * k, x * y * k - z * s, x * z * k + y * s},
                          {y * x * k + z * s, c + y * y * k, y * z * k - x * s},
                          {z * x * k - y * s, z * y * k + x * s, c + z * z * k}};
  std::memcpy(a.lin, m, sizeof m);
  a.t = p - a.dir(p);
  return a;
}

Affine reflection(Vec3 p, Vec3 n) {
  Affine a;
  const double m[3][3] = {{1 - 2 * n.x * n.x, -2 * n.x * n.y, -2 * n.x * n.z},
                          {-2 * n.y * n.x, 1 - 2 * n.y * n.y, -2 * n.y * n.z},
                          {-2 * n.z * n.x, -2 * n.z * n.y, 1 - 2 * n.z * n.z}};
  std::memcpy(a.lin, m, sizeof m);
  a.t = p - a.dir(p);
  a.det = -1;
  return a;
}

Shape transform(const Shape &s, const Affine &a) {
  Shape t = s;
  switch (s.kind) {
    case Kind::Empty:
    case Kind::Group:
    case Kind::Silhouette:
      break;
    case Kind::Point:
      t.a = a.point(s.a);
      break;
    case Kind::Vector:
      t.a = a.point(s.a);
      t.b = a.dir(s.b);
      break;
    case Kind::Line:
      t.a = a.point(s.a);
      t.b = a.point(s.b);
      break;
    case Kind::Arc:
    case Kind::Circle:
      t.a = a.point(s.a);
      t.b = a.point(s.b);
      t.c = a.point(s.c);
      // the axis turns with the map; a mirror also reverses the turning sense
      t.n = a.det * a.dir(s.n);
      break;
  }
  return t;
}

bool shape_finite(const Shape &s) {
  return finite(s.a) && finite(s.b) && finite(s.c) && finite(s.n) && std::isfinite(s.r);
}

Shape reversed(const Shape &s) {
  Shape t = s;
  switch (s.kind) {
    case Kind::Line:
      std::swap(t.a, t.b);
      break;
    case Kind::Arc:
      std::swap(t.a, t.b);
      t.n = -s.n;
      break;
    case Kind::Circle:
      t.n = -s.n;
      break;
    case Kind::Vector:
      t.a = s.a + s.b;
      t.b = -s.b;
      break;
    default:
      break;
  }
  return t;
}

}  // namespace tqk::detail
