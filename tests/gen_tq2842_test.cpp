// Views of the second foot-mounted housing (TQ2842 ... TQ2847), checked against
// their construction: call order, groups, what is fixed, key points, mirror
// symmetry and closed outlines, on the example part and on each branch.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/trace.h"
#include "tqparts.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.141592653589793;
double sind(double a) { return std::sin(kPi * a / 180); }
double cosd(double a) { return std::cos(kPi * a / 180); }

// d[k] is dk; d[0] unused.
using Inputs = std::array<double, 72>;

// The example part: dk is R[k + 10] of examples/second-housing.json.
Inputs example() { return tqtest::example_inputs_array<72>("second-housing", 11); }

// --- the trace as calls

struct Call {
  std::string name;
  std::vector<std::string> args;
  std::string result;      // what follows "->", empty if nothing
  bool in_symbol = false;  // made by a placed drawing symbol
};

std::vector<std::string> tokens(const std::string &line) {
  std::vector<std::string> out;
  for (std::size_t k = 0; k < line.size();) {
    if (line[k] == ' ') {
      ++k;
      continue;
    }
    const char close = line[k] == '[' ? ']' : line[k] == '"' ? '"' : ' ';
    std::size_t e = line.find(close, k + 1);
    if (close != ' ') ++e;
    if (e == std::string::npos || e > line.size()) e = line.size();
    out.push_back(line.substr(k, e - k));
    k = e;
  }
  return out;
}

// Calls in order; those between the two refpos calls that bracket a symbol
// are marked as the symbol's.
std::vector<Call> calls() {
  std::vector<Call> out;
  bool inside = false;
  for (const std::string &line : tqtest::trace_lines()) {
    auto t = tokens(line);
    if (t.empty()) continue;
    Call c;
    c.name = t[0];
    std::size_t k = 1;
    for (; k < t.size() && t[k] != "->"; ++k) c.args.push_back(t[k]);
    for (++k; k < t.size(); ++k) c.result += (c.result.empty() ? "" : " ") + t[k];
    if (c.name == "refpos") inside = !inside;
    c.in_symbol = inside && c.name != "refpos";
    out.push_back(c);
  }
  return out;
}

int handle(const std::string &tok) { return std::stoi(tok.substr(1)); }

// Handles made by the generator itself with the routine name, in order.
std::vector<int> made(const std::vector<Call> &cs, const std::string &name) {
  std::vector<int> out;
  for (const Call &c : cs)
    if (!c.in_symbol && c.name == name) out.push_back(handle(c.result));
  return out;
}

// Sizes of the generator's groups, in order.
std::vector<int> group_sizes(const std::vector<Call> &cs) {
  std::vector<int> out;
  for (const Call &c : cs)
    if (!c.in_symbol && c.name == "grpgen") out.push_back(std::stoi(c.args[0]));
  return out;
}

// Every point the generator makes, P1, P2, ... (index 0 is P1), in absolute
// coordinates; an intersection point is NaN here.
std::vector<tqk::Vec3> points(const std::vector<Call> &cs) {
  std::map<int, tqk::Vec3> at;
  std::vector<tqk::Vec3> out;
  for (const Call &c : cs) {
    if (c.in_symbol) continue;
    tqk::Vec3 p{kNaN, kNaN, kNaN};
    if (c.name == "pntcab") {
      p = {std::stod(c.args[0]), std::stod(c.args[1]), std::stod(c.args[2])};
    } else if (c.name == "pntcre") {
      const tqk::Vec3 b = at[handle(c.args[0])];
      p = {b.x + std::stod(c.args[1]), b.y + std::stod(c.args[2]), b.z + std::stod(c.args[3])};
    } else if (c.name != "pnti2e") {
      continue;
    }
    at[handle(c.result)] = p;
    out.push_back(p);
  }
  return out;
}

// The generator's calls with handles named by kind and creation order (P1,
// L1, F1, G1 ...), point creation left out (the points still take their
// numbers) and each placed symbol shown as its set name.
std::string skeleton(const std::vector<Call> &cs) {
  static const std::map<std::string, char> letter = {
      {"pntcab", 'P'}, {"pntcre", 'P'}, {"pnti2e", 'P'}, {"vecgen", 'V'},
      {"lin2pt", 'L'}, {"arc3pt", 'A'}, {"arcf2e", 'F'}, {"cirrvc", 'C'},
      {"grpgen", 'G'}, {"mirgen", 'M'}, {"silgen", 'S'}, {"dupmov", 'K'}};
  std::map<char, int> count;
  std::map<std::string, std::string> label;
  auto name = [&](const std::string &tok) {
    if (tok.empty() || tok[0] != '#') return tok;
    auto it = label.find(tok);
    return it == label.end() ? tok : it->second;
  };
  std::ostringstream out;
  for (const Call &c : cs) {
    if (c.in_symbol) {
      if (c.name == "setbgn") out << "  " << c.args[1] << "\n";
      continue;
    }
    std::string result = c.result;
    auto l = letter.find(c.name);
    if (l != letter.end()) {
      result = l->second + std::to_string(++count[l->second]);
      label[c.result] = result;
      if (c.name == "pntcab" || c.name == "pntcre") continue;
    }
    out << c.name;
    for (const std::string &a : c.args) {
      if (a.size() > 1 && a[0] == '[') {
        std::istringstream list(a.substr(1, a.size() - 2));
        std::string h, names;
        while (list >> h) names += (names.empty() ? "" : " ") + name(h);
        out << " [" << names << "]";
      } else {
        out << " " << name(a);
      }
    }
    if (!result.empty()) out << " -> " << result;
    out << "\n";
  }
  return out.str();
}

// --- geometry of fixed groups

void collect(int h, std::vector<tqk::Shape> &out) {
  const tqk::Kind k = tqk::kind_of(h);
  if (k == tqk::Kind::Group) {
    for (int m : tqk::members_of(h)) collect(m, out);
  } else if (k == tqk::Kind::Line || k == tqk::Kind::Arc || k == tqk::Kind::Circle) {
    out.push_back(tqk::shape_of(h));
  }
}

// The drawn leaves of a group (lines used up by their fillets left out).
std::vector<tqk::Shape> leaves(int group) {
  std::vector<tqk::Shape> all, out;
  collect(group, all);
  for (const auto &s : all) {
    const bool dot = s.kind != tqk::Kind::Circle && std::hypot(s.a.x - s.b.x, s.a.y - s.b.y) < 1e-9;
    if (!dot) out.push_back(s);
  }
  return out;
}

bool near(const tqk::Vec3 &p, const tqk::Vec3 &q, double tol = 1e-6) {
  return std::fabs(p.x - q.x) < tol && std::fabs(p.y - q.y) < tol;
}

// Every end of every line and arc meets the end of exactly one other.
::testing::AssertionResult closed(const std::vector<tqk::Shape> &s) {
  std::vector<tqk::Vec3> ends;
  for (const auto &e : s)
    if (e.kind != tqk::Kind::Circle) {
      ends.push_back(e.a);
      ends.push_back(e.b);
    }
  if (ends.empty()) return ::testing::AssertionFailure() << "no open entities";
  for (std::size_t i = 0; i < ends.size(); ++i) {
    int meets = 0;
    for (std::size_t j = 0; j < ends.size(); ++j)
      if (j / 2 != i / 2 && near(ends[i], ends[j])) ++meets;
    if (meets != 1)
      return ::testing::AssertionFailure()
             << "end (" << ends[i].x << ", " << ends[i].y << ") meets " << meets << " ends";
  }
  return ::testing::AssertionSuccess();
}

