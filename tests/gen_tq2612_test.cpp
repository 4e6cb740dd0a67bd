// The flanged housing views TQ2612 ... TQ2617 and the additions of their
// placements TQ7612 and TQ7617.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "drafting/draft.h"
#include "drafting/wrappers.h"
#include "generators/generators.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/shape_checks.h"
#include "support/trace.h"

namespace {

using tqtest::contains;
using tqtest::expect_closed;
using tqtest::expect_mirror_symmetric;
using tqtest::line;
using tqtest::mirrored;
using tqtest::near;
using tqtest::same_shape;

using tqk::Kind;
using tqk::Vec3;

constexpr double kTol = 1e-6;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The real block R[11] ... R[124] of the example part (index = element number).
std::array<double, 125> example_block() {
  return tqtest::example_block_array<125>("flanged-housing");
}

// The example as the views receive it: d[1] ... d[114] in generator order.
struct Inputs {
  std::array<double, 116> d{};
  double &operator[](int k) { return d[k]; }
  double operator[](int k) const { return d[k]; }
  const double *p() const { return d.data(); }
};

Inputs example() {
  const auto R = example_block();
  double w[115] = {};
  for (int k = 1; k <= 114; ++k) w[k] = R[k + 10];
  Inputs in;
  EXPECT_EQ(tq::generator_inputs(7612, w, in.d.data()), 114);
  return in;
}

// --- reading the drawing

int set_index(const tqk::Drawing &dw, const std::string &name) {
  for (std::size_t i = 0; i < dw.sets.size(); ++i)
    if (dw.sets[i].name == name) return static_cast<int>(i);
  return -1;
}

std::vector<int> sets_named(const tqk::Drawing &dw, const std::string &name) {
  std::vector<int> out;
  for (std::size_t i = 0; i < dw.sets.size(); ++i)
    if (dw.sets[i].name == name) out.push_back(static_cast<int>(i));
  return out;
}

bool has_extent(const tqk::Shape &s) {
  if (s.kind == Kind::Line)
    return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) > kTol && std::isfinite(s.a.x) &&
           std::isfinite(s.b.x);
  return (s.kind == Kind::Arc || s.kind == Kind::Circle) && s.r > kTol;
}

// The drawn shapes fixed directly into the set (not into sets inside it).
std::vector<tqk::Shape> shapes_in(const tqk::Drawing &dw, int set, bool silhouette = false) {
  std::vector<tqk::Shape> out;
  for (const auto &e : dw.entities)
    if (e.set == set && e.silhouette == silhouette && has_extent(e.shape)) out.push_back(e.shape);
  return out;
}

// The two lines of the centre cross fixed into a set: centre and arm length.
void expect_cross(const std::vector<tqk::Shape> &lines, double x, double y, double size) {
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(contains(lines, line(x, y + size / 2, x, y - size / 2)));
  EXPECT_TRUE(contains(lines, line(x + size / 2, y, x - size / 2, y)));
}

// --- reading the trace

// Calls per routine made inside the set `name` while building its geometry:
// from its setbgn up to the first symbol (font 5) or tool call.
std::map<std::string, int> construction_calls(const std::string &name) {
  std::map<std::string, int> n;
  bool in = false;
  for (const auto &l : tqtest::trace_lines()) {
    if (l == "setbgn 6 \"" + name + "\"") {
      in = true;
      continue;
    }
    if (!in) continue;
    if (l == "fonent 0 [] 5" || l.rfind("tq0510_", 0) == 0 || l == "setend 6 \"" + name + "\"")
      break;
    ++n[l.substr(0, l.find(' '))];
  }
  return n;
}

