// The conical housed part with boss: side views TQ2820/TQ2825, plan views
// TQ2821/TQ2824, end views TQ2822/TQ2823.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "generators/generators.h"
#include "kernel/kernel.h"
#include "support/drawing_compare.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

using tqtest::trace_lines;

constexpr double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

double tand(double a) { return std::sin(a * kPi / 180) / std::cos(a * kPi / 180); }

// The example's 57 inputs, d[1] ... d[57].
std::vector<double> example() { return tqtest::example_inputs("conical-housed-part", 11, 57); }

// One trace line split at blanks: name, arguments, and the result after "->".
struct Call {
  std::string name;
  std::vector<std::string> args;
  std::vector<std::string> result;
};

Call parse(const std::string &line) {
  std::istringstream in(line);
  Call c;
  in >> c.name;
  std::string w;
  bool after = false;
  while (in >> w) {
    if (w == "->") {
      after = true;
    } else {
      (after ? c.result : c.args).push_back(w);
    }
  }
  return c;
}

std::vector<Call> calls() {
  std::vector<Call> out;
  for (const auto &l : trace_lines()) out.push_back(parse(l));
  return out;
}

// Index of the first call at or after `from` with this name and, if given,
// this first argument; -1 if none.
int find(const std::vector<Call> &c, const std::string &name, std::size_t from = 0,
         const std::string &arg0 = "") {
  for (std::size_t i = from; i < c.size(); ++i)
    if (c[i].name == name && (arg0.empty() || (!c[i].args.empty() && c[i].args[0] == arg0)))
      return static_cast<int>(i);
  return -1;
}

int count(const std::vector<Call> &c, const std::string &name, int from, int to) {
  int n = 0;
  for (int i = from; i < to; ++i)
    if (c[static_cast<std::size_t>(i)].name == name) ++n;
  return n;
}

// Result handle of the k-th (from 0) call of that name.
std::string nth_result(const std::vector<Call> &c, const std::string &name, int k) {
  for (const auto &x : c)
    if (x.name == name && k-- == 0) return x.result.at(0);
  return "";
}

std::vector<double> defrvl_values(const std::vector<Call> &c) {
  std::vector<double> v;
  for (const auto &x : c)
    if (x.name == "defrvl") v.push_back(std::stod(x.args.at(0)));
  return v;
}

using Generator = int (*)(const double *);

struct View {
  Generator draw;
  const char *set;
};
const View kViews[] = {{tq::tq2820, "TQ2820"}, {tq::tq2821, "TQ2821"}, {tq::tq2822, "TQ2822"},
                       {tq::tq2823, "TQ2823"}, {tq::tq2824, "TQ2824"}, {tq::tq2825, "TQ2825"}};

class ConicalHousedPart : public ::testing::Test {
 protected:
  ConicalHousedPart() : d(example()) {
    tqk::reset();
    tqk::set_tracing(true);
  }
  ~ConicalHousedPart() override {
    tqk::set_tracing(false);
    tqk::reset();
  }
  void draw(Generator g) {
    tqk::reset();
    tqk::set_tracing(true);
    g(d.data());
  }
  std::vector<double> d;
};

TEST_F(ConicalHousedPart, ExampleDrawsEveryViewIntoItsOwnClosedSet) {
  for (const auto &v : kViews) {
    draw(v.draw);
    const auto dr = tqk::drawing();
    ASSERT_EQ(dr.sets.size(), 1u) << v.set;
    EXPECT_EQ(dr.sets[0].name, v.set);
    EXPECT_TRUE(tqtest::all_sets_closed()) << v.set;
    EXPECT_EQ(tqk::frame_depth(), 0) << v.set;
    EXPECT_GT(dr.entities.size(), 20u) << v.set;
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << v.set << ": " << w.routine << " " << w.argument << ": " << w.reason;
    const auto c = calls();
    EXPECT_EQ(c.front().name, "setbgn");
    EXPECT_EQ(c[c.size() - 2].name, "setend");
    EXPECT_EQ(c.back().name, "clrtmp");
  }
}

