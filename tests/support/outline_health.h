// What a drawn view looks like as an outline: the kernel's warnings, the
// free ends of its continuous lines and arcs, and the places where two of them
// cross. A rule-breaking part shows up as more of these than the example.
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace tqtest {

struct OutlineHealth {
  int warnings = 0;
  int free_ends = 0;  // ends of continuous edges that meet no other edge's end or body
  int crossings = 0;  // pairs of continuous edges that cross away from their ends
  bool finite = true;
  std::string first_warning;
};

namespace outline_detail {

struct Seg {
  tqk::Vec3 a, b;
  int owner;
};

inline double dist2(tqk::Vec3 p, tqk::Vec3 q) {
  return (p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y);
}

// Point p lies on segment s (within tol).
inline bool on_segment(tqk::Vec3 p, const Seg &s, double tol) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2 : 0;
  t = std::fmax(0, std::fmin(1, t));
  const tqk::Vec3 q{s.a.x + t * dx, s.a.y + t * dy, 0};
  return dist2(p, q) <= tol * tol;
}

// Proper crossing of two segments, returning the point.
inline bool cross(const Seg &s, const Seg &t, tqk::Vec3 &at) {
  const double rx = s.b.x - s.a.x, ry = s.b.y - s.a.y, qx = t.b.x - t.a.x, qy = t.b.y - t.a.y;
  const double den = rx * qy - ry * qx;
  if (std::fabs(den) < 1e-12) return false;
  const double u = ((t.a.x - s.a.x) * qy - (t.a.y - s.a.y) * qx) / den;
  const double v = ((t.a.x - s.a.x) * ry - (t.a.y - s.a.y) * rx) / den;
  if (u <= 0 || u >= 1 || v <= 0 || v >= 1) return false;
  at = {s.a.x + u * rx, s.a.y + u * ry, 0};
  return true;
}

}  // namespace outline_detail

// The health of the drawing made since the last kernel reset.
inline OutlineHealth outline_health() {
  using namespace outline_detail;
  OutlineHealth h;
  h.warnings = static_cast<int>(tqk::warnings().size());
  if (h.warnings) h.first_warning = tqk::warnings()[0].routine + ": " + tqk::warnings()[0].reason;
  const tqk::Drawing d = tqk::drawing();
  std::vector<Seg> segs;
  std::vector<tqk::Vec3> ends;
  std::vector<int> end_owner;
  int owner = 0;
  for (const auto &e : d.entities) {
    if (e.style.font != 1 || e.silhouette) continue;
    const tqk::Shape &s = e.shape;
    for (double v : {s.a.x, s.a.y, s.b.x, s.b.y, s.c.x, s.c.y, s.r})
      if (!std::isfinite(v)) h.finite = false;
    if (!h.finite) continue;
    if (s.kind == tqk::Kind::Line) {
      if (dist2(s.a, s.b) < 1e-12) continue;
      segs.push_back({s.a, s.b, owner});
      ends.push_back(s.a);
      ends.push_back(s.b);
      end_owner.push_back(owner);
      end_owner.push_back(owner);
    } else if (s.kind == tqk::Kind::Arc || s.kind == tqk::Kind::Circle) {
      const double sweep = s.kind == tqk::Kind::Circle ? 2 * M_PI : s.sweep;
      if (sweep <= 0 || s.r <= 0) continue;
      const double a0 = s.kind == tqk::Kind::Circle ? 0 : std::atan2(s.a.y - s.c.y, s.a.x - s.c.x);
      const double dir = s.n.z < 0 ? -1 : 1;
      const int n = std::max(4, static_cast<int>(std::ceil(sweep / (M_PI / 64))));
      tqk::Vec3 prev{s.c.x + s.r * std::cos(a0), s.c.y + s.r * std::sin(a0), 0};
      for (int k = 1; k <= n; ++k) {
        const double a = a0 + dir * sweep * k / n;
        const tqk::Vec3 p{s.c.x + s.r * std::cos(a), s.c.y + s.r * std::sin(a), 0};
        segs.push_back({prev, p, owner});
        prev = p;
      }
      if (s.kind == tqk::Kind::Arc) {
        ends.push_back(s.a);
        ends.push_back(s.b);
        end_owner.push_back(owner);
        end_owner.push_back(owner);
      }
    }
    ++owner;
  }
  const double tol = 1e-3;
  // an end is free when no other edge ends there or passes through it
  for (std::size_t i = 0; i < ends.size(); ++i) {
    bool met = false;
    for (std::size_t j = 0; j < ends.size() && !met; ++j)
      met = j != i && end_owner[j] != end_owner[i] && dist2(ends[i], ends[j]) <= tol * tol;
    for (std::size_t j = 0; j < segs.size() && !met; ++j)
      met = segs[j].owner != end_owner[i] && on_segment(ends[i], segs[j], tol);
    if (!met) ++h.free_ends;
  }
  // crossings away from the ends of the edges involved
  std::vector<std::pair<int, int>> pairs;
  for (std::size_t i = 0; i < segs.size(); ++i)
    for (std::size_t j = i + 1; j < segs.size(); ++j) {
      if (segs[i].owner == segs[j].owner) continue;
      tqk::Vec3 at;
      if (!cross(segs[i], segs[j], at)) continue;
      bool near_end = false;
      for (std::size_t k = 0; k < ends.size() && !near_end; ++k)
        near_end = (end_owner[k] == segs[i].owner || end_owner[k] == segs[j].owner) &&
                   dist2(at, ends[k]) <= 1e-2 * 1e-2;
      if (near_end) continue;
      const std::pair<int, int> p{segs[i].owner, segs[j].owner};
      bool seen = false;
      for (const auto &q : pairs) seen |= q == p;
      if (!seen) pairs.push_back(p);
    }
  h.crossings = static_cast<int>(pairs.size());
  return h;
}

}  // namespace tqtest
