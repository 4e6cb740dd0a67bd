// The housed part with stepped body, flange, ribs and foot: views TQ2810 ...
// TQ2815, drawn from the example part.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "drafting/draft.h"
#include "generators/generators.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/shape_checks.h"
#include "support/trace.h"

namespace {

using tqtest::contains;
using tqtest::line;
using tqtest::mirrored;
using tqtest::missing_images;
using tqtest::near;
using tqtest::open_ends;
using tqtest::same_shape;

using tqk::Kind;
using tqk::Shape;
using tqk::Vec3;

constexpr double kTol = 1e-6;
constexpr double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The example's real block R[11] ... R[101] (index = element number).
std::array<double, 102> example_block() { return tqtest::example_block_array<102>("housed-part"); }

// The inputs d[1] ... d[91] of a view.
struct Inputs {
  std::array<double, 92> d{};
  double &operator[](int k) { return d[k]; }
  double operator[](int k) const { return d[k]; }
  const double *p() const { return d.data(); }
};

Inputs example() {
  const auto R = example_block();
  Inputs in;
  for (int k = 1; k <= 91; ++k) in[k] = R[k + 10];
  return in;
}

// Stations of the example along the axis, as the part is dimensioned.
struct Stations {
  double E, B, x31, x32, x33, x34, x67, T;
  explicit Stations(const Inputs &d)
      : E(d[25] + d[26]),
        B(E - d[28]),
        x31(B - d[31]),
        x32(B - d[32]),
        x33(B - d[33]),
        x34(B - d[34]),
        x67(B - d[67]),
        T(d[46] + d[8]) {}
};

using View = int (*)(const double *);

// --- reading the drawing

int set_index(const tqk::Drawing &dw, const std::string &name) {
  for (std::size_t i = 0; i < dw.sets.size(); ++i)
    if (dw.sets[i].name == name) return static_cast<int>(i);
  return -1;
}

bool has_extent(const Shape &s) {
  if (s.kind == Kind::Line) return std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) > kTol;
  return (s.kind == Kind::Arc || s.kind == Kind::Circle) && s.r > kTol;
}

// Drawn shapes of a set: outline entities, silhouette copies or both.
enum class Which { outline, silhouette, both };
std::vector<Shape> shapes_in(const tqk::Drawing &dw, const std::string &set,
                             Which which = Which::outline) {
  const int s = set_index(dw, set);
  EXPECT_GE(s, 0) << set;
  std::vector<Shape> out;
  for (const auto &e : dw.entities) {
    if (e.set != s || !has_extent(e.shape)) continue;
    if (which == Which::both || e.silhouette == (which == Which::silhouette))
      out.push_back(e.shape);
  }
  return out;
}

// --- reading the trace

