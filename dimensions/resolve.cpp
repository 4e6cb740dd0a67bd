// Plans evaluated for a parameter block; the honesty check of a dimension.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "dimensions/dims.h"
#include "dimensions/expr.h"

namespace tqd {

namespace {

constexpr double kPi = std::numbers::pi;

double dist(tqx::Point2 a, tqx::Point2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

double angle_mod(double a) {
  a = std::fmod(a, 2 * kPi);
  return a < 0 ? a + 2 * kPi : a;
}

// Distance from q to a drawn element.
double distance_to(const tqx::Prim &p, tqx::Point2 q) {
  auto segment = [&](tqx::Point2 a, tqx::Point2 b) {
    double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / len2, 0.0, 1.0) : 0;
    return dist(q, {a.x + t * dx, a.y + t * dy});
  };
  switch (p.kind) {
    case tqx::Prim::Kind::Point:
      return dist(q, p.a);
    case tqx::Prim::Kind::Line:
      return segment(p.a, p.b);
    case tqx::Prim::Kind::Circle:
      return std::fabs(dist(q, p.c) - p.r);
    case tqx::Prim::Kind::Arc: {
      double t = angle_mod(std::atan2(q.y - p.c.y, q.x - p.c.x) - p.start);
      if (t <= p.sweep) return std::fabs(dist(q, p.c) - p.r);
      return std::min(dist(q, p.a), dist(q, p.b));
    }
    case tqx::Prim::Kind::Fill:  // annotations, not the view's drawing
    case tqx::Prim::Kind::Text:
      return INFINITY;
    case tqx::Prim::Kind::Polyline: {
      double best = INFINITY;
      for (std::size_t i = 1; i < p.points.size(); ++i)
        best = std::min(best, segment(p.points[i - 1], p.points[i]));
      return best;
    }
  }
  return INFINITY;
}

}  // namespace

std::string format_value(double v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.3f", v);
  std::string s = buf;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

std::vector<Dim> resolve(const Plan &plan, int code, const std::vector<double> &block,
                         std::vector<std::string> &errors) {
  std::vector<Dim> out;
  auto it = plan.views.find(code);
  if (it == plan.views.end()) return out;

  std::map<std::string, double> lets;
  auto lookup = [&](const std::string &id) -> std::optional<double> {
    if (id.size() > 1 && id[0] == 'R' &&
        std::all_of(id.begin() + 1, id.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      std::size_t k = std::stoul(id.substr(1));
      if (k < block.size()) return block[k];
      return std::nullopt;
    }
    auto l = lets.find(id);
    if (l != lets.end()) return l->second;
    return std::nullopt;
  };
  std::string why;
  for (const auto &[name, expr] : plan.lets) {
    if (auto v = evaluate(expr, lookup, &why))
      lets[name] = *v;
    else
      errors.push_back(plan.part + ": let " + name + ": " + why);
  }

  for (const PlanDim &pd : it->second) {
    Dim d;
    d.kind = pd.kind;
    d.side = pd.side;
    d.diameter = pd.diameter;
    d.expression = pd.value;
    d.line = pd.line;
    bool ok = true;
    auto eval = [&](const std::string &e, double &to) {
      if (e.empty()) return;
      if (auto v = evaluate(e, lookup, &why)) {
        to = *v;
      } else {
        ok = false;
        errors.push_back(plan.part + " view " + std::to_string(code) + " line " +
                         std::to_string(pd.line) + ": " + why);
      }
    };
    double count = 0;
    eval(pd.value, d.value);
    eval(pd.count, count);
    eval(pd.p1x, d.p1.x);
    eval(pd.p1y, d.p1.y);
    eval(pd.p2x, d.p2.x);
    eval(pd.p2y, d.p2.y);
    eval(pd.p3x, d.p3.x);
    eval(pd.p3y, d.p3.y);
    if (!ok) continue;
    d.count = std::isfinite(count) && count >= 1 && count < 1e6 ? static_cast<int>(count) : 0;
    std::string text;
    if (d.count > 0) text = std::to_string(d.count) + " \u00d7 ";
    if (d.diameter) text += "\u2300";
    if (d.kind == Kind::Radius && !d.diameter) text += "R";
    text += format_value(d.value);
    if (d.kind == Kind::Angle) text += "\u00b0";
    d.text = text;
    out.push_back(std::move(d));
  }
  return out;
}

double measured(const Dim &d) {
  switch (d.kind) {
    case Kind::Horizontal:
      return std::fabs(d.p2.x - d.p1.x);
    case Kind::Vertical:
      return std::fabs(d.p2.y - d.p1.y);
    case Kind::Aligned:
    case Kind::Radius:
      return dist(d.p1, d.p2);
    case Kind::Angle: {
      double a = std::atan2(d.p2.y - d.p1.y, d.p2.x - d.p1.x);
      double b = std::atan2(d.p3.y - d.p1.y, d.p3.x - d.p1.x);
      double t = angle_mod(b - a);
      return std::min(t, 2 * kPi - t) * 180 / kPi;
    }
  }
  return 0;
}

std::string check(const Dim &d, const tqx::Picture &pic) {
  const double size = std::max(1.0, std::fabs(d.value));
  const double tol = 1e-6 * size + 1e-6;
  if (!std::isfinite(d.value)) return "the value is not a number";
  double m = measured(d);
  double want = d.diameter && d.kind == Kind::Radius ? d.value / 2 : d.value;
  if (!(std::fabs(m - std::fabs(want)) <= tol))
    return "measures " + format_value(m) + " between its points, states " + d.text;
  // Feature points on the drawing (the centre of a radius is not drawn; an
  // angle's vertex need not be).
  const double near = 1e-4 * std::max(1.0, std::max(pic.extents.width(), pic.extents.height()));
  auto on_drawing = [&](tqx::Point2 q) {
    for (const tqx::Prim &p : pic.prims)
      if (distance_to(p, q) <= near) return true;
    return false;
  };
  std::vector<std::pair<const char *, tqx::Point2>> pts;
  if (d.kind != Kind::Radius && d.kind != Kind::Angle) pts.push_back({"first point", d.p1});
  pts.push_back({"second point", d.p2});
  if (d.kind == Kind::Angle) pts.push_back({"third point", d.p3});
  for (auto &[name, q] : pts)
    if (!on_drawing(q))
      return std::string(name) + " (" + format_value(q.x) + ", " + format_value(q.y) +
             ") lies on nothing the view drew";
  return "";
}

}  // namespace tqd