std::vector<std::string> lines_starting(const std::string &prefix) {
  std::vector<std::string> out;
  for (const auto &l : tqtest::trace_lines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// Runs the selector tq9222_ on the example block with the given code.
int draw_example(int code) {
  auto R = example_block();
  const int I[2] = {0, code};
  std::string T(240, ' ');
  T.replace(0, 2, "Z1");
  T[160] = 'S';
  int status = -1;
  tq9222_(I, R.data() + 1, T.data(), &status);
  return status;
}

class FlangedHousing : public testing::Test {
 protected:
  tqtest::KernelFixture kernel;
  Inputs d = example();
};

// --- the example through the selector

TEST_F(FlangedHousing, ExampleDrawsEveryViewCleanly) {
  // The turned view holds the side view's set, which holds the geometry.
  const struct {
    int code;
    const char *placement, *view, *geometry;
  } cases[] = {{21, "TQ7612", "TQ2612", "TQ2612"}, {31, "TQ7613", "TQ2613", "TQ2613"},
               {41, "TQ7614", "TQ2614", "TQ2614"}, {51, "TQ7615", "TQ2615", "TQ2615"},
               {61, "TQ7616", "TQ2616", "TQ2616"}, {71, "TQ7617", "TQ2617", "TQ2612"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    tqk::reset();
    dr::hident(3);
    EXPECT_EQ(draw_example(c.code), 0);
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << w.routine << " " << w.argument << ": " << w.reason;
    EXPECT_EQ(tqk::open_set_depth(), 0);
    EXPECT_EQ(tqk::frame_depth(), 0);
    EXPECT_EQ(tqk::hidden_mode(), 3);
    const auto dw = tqk::drawing();
    const int place = set_index(dw, c.placement), view = set_index(dw, c.view);
    ASSERT_GE(place, 0);
    ASSERT_GE(view, 0);
    EXPECT_EQ(dw.sets[place].parent, -1);
    EXPECT_EQ(dw.sets[view].parent, place);
    const int geometry = set_index(dw, c.geometry);
    EXPECT_TRUE(geometry == view || dw.sets[geometry].parent == view);
    EXPECT_GT(shapes_in(dw, geometry).size(), 10u);
  }
}

// --- TQ2612: side view

TEST_F(FlangedHousing, SideViewOutlineIsClosedForEitherFlangeFillet) {
  for (double d6 : {340.0, 160.0}) {
    SCOPED_TRACE(d6);
    tqk::reset();
    d[6] = d6;
    tq::tq2612(d.p());
    EXPECT_TRUE(tqk::warnings().empty());
    const auto dw = tqk::drawing();
    const int view = set_index(dw, "TQ2612");
    expect_closed(shapes_in(dw, view, true));
    // The silhouette is laid over the outline G1 only.
    EXPECT_EQ(shapes_in(dw, view, true).size(), 45u);
  }
}

TEST_F(FlangedHousing, FlangeOf160RoundsTheFlangeFaceInsteadOfTheLowerCorner) {
  // d16 and d85 differ in the example, so the radius tells the fillets apart.
  ASSERT_NE(d[16], d[85]);
  const struct {
    double d6;
    double radius;
  } cases[] = {{160, d[85]}, {160.0001, d[16]}, {340, d[16]}, {kNaN, d[16]}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d6);
    tqk::reset();
    tqk::clear_trace();
    d[6] = c.d6;
    tq::tq2612(d.p());
    const auto trace = tqtest::trace_lines();
    // G1 lists 45 entities; the flange fillet is its 36th.
    std::smatch m;
    std::string g1;
    for (const auto &l : trace)
      if (l.rfind("grpgen 45 [", 0) == 0) g1 = l;
    ASSERT_FALSE(g1.empty());
    std::vector<std::string> members;
    const std::regex handle("#\\d+");
    for (auto it = std::sregex_iterator(g1.begin(), g1.end(), handle); it != std::sregex_iterator();
         ++it)
      members.push_back(it->str());
    ASSERT_EQ(members.size(), 46u);  // 45 members and the result
    const std::string fillet = members[35];
    int made = 0;
    for (const auto &l : trace) {
      if (l.rfind("arcf2e", 0) != 0 || l.find("-> " + fillet) == std::string::npos) continue;
      ++made;
      char buf[64];
      std::snprintf(buf, sizeof buf, " %g 0 ->", c.radius);
      EXPECT_NE(l.find(buf), std::string::npos) << l;
    }
    EXPECT_EQ(made, 1);
    // Exactly one of the two fillets is made: 17 in all.
    EXPECT_EQ(lines_starting("arcf2e").size(), 17u);
  }
}

TEST_F(FlangedHousing, RibLinesGrowWithTheFaceHeight) {
  const double x0 = d[13] * 1.1, len = (d[37] + d[15] - d[22]) * 0.9;
  const struct {
    double d1;
    int ribs;
  } cases[] = {{150, 8}, {200, 8}, {200.5, 10}, {300, 10}, {400, 10}, {450, 12}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d1);
    tqk::reset();
    d[1] = c.d1;
    tq::tq2612(d.p());
    const auto dw = tqk::drawing();
    const auto shapes = shapes_in(dw, set_index(dw, "TQ2612"));
    int ribs = 0;
    for (int k = 0; k < 12; ++k) {
      const double y = -d[44] - k * d[47];
      if (contains(shapes, line(x0, y, x0 + len, y))) ++ribs;
    }
    EXPECT_EQ(ribs, c.ribs);
  }
}

TEST_F(FlangedHousing, SideViewCentreLinesAndNothingOfTheShaftEnd) {
  tq::tq2612(d.p());
  const auto dw = tqk::drawing();
  const auto symbols = sets_named(dw, "TQ0615");
  ASSERT_EQ(symbols.size(), 2u);
  const double xf = d[20] + d[13] + d[37] + d[15] + d[19];
  // The first runs from the origin to the right (its size is negative), the
  // second from the flange centre into the housing.
  EXPECT_TRUE(contains(shapes_in(dw, symbols[0]), line(0, 0, 2.4 * d[3], 0)));
  EXPECT_TRUE(contains(shapes_in(dw, symbols[1]), line(xf, -d[7], xf - 1.32 * d[3], -d[7])));
  // The shaft end (x = -d5) and the face lines L31 ... L36 stay temporary:
  // nothing lies left of the lug.
  const double lug = d[13] - d[28];
  for (const auto &s : shapes_in(dw, set_index(dw, "TQ2612"))) {
    if (s.kind != Kind::Line) continue;
    EXPECT_GE(std::min(s.a.x, s.b.x), lug - kTol);
  }
  EXPECT_EQ(tqk::frame_depth(), 0);
}

TEST_F(FlangedHousing, PlacementAddsARectangleWithItsCentreCross) {
  draw_example(21);
  const auto dw = tqk::drawing();
  const int place = set_index(dw, "TQ7612");
  const auto rect = shapes_in(dw, place);
  const double x0 = d[13], x1 = d[13] + d[27] + 0.8 * d[46];
  const double top = 0.9 * d[46] - d[45], bottom = -0.9 * d[46] - d[45];
  ASSERT_EQ(rect.size(), 4u);
  EXPECT_TRUE(contains(rect, line(x1, top, x1, bottom)));
  EXPECT_TRUE(contains(rect, line(x1, bottom, x0, bottom)));
  EXPECT_TRUE(contains(rect, line(x0, bottom, x0, top)));
  EXPECT_TRUE(contains(rect, line(x0, top, x1, top)));
  EXPECT_EQ(shapes_in(dw, place, true).size(), 4u);  // silhouetted
  int cross = -1;
  for (int s : sets_named(dw, "TQ0601"))
    if (dw.sets[s].parent == place) cross = s;
  ASSERT_GE(cross, 0);
  expect_cross(shapes_in(dw, cross), d[13] + d[27], -d[45], 1.5 * d[46]);
}

// --- TQ2613 and TQ2616: profiles mirrored about the axis

TEST_F(FlangedHousing, ProfilesAreMirrorImagesAboutTheAxis) {
  for (auto view : {tq::tq2613, tq::tq2616}) {
    tqk::reset();
    view(d.p());
    const auto dw = tqk::drawing();
    const int set = view == tq::tq2613 ? set_index(dw, "TQ2613") : set_index(dw, "TQ2616");
    ASSERT_GE(set, 0);
    auto shapes = shapes_in(dw, set);
    const auto outline = shapes_in(dw, set, true);
    // Only the outline G2 (profile and its image) is silhouetted, and it is closed.
    EXPECT_EQ(outline.size(), 46u);
    expect_mirror_symmetric(outline, 'y');
    expect_closed(outline);
    if (view == tq::tq2613) {
      expect_mirror_symmetric(shapes, 'y');
    } else {
      // The two lines near the axis have no image; the open rectangles are
      // drawn as they are (the example places them as each other's image).
      const tqk::Shape single[] = {line(0, d[78], d[13], d[78]),
                                   line(0, -d[76], d[13] - d[28], -d[76])};
      for (const auto &s : single) {
        EXPECT_TRUE(contains(shapes, s));
        EXPECT_FALSE(contains(shapes, mirrored(s, 'y')));
      }
      const double xl = d[13] - d[28], xr = d[13];
      const double t1 = d[82] * 0.5 + d[79], b1 = t1 - d[82];
      const double t2 = d[81] * 0.5 - d[80], b2 = t2 - d[81];
      const std::vector<tqk::Shape> rectangles = {line(xr, t1, xl, t1), line(xl, t1, xl, b1),
                                                  line(xl, b1, xr, b1), line(xl, t2, xr, t2),
                                                  line(xl, t2, xl, b2), line(xl, b2, xr, b2)};
      for (const auto &s : rectangles) EXPECT_TRUE(contains(shapes, s));
      std::vector<tqk::Shape> rest;
      for (const auto &s : shapes)
        if (!contains(rectangles, s) && !same_shape(s, single[0]) && !same_shape(s, single[1]))
          rest.push_back(s);
      expect_mirror_symmetric(rest, 'y');
      const auto crosses = sets_named(dw, "TQ0601");
      ASSERT_EQ(crosses.size(), 1u);
      expect_cross(shapes_in(dw, crosses[0]), d[84] - d[3], -d[83], d[19]);
    }
    // The axis line L4 and L14 stay temporary: nothing is drawn on the axis stub.
    for (const auto &s : shapes)
      EXPECT_FALSE(s.kind == Kind::Line && std::abs(s.a.y) < kTol && std::abs(s.b.y) < kTol &&
                   std::max(s.a.x, s.b.x) <= 10 + kTol);
  }
}

// --- TQ2614 and TQ2615: end views mirrored about the vertical

TEST_F(FlangedHousing, SlotColumnHasTwoMoreSlotsFrom300On) {
  const struct {
    double d6;
    int group, copies, fillets;
  } cases[] = {{300, 17, 2, 13}, {340, 17, 2, 13}, {299.9, 13, 0, 11}, {kNaN, 13, 0, 11}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d6);
    tqk::reset();
    tqk::clear_trace();
    d[6] = c.d6;
    tq::tq2614(d.p());
    EXPECT_EQ(lines_starting("grpgen " + std::to_string(c.group) + " [").size(), 1u);
    EXPECT_EQ(lines_starting("dupmov").size(), static_cast<std::size_t>(c.copies));
    EXPECT_EQ(lines_starting("arcf2e").size(), static_cast<std::size_t>(c.fillets));
    const auto dw = tqk::drawing();
    const int set = set_index(dw, "TQ2614");
    expect_mirror_symmetric(shapes_in(dw, set), 'x');
    // Only the outer outline with its image is silhouetted, and it is closed.
    const auto outline = shapes_in(dw, set, true);
    EXPECT_EQ(outline.size(), 16u);
    expect_closed(outline);
  }
}