std::vector<std::string> lines_from(const std::string &prefix) {
  std::vector<std::string> out;
  for (const auto &l : tqtest::trace_lines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// The count of a "grpgen n [...]" or "silgen n [...]" line.
int list_count(const std::string &l) { return std::stoi(l.substr(l.find(' ') + 1)); }

// The coordinates of a "carpnt #p -> x y z" line.
Vec3 read_back(const std::string &l) {
  Vec3 p;
  std::sscanf(l.c_str() + l.find("->") + 2, "%lf %lf %lf", &p.x, &p.y, &p.z);
  return p;
}

int draw_example(int code) {
  const auto R = example_block();
  const int I[2] = {0, code};
  std::string T(240, ' ');
  T.replace(0, 2, "Z1");
  T[160] = 'S';
  int status = -1;
  tq9301_(I, R.data() + 1, T.data(), &status);
  return status;
}

void expect_no_warnings() {
  for (const auto &w : tqk::warnings())
    ADD_FAILURE() << w.routine << " " << w.argument << ": " << w.reason;
}

class HousedPart : public testing::Test {
 protected:
  tqtest::KernelFixture kernel;
  Inputs d = example();
  Stations s{d};

  // Draws view with the inputs d from a clean kernel.
  void draw(View view) {
    tqk::reset();
    view(d.p());
  }
};

// --- every view

TEST_F(HousedPart, ExampleDrawsEveryViewThroughTheSelector) {
  const struct {
    int code;
    const char *placement, *view;
  } cases[] = {{21, "TQ7672", "TQ2810"}, {31, "TQ7673", "TQ2811"}, {41, "TQ7674", "TQ2812"},
               {51, "TQ7675", "TQ2813"}, {61, "TQ7676", "TQ2814"}, {71, "TQ7677", "TQ2815"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    tqk::reset();
    dr::hident(3);
    EXPECT_EQ(draw_example(c.code), 0);
    expect_no_warnings();
    EXPECT_EQ(tqk::open_set_depth(), 0);
    EXPECT_EQ(tqk::frame_depth(), 0);
    EXPECT_EQ(tqk::hidden_mode(), 3);
    const auto dw = tqk::drawing();
    ASSERT_EQ(dw.sets.size(), 2u);
    EXPECT_EQ(dw.sets[0].name, c.placement);
    EXPECT_EQ(dw.sets[1].name, c.view);
    EXPECT_EQ(dw.sets[1].parent, 0);
    // Everything lands in the view's own set, and all of it is finite.
    ASSERT_GT(dw.entities.size(), 40u);
    for (const auto &e : dw.entities) {
      EXPECT_EQ(e.set, 1);
      EXPECT_TRUE(std::isfinite(e.shape.a.x + e.shape.a.y + e.shape.b.x + e.shape.b.y));
    }
  }
}

// The style and relative-value calls of each view, in order: the frame, one
// value per feature, then centre lines and hidden edges.
TEST_F(HousedPart, EachFeatureTakesItsStyleAndRelativeValue) {
  const std::string frame1 = "fonent 0 [] 1|wident 0 [] 1|";
  const std::string centre = "wident 0 [] 2|fonent 0 [] 5|";
  const std::string hidden = "wident 0 [] 2|fonent 0 [] 4|";
  const struct {
    View view;
    std::string calls;
  } cases[] = {
      {tq::tq2810, "TQ2810|" + frame1 + "defrvl -0.1|defrvl 0.2|defrvl 0.1|" + centre +
                       "defrvl 0.2|" + hidden + "TQ2810|clrtmp"},
      {tq::tq2815, "TQ2815|" + frame1 + "defrvl -0.1|defrvl 0.2|" + centre + "defrvl 0.2|" +
                       hidden + "TQ2815|clrtmp"},
      {tq::tq2811, "TQ2811|" + frame1 + "defrvl -0.1|defrvl 0.2|defrvl 0.1|defrvl 0.1|" + centre +
                       "defrvl 0.1|TQ2811|clrtmp"},
      {tq::tq2814, "TQ2814|" + frame1 + "defrvl -0.1|defrvl 0.2|defrvl 0.1|" + centre +
                       "defrvl 0.2|TQ2814|clrtmp"},
      {tq::tq2812, "TQ2812|" + frame1 + "defrvl -0.1|defrvl 0.4|defrvl 0.1|defrvl -0.3|" + centre +
                       "defrvl 0.2|" + hidden + "TQ2812|clrtmp"},
      {tq::tq2813, "TQ2813|" + frame1 + "defrvl -0.1|defrvl 0.1|defrvl 0.2|" + centre +
                       "defrvl 0.2|" + hidden + "TQ2813|clrtmp"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.calls.substr(0, 6));
    draw(c.view);
    std::string calls;
    for (const auto &l : tqtest::trace_lines()) {
      if (l.rfind("setbgn 6 \"", 0) == 0 || l.rfind("setend 6 \"", 0) == 0)
        calls += l.substr(10, 6) + "|";
      else if (l.rfind("fonent", 0) == 0 || l.rfind("wident", 0) == 0 ||
               l.rfind("defrvl", 0) == 0 || l == "clrtmp")
        calls += l + "|";
    }
    EXPECT_EQ(calls, c.calls + "|");
  }
  // The flange-side end view sets its value only after the outline's points
  // P1 ... P12 (eleven of them: there is no P3).
  draw(tq::tq2813);
  const auto t = tqtest::trace_lines();
  ASSERT_GT(t.size(), 16u);
  for (int k = 3; k < 14; ++k) EXPECT_TRUE(t[k].rfind("pnt", 0) == 0) << t[k];
  EXPECT_EQ(t[14], "defrvl -0.1");
}

// How many groups, mirror copies, silhouettes and fixes each construction makes.
TEST_F(HousedPart, GroupsMirrorsSilhouettesAndFixesPerView) {
  const struct {
    View view;
    int grpgen, mirgen, silgen, fixent;
  } cases[] = {
      // 16 groups; the turned view adds 19 images about the vertical line.
      {tq::tq2810, 16, 3, 6, 13},
      {tq::tq2815, 16, 22, 6, 13},
      // 12 groups and one per rib line (9 ribs); option 1 of the side feature.
      {tq::tq2811, 21, 9, 7, 9},
      {tq::tq2814, 9, 8, 5, 6},
      {tq::tq2812, 10, 8, 4, 8},
      {tq::tq2813, 9, 6, 2, 7},
  };
  for (const auto &c : cases) {
    draw(c.view);
    const std::string set = tqk::drawing().sets.at(0).name;
    SCOPED_TRACE(set);
    EXPECT_EQ(lines_from("grpgen").size(), static_cast<std::size_t>(c.grpgen));
    EXPECT_EQ(lines_from("mirgen").size(), static_cast<std::size_t>(c.mirgen));
    EXPECT_EQ(lines_from("silgen").size(), static_cast<std::size_t>(c.silgen));
    EXPECT_EQ(lines_from("fixent").size(), static_cast<std::size_t>(c.fixent));
    expect_no_warnings();
  }
}

TEST_F(HousedPart, RepeatedCallsDrawTheSame) {
  for (View view : {tq::tq2810, tq::tq2811, tq::tq2812, tq::tq2813, tq::tq2814, tq::tq2815}) {
    draw(view);
    const std::string first = tqtest::normalize_handles(tqk::trace_text());
    tqk::clear_trace();
    view(d.p());
    EXPECT_EQ(tqtest::normalize_handles(tqk::trace_text()), first);
  }
}

// --- side view TQ2810

TEST_F(HousedPart, SideViewOutlinesAreClosed) {
  draw(tq::tq2810);
  const auto dw = tqk::drawing();
  // Body halves, the housing's two regions and the two foot halves.
  EXPECT_EQ(open_ends(shapes_in(dw, "TQ2810", Which::silhouette), 1e-7), 0);
  // The housing top is three lines on the same height, split at x33 and x34.
  const auto outline = shapes_in(dw, "TQ2810");
  EXPECT_TRUE(contains(outline, line(s.x33, s.T, s.x34, s.T)));
  int top = 0;
  for (const auto &l : outline)
    if (l.kind == Kind::Line && std::abs(l.a.y - s.T) < kTol && std::abs(l.b.y - s.T) < kTol) ++top;
  EXPECT_EQ(top, 3);
}

// Rib lines at heights i h run from x67 to the body-side face; a line that
// meets the rounded corner or the sloped edge ends on it instead.
TEST_F(HousedPart, SideViewRibLinesEndOnTheOutlineTheyMeet) {
  const double r4 = d[22] / 2;                     // corner at the foot of the sloped edge
  const double y23 = s.T - (d[31] - d[32]);        // the edge rises at 45 degrees
  const double ya = y23 - r4 * std::tan(kPi / 8);  // tangent points of that corner
  const double yb = y23 + r4 * std::tan(kPi / 8) * std::sin(kPi / 4);
  const double yc = s.T - d[90] / 2 * std::tan(kPi / 8) * std::sin(kPi / 4);
  ASSERT_EQ(d[23], 45);
  // With d51 = 11 the top line lies above the sloped edge: it is not joined.
  for (double d51 : {8.0, 11.0}) {
    SCOPED_TRACE(d51);
    d[51] = d51;
    draw(tq::tq2810);
    const auto heights = lines_from("carpnt");
    ASSERT_EQ(heights.size(), 3u);
    EXPECT_NEAR(read_back(heights[0]).y, ya, 1e-9);
    EXPECT_NEAR(read_back(heights[1]).y, yb, 1e-9);
    EXPECT_NEAR(read_back(heights[2]).y, yc, 1e-9);

    const double h = 2 * d[61] * std::sin(d[50] * std::asin(d[51] / (2 * d[61]))) / (2 * d[50] - 1);
    const auto outline = shapes_in(tqk::drawing(), "TQ2810");
    int plain = 0, corner = 0, edge = 0;
    for (int i = 1; i <= 17; ++i) {
      const double y = i * h;
      SCOPED_TRACE(i);
      const Shape *rib = nullptr;
      for (const auto &l : outline)
        if (l.kind == Kind::Line && std::abs(l.a.x - s.x67) < kTol && std::abs(l.a.y - y) < 1e-9 &&
            std::abs(l.b.y - y) < 1e-9)
          rib = &l;
      ASSERT_NE(rib, nullptr);
      if (y < ya || y >= yc) {
        EXPECT_EQ(rib->b.x, s.x31);
        ++plain;
      } else if (y < yb) {  // on the corner's arc, centre (x31 + r4, ya)
        EXPECT_NEAR(rib->b.x, s.x31 + r4 - std::sqrt(r4 * r4 - (y - ya) * (y - ya)), 0.03);
        ++corner;
      } else {  // on the sloped edge
        EXPECT_NEAR(rib->b.x, s.x31 + (y - y23), 0.03);
        ++edge;
      }
    }
    EXPECT_GE(corner, 1);
    EXPECT_GE(edge, 1);
    EXPECT_GE(plain, d51 == 11.0 ? 12 : 10);
    EXPECT_EQ(lines_from("arcf2e").size(), 17u + corner + edge);
    EXPECT_EQ(lines_from("duprot").size(), static_cast<std::size_t>(corner + edge));
  }
}

TEST_F(HousedPart, SideViewRibCountIsTwiceTheRibNumberLessOne) {
  const struct {
    double d50;
    int lines;
  } cases[] = {{9, 17}, {2.5, 4}, {1, 1}, {0.9, 0}, {0, 0}, {-2, 0}, {kNaN, 0}, {1e9, 1000}};
  for (View view : {tq::tq2810, tq::tq2815}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(c.d50);
      d[50] = c.d50;
      draw(view);
      const std::string set = view == tq::tq2810 ? "TQ2810" : "TQ2815";
      const double x = view == tq::tq2810 ? s.x67 : -s.x67;
      int ribs = 0;
      for (const auto &l : shapes_in(tqk::drawing(), set))
        if (l.kind == Kind::Line && std::abs(l.a.x - x) < kTol && l.a.y == l.b.y && l.a.y != 0)
          ++ribs;
      EXPECT_EQ(ribs, c.lines);
      // Without rib lines there is no rib group to make or fix.
      const std::size_t groups = c.lines > 0 ? 16 : 15;
      EXPECT_EQ(lines_from("grpgen").size(), groups);
      EXPECT_EQ(lines_from("fixent").size(), groups - 3);
      for (const auto &l : lines_from("grpgen")) EXPECT_GE(list_count(l), 1) << l;
      EXPECT_EQ(tqk::open_set_depth(), 0);
    }
  }
}

TEST_F(HousedPart, FootIsCentredOnItsBoltHoles) {
  for (double d66 : {-12.0, 4.0}) {
    SCOPED_TRACE(d66);
    d[66] = d66;
    draw(tq::tq2810);
    const double h1 = s.E + d66, h2 = h1 - d[1], yb = -d[7], yt = d[3] - d[7];
    const double q2 = (d[4] - d[1]) / 2 + s.E + d66, q1 = q2 - d[4];
    EXPECT_DOUBLE_EQ((q1 + q2) / 2, (h1 + h2) / 2);
    const auto dw = tqk::drawing();
    const auto outline = shapes_in(dw, "TQ2810");
    // The foot's underside in two pieces, split under the body-side pad edge.
    EXPECT_TRUE(contains(outline, line(s.x33, yb, q1, yb)));
    EXPECT_TRUE(contains(outline, line(s.x33, yb, q2, yb)));
    // Centre lines (long dash dot) and hidden hole edges (dashed), narrow.
    const struct {
      double x;
      int font;
    } marks[] = {{h1, 5},
                 {h2, 5},
                 {h1 + d[11] / 2, 4},
                 {h1 - d[11] / 2, 4},
                 {h2 + d[11] / 2, 4},
                 {h2 - d[11] / 2, 4}};
    for (const auto &m : marks) {
      bool found = false;
      for (const auto &e : dw.entities)
        if (same_shape(e.shape, line(m.x, yt, m.x, yb))) {
          found = true;
          EXPECT_EQ(e.style.font, m.font);
          EXPECT_EQ(e.style.width, 2);
        }
      EXPECT_TRUE(found) << m.x;
    }
  }
}

// --- turned side view TQ2815

TEST_F(HousedPart, TurnedSideViewIsTheMirrorImageOfTheSideView) {
  draw(tq::tq2810);
  const auto dw0 = tqk::drawing();
  draw(tq::tq2815);
  const auto dw1 = tqk::drawing();
  expect_no_warnings();
  const auto all0 = shapes_in(dw0, "TQ2810", Which::both);
  const auto all1 = shapes_in(dw1, "TQ2815", Which::both);
  EXPECT_EQ(missing_images(all0, all1, 'x'), 0);
  EXPECT_EQ(missing_images(all1, all0, 'x'), 0);
  // All of it lies at x <= 0 but the body's axis stub, now pointing away.
  for (const auto &e : dw1.entities) {
    if (same_shape(e.shape, line(0, 0, 10, 0))) continue;
    EXPECT_LE(e.shape.a.x, kTol);
    EXPECT_LE(e.shape.b.x, kTol);
  }
  EXPECT_TRUE(contains(all1, line(-s.E, d[8], -s.E - 10, d[8])));

  // The side view fixes only the silhouette of the body-side housing region;
  // the turned view fixes the region's thirteen entities themselves as well.
  auto outline_entities = [](const tqk::Drawing &dw) {
    int n = 0;
    for (const auto &e : dw.entities) n += !e.silhouette && has_extent(e.shape);
    return n;
  };
  EXPECT_EQ(outline_entities(dw1), outline_entities(dw0) + 13);

  // The housing keeps the body's relative value; the foot takes 0.2.
  auto rel_at = [](const tqk::Drawing &dw, const Shape &sh) {
    for (const auto &e : dw.entities)
      if (!e.silhouette && same_shape(e.shape, sh)) return e.style.rel;
    return kNaN;
  };
  const Shape band = line(s.x33, s.T, s.x34, s.T);
  const Shape foot = line(s.x33, -d[7], (d[4] - d[1]) / 2 + s.E + d[66], -d[7]);
  EXPECT_EQ(rel_at(dw0, band), 0.2);
  EXPECT_EQ(rel_at(dw1, mirrored(band, 'x')), -0.1);
  EXPECT_EQ(rel_at(dw0, foot), 0.1);
  EXPECT_EQ(rel_at(dw1, mirrored(foot, 'x')), 0.2);
}

// --- plan views TQ2811 and TQ2814

// The group of the rib zone: the grpgen just before the last mirror copy
// (and the axis line it is mirrored about), when no side feature is drawn.
int rib_group_size() {
  const auto t = tqtest::trace_lines();
  int last = -1;
  for (int k = 0; k < static_cast<int>(t.size()); ++k)
    if (t[k].rfind("mirgen", 0) == 0) last = k;
  EXPECT_GE(last, 2);
  if (last < 2) return -1;
  EXPECT_EQ(t[last - 2].rfind("grpgen", 0), 0u) << t[last - 2];
  return list_count(t[last - 2]);
}

TEST_F(HousedPart, PlanRibGroupHoldsTheBorderAndTwoEntriesPerRib) {
  const struct {
    double d50;
    int handles;
  } cases[] = {{9, 24}, {3, 12}, {2.9, 10}, {0, 6}, {-2, 6}, {kNaN, 6}, {1e6, 1000}};
  d[91] = 0;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d50);
    d[50] = c.d50;
    draw(tq::tq2811);
    EXPECT_EQ(rib_group_size(), c.handles);
    EXPECT_EQ(tqk::open_set_depth(), 0);
  }
}