// The mirror image of every entity about the line x = at (vertical) or y = at
// is again an entity of the list.
::testing::AssertionResult symmetric(const std::vector<tqk::Shape> &s, bool vertical, double at) {
  auto m = [&](tqk::Vec3 p) {
    if (vertical) p.x = 2 * at - p.x;
    if (!vertical) p.y = 2 * at - p.y;
    return p;
  };
  auto same = [](const tqk::Shape &x, const tqk::Shape &y) {
    if (x.kind != y.kind) return false;
    if (x.kind == tqk::Kind::Circle) return near(x.c, y.c) && std::fabs(x.r - y.r) < 1e-6;
    const bool ends = (near(x.a, y.a) && near(x.b, y.b)) || (near(x.a, y.b) && near(x.b, y.a));
    if (x.kind == tqk::Kind::Line) return ends;
    return ends && near(x.c, y.c) && std::fabs(x.r - y.r) < 1e-6;
  };
  for (const auto &e : s) {
    tqk::Shape image = e;
    image.a = m(e.a);
    image.b = m(e.b);
    image.c = m(e.c);
    bool found = false;
    for (const auto &f : s) found = found || same(image, f);
    if (!found)
      return ::testing::AssertionFailure()
             << "no mirror image of the entity from (" << e.a.x << ", " << e.a.y << ") to ("
             << e.b.x << ", " << e.b.y << ")";
  }
  return ::testing::AssertionSuccess();
}

// --- the six views

struct View {
  const char *set;
  int (*draw)(const double *);
  const char *closing;  // the closing relative value as traced
};
const View kViews[] = {{"TQ2842", tq::tq2842, "-0.2"}, {"TQ2843", tq::tq2843, "-0.4"},
                       {"TQ2844", tq::tq2844, "-0.6"}, {"TQ2845", tq::tq2845, "-0.3"},
                       {"TQ2846", tq::tq2846, "-0.4"}, {"TQ2847", tq::tq2847, "-0.4"}};

class SecondHousing : public testing::Test {
 protected:
  tqtest::KernelFixture kernel_;
  Inputs d = example();

  // Draws a view from fresh kernel state and returns its calls.
  std::vector<Call> draw(int (*view)(const double *)) {
    tqk::reset();
    tqk::set_tracing(true);
    view(d.data());
    return calls();
  }
};

// Every view opens its set, draws wide continuous lines, closes the same set
// with its closing value and leaves no set, placement or temporary open; the
// placed symbols nest inside the view's set.
TEST_F(SecondHousing, FrameOfEveryView) {
  for (const View &v : kViews) {
    SCOPED_TRACE(v.set);
    const auto cs = draw(v.draw);
    const std::string set = std::string("\"") + v.set + "\"";
    ASSERT_GE(cs.size(), 6u);
    EXPECT_EQ(cs[0].name + " " + cs[0].args[0] + " " + cs[0].args[1], "setbgn 6 " + set);
    EXPECT_EQ(cs[1].name + " " + cs[1].args[0] + " " + cs[1].args[2], "fonent 0 1");
    EXPECT_EQ(cs[2].name + " " + cs[2].args[0] + " " + cs[2].args[2], "wident 0 1");
    const std::size_t n = cs.size();
    EXPECT_EQ(cs[n - 3].name + " " + cs[n - 3].args[0], std::string("defrvl ") + v.closing);
    EXPECT_EQ(cs[n - 2].name + " " + cs[n - 2].args[0] + " " + cs[n - 2].args[1],
              "setend 6 " + set);
    EXPECT_EQ(cs[n - 1].name, "clrtmp");
    EXPECT_EQ(tqk::open_set_depth(), 0);
    EXPECT_EQ(tqk::frame_depth(), 0);

    const auto dr = tqk::drawing();
    ASSERT_FALSE(dr.sets.empty());
    EXPECT_EQ(dr.sets[0].name, v.set);
    for (std::size_t k = 1; k < dr.sets.size(); ++k) {
      EXPECT_EQ(dr.sets[k].parent, 0);
      EXPECT_EQ(dr.sets[k].name.substr(0, 4), "TQ06");
    }
    // Outline style in the view's own set; only the bolt circle of the end
    // view is a centre line there.
    int centre_lines = 0;
    for (const auto &e : dr.entities) {
      ASSERT_GE(e.set, 0);
      if (e.set != 0) continue;
      if (e.style.font == 5 && e.style.width == 2) {
        ++centre_lines;
        EXPECT_EQ(e.shape.kind, tqk::Kind::Circle);
        EXPECT_DOUBLE_EQ(e.shape.r, d[50] / 2);
      } else {
        EXPECT_EQ(e.style.font, 1);
        EXPECT_EQ(e.style.width, 1);
      }
    }
    EXPECT_EQ(centre_lines, std::string(v.set) == "TQ2844" ? 1 : 0);
    // Centre lines and symbols come after the switch to the narrow centre-line style.
    std::size_t style = 0, first_refpos = 0;
    for (std::size_t k = 0; k < n; ++k) {
      if (cs[k].name == "fonent" && cs[k].args[2] == "5" && !cs[k].in_symbol && !style) style = k;
      if (cs[k].name == "refpos" && !first_refpos) first_refpos = k;
    }
    EXPECT_GT(style, 0u);
    EXPECT_LT(style, first_refpos);
    EXPECT_EQ(cs[style - 1].name + " " + cs[style - 1].args[2], "wident 2");
  }
}

TEST_F(SecondHousing, ExampleDrawsWithoutKernelWarnings) {
  for (const View &v : kViews) {
    draw(v.draw);
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << v.set << ": " << w.routine << " " << w.argument << ": " << w.reason;
  }
}

// The selector draws each view of the example inside its placement set.
TEST_F(SecondHousing, SelectorDrawsEveryVariantOfTheExample) {
  double R[82] = {};
  for (int k = 1; k <= 71; ++k) R[k + 9] = d[k];
  char T[240];
  std::fill(T, T + 240, ' ');
  T[0] = 'Z';
  T[1] = '1';
  T[160] = 'S';
  const struct {
    int code;
    const char *wrapper, *view;
  } variants[] = {{21, "TQ7732", "TQ2842"}, {31, "TQ7733", "TQ2843"}, {41, "TQ7734", "TQ2844"},
                  {51, "TQ7735", "TQ2845"}, {61, "TQ7736", "TQ2846"}, {71, "TQ7737", "TQ2847"}};
  for (const auto &v : variants) {
    tqk::reset();
    int I[2] = {0, v.code};
    int status = -1;
    tq9305_(I, R, T, &status);
    EXPECT_EQ(status, 0) << v.code;
    const auto dr = tqk::drawing();
    ASSERT_GE(dr.sets.size(), 2u);
    EXPECT_EQ(dr.sets[0].name, v.wrapper);
    EXPECT_EQ(dr.sets[1].name, v.view);
    EXPECT_EQ(dr.sets[1].parent, 0);
    EXPECT_EQ(tqk::frame_depth(), 0);
    EXPECT_EQ(tqk::open_set_depth(), 0);
  }
}