TEST_F(ConicalHousedPart, TurnedOverSideViewIsTheMirrorImageOfTheSideView) {
  draw(tq::tq2820);
  const auto side = tqtest::entity_keys(tqk::drawing(), "TQ2820", true);
  draw(tq::tq2825);
  const auto turned = tqtest::entity_keys(tqk::drawing(), "TQ2825");
  EXPECT_EQ(side, turned);
  // Everything lies at x <= 0 but the body's axis stub, which runs from the
  // end face by 10 the other way.
  for (const auto &e : tqk::drawing().entities) {
    if (e.style.font == 5 && e.shape.a.y == 0) continue;
    EXPECT_LE(e.shape.a.x, 1e-9);
    EXPECT_LE(e.shape.b.x, 1e-9);
  }
}

TEST_F(ConicalHousedPart, SideViewStyleAndAxisStubs) {
  // The turned-over view draws the features after the outline with 0.1.
  draw(tq::tq2820);
  EXPECT_EQ(defrvl_values(calls()), (std::vector<double>{-0.1, 0.2}));
  draw(tq::tq2825);
  EXPECT_EQ(defrvl_values(calls()), (std::vector<double>{-0.1, 0.1, 0.2}));

  const double E = d[12];
  for (auto [g, sign] : {std::pair<Generator, double>{tq::tq2820, 1.0},
                         std::pair<Generator, double>{tq::tq2825, -1.0}}) {
    draw(g);
    std::vector<std::string> stubs;
    for (const auto &e : tqk::drawing().entities)
      if (e.style.font == 5) stubs.push_back(tqtest::entity_key(e));
    tqk::DrawnEntity body{}, flange{};
    body.shape.kind = flange.shape.kind = tqk::Kind::Line;
    body.style = flange.style = {5, 2, 0, 0};
    body.shape.a = {0, 0, 0};
    body.shape.b = {sign * -10, 0, 0};
    flange.shape.a = {sign * E, d[2], 0};
    flange.shape.b = {sign * (E + 10), d[2], 0};
    std::vector<std::string> want = {tqtest::entity_key(body), tqtest::entity_key(flange)};
    std::sort(want.begin(), want.end());
    std::sort(stubs.begin(), stubs.end());
    EXPECT_EQ(stubs, want);
  }
}

// Rib lines i = 1 ... int(2 d25 - 1) at heights i h from x38 to x13, where h
// divides the chord of the rib circle over d25 ribs into 2 d25 - 1 steps.
TEST_F(ConicalHousedPart, SideViewRibLinesByCount) {
  const double B = d[12] - d[14], x13 = B - d[13], x38 = B - d[38];
  struct Case {
    double ribs;
    int lines;
  } cases[] = {{3, 5}, {2.5, 4}, {1, 1}, {0.9, 0}, {-2, 0}, {kNaN, 0}};
  for (const auto &k : cases) {
    d[25] = k.ribs;
    for (Generator g : {tq::tq2820, tq::tq2825}) {
      draw(g);
      const auto c = calls();
      const int from = find(c, "carpnt", static_cast<std::size_t>(find(c, "carpnt")) + 2);
      const int to = find(c, "wident", static_cast<std::size_t>(from));
      ASSERT_GT(from, 0);
      const double h =
          2 * d[31] * std::sin(k.ribs * std::asin(d[26] / (2 * d[31]))) / (2 * k.ribs - 1);
      int i = 0;
      for (int j = from; j < to; ++j) {
        if (c[static_cast<std::size_t>(j)].name != "pntcab") continue;
        const auto &pa = c[static_cast<std::size_t>(j)].args;
        const auto &pb = c[static_cast<std::size_t>(j + 1)].args;
        ++i;
        EXPECT_DOUBLE_EQ(std::stod(pa[0]), x38);
        EXPECT_DOUBLE_EQ(std::stod(pb[0]), x13);
        EXPECT_DOUBLE_EQ(std::stod(pa[1]), i * h);
        EXPECT_DOUBLE_EQ(std::stod(pb[1]), i * h);
        ++j;
      }
      EXPECT_EQ(i, k.lines) << "d25 = " << k.ribs;
      // Without rib lines there is no rib group: the stubs follow at once.
      EXPECT_EQ(count(c, "grpgen", from, to), k.lines > 0 ? 1 : 0) << "d25 = " << k.ribs;
      if (k.lines > 0) {
        const int grp = find(c, "grpgen", static_cast<std::size_t>(from));
        EXPECT_EQ(c[static_cast<std::size_t>(grp)].args[0], std::to_string(k.lines));
      }
    }
  }
}