TEST_F(HousedPart, PlanRibCopiesStepAlongTheSlantedLine) {
  d[50] = 3;
  d[91] = 0;
  draw(tq::tq2811);
  expect_no_warnings();
  // The housing corner P57 is read first, then the top of each turned copy.
  const auto reads = lines_from("carpnt");
  ASSERT_EQ(reads.size(), 4u);
  const Vec3 p57 = read_back(reads[0]);
  EXPECT_NEAR(p57.x, s.x31, 1e-9);
  const Vec3 p56{s.B - d[32] - (d[32] - d[67]), d[49] / 2, 0};
  const double dist = std::hypot(p57.x - p56.x, p57.y - p56.y);
  for (int k = 0; k < 3; ++k) {
    const Vec3 top = read_back(reads[k + 1]);
    const double f = (k + 1) / 3.0;
    EXPECT_NEAR(top.x, p56.x + f * (p57.x - p56.x), 1e-9) << k;
    EXPECT_NEAR(top.y, p56.y + f * (p57.y - p56.y), 1e-9) << k;
  }
  // Each rib's profile arcs have the radius step / d51 · d65.
  const double r = dist / 3 / d[51] * d[65];
  int arcs = 0;
  for (const auto &a : shapes_in(tqk::drawing(), "TQ2811"))
    if (a.kind == Kind::Arc && std::abs(a.r - r) < 1e-9) ++arcs;
  EXPECT_EQ(arcs, 2 * 3 * 3);  // three arcs per copy, three copies, mirrored
}