TEST_F(FlangedHousing, EndViewsRestoreTheHiddenModeTheyFound) {
  for (auto view : {tq::tq2614, tq::tq2615}) {
    tqk::reset();
    dr::hident(3);
    view(d.p());
    EXPECT_EQ(tqk::hidden_mode(), 3);
    EXPECT_EQ(tqk::open_set_depth(), 0);
    EXPECT_EQ(tqk::frame_depth(), 0);
  }
}

TEST_F(FlangedHousing, ToolPositionsGoRoundTheFlangeCentre) {
  for (double d59 : {d[59], 0.0}) {
    SCOPED_TRACE(d59);
    tqk::reset();
    tqk::clear_trace();
    d[59] = d59;
    tq::tq2615(d.p());
    // The move before each tool call: 0, 90, 180 and 270 degrees on the circle.
    const double x[] = {d59, 0, -d59, 0}, y[] = {-d[7], d59 - d[7], -d[7], -d[7] - d59};
    const auto trace = tqtest::trace_lines();
    int k = 0;
    for (std::size_t i = 1; i < trace.size(); ++i) {
      if (trace[i].rfind("tq0510_ ", 0) != 0) continue;
      ASSERT_LT(k, 4);
      double v[9];
      ASSERT_EQ(std::sscanf(trace[i - 1].c_str(), "refpos %lf %lf %lf %lf %lf %lf %lf %lf %lf",
                            &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], &v[8]),
                9)
          << trace[i - 1];
      EXPECT_DOUBLE_EQ(v[3], x[k]);
      EXPECT_DOUBLE_EQ(v[4], y[k]);
      ++k;
    }
    EXPECT_EQ(k, 4);
    const auto dw = tqk::drawing();
    const auto shapes = shapes_in(dw, set_index(dw, "TQ2615"));
    tqk::Shape circle;
    circle.kind = Kind::Circle;
    circle.c = {0, -d[7], 0};
    for (double r : {d[6] * 0.5, d[58]}) {
      circle.r = r;
      EXPECT_TRUE(contains(shapes, circle)) << r;
    }
    expect_mirror_symmetric(shapes, 'x');
    // A centre cross at the flange centre and one per tool position.
    EXPECT_EQ(sets_named(dw, "TQ0601").size(), 5u);
  }
}