// A rib line below the face's fillet ends on the face; one within the fillet
// or on the sloped edge is joined to a copy of it with a radius of 0.01.
TEST_F(ConicalHousedPart, SideViewRibJoinsByHeight) {
  draw(tq::tq2820);
  const auto c = calls();
  const std::string F2 = nth_result(c, "arcf2e", 1);
  const std::string L4 = nth_result(c, "lin2pt", 3);
  // Heights where the face turns into the slope, read back after the fillets.
  const int r0 = find(c, "carpnt");
  const double ya = std::stod(c[static_cast<std::size_t>(r0)].result[1]);
  const double yb = std::stod(c[static_cast<std::size_t>(r0) + 2].result[1]);
  const double yc = std::stod(c[static_cast<std::size_t>(r0) + 4].result[1]);
  const double x13 = d[12] - d[14] - d[13];
  const double P5y = d[5] + d[2] - tand(270 - d[10]) * (d[13] - d[15]);
  EXPECT_LT(ya, P5y);
  EXPECT_GT(yb, P5y);
  EXPECT_NEAR(yc, d[5] + d[2], d[56]);

  std::vector<std::string> joined;
  for (std::size_t i = static_cast<std::size_t>(r0) + 5; i < c.size(); ++i) {
    if (c[i].name != "lin2pt") continue;
    if (c[i + 1].name == "duprot") {
      EXPECT_EQ(c[i + 2].name, "arcf2e");
      EXPECT_EQ(c[i + 2].args[2], "0.01");
      joined.push_back(c[i + 1].args[0]);
    } else {
      joined.push_back("");
    }
  }
  joined.pop_back();  // the two axis stubs
  joined.pop_back();
  // The example's five rib heights: three below the fillet, one on it, one on
  // the slope.
  EXPECT_EQ(joined, (std::vector<std::string>{"", "", "", F2, L4}));

  // The joined ribs end on the outline: the one on the slope where the slope
  // crosses its height.
  std::vector<tqk::DrawnEntity> ribs;
  const double h = 2 * d[31] * std::sin(3 * std::asin(d[26] / (2 * d[31]))) / 5;
  for (const auto &e : tqk::drawing().entities)
    if (e.shape.kind == tqk::Kind::Line && !e.silhouette &&
        std::abs(e.shape.a.y - e.shape.b.y) < 1e-9 && e.shape.a.x == d[12] - d[14] - d[38])
      ribs.push_back(e);
  ASSERT_EQ(ribs.size(), 5u);
  EXPECT_DOUBLE_EQ(ribs[0].shape.b.x, x13);
  EXPECT_NEAR(ribs[4].shape.b.y, 5 * h, 1e-9);
  EXPECT_NEAR(ribs[4].shape.b.x, x13 + (5 * h - P5y) / tand(60), 0.02);
  EXPECT_GT(ribs[3].shape.b.x, x13);
}

// The plan view's rib group holds the six border entities, the n rib copies
// and the n rib-line groups: 2n + 6 handles, n = int(d25).
TEST_F(ConicalHousedPart, PlanViewRibGroup) {
  struct Case {
    double ribs;
    int n;
  } cases[] = {{3, 3}, {2.7, 2}, {1, 1}, {0, 0}, {-2, 0}, {kNaN, 0}, {1e9, 497}};
  for (const auto &k : cases) {
    d[25] = k.ribs;
    draw(tq::tq2821);
    const auto c = calls();
    const int feature = find(c, "defrvl", 0, "0.5");
    int grp = feature;
    while (grp > 0 && c[static_cast<std::size_t>(grp)].name != "grpgen") --grp;
    EXPECT_EQ(c[static_cast<std::size_t>(grp)].args[0], std::to_string(2 * k.n + 6))
        << "d25 = " << k.ribs;
    EXPECT_EQ(count(c, "dupmov", 0, feature), k.n);
    EXPECT_EQ(count(c, "rotent", 0, feature), 3 * k.n);  // two per copy, one per rib line
    EXPECT_TRUE(tqtest::all_sets_closed());
  }
}