TEST_F(HousedPart, SideFeatureIsChosenByTheWholePartOfD91) {
  const struct {
    double d91;
    int handles;  // of the feature's group; 0: no feature
  } cases[] = {{1, 19}, {1.9, 19}, {4, 16}, {2, 24}, {3, 7},    {5, 18},
               {0, 0},  {0.99, 0}, {6, 0},  {-1, 0}, {kNaN, 0}, {1e300, 0}};
  d[91] = 0;
  draw(tq::tq2811);
  const std::size_t plain_entities = tqk::drawing().entities.size();
  const std::size_t plain_groups = lines_from("grpgen").size();
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d91);
    d[91] = c.d91;
    // Options 2 and 5 need their own arrangement of the rounds.
    if (c.d91 == 2) d[74] = 31.5, d[75] = 29, d[76] = 28.5, d[77] = 12, d[78] = 27;
    if (c.d91 == 5) d[74] = 35, d[75] = 30, d[76] = 27, d[77] = 12, d[78] = 26;
    draw(tq::tq2811);
    expect_no_warnings();
    const auto groups = lines_from("grpgen");
    ASSERT_EQ(groups.size(), plain_groups + (c.handles > 0 ? 1 : 0));
    const auto &entities = tqk::drawing().entities;
    if (c.handles == 0) {
      EXPECT_EQ(entities.size(), plain_entities);
      continue;
    }
    // The feature's group comes after the rib zone, just before the axis stubs.
    EXPECT_EQ(list_count(groups[groups.size() - 2]), c.handles);
    // The feature is silhouetted as a whole (option 3: its half and the image).
    const auto sils = lines_from("silgen");
    EXPECT_EQ(list_count(sils.back()), c.d91 == 3 ? 2 : 1);
    // Its entities are fixed after the rib zone and before the two axis stubs.
    std::vector<Shape> feature;
    for (std::size_t k = plain_entities - 2; k + 2 < entities.size(); ++k)
      if (entities[k].silhouette && has_extent(entities[k].shape))
        feature.push_back(entities[k].shape);
    EXPECT_GT(feature.size(), 6u);
    EXPECT_EQ(open_ends(feature, 1e-7), 0);
    d = example();
  }
}