// --- TQ2617: the side view turned

TEST_F(FlangedHousing, TurnedViewIsTheSideViewMirroredWithOneCentreCross) {
  tq::tq2612(d.p());
  auto dw = tqk::drawing();
  const auto plain = shapes_in(dw, set_index(dw, "TQ2612"));
  tqk::reset();
  tq::tq2617(d.p());
  dw = tqk::drawing();
  const int turned = set_index(dw, "TQ2612");
  ASSERT_GE(turned, 0);
  EXPECT_EQ(dw.sets[turned].parent, set_index(dw, "TQ2617"));
  const auto shapes = shapes_in(dw, turned);
  ASSERT_EQ(shapes.size(), plain.size());
  for (const auto &s : plain) EXPECT_TRUE(contains(shapes, mirrored(s, 'x')));
  int cross = -1;
  for (int s : sets_named(dw, "TQ0601"))
    if (dw.sets[s].parent == set_index(dw, "TQ2617")) cross = s;
  ASSERT_GE(cross, 0);
  expect_cross(shapes_in(dw, cross), d[3] - d[48], 0, d[46] * 1.2);
  EXPECT_EQ(tqk::frame_depth(), 0);
}

TEST_F(FlangedHousing, TurnedPlacementEndsWithContinuousWideStyle) {
  draw_example(71);
  const auto trace = tqtest::trace_lines();
  ASSERT_GE(trace.size(), 4u);
  const std::vector<std::string> tail(trace.end() - 4, trace.end());
  EXPECT_EQ(tail[0], "fonent 0 [] 1");
  EXPECT_EQ(tail[1], "wident 0 [] 1");
  EXPECT_EQ(tail[3], "setend 6 \"TQ7617\"");
}