// The rib copies lie along the line from the rib row's foot towards the
// housing face, one step apart.
TEST_F(ConicalHousedPart, PlanViewRibCopiesFollowTheSlantedLine) {
  draw(tq::tq2821);
  const auto c = calls();
  const double B = d[12] - d[14];
  const double xr = B - d[15] - (d[15] - d[38]);
  const int r = find(c, "carpnt");
  const double xc = std::stod(c[static_cast<std::size_t>(r)].result[0]);
  const double yc = std::stod(c[static_cast<std::size_t>(r)].result[1]);
  const double dist = std::hypot(d[24] / 2 - yc, xr - xc);
  // The rib lines start at the turned reference points of the copies.
  int k = 0;
  for (std::size_t i = static_cast<std::size_t>(r) + 1; i < c.size(); ++i) {
    if (c[i].name != "carpnt") continue;
    ++k;
    const double x = std::stod(c[i].result[0]), y = std::stod(c[i].result[1]);
    EXPECT_NEAR(std::hypot(x - xr, y - d[24] / 2), k * dist / d[25], 1e-9);
    EXPECT_NEAR((x - xr) * (yc - d[24] / 2) - (y - d[24] / 2) * (xc - xr), 0, 1e-6);
  }
  EXPECT_EQ(k, 3);
}

TEST_F(ConicalHousedPart, SideFeatureByOption) {
  struct Case {
    double option;
    int entities;  // size of the feature's group; 0: no feature
    int silhouette_count;
  } cases[] = {{1, 19, 1}, {1.9, 19, 1}, {2, 24, 1}, {3, 7, 2},  {4, 16, 1},  {5, 18, 1},
               {0, 0, 0},  {6, 0, 0},    {7, 0, 0},  {-1, 0, 0}, {kNaN, 0, 0}};
  const double d45 = d[45], d48 = d[48];
  for (const auto &k : cases) {
    d[57] = k.option;
    // Option 5 needs the middle circle inside the round ends' reach, option 2
    // beyond it; the example is set for option 2.
    d[45] = k.option == 5 ? 42.5 : d45;
    d[48] = k.option == 5 ? 39 : d48;
    draw(tq::tq2821);
    const auto c = calls();
    const int from = find(c, "defrvl", 0, "0.5");
    const int to = find(c, "wident", static_cast<std::size_t>(from));
    ASSERT_GT(from, 0);
    if (k.entities == 0) {
      EXPECT_EQ(to, from + 1) << "d57 = " << k.option;
      continue;
    }
    const int grp = find(c, "grpgen", static_cast<std::size_t>(from));
    EXPECT_EQ(c[static_cast<std::size_t>(grp)].args[0], std::to_string(k.entities))
        << "d57 = " << k.option;
    const int sil = find(c, "silgen", static_cast<std::size_t>(from));
    EXPECT_EQ(c[static_cast<std::size_t>(sil)].args[0], std::to_string(k.silhouette_count));
    EXPECT_EQ(count(c, "mirgen", from, to), k.option == 3 ? 1 : 0);
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << "d57 = " << k.option << ": " << w.routine << ": " << w.reason;
  }
}

TEST_F(ConicalHousedPart, HousingFeaturePlanViewHasNoRibsAndNoSideFeature) {
  draw(tq::tq2824);
  const std::string plain = tqtest::normalize_handles(tqk::trace_text());
  d[25] = 4;
  d[57] = 2;
  draw(tq::tq2824);
  EXPECT_EQ(tqtest::normalize_handles(tqk::trace_text()), plain);
  EXPECT_EQ(plain.find("dupmov"), std::string::npos);
  EXPECT_EQ(defrvl_values(calls()), (std::vector<double>{-0.1, 0.2}));

  // The quarter arc from (x53, d54) round to the axis, and its mirror image.
  const double x53 = d[12] - d[14] - d[53];
  int arcs = 0;
  for (const auto &e : tqk::drawing().entities) {
    if (e.shape.kind != tqk::Kind::Arc || std::abs(e.shape.r - d[54]) > 1e-9 || e.silhouette)
      continue;
    ++arcs;
    EXPECT_NEAR(e.shape.c.x, x53, 1e-9);
    EXPECT_NEAR(e.shape.c.y, 0, 1e-9);
    EXPECT_NEAR(std::abs(e.shape.a.y), d[54], 1e-9);  // begins at the top (or bottom)
    EXPECT_NEAR(e.shape.b.x, x53 - d[54], 1e-9);      // ends on the axis
    EXPECT_NEAR(e.shape.b.y, 0, 1e-9);
  }
  EXPECT_EQ(arcs, 2);
}