TEST_F(HousedPart, PlanViewsAreSymmetricAboutTheAxis) {
  d[91] = 0;
  for (View view : {tq::tq2811, tq::tq2814}) {
    draw(view);
    const std::string set = view == tq::tq2811 ? "TQ2811" : "TQ2814";
    SCOPED_TRACE(set);
    expect_no_warnings();
    const auto all = shapes_in(tqk::drawing(), set, Which::both);
    EXPECT_EQ(missing_images(all, all, 'y'), 0);
    EXPECT_EQ(open_ends(shapes_in(tqk::drawing(), set, Which::silhouette), 1e-7), 0);
    // The foot's four bolt holes.
    int holes = 0;
    for (const auto &c : all)
      for (double x : {s.E + d[66], s.E + d[66] - d[1]})
        for (double y : {d[2] / 2, -d[2] / 2})
          if (c.kind == Kind::Circle && near(c.c, {x, y, 0}) && std::abs(c.r - d[11] / 2) < kTol)
            ++holes;
    EXPECT_EQ(holes, 4);
  }
}

TEST_F(HousedPart, PlainPlanViewHasNoRibsNoSideFeatureAndFullHousingEdges) {
  draw(tq::tq2814);
  const std::string plain = tqtest::normalize_handles(tqk::trace_text());
  const auto outline = shapes_in(tqk::drawing(), "TQ2814");
  // The edges at x33 and x34 run down to the axis.
  EXPECT_TRUE(contains(outline, line(s.x33, d[10] / 2, s.x33, 0)));
  bool x34 = false;
  for (const auto &l : outline)
    x34 |= l.kind == Kind::Line && near(l.a, {s.x34, 0, 0}) && std::abs(l.b.x - s.x34) < kTol;
  EXPECT_TRUE(x34);
  // Nothing of the ribs, the rib zone or the side feature is read.
  for (int k : {32, 48, 49, 50, 51, 65, 67, 71, 72, 74, 75, 76, 77, 78, 91}) {
    d = example();
    d[k] = d[k] * 1.5 + 1;
    draw(tq::tq2814);
    EXPECT_EQ(tqtest::normalize_handles(tqk::trace_text()), plain) << "d" << k;
  }
}

