#include "support/drawing_compare.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tqtest {
namespace {

long long rounded(double v) {
  const long long r = std::llround(v * 1e6);
  return r == 0 ? 0 : r;
}

struct P2 {
  long long x, y;
  bool operator<(const P2 &o) const { return x != o.x ? x < o.x : y < o.y; }
};

P2 at(const tqk::Vec3 &v, bool mirror_x) { return {rounded(mirror_x ? -v.x : v.x), rounded(v.y)}; }

void put(std::ostringstream &s, const P2 &p) { s << ' ' << p.x << ',' << p.y; }

// The point halfway along an arc, running counter-clockwise about its axis.
tqk::Vec3 arc_middle(const tqk::Shape &a) {
  const double a0 = std::atan2(a.a.y - a.c.y, a.a.x - a.c.x);
  const double a1 = std::atan2(a.b.y - a.c.y, a.b.x - a.c.x);
  const double pi2 = 2 * std::acos(-1.0);
  double sweep = a.n.z >= 0 ? a1 - a0 : a0 - a1;
  while (sweep < 0) sweep += pi2;
  while (sweep >= pi2) sweep -= pi2;
  const double m = a.n.z >= 0 ? a0 + sweep / 2 : a0 - sweep / 2;
  return {a.c.x + a.r * std::cos(m), a.c.y + a.r * std::sin(m), 0};
}

bool inside(const tqk::Drawing &d, int set, const std::string &name) {
  for (int s = set; s >= 0; s = d.sets[static_cast<std::size_t>(s)].parent)
    if (d.sets[static_cast<std::size_t>(s)].name == name) return true;
  return false;
}

}  // namespace

std::string entity_key(const tqk::DrawnEntity &e, bool mirror_x) {
  std::ostringstream s;
  const tqk::Shape &g = e.shape;
  switch (g.kind) {
    case tqk::Kind::Line: {
      P2 a = at(g.a, mirror_x), b = at(g.b, mirror_x);
      if (b < a) std::swap(a, b);
      s << "line";
      put(s, a);
      put(s, b);
      break;
    }
    case tqk::Kind::Arc: {
      P2 a = at(g.a, mirror_x), b = at(g.b, mirror_x);
      if (b < a) std::swap(a, b);
      s << "arc";
      put(s, at(g.c, mirror_x));
      s << ' ' << rounded(g.r);
      put(s, a);
      put(s, b);
      put(s, at(arc_middle(g), mirror_x));
      break;
    }
    case tqk::Kind::Circle:
      s << "circle";
      put(s, at(g.c, mirror_x));
      s << ' ' << rounded(g.r);
      break;
    case tqk::Kind::Point:
      s << "point";
      put(s, at(g.a, mirror_x));
      break;
    default:
      s << "kind" << static_cast<int>(g.kind);
      break;
  }
  s << (e.silhouette ? " sil" : "") << " f" << e.style.font << " w" << e.style.width;
  return s.str();
}

std::vector<std::string> entity_keys(const tqk::Drawing &d, const std::string &set, bool mirror_x) {
  std::vector<std::string> out;
  for (const auto &e : d.entities)
    if (set.empty() || inside(d, e.set, set)) out.push_back(entity_key(e, mirror_x));
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<tqk::DrawnEntity> entities_in(const tqk::Drawing &d, const std::string &set) {
  std::vector<tqk::DrawnEntity> out;
  for (const auto &e : d.entities)
    if (inside(d, e.set, set)) out.push_back(e);
  return out;
}

bool all_sets_closed() { return tqk::open_set_depth() == 0; }

}  // namespace tqtest
