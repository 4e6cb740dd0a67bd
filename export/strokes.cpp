// Line types drawn to ISO 128-20: dash lengths from the line width, each
// line's pattern fitted to its length so that it begins and ends with a dash.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/writers.h"

namespace tqx::detail {

namespace {

// ISO 128-20 in multiples of the line width d.
constexpr double kDashD = 12;      // dashed line (hidden edge): dash
constexpr double kLongDashD = 24;  // long-dash-dot (centre line): long dash
constexpr double kGapD = 3;        // gap of both
// The shortest dash drawn (visible, caps included); a line too short for
// its pattern with dashes this long is drawn continuous.
constexpr double kMinDashD = 3;
// The dot's on piece: nearly nothing, its round caps make it a dot of the
// line's width (renderers draw nothing for an on piece of length zero).
constexpr double kDotD = 0.02;

double dist(Point2 p, Point2 q) { return std::hypot(p.x - q.x, p.y - q.y); }

}  // namespace

std::vector<double> iso_pattern_mm(LineType type, double d) {
  switch (type) {
    case LineType::Hidden:
      return {kDashD * d, kGapD * d};
    case LineType::Center:
      return {kLongDashD * d, kGapD * d, 0, kGapD * d};
    default:
      return {};
  }
}

double path_length(const Prim &p) {
  switch (p.kind) {
    case Prim::Kind::Line:
      return dist(p.a, p.b);
    case Prim::Kind::Arc:
      return p.r * p.sweep;
    case Prim::Kind::Circle:
      return 2 * std::numbers::pi * p.r;
    case Prim::Kind::Polyline: {
      double len = 0;
      for (std::size_t i = 1; i < p.points.size(); ++i) len += dist(p.points[i - 1], p.points[i]);
      return len;
    }
    default:
      return 0;
  }
}

bool closed_path(const Prim &p) {
  if (p.kind == Prim::Kind::Circle) return true;
  if (p.kind != Prim::Kind::Polyline || p.points.size() < 3) return false;
  const double len = path_length(p);
  return dist(p.points.front(), p.points.back()) <= 1e-9 * std::max(1.0, len);
}

Dashes dashes_for(const Prim &p, double d, double width, double paper) {
  Dashes out;
  if (p.pen.type == LineType::Continuous || p.kind == Prim::Kind::Point) return out;
  const bool center = p.pen.type == LineType::Center;
  // On paper: the length, and the pattern as drawn with round caps (an
  // "on" piece inks width/2 beyond either end).
  const double len = path_length(p) * paper;
  const double dash0 = (center ? kLongDashD : kDashD) * d - width;  // nominal on piece
  const double gap = kGapD * d + width;                             // off piece
  const double dot = kDotD * d;
  const double between = center ? 2 * gap + dot : gap;  // from one dash to the next
  const double min_dash = kMinDashD * d - width;
  auto dash_of = [&](int n) {  // on piece when n dashes fill the length
    return closed_path(p) ? len / n - between : (len - (n - 1) * between) / n;
  };
  const double fits = (len + (closed_path(p) ? 0 : between)) / (dash0 + between);
  int n = 0;
  if (closed_path(p)) {
    // Two dashes at least: a circle too small for them is continuous.
    n = std::max(2, static_cast<int>(std::lround(fits)));
    while (n > 2 && dash_of(n) < min_dash) --n;
  } else if (center) {
    // Centre lines cross on their middle dash: an odd count, three at least
    // (dash, gap, dot, gap, dash, ...); two where three do not fit.
    n = std::max(3, 2 * static_cast<int>(std::lround((fits - 1) / 2)) + 1);
    while (n > 3 && dash_of(n) < min_dash) n -= 2;
    if (dash_of(n) < min_dash) n = 2;
  } else {
    n = std::max(2, static_cast<int>(std::lround(fits)));
    while (n > 2 && dash_of(n) < min_dash) --n;
  }
  if (dash_of(n) < min_dash) return out;  // too short for its pattern: continuous
  const double dash = dash_of(n);
  out.count = center ? 4 : 2;
  out.on_off[0] = dash / paper;
  out.on_off[1] = gap / paper;
  if (center) {
    out.on_off[2] = dot / paper;
    out.on_off[3] = gap / paper;
  }
  // A closed path has its dash centred on its start point.
  out.offset = closed_path(p) ? out.on_off[0] / 2 : 0;
  return out;
}

}  // namespace tqx::detail