// --- end views TQ2812 and TQ2813

TEST_F(HousedPart, EndViewsAreSymmetricAndClosed) {
  for (View view : {tq::tq2812, tq::tq2813}) {
    draw(view);
    const std::string set = view == tq::tq2812 ? "TQ2812" : "TQ2813";
    SCOPED_TRACE(set);
    const auto all = shapes_in(tqk::drawing(), set, Which::both);
    EXPECT_EQ(missing_images(all, all, 'x'), 0);
    // Housing, foot plates and (body side) the boss.
    EXPECT_EQ(open_ends(shapes_in(tqk::drawing(), set, Which::silhouette), 1e-7), 0);
  }
}

TEST_F(HousedPart, BossIsJoinedToTheBodyCircleOnlyWhenItReachesBeyond) {
  // With d19 = 0 the outer body circle has the radius d12/2 = 31, so a boss
  // at depth 31 reaches exactly to the joining arc (radius 31.1) with d60 = 0.1.
  ASSERT_EQ(d[12], 62);
  const struct {
    double d19, d53, d60;
    int handles, fillets;
  } cases[] = {{d[19], d[53], d[60], 5, 2},
               {0, 31, 0.1, 2, 0},
               {0, 31, 0.1 + 1e-9, 5, 2},
               {d[19], d[53], kNaN, 2, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d60);
    d[19] = c.d19;
    d[53] = c.d53;
    d[60] = c.d60;
    draw(tq::tq2812);
    // The boss group is the one silhouetted third.
    const auto t = tqtest::trace_lines();
    int silgens = 0;
    for (std::size_t k = 1; k < t.size(); ++k) {
      if (t[k].rfind("silgen", 0) != 0 || ++silgens != 3) continue;
      ASSERT_EQ(t[k - 1].rfind("grpgen", 0), 0u);
      EXPECT_EQ(list_count(t[k - 1]), c.handles);
    }
    int joins = 0;
    for (const auto &l : lines_from("arcf2e")) joins += l.find(" 0.1 0 ->") != std::string::npos;
    EXPECT_EQ(joins, c.fillets);
  }
}