TEST_F(ConicalHousedPart, PlanViewsAreSymmetricAboutTheAxis) {
  // Everything but the side feature (option 3 is mirrored about the axis too).
  d[57] = 3;
  for (Generator g : {tq::tq2821, tq::tq2824}) {
    draw(g);
    auto keys = tqtest::entity_keys(tqk::drawing());
    std::vector<std::string> flipped;
    for (const auto &e : tqk::drawing().entities) {
      tqk::DrawnEntity m = e;
      m.shape.a.y = -m.shape.a.y;
      m.shape.b.y = -m.shape.b.y;
      m.shape.c.y = -m.shape.c.y;
      m.shape.n.z = -m.shape.n.z;
      flipped.push_back(tqtest::entity_key(m));
    }
    std::sort(flipped.begin(), flipped.end());
    EXPECT_EQ(keys, flipped);
  }
}

TEST_F(ConicalHousedPart, EndViewOutlinesAreSymmetricAboutTheVerticalAxis) {
  // The housing outline of both end views and the body-side view's cone end
  // and rib outline.
  for (Generator g : {tq::tq2822, tq::tq2823}) {
    draw(g);
    std::vector<tqk::DrawnEntity> outline;
    for (const auto &e : tqk::drawing().entities)
      if (g == tq::tq2822 || e.style.rel == -0.1) outline.push_back(e);
    tqk::Drawing part;
    part.sets = tqk::drawing().sets;
    part.entities = outline;
    EXPECT_EQ(tqtest::entity_keys(part), tqtest::entity_keys(part, "", true));
  }
}

TEST_F(ConicalHousedPart, BodyEndViewConeEnd) {
  struct Case {
    double hole;
    int circles_r6, arcs_r6, hole_arcs;
  } cases[] = {{14, 0, 8, 4}, {0, 1, 0, 0}, {-3, 1, 0, 0}};
  for (const auto &k : cases) {
    d[37] = k.hole;
    draw(tq::tq2822);
    int circles = 0, arcs = 0, holes = 0, pitch = 0;
    for (const auto &e : tqk::drawing().entities) {
      if (e.silhouette) continue;
      const auto &s = e.shape;
      if (std::hypot(s.c.x, s.c.y) > 1e-9 && s.kind == tqk::Kind::Arc &&
          std::abs(s.r - d[37] / 2) < 1e-9) {
        ++holes;  // hole arcs about the hole centres at 45, 135, 225, 315 deg
        EXPECT_NEAR(std::hypot(s.c.x, s.c.y), d[36] / 2, 1e-9);
        EXPECT_NEAR(std::abs(s.c.x), std::abs(s.c.y), 1e-9);
        continue;
      }
      if (std::hypot(s.c.x, s.c.y) > 1e-9) continue;
      if (s.kind == tqk::Kind::Circle && s.r == d[6] / 2) ++circles;
      if (s.kind == tqk::Kind::Arc && s.r == d[6] / 2) ++arcs;
      if (s.kind == tqk::Kind::Circle && s.r == d[36] / 2) ++pitch;
    }
    EXPECT_EQ(circles, k.circles_r6) << "d37 = " << k.hole;
    EXPECT_EQ(arcs, k.arcs_r6) << "d37 = " << k.hole;
    EXPECT_EQ(holes, k.hole_arcs) << "d37 = " << k.hole;
    EXPECT_EQ(pitch, k.hole_arcs > 0 ? 1 : 0);
  }
}

// N = int(d25) rib tips: the first and N - 1 turned copies, each by the rib
// step angle; the rib outline's group holds N + 5 handles and its closing arc
// starts at the angle N s on the rib circle.
TEST_F(ConicalHousedPart, BodyEndViewRibTips) {
  struct Case {
    double ribs;
    int N;
  } cases[] = {{3, 3}, {1, 1}, {4.5, 4}, {0, 0}, {-1, 0}, {kNaN, 0}};
  for (const auto &k : cases) {
    d[25] = k.ribs;
    draw(tq::tq2822);
    const auto c = calls();
    const double s = 2 * std::asin(d[26] / (2 * d[31])) * 180 / kPi;
    // The half-step line is the first copy not turned by 90 deg.
    int half = find(c, "duprot");
    while (c[static_cast<std::size_t>(half)].args[2] == "90")
      half = find(c, "duprot", static_cast<std::size_t>(half) + 1);
    int turned = 0;
    int i = half;
    for (i = half + 1; c[static_cast<std::size_t>(i)].name != "pntcab"; ++i)
      if (c[static_cast<std::size_t>(i)].name == "duprot") {
        ++turned;
        EXPECT_DOUBLE_EQ(std::stod(c[static_cast<std::size_t>(i)].args[2]), s);
      }
    // Skip the rib tip's own construction (points, arc, mirror, fillet, group).
    EXPECT_EQ(turned, std::max(k.N - 1, 0)) << "d25 = " << k.ribs;
    // The closing arc's start point.
    const auto &p = c[static_cast<std::size_t>(i)].args;
    EXPECT_NEAR(std::stod(p[0]), std::cos(k.N * s * kPi / 180) * d[31] - d[30], 1e-9);
    EXPECT_NEAR(std::stod(p[1]), std::sin(k.N * s * kPi / 180) * d[31], 1e-9);
    const int grp = find(c, "grpgen", static_cast<std::size_t>(i));
    EXPECT_EQ(c[static_cast<std::size_t>(grp)].args[0], std::to_string(k.N + 5));
  }
}

