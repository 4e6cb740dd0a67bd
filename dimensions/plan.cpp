// The plan files: one part each, line by line.
//
//   part NAME                 the part's name
//   entry SELECTOR            the selector that draws it
//   let NAME = EXPR           a named expression for the lines below
//   view CODE                 the dimensions below belong to this view
//   KIND [dia] [count=EXPR] | VALUE | X1, Y1 | X2, Y2 [| X3, Y3] | SIDE
//
// KIND is h (horizontal), v (vertical), a (aligned), r (radius: centre, then
// a point of the arc) or ang (angle: vertex, then one point on each leg);
// SIDE is below, above, left, right, out or in (radii). Flags are single
// words (count=N with a name or number, no blanks). '#' starts a comment.
#include <sstream>

#include "dimensions/dims.h"

namespace tqd {

namespace {

std::string trim(const std::string &s) {
  std::size_t a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return "";
  std::size_t b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Splits at `sep` outside parentheses.
std::vector<std::string> split(const std::string &s, char sep) {
  std::vector<std::string> out(1);
  int depth = 0;
  for (char c : s) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    if (c == sep && depth == 0)
      out.emplace_back();
    else
      out.back() += c;
  }
  for (auto &f : out) f = trim(f);
  return out;
}

bool point(const std::string &field, std::string &x, std::string &y) {
  std::vector<std::string> xy = split(field, ',');
  if (xy.size() != 2 || xy[0].empty() || xy[1].empty()) return false;
  x = xy[0];
  y = xy[1];
  return true;
}

}  // namespace

Plan parse_plan(const std::string &text, std::vector<std::string> &errors) {
  Plan plan;
  std::istringstream in(text);
  std::string raw;
  int line = 0, view = 0;
  while (std::getline(in, raw)) {
    ++line;
    std::string s = trim(raw.substr(0, raw.find('#')));
    if (s.empty()) continue;
    auto bad = [&](const std::string &why) {
      errors.push_back("line " + std::to_string(line) + ": " + why);
    };
    std::istringstream words(s);
    std::string head;
    words >> head;
    if (head == "part") {
      words >> plan.part;
    } else if (head == "entry") {
      words >> plan.entry;
    } else if (head == "let") {
      std::size_t eq = s.find('=');
      std::string name = eq == std::string::npos ? "" : trim(s.substr(3, eq - 3));
      if (name.empty()) {
        bad("let needs NAME = EXPR");
        continue;
      }
      plan.lets.emplace_back(name, trim(s.substr(eq + 1)));
    } else if (head == "view") {
      if (!(words >> view) || view <= 0) bad("view needs a variant code");
      plan.views[view];
    } else {
      std::vector<std::string> f = split(s, '|');
      PlanDim d;
      d.line = line;
      std::istringstream kw(f[0]);
      std::string kind, flag;
      kw >> kind;
      if (kind == "h")
        d.kind = Kind::Horizontal;
      else if (kind == "v")
        d.kind = Kind::Vertical;
      else if (kind == "a")
        d.kind = Kind::Aligned;
      else if (kind == "r")
        d.kind = Kind::Radius;
      else if (kind == "ang")
        d.kind = Kind::Angle;
      else {
        bad("unknown kind '" + kind + "'");
        continue;
      }
      while (kw >> flag) {
        if (flag == "dia")
          d.diameter = true;
        else if (flag.rfind("count=", 0) == 0)
          d.count = flag.substr(6);
        else
          bad("unknown flag '" + flag + "'");
      }
      const std::size_t want = d.kind == Kind::Angle ? 6 : 5;
      if (f.size() != want) {
        bad("expected " + std::to_string(want) + " fields separated by '|'");
        continue;
      }
      d.value = f[1];
      if (!point(f[2], d.p1x, d.p1y) || !point(f[3], d.p2x, d.p2y) ||
          (d.kind == Kind::Angle && !point(f[4], d.p3x, d.p3y))) {
        bad("a point is written X, Y");
        continue;
      }
      const std::string &side = f[want - 1];
      if (side == "below")
        d.side = Side::Below;
      else if (side == "above")
        d.side = Side::Above;
      else if (side == "left")
        d.side = Side::Left;
      else if (side == "right")
        d.side = Side::Right;
      else if (side == "out")
        d.side = Side::Out;
      else if (side == "in")
        d.side = Side::In;
      else {
        bad("unknown side '" + side + "'");
        continue;
      }
      if (view == 0) {
        bad("a dimension before the first view line");
        continue;
      }
      plan.views[view].push_back(std::move(d));
    }
  }
  if (plan.part.empty()) errors.push_back("the plan names no part");
  if (plan.entry.empty()) errors.push_back("the plan names no entry");
  return plan;
}

}  // namespace tqd