// --- call counts of each construction, as its lists give them

TEST_F(FlangedHousing, EachConstructionMakesTheCallsItsListsName) {
  using Counts = std::map<std::string, int>;
  const struct {
    int (*view)(const double *);
    const char *name;
    Counts calls;
  } cases[] = {
      {tq::tq2612,
       "TQ2612",
       {{"fonent", 1},
        {"wident", 1},
        {"gethid", 1},
        {"pntcab", 1},
        {"pntcre", 58},
        {"vecgen", 1},
        {"lin2pt", 48},
        {"arcf2e", 17},
        {"grpgen", 4},
        {"silgen", 1},
        {"fixent", 6},
        {"dupmov", 11}}},
      {tq::tq2613,
       "TQ2613",
       {{"fonent", 1},
        {"wident", 1},
        {"gethid", 1},
        {"pntcab", 1},
        {"pntcre", 36},
        {"lin2pt", 28},
        {"arcf2e", 10},
        {"grpgen", 4},
        {"mirgen", 3},
        {"silgen", 1},
        {"fixent", 4}}},
      {tq::tq2614,
       "TQ2614",
       {{"refpos", 1},
        {"gethid", 1},
        {"defrvl", 4},
        {"fonent", 1},
        {"wident", 1},
        {"pntcab", 2},
        {"pntcre", 51},
        {"lin2pt", 13},
        {"arcr3p", 5},
        {"arc3pt", 1},
        {"arcf2e", 13},
        {"vecgen", 2},
        {"dupmov", 2},
        {"grpgen", 5},
        {"mirgen", 3},
        {"silgen", 1},
        {"fixent", 4}}},
      {tq::tq2615,
       "TQ2615",
       {{"refpos", 2},
        {"gethid", 1},
        {"defrvl", 4},
        {"fonent", 1},
        {"wident", 1},
        {"pntcab", 2},
        {"pntcre", 13},
        {"lin2pt", 9},
        {"arcr3p", 2},
        {"arcf2e", 6},
        {"vecgen", 2},
        {"cirrvc", 2},
        {"movvec", 2},
        {"grpgen", 5},
        {"mirgen", 2},
        {"silgen", 1},
        {"fixent", 4}}},
      {tq::tq2616,
       "TQ2616",
       {{"fonent", 1},
        {"wident", 1},
        {"gethid", 1},
        {"pntcab", 1},
        {"pntcre", 52},
        {"lin2pt", 37},
        {"arcf2e", 12},
        {"grpgen", 4},
        {"mirgen", 3},
        {"silgen", 1},
        {"fixent", 6},
        {"refpos", 1}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    tqk::reset();
    tqk::clear_trace();
    c.view(d.p());
    Counts want = c.calls;
    for (auto it = want.begin(); it != want.end();)
      it = it->second ? std::next(it) : want.erase(it);
    EXPECT_EQ(construction_calls(c.name), want);
  }
}

}  // namespace