TEST_F(ConicalHousedPart, FlangeEndViewBoltHoles) {
  draw(tq::tq2823);
  const double h = d[50] / 2, R = d[51] / 2;
  std::vector<std::pair<long, long>> centres, threads;
  int arms = 0;
  for (const auto &e : tqk::drawing().entities) {
    const auto &s = e.shape;
    if (s.kind == tqk::Kind::Circle && s.r == h)
      centres.emplace_back(std::lround(s.c.x), std::lround(s.c.y - d[2]));
    if (s.kind == tqk::Kind::Arc && std::abs(s.r - (h + 1)) < 1e-9) {
      threads.emplace_back(std::lround(s.c.x), std::lround(s.c.y - d[2]));
      // Three quarters of a circle, counter-clockwise, open at the upper
      // right of the hole as the hole lies at 0 deg, turned with the hole.
      const double a0 = std::atan2(s.a.y - s.c.y, s.a.x - s.c.x);
      const double a1 = std::atan2(s.b.y - s.c.y, s.b.x - s.c.x);
      const double turn = std::atan2(s.c.y - d[2], s.c.x);
      EXPECT_NEAR(std::remainder(a0 - turn - kPi / 2, 2 * kPi), 0, 1e-9);
      EXPECT_NEAR(std::remainder(a1 - turn, 2 * kPi), 0, 1e-9);
      EXPECT_GT(s.n.z, 0);
    }
    if (s.kind == tqk::Kind::Line && std::abs(std::hypot(s.a.x, s.a.y - d[2]) - R) < 1e-9) {
      ++arms;  // from the hole's centre, d50 long
      EXPECT_NEAR(std::hypot(s.a.x - s.b.x, s.a.y - s.b.y), d[50], 1e-9);
    }
  }
  const std::vector<std::pair<long, long>> want = {
      {std::lround(R), 0}, {0, std::lround(R)}, {-std::lround(R), 0}, {0, -std::lround(R)}};
  EXPECT_EQ(centres, want);
  EXPECT_EQ(threads, want);
  EXPECT_EQ(arms, 16);
}

// Whatever the inputs (none valid, zero, negative, huge), each view closes its
// set, restores the reference position and returns.
TEST_F(ConicalHousedPart, DegenerateInputsLeaveTheHostStateSound) {
  for (double v : {kNaN, 0.0, -1.0, 1e300, std::numeric_limits<double>::infinity()}) {
    std::fill(d.begin(), d.end(), v);
    for (const auto &view : kViews) {
      draw(view.draw);
      EXPECT_TRUE(tqtest::all_sets_closed()) << view.set << " " << v;
      EXPECT_EQ(tqk::frame_depth(), 0);
      EXPECT_EQ(tqk::drawing().sets.at(0).name, view.set);
    }
  }
}

// The inputs the traces below were drawn with and checked against (the
// example as it stood then).
constexpr double kChecked[58] = {0,   120, 30, 140, 80, 70, 60, 0,  10,  8,  30, 0,    200, 140, 20,
                                 110, 60,  25, 0,   3,  92, 80, 40, 60,  30, 3,  20.8, 0,   80,  0,
                                 0,   50,  42, 34,  4,  6,  50, 14, 100, 0,  0,  15,   0,   130, 44,
                                 41,  41,  20, 43,  50, 10, 96, 70, 72,  68, 0,  2,    1};

}  // namespace