TEST_F(HousedPart, RibTipsTurnByTheStepAngleAboutTheRibCircleCentre) {
  d[56] = 3;  // the rib circle off the body axis, at x = -3
  const struct {
    double d50;
    int tips, handles;
  } cases[] = {{1, 1, 6}, {4, 4, 9}, {9, 9, 14}, {0, 0, 5}, {-3, 0, 5}, {kNaN, 0, 5}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d50);
    d[50] = c.d50;
    draw(tq::tq2812);
    const double step = 2 * std::asin(d[51] / (2 * d[61]));
    const auto outline = shapes_in(tqk::drawing(), "TQ2812");
    // Tip i is centred on the rib circle at angle i·step, and so is its image.
    for (int i = 0; i < c.tips; ++i) {
      const Vec3 centre{-d[56] + d[61] * std::cos(i * step), d[61] * std::sin(i * step), 0};
      int found = 0;
      for (const auto &a : outline)
        if (a.kind == Kind::Arc && std::abs(a.r - d[65]) < kTol &&
            (near(a.c, centre, 1e-9) || near(a.c, {-centre.x, centre.y, 0}, 1e-9)))
          ++found;
      EXPECT_GE(found, 2) << i;
    }
    // The closing arc at the tips' radius starts where the last tip ends.
    const int n = c.tips;
    const Vec3 start{-d[56] + (d[61] + d[65]) * std::cos(n * step),
                     (d[61] + d[65]) * std::sin(n * step), 0};
    bool closing = false;
    for (const auto &a : outline)
      closing |= a.kind == Kind::Arc && std::abs(a.r - d[61] - d[65]) < kTol &&
                 near(a.a, start, 1e-9) && near(a.c, {-d[56], 0, 0});
    EXPECT_TRUE(closing);
    // The rib outline group: five outline entities and one per tip.
    int group = -1;
    const auto t = tqtest::trace_lines();
    for (std::size_t k = 0; k + 3 < t.size(); ++k)
      if (t[k].rfind("grpgen", 0) == 0 && t[k + 1].rfind("pntcab 0 0 0", 0) == 0 &&
          t[k + 2].rfind("pntcab 0 10 0", 0) == 0 && t[k + 3].rfind("lin2pt", 0) == 0)
        group = list_count(t[k]);
    EXPECT_EQ(group, c.handles);
  }
  // A huge count fills the list to its capacity and no further.
  d[50] = 1e6;
  draw(tq::tq2812);
  int largest = 0;
  for (const auto &l : lines_from("grpgen")) largest = std::max(largest, list_count(l));
  EXPECT_EQ(largest, 1000);
  EXPECT_EQ(tqk::open_set_depth(), 0);
}