// --- branches and counts

// Sizes of the groups a view makes, for the example and with each condition
// taken the other way.
TEST_F(SecondHousing, GroupsFollowTheConditions) {
  const struct Case {
    const char *what;
    int (*draw)(const double *);
    std::vector<std::pair<int, double>> change;
    std::vector<int> sizes;
  } cases[] = {
      {"end view, slotted disc", tq::tq2844, {}, {7, 4, 6, 11, 2}},
      {"end view, plain disc", tq::tq2844, {{60, 0}}, {6, 11, 2}},
      {"end view without flange", tq::tq2845, {}, {6, 5, 5, 7, 4}},
      {"end view without flange, no notch", tq::tq2845, {{63, 0}}, {6, 5, 7, 4}},
      {"end view without flange, plain disc", tq::tq2845, {{60, 0}}, {6, 5, 5}},
      {"front side view", tq::tq2842, {}, {29, 13, 3}},
      {"front side view, no slots", tq::tq2842, {{60, 0}}, {29, 8, 3}},
      {"back side view", tq::tq2847, {}, {7, 29, 6, 10, 3}},
      {"back side view, no slots", tq::tq2847, {{60, 0}}, {7, 29, 6, 8, 3}},
      {"plan view", tq::tq2843, {}, {7, 7, 16, 2, 6, 2, 5, 1, 2}},
      {"plan view, no slots", tq::tq2843, {{60, 0}}, {7, 7, 16, 2, 6, 5, 1, 2}},
      {"plan view with recess", tq::tq2846, {}, {6, 16, 2, 10, 10, 4, 5, 3, 3}},
      {"plan view with recess, short far step",
       tq::tq2846,
       {{25, 84}},
       {6, 15, 2, 10, 10, 4, 5, 3, 3}},
      {"plan view with recess, no slots", tq::tq2846, {{60, 0}}, {6, 16, 2, 10, 10, 3, 3}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    d = example();
    for (auto [k, v] : c.change) d[k] = v;
    EXPECT_EQ(group_sizes(draw(c.draw)), c.sizes);
  }
}

// Lines made only to carry a fillet, to intersect or to mirror about stay
// temporary; every other line is fixed. Numbers count the view's lines in
// the order they are made.
TEST_F(SecondHousing, OnlyHelperLinesStayTemporary) {
  const struct Case {
    const char *what;
    int (*draw)(const double *);
    std::vector<std::pair<int, double>> change;
    std::set<int> temporary;
  } cases[] = {
      {"end view: mirror lines and the line through the wave end", tq::tq2844, {}, {1, 2, 10}},
      {"end view, plain disc", tq::tq2844, {{60, 0}}, {1, 2, 8}},
      {"end view without flange: mirror lines", tq::tq2845, {}, {1, 2}},
      {"front side view: fillet carriers", tq::tq2842, {}, {29, 30, 32}},
      {"front side view, no slots", tq::tq2842, {{60, 0}}, {27}},
      {"back side view", tq::tq2847, {}, {38}},
      {"back side view, no slots", tq::tq2847, {{60, 0}}, {36}},
      {"plan view: axis and cover fillet carriers", tq::tq2843, {}, {11, 29, 30}},
      {"plan view, no slots", tq::tq2843, {{60, 0}}, {11, 27, 28}},
      {"plan view with recess", tq::tq2846, {}, {5, 6, 30, 31, 34, 35, 38, 39}},
      {"plan view with recess, short far step",
       tq::tq2846,
       {{25, 84}},
       {5, 6, 29, 30, 33, 34, 37, 38}},
      {"plan view with recess, no slots", tq::tq2846, {{60, 0}}, {5, 6, 30, 31}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    d = example();
    for (auto [k, v] : c.change) d[k] = v;
    const auto lines = made(draw(c.draw), "lin2pt");
    for (std::size_t k = 0; k < lines.size(); ++k) {
      const int label = static_cast<int>(k) + 1;
      EXPECT_EQ(tqk::is_permanent(lines[k]), !c.temporary.count(label)) << "L" << label;
    }
  }
}

// The wave chain holds two arcs per wave: whole copies of the first wave down
// the pitch, a fraction of a wave adds nothing, and a count that would overrun
// the list stops at its capacity.
TEST_F(SecondHousing, WaveChainFollowsTheCount) {
  const struct {
    double waves;
    int arcs;
  } cases[] = {{1, 2}, {4, 8}, {1.4, 2}, {0, 2}, {-3, 2}, {kNaN, 2}, {1e9, 994}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.waves);
    d[36] = c.waves;
    const auto cs = draw(tq::tq2844);
    EXPECT_EQ(group_sizes(cs)[3], c.arcs + 5);
    EXPECT_EQ(made(cs, "dupmov").size(), static_cast<std::size_t>(c.arcs - 2));
    EXPECT_EQ(tqk::open_set_depth(), 0);
  }
}

// The side edge below the waves starts where the last wave arc meets the
// line x = d19/2: the lower end of that arc, whole pitches below the first.
TEST_F(SecondHousing, SideEdgeContinuesFromTheLastWaveArc) {
  for (double waves : {1.0, 4.0}) {
    SCOPED_TRACE(waves);
    d[36] = waves;
    const auto cs = draw(tq::tq2844);
    const auto p = points(cs);
    const tqk::Vec3 P26 = p[25], P33 = p[32];
    const tqk::Shape L11 = tqk::shape_of(made(cs, "lin2pt")[10]);
    EXPECT_TRUE(near(L11.a, P33));
    EXPECT_NEAR(L11.b.x, d[19] / 2, 1e-9);
    EXPECT_NEAR(L11.b.y, P26.y - waves * d[37], 1e-9);
  }
}

// Where the far step of the plan outline is shorter than two fillets, the
// fillet after it joins the previous fillet arc instead of the step line.
TEST_F(SecondHousing, FarStepFilletsFollowTheStepLength) {
  const struct {
    int (*draw)(const double *);
    double d25;
    const char *fillets;
  } cases[] = {
      {tq::tq2843, 110, "arcf2e L19 L20 1.5 0 -> F8\narcf2e L20 L21 1.5 0 -> F9\n"},
      {tq::tq2843, 84, "arcf2e L19 L20 1.5 0 -> F8\narcf2e F8 L21 1.5 0 -> F9\n"},
      {tq::tq2846, 110, "arcf2e L14 L17 1.5 0 -> F6\narcf2e L17 L15 1.5 0 -> F7\n"},
      {tq::tq2846, 84, "arcf2e L14 L6 1.5 0 -> F6\narcf2e F6 L15 1.5 0 -> F7\n"},
  };
  for (const auto &c : cases) {
    d[25] = c.d25;
    const std::string s = skeleton(draw(c.draw));
    EXPECT_NE(s.find(c.fillets), std::string::npos) << c.d25 << "\n" << s;
  }
}

// --- key points

// The flange top of the side and plan views is the flange radius, or cos d33
// of it; the flange bottom never moves.
TEST_F(SecondHousing, FlangeTopFollowsTheFirstBoltAngle) {
  const double R = d[50] / 2 + d[52];
  for (double a : {0.0, 60.0, 45.0}) {
    SCOPED_TRACE(a);
    d[33] = a;
    const double top = a == 0 ? R : a == 60 ? R / 2 : cosd(45) * R;
    for (auto view : {tq::tq2842, tq::tq2843, tq::tq2846, tq::tq2847})
      EXPECT_NEAR(points(draw(view))[2].y, top, 1e-9);       // P3
    EXPECT_NEAR(points(draw(tq::tq2842))[19].y, -R, 1e-12);  // P20
  }
}

// The slot lines lie at +-h about the lower axis (side views) or the main
// axis (plan views): the slot-bottom radius, or where the slot edge meets it.
TEST_F(SecondHousing, SlotLineHeight) {
  for (double width : {0.0, 10.0}) {
    SCOPED_TRACE(width);
    d[60] = width;
    const double h = width == 0 ? d[1] / 2 : sind(d[59]) * (d[1] + width) / 2;
    const auto side = points(draw(tq::tq2842));
    EXPECT_NEAR(side[26].y - side[1].y, h, 1e-9);          // P27 above P2
    EXPECT_NEAR(side[28].y - side[1].y, -h, 1e-9);         // P29 below P2
    EXPECT_NEAR(points(draw(tq::tq2843))[24].y, h, 1e-9);  // P25
    EXPECT_NEAR(points(draw(tq::tq2846))[26].y, h, 1e-9);  // P27
  }
}

// The inner contour of the end view without flange is the body section where
// the foot band ends: its half-width is the plan outline there, its depth the
// side outline there.
TEST_F(SecondHousing, InnerContourMatchesThePlanAndSideOutlines) {
  const auto end = points(draw(tq::tq2845));
  const auto plan = points(draw(tq::tq2843));
  const auto side = points(draw(tq::tq2842));
  const tqk::Vec3 P9 = end[8];
  EXPECT_NEAR(P9.x, plan[9].y, 1e-9);   // P10 of the plan view
  EXPECT_NEAR(P9.y, side[11].y, 1e-9);  // P12 of the side view
  EXPECT_NEAR(plan[9].x, side[11].x, 1e-9);
}

// The views agree on the part: the same stations along the axis in the side
// and plan views, the same widths and heights in the plan, side and end views,
// and the boss seen from the end, from above and from the back in one place.
TEST_F(SecondHousing, ViewsAgreeOnStationsWidthsAndBoss) {
  const auto side = points(draw(tq::tq2842));
  const auto back = points(draw(tq::tq2847));
  const auto plan = points(draw(tq::tq2843));
  const auto recess = points(draw(tq::tq2846));
  const auto end = points(draw(tq::tq2844));
  auto P = [](const std::vector<tqk::Vec3> &v, int k) { return v[k - 1]; };
  // Stations: flange part end, foot band, disc boss, step under the disc.
  EXPECT_DOUBLE_EQ(P(side, 5).x, P(plan, 6).x);
  EXPECT_DOUBLE_EQ(P(side, 14).x, P(plan, 8).x);
  EXPECT_DOUBLE_EQ(P(side, 13).x, P(plan, 9).x);
  EXPECT_DOUBLE_EQ(P(side, 6).x, P(plan, 11).x);
  EXPECT_DOUBLE_EQ(P(side, 10).x, P(recess, 26).x);
  // Widths: body and foot band in plan and end view; heights in side and end view.
  EXPECT_DOUBLE_EQ(P(plan, 6).y, P(end, 24).x);
  EXPECT_DOUBLE_EQ(P(plan, 8).y, P(end, 4).x);
  EXPECT_DOUBLE_EQ(P(side, 5).y, P(end, 4).y);
  EXPECT_DOUBLE_EQ(P(side, 13).y, P(end, 5).y);
  EXPECT_DOUBLE_EQ(P(side, 16).y, P(end, 35).y);
  // The first boss: centre (d40, -d39) in the end view, across the axis at
  // -d40 in the plan view, at -d39 in the back side view, with one length.
  EXPECT_DOUBLE_EQ((P(plan, 15).y + P(plan, 17).y) / 2, -P(end, 23).x);
  EXPECT_DOUBLE_EQ((P(back, 37).y + P(back, 39).y) / 2, P(end, 23).y);
  EXPECT_DOUBLE_EQ(P(back, 38).x, P(plan, 16).x);
}

// Points that carry a dimension's meaning on their own: each lies where the
// dimension puts it (corners, edges, centres and ends named by the inputs).
TEST_F(SecondHousing, PointsWhereTheDimensionsPutThem) {
  const double draft = sind(1.5) * cosd(1.5);  // rise per unit length of the cast faces
  const double top = cosd(d[33]) * (d[50] / 2 + d[52]);
  const struct {
    const char *what;
    int (*draw)(const double *);
    int point;  // k of Pk
    double x, y;
  } cases[] = {
      {"side: flange top rising with the draft", tq::tq2842, 4, d[7] - d[8],
       top + (d[7] - d[8]) * draft},
      {"side: underside at the foot band, falling with the draft", tq::tq2842, 15, d[7] - d[10],
       -d[28] - (d[7] - d[8]) * draft},
      {"plan: body widening with the draft up to the foot band", tq::tq2843, 7, d[7] - d[10],
       d[19] / 2 + (d[8] - d[10]) * draft},
      {"side: step down to d4 at the disc boss", tq::tq2842, 7, d[7] - d[13], d[4]},
      {"side: underside behind the disc boss", tq::tq2842, 11, d[7] - d[12], -d[14]},
      {"side: underside of the flange part", tq::tq2842, 16, d[7] - d[8], -d[28]},
      {"side: first boss corner", tq::tq2842, 17, d[7] - d[8], -d[39] - d[47]},
      {"side: first boss end", tq::tq2842, 18, d[7] - d[65], -d[39] - d[47]},
      {"side: inner edge below the boss start", tq::tq2842, 23, d[7] - d[13], d[6] - d[18]},
      {"side: inner edge at the step", tq::tq2842, 24, d[7] - d[12], d[6] - d[17]},
      {"side: recess line at the disc rim", tq::tq2842, 31, d[7] - d[67], -d[2] - d[64] / 2},
      {"side: first boss bore", tq::tq2842, 33, 0, d[46] / 2 - d[39]},
      {"side: edge between flange part and foot", tq::tq2842, 36, d[7] - d[8] + 1,
       d[54] / 4 - d[38]},
      {"back: second boss bore", tq::tq2847, 31, 0, d[45] / 2 - d[30]},
      {"back: second boss end", tq::tq2847, 32, d[7] - d[69], d[45] / 2 - d[30]},
      {"back: pocket", tq::tq2847, 42, d[7] - d[8] - d[22], d[31] - d[20] / 2},
      {"plan: body width at the disc boss", tq::tq2843, 11, d[7] - d[13], d[25] / 2},
      {"plan: disc at the far face", tq::tq2843, 13, d[7], d[64] / 2},
      {"plan: second boss, edge reaching d71 beyond", tq::tq2843, 19, d[7] - d[8],
       d[41] + d[43] + d[71]},
      {"plan: second boss end", tq::tq2843, 21, d[7] - d[69], d[41] + d[43]},
      {"plan: far end of the cover arc", tq::tq2843, 29, d[7] - d[23] + d[27], d[26]},
      {"plan: pocket", tq::tq2843, 34, d[7] - d[8] - d[22], d[32] - d[20] / 2},
      {"recess plan: first boss across the axis", tq::tq2846, 14, d[7] - d[8],
       d[40] + d[47] + d[71]},
      {"recess plan: second boss across the axis", tq::tq2846, 20, d[7] - d[8],
       -d[41] - d[43] - d[71]},
      {"recess plan: recess", tq::tq2846, 40, d[7] - d[67], d[63]},
      {"end: pocket circle centre", tq::tq2844, 21, -d[32], d[31]},
      {"end: second boss centre", tq::tq2844, 22, -d[41], -d[30]},
      {"end: first boss centre", tq::tq2844, 23, d[40], -d[39]},
      {"end: side edge at the top", tq::tq2844, 31, d[19] / 2, d[6]},
      {"end: flat bottom edge", tq::tq2844, 34, d[42] / 2, -d[28]},
      {"end without flange: notch", tq::tq2845, 22, -d[63], -d[64] / 2},
  };
  for (const auto &c : cases) {
    const tqk::Vec3 p = points(draw(c.draw))[c.point - 1];
    EXPECT_NEAR(p.x, c.x, 1e-9) << c.what;
    EXPECT_NEAR(p.y, c.y, 1e-9) << c.what;
  }
}

// The slot corners lie on the disc and on the slot-bottom circle, about the
// lower axis in the end view and about the main axis, one unit in front, in
// the end view without flange.
TEST_F(SecondHousing, SlottedDiscPoints) {
  const struct {
    int (*draw)(const double *);
    int first;  // index of the disc's top point
    tqk::Vec3 centre;
  } views[] = {{tq::tq2844, 7, {0, -d[2], 0}}, {tq::tq2845, 11, {0, 0, 1}}};
  for (const auto &v : views) {
    const auto p = points(draw(v.draw));
    auto radius = [&](int k) {
      return std::hypot(p[v.first + k].x - v.centre.x, p[v.first + k].y - v.centre.y);
    };
    for (int k : {0, 1, 4, 6, 7, 8}) EXPECT_NEAR(radius(k), d[64] / 2, 1e-9) << k;
    for (int k : {2, 3, 5}) EXPECT_NEAR(radius(k), d[1] / 2, 1e-9) << k;
    for (int k = 0; k < 9; ++k) EXPECT_EQ(p[v.first + k].z, v.centre.z);
  }
}

TEST_F(SecondHousing, LevelBottomEdgeWithoutSlant) {
  d[29] = 0;
  EXPECT_EQ(points(draw(tq::tq2844))[32].y, -d[28]);  // P33
}

// Every point of every view, made from the point it is built on with the
// offsets its construction gives. The dimensions are made pairwise distinct
// (and the slot angle not 45 degrees) so that a swapped dimension, a swapped
// sine and cosine or a wrong base shows.
struct PointRow {
  int base;  // k of the base point Pk; 0: made absolute
  double dx, dy, dz;
};

// The pointwise offsets of the slotted disc (the end view's P8 ... P16) about
// the point `base`.
std::vector<PointRow> disc_rows(const Inputs &d, int base) {
  const double q = std::sqrt(d[1] * d[1] / 4 - d[60] * d[60] / 4);
  const double u = sind(d[59]) * d[60] / 2 + sind(90 - d[59]) * q;
  const double w = sind(d[59]) * d[60] / 2 + cosd(90 - d[59]) * q;
  return {{base, 0, d[64] / 2, 0},
          {base, sind(d[59] / 2) * d[64] / 2, cosd(d[59] / 2) * d[64] / 2, 0},
          {base, sind(d[59]) * d[1] / 2, cosd(d[59]) * d[1] / 2, 0},
          {base, cosd(90 - d[59]) * q - sind(d[59]) * d[60] / 2, u, 0},
          {base, std::sqrt(d[64] * d[64] / 4 - u * u), u, 0},
          {base, w, sind(90 - d[59]) * q - sind(d[59]) * d[60] / 2, 0},
          {base, w, std::sqrt(d[64] * d[64] / 4 - w * w), 0},
          {base, sind(90 - d[59] / 2) * d[64] / 2, cosd(90 - d[59] / 2) * d[64] / 2, 0},
          {base, d[64] / 2, 0, 0}};
}

// P1 ... P30 of the side views; the flange-bottom step lies at d7 - boss.
std::vector<PointRow> side_rows(const Inputs &d, double boss) {
  const double t = sind(1.5) * cosd(1.5);
  const double H = cosd(d[33]) * (d[50] / 2 + d[52]);
  const double h = sind(d[59]) * d[1] / 2 + sind(d[59]) * d[60] / 2;
  const double R = d[50] / 2 + d[52];
  return {{0, 0, 0, 0},
          {1, d[7], -d[2], 0},
          {1, 0, H, 0},
          {3, d[7] - d[8], (d[7] - d[8]) * t, 0},
          {1, d[7] - d[8], d[6], 0},
          {1, d[7] - d[13], d[6], 0},
          {1, d[7] - d[13], d[4], 0},
          {2, 0, d[64] / 2, 0},
          {2, 0, -d[64] / 2, 0},
          {9, -d[12], -d[12] * t, 0},
          {2, -d[12], d[2] - d[14], 0},
          {11, -(d[10] - d[11] - d[12]), -(d[10] - d[11] - d[12]) * t, 0},
          {2, d[11] - d[10], d[2] - d[5], 0},
          {13, -d[11], 0, 0},
          {1, d[7] - d[10], -d[28] - (d[7] - d[8]) * t, 0},
          {1, d[7] - d[8], -d[28], 0},
          {1, d[7] - d[8], -d[39] - d[47], 0},
          {17, -(boss - d[8]), 0, 0},
          {1, d[7] - boss, -R - (d[7] - boss) * t, 0},
          {1, 0, -R, 0},
          {1, d[7] - d[10], d[6], 0},
          {21, d[11], 0, 0},
          {1, d[7] - d[13], d[6] - d[18], 0},
          {1, d[7] - d[12], d[6] - d[17], 0},
          {10, 0, -d[71], 0},
          {17, 0, -d[71], 0},
          {2, 0, h, 0},
          {2, d[71] - d[13], h, 0},
          {2, 0, -h, 0},
          {2, d[71] - d[13], -h, 0}};
}

// P1 ... P13 of the plan views.
std::vector<PointRow> plan_rows(const Inputs &d) {
  const double t = sind(1.5) * cosd(1.5);
  const double k = sind(d[24]) * cosd(d[24]);
  const double H = cosd(d[33]) * (d[50] / 2 + d[52]);
  return {{0, 0, 0, 0},
          {1, d[7], 0, 0},
          {1, 0, H, 0},
          {3, d[7] - d[8], (d[7] - d[8]) * t, 0},
          {1, d[7] - d[8], 0, 0},
          {1, d[7] - d[8], d[19] / 2, 0},
          {1, d[7] - d[10], (d[8] - d[10]) * t + d[19] / 2, 0},
          {1, d[7] - d[10], d[3] / 2, 0},
          {8, d[11], 0, 0},
          {2, d[11] - d[10], k * (d[10] - d[11] - d[13]) + d[25] / 2, 0},
          {2, -d[13], d[25] / 2, 0},
          {2, -d[13], d[13] * t + d[64] / 2, 0},
          {2, 0, d[64] / 2, 0}};
}

std::vector<PointRow> end_view_rows(const Inputs &d) {
  const double c30 = cosd(30), s30 = sind(30);
  const double a = d[55] - c30 * d[55];  // wave amplitude
  std::vector<PointRow> r = {
      {0, 0, 0, 0},           {1, 0, -d[2], 0},        {0, 0, 0, 1},
      {1, d[3] / 2, d[6], 0}, {1, d[3] / 2, -d[5], 0}, {1, -d[3] / 2, -d[5], 0},
      {1, -d[3] / 2, d[6], 0}};
  for (const PointRow &p : disc_rows(d, 2)) r.push_back(p);
  const std::vector<PointRow> rest = {
      {2, -d[3] / 2, 0, 0},
      {2, d[3] / 2, 0, 0},
      {2, 0, d[5], 0},
      {2, 0, -d[5], 0},
      {1, -d[32], d[31], 0},
      {1, -d[41], -d[30], 0},
      {1, d[40], -d[39], 0},
      {1, d[19] / 2, s30 * d[54] - d[38], 0},
      {24, -(d[54] - c30 * d[54]), -s30 * d[54], 0},
      {25, d[54] - c30 * d[54], -s30 * d[54], 0},
      {26, a, -d[37] / 4, 0},
      {27, -a, -d[37] / 4, 0},
      {28, -a, -d[37] / 4, 0},
      {29, a, -d[37] / 4, 0},
      {1, d[19] / 2, d[6], 0},
      {1, d[19] / 2, -d[5], 0},
      {1, d[19] / 2, sind(d[29]) / cosd(d[29]) * (d[19] / 2 - d[42] / 2) - d[28], 0},
      {1, d[42] / 2, -d[28], 0},
      {1, 0, -d[28], 0}};
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

std::vector<PointRow> end_view_without_flange_rows(const Inputs &d) {
  const double X = sind(d[24]) * cosd(d[24]) * (d[10] - d[11] - d[13]) + d[25] / 2;
  const double Y = -d[14] - (d[10] - d[11] - d[12]) * sind(1.5) * cosd(1.5);
  const double q = std::sqrt(d[1] * d[1] / 4 - d[60] * d[60] / 4);
  const double u = sind(d[59]) * d[60] / 2 + sind(90 - d[59]) * q;
  std::vector<PointRow> r = {{0, 0, 0, 0},
                             {1, 0, -d[2], 0},
                             {0, 0, 0, 1},
                             {1, d[3] / 2, d[6], 0},
                             {1, d[3] / 2, -d[5], 0},
                             {1, -d[3] / 2, -d[5], 0},
                             {1, -d[3] / 2, d[6], 0},
                             {1, X, d[6], 0},
                             {1, X, Y, 0},
                             {1, -X, Y, 0},
                             {1, -X, d[6], 0}};
  for (const PointRow &p : disc_rows(d, 3)) r.push_back(p);
  const std::vector<PointRow> rest = {
      {3, 0, -d[64] / 2, 0}, {21, -d[63], 0, 0},  {3, -d[63], -u, 0}, {23, -d[71], 0, 0},
      {3, -d[3] / 2, 0, 0},  {3, d[3] / 2, 0, 0}, {3, 0, d[5], 0},    {3, 0, -d[5], 0}};
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

std::vector<PointRow> front_side_rows(const Inputs &d) {
  const double h = sind(d[59]) * d[1] / 2 + sind(d[59]) * d[60] / 2;
  auto r = side_rows(d, d[65]);
  const std::vector<PointRow> rest = {{2, -d[67], -d[64] / 2, 0},
                                      {2, -d[67], -h, 0},
                                      {1, 0, d[46] / 2 - d[39], 0},
                                      {1, d[7] - d[65], d[46] / 2 - d[39], 0},
                                      {1, d[7] - d[8], d[46] / 2 - d[39], 0},
                                      {1, d[7] - d[8] + 1, d[54] / 4 - d[38], 0},
                                      {1, d[7] - d[10] - 1, d[54] / 4 - d[38], 0}};
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

std::vector<PointRow> back_side_rows(const Inputs &d) {
  auto r = side_rows(d, d[69]);
  const std::vector<PointRow> rest = {{1, 0, d[45] / 2 - d[30], 0},
                                      {1, d[7] - d[69], d[45] / 2 - d[30], 0},
                                      {1, d[7] - d[8], d[45] / 2 - d[30], 0},
                                      {1, d[7] - d[8] + 1, d[54] / 4 - d[38], 0},
                                      {1, d[7] - d[10] - 1, d[54] / 4 - d[38], 0},
                                      {1, d[7] - d[8], -d[39] - d[47] - d[71], 0},
                                      {36, 0, d[71], 0},
                                      {37, -(d[65] - d[8]), 0, 0},
                                      {38, 0, 2 * d[47], 0},
                                      {39, d[65] - d[8], 0, 0},
                                      {1, d[7] - d[8], d[31] - d[20] / 2, 0},
                                      {41, -d[22], 0, 0},
                                      {42, 0, d[20], 0},
                                      {43, d[22], 0, 0}};
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

std::vector<PointRow> plan_view_rows(const Inputs &d) {
  const double h = sind(d[59]) * d[1] / 2 + sind(d[59]) * d[60] / 2;
  const double k = sind(d[24]) * cosd(d[24]);
  const double s = std::sqrt(d[27] * d[27] - (d[23] - d[13]) * (d[23] - d[13]));
  auto r = plan_rows(d);
  const std::vector<PointRow> rest = {
      {1, d[7] - d[8], -d[40] - d[47] - d[71], 0},
      {14, 0, d[71], 0},
      {15, -(d[65] - d[8]), 0, 0},
      {16, 0, 2 * d[47], 0},
      {17, d[65] - d[8], 0, 0},
      {1, d[7] - d[8], d[41] + d[43] + d[71], 0},
      {19, 0, -d[71], 0},
      {20, -(d[69] - d[8]), 0, 0},
      {21, 0, -2 * d[43], 0},
      {22, d[69] - d[8], 0, 0},
      {2, d[71] - d[13], h, 0},
      {2, 0, h, 0},
      {2, d[71] - d[13], -h, 0},
      {2, 0, -h, 0},
      {2, -d[13], s + d[26], 0},
      {2, d[27] - d[23], d[26], 0},
      {2, -d[13], d[26] - s, 0},
      {2, d[11] - d[10], -(k * (d[10] - d[11] - d[13]) + d[25] / 2), 0},
      {2, -d[13], -d[25] / 2, 0},
      {1, d[7] - d[8], d[32] - d[20] / 2, 0},
      {33, -d[22], 0, 0},
      {34, 0, d[20], 0},
      {35, d[22], 0, 0}};
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

std::vector<PointRow> plan_view_with_recess_rows(const Inputs &d) {
  const double h = sind(d[59]) * d[1] / 2 + sind(d[59]) * d[60] / 2;
  const double k = sind(d[24]) * cosd(d[24]);
  auto r = plan_rows(d);
  const std::vector<PointRow> rest = {
      {1, d[7] - d[8], d[47] + d[71] + d[40], 0},
      {14, 0, -d[71], 0},
      {15, -(d[65] - d[8]), 0, 0},
      {16, 0, -2 * d[47], 0},
      {17, d[65] - d[8], 0, 0},
      {18, 0, -d[71], 0},
      {1, d[7] - d[8], -d[41] - d[43] - d[71], 0},
      {20, 0, d[71], 0},
      {21, -(d[69] - d[8]), 0, 0},
      {22, 0, 2 * d[43], 0},
      {23, d[69] - d[8], 0, 0},
      {24, 0, d[71], 0},
      {2, -d[12], h, 0},
      {2, 0, h, 0},
      {2, -d[12], -h, 0},
      {2, 0, -h, 0},
      {2, -d[12], k * (d[12] - d[13]) + d[25] / 2, 0},
      {2, -d[12], -(k * (d[12] - d[13]) + d[25] / 2), 0},
      {2, d[11] - d[10], -(k * (d[10] - d[11] - d[13]) + d[25] / 2), 0},
      {1, d[7] - d[10], -d[3] / 2, 0},
      {33, d[11], 0, 0},
      {1, d[7] - d[8], d[32] - d[20] / 2, 0},
      {35, -d[22], 0, 0},
      {36, 0, d[20], 0},
      {37, d[22], 0, 0},
      {2, -d[12], d[63], 0},
      {2, -d[67], d[63], 0},
      {2, -d[67], 0, 0}};
  r.insert(r.end(), rest.begin(), rest.end());
  return r;
}

TEST_F(SecondHousing, EveryPointFromItsBaseByItsOffsets) {
  // Distinct dimensions: dk moved by k/128 (the wave count stays whole).
  for (int k = 1; k <= 71; ++k)
    if (k != 36) d[k] += k / 128.0;
  const struct {
    const char *what;
    int (*draw)(const double *);
    std::vector<PointRow> rows;
  } views[] = {{"end view", tq::tq2844, end_view_rows(d)},
               {"end view without flange", tq::tq2845, end_view_without_flange_rows(d)},
               {"front side view", tq::tq2842, front_side_rows(d)},
               {"back side view", tq::tq2847, back_side_rows(d)},
               {"plan view", tq::tq2843, plan_view_rows(d)},
               {"plan view with recess", tq::tq2846, plan_view_with_recess_rows(d)}};
  for (const auto &v : views) {
    SCOPED_TRACE(v.what);
    // The view's points in order of creation, each with the number of its base.
    std::map<int, int> number;  // handle -> k of Pk
    std::vector<PointRow> made;
    for (const Call &c : draw(v.draw)) {
      if (c.in_symbol || (c.name != "pntcab" && c.name != "pntcre" && c.name != "pnti2e")) continue;
      PointRow p{-1, kNaN, kNaN, kNaN};
      if (c.name == "pntcab")
        p = {0, std::stod(c.args[0]), std::stod(c.args[1]), std::stod(c.args[2])};
      if (c.name == "pntcre")
        p = {number[handle(c.args[0])], std::stod(c.args[1]), std::stod(c.args[2]),
             std::stod(c.args[3])};
      made.push_back(p);
      number[handle(c.result)] = static_cast<int>(made.size());
    }
    // The end view's P36 is the intersection at the end of the wave.
    const std::size_t expected = v.rows.size() + (v.draw == tq::tq2844 ? 1 : 0);
    ASSERT_EQ(made.size(), expected);
    for (std::size_t k = 0; k < v.rows.size(); ++k) {
      const PointRow &want = v.rows[k], &got = made[k];
      SCOPED_TRACE("P" + std::to_string(k + 1));
      EXPECT_EQ(got.base, want.base);
      EXPECT_NEAR(got.dx, want.dx, 1e-9);
      EXPECT_NEAR(got.dy, want.dy, 1e-9);
      EXPECT_EQ(got.dz, want.dz);
    }
  }
}

// The calls of the branches the example does not take, in their place.
TEST_F(SecondHousing, CallsOfTheBranchesTheExampleLeaves) {
  const struct Case {
    const char *what;
    int (*draw)(const double *);
    std::vector<std::pair<int, double>> change;
    const char *calls;  // handles named by kind in order of creation
  } cases[] = {
      {"end view, plain disc moved to the lower axis",
       tq::tq2844,
       {{60, 0}},
       "lin2pt P19 P20 0 -> L2\n"
       "vecgen P1 P2 0 -> V2\n"
       "cirrvc 36 V1 0 -> C1\n"
       "movvec C1 V2\n"
       "silgen 1 [C1] 0 -> S1\n"
       "fixent 1 [C1]\n"
       "fixent 1 [S1]\n"
       "defrvl 0.1\n"
       "lin2pt P4 P5 0 -> L3\n"},
      {"end view without flange, plain disc moved one unit in front",
       tq::tq2845,
       {{60, 0}},
       "fixent 1 [G3]\n"
       "defrvl 0.1\n"
       "vecgen P1 P3 0 -> V2\n"
       "cirrvc 36 V1 0 -> C1\n"
       "movvec C1 V2\n"
       "silgen 1 [C1] 0 -> S2\n"
       "fixent 1 [C1]\n"
       "fixent 1 [S2]\n"
       "defrvl 0.1\n"
       "wident 0 [] 2\n"},
      {"end view without flange, no notch",
       tq::tq2845,
       {{63, 0}},
       "grpgen 5 [L7 L8 L9 F3 F4] 0 -> G2\n"
       "fixent 1 [G2]\n"
       "defrvl 0.1\n"
       "arc3pt P12 P13 P16 0 -> A1\n"},
      {"end view, one wave",
       tq::tq2844,
       {{36, 1}},
       "arc3pt P28 P29 P30 0 -> A5\n"
       "arc3pt P24 P25 P26 0 -> A6\n"
       "lin2pt P31 P24 0 -> L9\n"
       "lin2pt P32 P31 0 -> L10\n"
       "pnti2e L10 A5 0 -> P36\n"},
      {"front side view, no slots",
       tq::tq2842,
       {{60, 0}},
       "lin2pt P36 P37 0 -> L26\n"
       "grpgen 8 [L19 L20 L21 L22 L23 L24 L25 L26] 0 -> G2\n"
       "fixent 1 [G2]\n"
       "lin2pt P35 P33 0 -> L27\n"},
      {"back side view, no slots",
       tq::tq2847,
       {{60, 0}},
       "lin2pt P34 P35 0 -> L35\n"
       "grpgen 8 [L28 L29 L30 L31 L32 L33 L34 L35] 0 -> G4\n"
       "fixent 1 [G4]\n"
       "lin2pt P33 P31 0 -> L36\n"},
      {"plan view, no slots",
       tq::tq2843,
       {{60, 0}},
       "fixent 1 [S4]\n"
       "defrvl 0.1\n"
       "lin2pt P10 P11 0 -> L27\n"},
      {"plan view with recess, no slots",
       tq::tq2846,
       {{60, 0}},
       "fixent 1 [S4]\n"
       "defrvl 0.1\n"
       "lin2pt P10 P30 0 -> L30\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    d = example();
    for (auto [k, v] : c.change) d[k] = v;
    const std::string s = skeleton(draw(c.draw));
    EXPECT_NE(s.find(c.calls), std::string::npos) << s;
  }
}

// --- the drawn part

// Closed outlines and mirror twins, as the groups are fixed.
TEST_F(SecondHousing, OutlinesAreClosedAndMirrorsSymmetric) {
  const struct Case {
    const char *what;
    int (*draw)(const double *);
    std::vector<std::pair<int, double>> change;
    std::vector<int> closed;  // group numbers (G1 = 1)
    std::vector<std::pair<int, char>>
        symmetric;  // group, 'x' about x = 0, 'y' about y = 0, 'd' about the disc centre
  } cases[] = {
      {"end view", tq::tq2844, {}, {2, 3}, {{2, 'x'}, {2, 'd'}, {3, 'x'}, {5, 'x'}}},
      {"end view without flange", tq::tq2845, {}, {1, 5}, {{1, 'x'}, {5, 'x'}, {5, 'y'}}},
      {"front side view", tq::tq2842, {}, {1}, {}},
      {"back side view", tq::tq2847, {}, {1, 2, 3}, {}},
      {"plan view", tq::tq2843, {}, {1, 2, 4, 5}, {{4, 'y'}, {9, 'y'}}},
      {"plan view with recess", tq::tq2846, {}, {1, 3, 4, 5}, {{3, 'y'}}},
      {"plan view with recess, short far step", tq::tq2846, {{25, 84}}, {3}, {{3, 'y'}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    d = example();
    for (auto [k, v] : c.change) d[k] = v;
    const auto groups = made(draw(c.draw), "grpgen");
    for (int g : c.closed) EXPECT_TRUE(closed(leaves(groups[g - 1]))) << "G" << g;
    for (auto [g, about] : c.symmetric) {
      const bool vertical = about == 'x';
      const double at = about == 'd' ? -d[2] : 0;
      EXPECT_TRUE(symmetric(leaves(groups[g - 1]), vertical, at)) << "G" << g << " " << about;
    }
  }
}

// Seen from the back, the housing outline is the same path as from the front.
TEST_F(SecondHousing, BackOutlineEqualsFrontOutline) {
  d[69] = d[65];
  const auto front = leaves(made(draw(tq::tq2842), "grpgen")[0]);
  const auto back = leaves(made(draw(tq::tq2847), "grpgen")[1]);
  ASSERT_EQ(front.size(), back.size());
  for (std::size_t k = 0; k < front.size(); ++k) {
    EXPECT_TRUE(near(front[k].a, back[k].a, 1e-12)) << k;
    EXPECT_TRUE(near(front[k].b, back[k].b, 1e-12)) << k;
  }
}

// The plain disc: a circle of the slot-bottom diameter moved to the disc
// centre, with its silhouette.
TEST_F(SecondHousing, PlainDiscIsAMovedCircle) {
  d[60] = 0;
  const struct {
    int (*draw)(const double *);
    tqk::Vec3 centre;
  } views[] = {{tq::tq2844, {0, -d[2], 0}}, {tq::tq2845, {0, 0, 1}}};
  for (const auto &v : views) {
    draw(v.draw);
    int found = 0, silhouettes = 0;
    for (const auto &e : tqk::drawing().entities)
      if (e.shape.kind == tqk::Kind::Circle && e.shape.r == d[1] / 2 && near(e.shape.c, v.centre) &&
          e.shape.c.z == v.centre.z)
        ++(e.silhouette ? silhouettes : found);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(silhouettes, 1);
  }
}

// Centre crosses on both axes of each view, and the bolt-hole centre lines of
// the end view radial on the bolt circle: straight down and each bolt angle on
// both sides of the vertical.
TEST_F(SecondHousing, CentreCrossesAndBoltHoleLines) {
  const struct {
    int (*draw)(const double *);
    tqk::Vec3 second;
  } views[] = {{tq::tq2842, {d[7], -d[2], 0}}, {tq::tq2843, {d[7], 0, 0}},
               {tq::tq2844, {0, -d[2], 0}},    {tq::tq2845, {0, -d[2], 0}},
               {tq::tq2846, {d[7], 0, 0}},     {tq::tq2847, {d[7], -d[2], 0}}};
  for (const auto &v : views) {
    draw(v.draw);
    const auto dr = tqk::drawing();
    std::vector<tqk::Vec3> centres;
    std::vector<double> bolt_angles;
    for (const auto &e : dr.entities) {
      const tqk::Vec3 m{(e.shape.a.x + e.shape.b.x) / 2, (e.shape.a.y + e.shape.b.y) / 2, 0};
      const std::string &set = dr.sets[e.set].name;
      if (set == "TQ0601") centres.push_back(m);
      if (set == "TQ0600") {
        EXPECT_NEAR(std::hypot(m.x, m.y), d[50] / 2, 1e-9);
        const double cross = (e.shape.b.x - e.shape.a.x) * m.y - (e.shape.b.y - e.shape.a.y) * m.x;
        EXPECT_NEAR(cross, 0, 1e-9);  // along the radius
        EXPECT_NEAR(std::hypot(e.shape.b.x - e.shape.a.x, e.shape.b.y - e.shape.a.y), d[52], 1e-9);
        bolt_angles.push_back(std::round(std::atan2(m.x, m.y) * 180 / kPi));
      }
    }
    ASSERT_EQ(centres.size(), 4u);  // two lines per cross
    EXPECT_TRUE(near(centres[0], {0, 0, 0}, 1e-9) && near(centres[1], {0, 0, 0}, 1e-9));
    EXPECT_TRUE(near(centres[2], v.second, 1e-9) && near(centres[3], v.second, 1e-9));
    if (v.draw == tq::tq2844) {
      std::sort(bolt_angles.begin(), bolt_angles.end());
      EXPECT_EQ(bolt_angles, (std::vector<double>{-135, -90, -45, 45, 90, 135, 180}));
    } else {
      EXPECT_TRUE(bolt_angles.empty());
    }
  }
}

// Nonsense dimensions reach the kernel as they are, and every view still
// closes its set and restores the placement.
TEST_F(SecondHousing, UnreadableDimensionsStillCloseTheView) {
  for (double v : {kNaN, 0.0, -1.0, std::numeric_limits<double>::infinity()}) {
    d.fill(v);
    for (const View &view : kViews) {
      SCOPED_TRACE(std::string(view.set) + " with every input " + std::to_string(v));
      const auto cs = draw(view.draw);
      EXPECT_EQ(cs.back().name, "clrtmp");
      EXPECT_EQ(tqk::open_set_depth(), 0);
      EXPECT_EQ(tqk::frame_depth(), 0);
    }
  }
}

// --- order of calls of each view of the example, checked line by line against
// its construction (points left out; each placed symbol shown by its set)

}  // namespace