// Conical housed part, the branches the example does not take: the plan view's
// side-feature options 2 ... 5 call by call, and the side views' rib lines in
// all four height bands (below the face's fillet, on it, on the sloped edge,
// above the housing).
namespace conical_branches {
namespace {

using tqtest::trace_lines;

// The example's inputs d[1] ... d[57] as they stood when the traces were
// checked.
constexpr std::array<double, 58> kInputs = {
    0,  120, 30, 140, 80, 70, 60,   0,  10, 8,  30, 0,  200, 140, 20, 110, 60, 25, 0,   3,
    92, 80,  40, 60,  30, 3,  20.8, 0,  80, 0,  0,  50, 42,  34,  4,  6,   50, 14, 100, 0,
    0,  15,  0,  130, 44, 41, 41,   20, 43, 50, 10, 96, 70,  72,  68, 0,   2,  1};

std::vector<std::string> words(const std::string &line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

class ConicalHousedPartBranches : public ::testing::Test {
 protected:
  std::array<double, 58> d = kInputs;
  tqtest::KernelFixture kernel_;

  std::vector<std::string> draw(int (*generator)(const double *)) {
    tqk::reset();
    tqk::set_tracing(true);
    generator(d.data());
    return trace_lines();
  }
};

// With a rib circle of radius 53, a chord of 25 and six ribs the eleven rib
// lines fall into every band: four end on the face, one meets the face's
// fillet F2, five the sloped edge L4, and the last lies above the housing.
TEST_F(ConicalHousedPartBranches, SideViewRibLinesInEveryHeightBand) {
  d[31] = 53;
  d[26] = 25;
  d[25] = 6;
  const double h = 2 * d[31] * std::sin(d[25] * std::asin(d[26] / (2 * d[31]))) / (2 * d[25] - 1);
  const double x13 = d[12] - d[14] - d[13];
  for (auto generator : {tq::tq2820, tq::tq2825}) {
    const auto lines = draw(generator);
    std::vector<std::vector<std::string>> c;
    for (const auto &l : lines) c.push_back(words(l));
    // Handles of F2 (second fillet) and L4 (fourth line of the outline; the
    // turned-over view makes its mirror line first).
    std::string F2, L4;
    int fillets = 0, lines_made = 0;
    const int first_line = generator == tq::tq2825 ? 1 : 0;
    for (const auto &w : c) {
      if (w[0] == "arcf2e" && ++fillets == 2) F2 = w.back();
      if (w[0] == "lin2pt" && lines_made++ == first_line + 3) L4 = w.back();
    }
    // The three read-back heights.
    std::vector<double> y;
    std::size_t i = 0;
    for (; i < c.size() && y.size() < 3; ++i)
      if (c[i][0] == "carpnt") y.push_back(std::stod(c[i][4]));
    ASSERT_EQ(y.size(), 3u);
    const double ya = y[0], yb = y[1], yc = y[2];
    // Each rib line: its two points, the line, and the join if any.
    std::vector<std::string> joins;
    int rib = 0;
    for (; i < c.size() && c[i][0] == "pntcab"; ++rib) {
      const double yi = (rib + 1) * h;
      EXPECT_DOUBLE_EQ(std::stod(c[i][2]), yi);
      EXPECT_DOUBLE_EQ(std::stod(c[i + 1][1]), x13);
      ASSERT_EQ(c[i + 2][0], "lin2pt");
      const std::string Li = c[i + 2].back();
      i += 3;
      std::string want;
      if (ya <= yi && yi < yb) want = F2;
      if (yb <= yi && yi < yc) want = L4;
      if (want.empty()) {
        joins.push_back("");
        continue;
      }
      // A copy in place about the rib's end on the face, joined with 0.01.
      ASSERT_EQ(c[i][0], "duprot");
      EXPECT_EQ(c[i][1], want);
      EXPECT_EQ(c[i][2], c[i - 2].back());
      EXPECT_EQ(c[i][3], "0");
      ASSERT_EQ(c[i + 1][0], "arcf2e");
      EXPECT_EQ(c[i + 1][1], Li);
      EXPECT_EQ(c[i + 1][2], c[i].back());
      EXPECT_EQ(c[i + 1][3], "0.01");
      joins.push_back(want == F2 ? "F2" : "L4");
      i += 2;
    }
    EXPECT_EQ(joins,
              (std::vector<std::string>{"", "", "", "", "F2", "L4", "L4", "L4", "L4", "L4", ""}));
    ASSERT_EQ(c[i][0], "grpgen");
    EXPECT_EQ(c[i][1], "11");
  }
}

}  // namespace
}  // namespace conical_branches