TEST_F(HousedPart, FlangeBoltHolesSitOnTheBoltCircleAtFortyFiveDegrees) {
  draw(tq::tq2813);
  expect_no_warnings();
  const auto outline = shapes_in(tqk::drawing(), "TQ2813");
  const double h = d[87] / 2, c45 = std::sin(kPi / 4) * d[86] / 2;
  for (double sx : {1.0, -1.0})
    for (double sy : {1.0, -1.0}) {
      const Vec3 c{sx * c45, d[8] + sy * c45, 0};
      SCOPED_TRACE(std::to_string(sx) + " " + std::to_string(sy));
      int circles = 0, threads = 0, marks = 0;
      for (const auto &e : outline) {
        if (e.kind == Kind::Circle && near(e.c, c) && std::abs(e.r - h) < kTol) ++circles;
        // Three quarters of a circle, open on the side away from the flange axis.
        if (e.kind == Kind::Arc && near(e.c, c) && std::abs(e.r - h - 1) < kTol) {
          ++threads;
          EXPECT_NEAR(e.sweep, 1.5 * kPi, 1e-9);
          const Vec3 gap{(e.a.x + e.b.x) / 2 - c.x, (e.a.y + e.b.y) / 2 - c.y, 0};
          EXPECT_GT(gap.x * sx, 0);
          EXPECT_GT(gap.y * sy, 0);
        }
        if (e.kind == Kind::Line && near(e.a, c) &&
            std::abs(std::hypot(e.b.x - c.x, e.b.y - c.y) - d[87] * std::sqrt(2.0)) < kTol)
          ++marks;
      }
      EXPECT_EQ(circles, 1);
      EXPECT_EQ(threads, 1);
      EXPECT_EQ(marks, 2);
    }
  // Centre cross on the flange axis.
  EXPECT_TRUE(contains(outline, line(5, d[8], -5, d[8])));
  EXPECT_TRUE(contains(outline, line(0, d[8] + 5, 0, d[8] - 5)));
}

// Both end views draw the foot plate and its gusset from their own inputs;
// the flange side builds the short stub at the wall but leaves it ungrouped.
TEST_F(HousedPart, EachEndViewDrawsTheFootFromItsOwnInputs) {
  d[57] = 60;
  d[82] = 68;
  const struct {
    View view;
    const char *set;
    double inner;
    int gusset;
  } cases[] = {{tq::tq2812, "TQ2812", 60, 7}, {tq::tq2813, "TQ2813", 68, 6}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.set);
    draw(c.view);
    const auto outline = shapes_in(tqk::drawing(), c.set);
    // The plate's underside runs from the housing wall to the inner edge.
    EXPECT_TRUE(contains(outline, line(-d[10] / 2, -d[7], -c.inner, -d[7])));
    EXPECT_TRUE(contains(outline, line(d[10] / 2, -d[7], c.inner, -d[7])));
    // The gusset group comes right before the mirror line and three images.
    const auto t = tqtest::trace_lines();
    int gusset = -1;
    for (std::size_t k = 1; k + 4 < t.size(); ++k)
      if (t[k].rfind("lin2pt", 0) == 0 && t[k + 1].rfind("mirgen", 0) == 0 &&
          t[k + 2].rfind("mirgen", 0) == 0 && t[k + 3].rfind("mirgen", 0) == 0)
        gusset = list_count(t[k - 1]);
    EXPECT_EQ(gusset, c.gusset);
  }
}

}  // namespace
