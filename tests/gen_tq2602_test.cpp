// The stepped-shaft housing views TQ2602 ... TQ2607 and the additions of their
// placements TQ7602 and TQ7607.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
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

using tqtest::circle;
using tqtest::contains;
using tqtest::expect_closed;
using tqtest::expect_mirror_symmetric;
using tqtest::line;
using tqtest::mirrored;
using tqtest::near;
using tqtest::same_shape;

using tqk::Kind;
using tqk::Shape;
using tqk::Vec3;

constexpr double kTol = 1e-6;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// --- the example part

// R[11] ... R[125] of examples/stepped-shaft-housing.json (index = element number).
std::array<double, 126> example_block() {
  return tqtest::example_block_array<126>("stepped-shaft-housing");
}

// A view's inputs d[1] ... d[N], as the placement hands them over.
struct Inputs {
  std::array<double, 117> d{};
  double &operator[](int k) { return d[k]; }
  double operator[](int k) const { return d[k]; }
  const double *p() const { return d.data(); }
};

// The example as the placement `wrapper` (7602 ... 7607) passes it on: its
// input j is R[10 + j]; TQ7603 takes R[124] and R[125] as inputs 114 and 115,
// TQ7604 ... TQ7606 take R[125] as input 114.
Inputs example(int wrapper) {
  const auto R = example_block();
  double w[117] = {};
  for (int j = 1; j <= 113; ++j) w[j] = R[10 + j];
  if (wrapper == 7603) {
    w[114] = R[124];
    w[115] = R[125];
  } else if (wrapper >= 7604 && wrapper <= 7606) {
    w[114] = R[125];
  }
  Inputs in;
  tq::generator_inputs(wrapper, w, in.d.data());
  return in;
}

int draw_example(int code) {
  auto R = example_block();
  const int I[2] = {0, code};
  std::string T(240, ' ');
  T.replace(0, 2, "Z1");
  T[160] = 'S';
  int status = -1;
  tq9220_(I, R.data() + 1, T.data(), &status);
  return status;
}

// --- reading the trace

struct Call {
  std::string name;
  std::vector<std::string> args;  // handles as "#n", list brackets removed
  int result = 0;                 // the handle returned, 0 if none
};

int handle_of(const std::string &token) {
  return token.size() > 1 && token[0] == '#' ? std::stoi(token.substr(1)) : 0;
}

// The calls of the library itself (the tool library's own kernel calls, which
// the trace indents, are left out).
std::vector<Call> calls() {
  std::vector<Call> out;
  for (const auto &l : tqtest::trace_lines()) {
    if (!l.empty() && l[0] == ' ') continue;
    std::istringstream in(l);
    Call c;
    in >> c.name;
    std::string t;
    bool after = false;
    while (in >> t) {
      if (t == "->") {
        after = true;
        continue;
      }
      t.erase(std::remove(t.begin(), t.end(), '['), t.end());
      t.erase(std::remove(t.begin(), t.end(), ']'), t.end());
      if (after) {
        if (c.result == 0) c.result = handle_of(t);
      } else if (!t.empty()) {
        c.args.push_back(t);
      }
    }
    out.push_back(c);
  }
  return out;
}

std::vector<Call> calls_of(const std::vector<Call> &all, const std::string &name) {
  std::vector<Call> out;
  for (const auto &c : all)
    if (c.name == name) out.push_back(c);
  return out;
}

// A view's own construction: from the line width it sets for it up to the
// first symbol placement.
std::vector<Call> construction(const std::vector<Call> &all) {
  std::vector<Call> out;
  bool in = false;
  for (const auto &c : all) {
    if (!in) {
      in = c.name == "wident" && c.args.size() == 2 && c.args[1] == "1";
      continue;
    }
    if (c.name == "refpos") break;
    out.push_back(c);
  }
  return out;
}

double num(const std::string &s) { return s == "nan" ? kNaN : std::stod(s); }

// The count of each grpgen list, in order.
std::vector<int> group_sizes(const std::vector<Call> &all) {
  std::vector<int> out;
  for (const auto &c : calls_of(all, "grpgen")) out.push_back(std::stoi(c.args[0]));
  return out;
}

// Every handle that a group, silhouette, mirror, copy or fix names was made
// earlier in the same trace (no list names an entity that was never created).
void expect_lists_name_made_entities(const std::vector<Call> &all) {
  std::set<int> made;
  for (const auto &c : all) {
    if (c.name == "grpgen" || c.name == "silgen" || c.name == "fixent" || c.name == "mirgen" ||
        c.name == "dupmov" || c.name == "arcf2e" || c.name == "arct2e") {
      for (const auto &a : c.args)
        if (const int h = handle_of(a)) {
          EXPECT_TRUE(made.count(h)) << c.name << " names #" << h;
        }
    }
    if (c.result) made.insert(c.result);
  }
}

// --- reading the drawing

std::vector<int> sets_named(const tqk::Drawing &dw, const std::string &name) {
  std::vector<int> out;
  for (std::size_t i = 0; i < dw.sets.size(); ++i)
    if (dw.sets[i].name == name) out.push_back(static_cast<int>(i));
  return out;
}

int set_index(const tqk::Drawing &dw, const std::string &name) {
  const auto all = sets_named(dw, name);
  return all.empty() ? -1 : all.front();
}

bool has_extent(const Shape &s) {
  if (s.kind == Kind::Line)
    return std::isfinite(s.a.x) && std::isfinite(s.b.x) &&
           std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) > kTol;
  return (s.kind == Kind::Arc || s.kind == Kind::Circle) && s.r > kTol;
}

// The drawn shapes fixed directly into the set (not into sets inside it).
std::vector<Shape> shapes_in(const tqk::Drawing &dw, int set, bool silhouette = false) {
  std::vector<Shape> out;
  for (const auto &e : dw.entities)
    if (e.set == set && e.silhouette == silhouette && has_extent(e.shape)) out.push_back(e.shape);
  return out;
}

// The drawn shapes of a group, mirror copy or silhouette, by its handle.
std::vector<Shape> members(int handle) {
  std::vector<Shape> out;
  std::function<void(int)> walk = [&](int h) {
    const Kind k = tqk::kind_of(h);
    if (k == Kind::Group || k == Kind::Silhouette) {
      for (int m : tqk::members_of(h)) walk(m);
    } else {
      const Shape s = tqk::shape_of(h);
      if (has_extent(s)) out.push_back(s);
    }
  };
  walk(handle);
  return out;
}

// The two lines of a centre cross fixed into a set.
void expect_cross(const std::vector<Shape> &lines, double x, double y, double size) {
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(contains(lines, line(x, y + size / 2, x, y - size / 2)));
  EXPECT_TRUE(contains(lines, line(x + size / 2, y, x - size / 2, y)));
}

// The centre crosses (TQ0601 sets) inside `parent`, each as its centre.
std::vector<Vec3> cross_centres(const tqk::Drawing &dw, int parent, double size) {
  std::vector<Vec3> out;
  for (int s : sets_named(dw, "TQ0601")) {
    if (dw.sets[s].parent != parent) continue;
    const auto l = shapes_in(dw, s);
    if (l.size() != 2u) continue;
    for (const auto &v : l)
      if (std::abs(v.a.x - v.b.x) < kTol && std::abs(std::abs(v.a.y - v.b.y) - size) < kTol)
        out.push_back({v.a.x, (v.a.y + v.b.y) / 2, 0});
  }
  return out;
}

bool has_point(const std::vector<Vec3> &list, double x, double y) {
  for (const auto &p : list)
    if (near(p, {x, y, 0})) return true;
  return false;
}

class SteppedShaftHousing : public testing::Test {
 protected:
  tqtest::KernelFixture kernel;

  // Draws one view on fresh kernel state with the trace on.
  static void run(int (*view)(const double *), const Inputs &in) {
    tqk::reset();
    tqk::set_tracing(true);
    view(in.p());
  }
};

// --- the example through the selector

TEST_F(SteppedShaftHousing, ExampleDrawsEveryViewCleanly) {
  const struct {
    int code;
    const char *placement, *view, *geometry;
  } cases[] = {{21, "TQ7602", "TQ2602", "TQ2602"}, {31, "TQ7603", "TQ2603", "TQ2603"},
               {41, "TQ7604", "TQ2604", "TQ2604"}, {51, "TQ7605", "TQ2605", "TQ2605"},
               {61, "TQ7606", "TQ2606", "TQ2606"}, {71, "TQ7607", "TQ2607", "TQ2602"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    tqk::reset();
    tqk::set_tracing(true);
    dr::hident(3);
    EXPECT_EQ(draw_example(c.code), 0);
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << w.routine << " " << w.argument << ": " << w.reason;
    EXPECT_EQ(tqk::open_set_depth(), 0);
    EXPECT_EQ(tqk::frame_depth(), 0);
    EXPECT_EQ(tqk::hidden_mode(), 3);
    expect_lists_name_made_entities(calls());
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

// --- TQ2602: side view

TEST_F(SteppedShaftHousing, SideViewOutlinePadAndShaftAreClosedSilhouettes) {
  const Inputs d = example(7602);
  run(tq::tq2602, d);
  const auto sil = calls_of(construction(calls()), "silgen");
  ASSERT_EQ(sil.size(), 3u);
  for (const auto &s : sil) expect_closed(members(s.result));
  // The pad: d41 wide, d6 high, right edge at d65, centred d64 below the axis.
  const auto pad = members(sil[1].result);
  const double x1 = d[65], x0 = d[65] - d[41], top = d[6] * 0.5 - d[64];
  EXPECT_TRUE(contains(pad, line(x0, top, x1, top)));
  EXPECT_TRUE(contains(pad, line(x1, top, x1, top - d[6])));
  // The housing face lies at d12 + d14 + d15; its top edge starts at d21.
  const double face = d[12] + d[14] + d[15];
  EXPECT_TRUE(contains(members(sil[0].result), line(face, d[21], face + d[23], d[21])));
  // L1 ... L4 (the axis line and the bump at the face) are construction only.
  const auto dw = tqk::drawing();
  const auto shapes = shapes_in(dw, set_index(dw, "TQ2602"));
  EXPECT_FALSE(contains(shapes, line(0, 0, d[12] + d[14], 0)));
  EXPECT_FALSE(contains(shapes, line(face, d[21], face, d[22])));
}

TEST_F(SteppedShaftHousing, SideViewFirstTopFilletFollowsTheSize) {
  Inputs d = example(7602);
  ASSERT_NE(d[18], 1.0);
  const struct {
    double d1, radius;
  } cases[] = {{194, 1},           {195, d[18] * 0.5}, {196, d[18]}, {499, d[18]},
               {500, d[18] * 0.5}, {579, d[18]},       {580, 1},     {kNaN, d[18]}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d1);
    d[1] = c.d1;
    run(tq::tq2602, d);
    const auto all = calls();
    // F1 is the first fillet, between L7 and L8 (the 7th and 8th lines).
    const auto lines = calls_of(all, "lin2pt");
    const auto fillets = calls_of(all, "arcf2e");
    ASSERT_FALSE(fillets.empty());
    EXPECT_EQ(handle_of(fillets[0].args[0]), lines[6].result);
    EXPECT_EQ(handle_of(fillets[0].args[1]), lines[7].result);
    EXPECT_DOUBLE_EQ(num(fillets[0].args[2]), c.radius);
  }
}

TEST_F(SteppedShaftHousing, SideViewRibLinesGrowWithTheSize) {
  Inputs d = example(7602);
  const double face = d[12] + d[14] + d[15];
  const double x0 = face + d[15] * 0.1, len = (d[55] + d[56]) * 0.9;
  // Seven copies and the first line, mirrored about the fourth copy, give nine
  // rib lines; above 250 the ninth copy adds one, above 400 two more.
  const struct {
    double d1;
    int ribs, k10_alone;
  } cases[] = {{250, 9, 0}, {250.5, 10, 0}, {400, 10, 0}, {400.5, 12, 1}, {kNaN, 9, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d1);
    d[1] = c.d1;
    run(tq::tq2602, d);
    const auto all = calls();
    const auto copies = calls_of(all, "dupmov");
    ASSERT_EQ(copies.size(), 11u);
    int alone = 0;
    for (const auto &f : calls_of(all, "fixent"))
      if (f.args.size() == 2 && handle_of(f.args[1]) == copies[9].result) ++alone;
    EXPECT_EQ(alone, c.k10_alone);
    const auto dw = tqk::drawing();
    const auto shapes = shapes_in(dw, set_index(dw, "TQ2602"));
    int ribs = 0;
    for (int k = 0; k < 14; ++k) {
      const double y = -d[59] - k * d[60];
      if (contains(shapes, line(x0, y, x0 + len, y))) ++ribs;
    }
    EXPECT_EQ(ribs, c.ribs);
  }
}

TEST_F(SteppedShaftHousing, SideViewSize195UsesItsOwnPointsUnderTheTopStep) {
  Inputs d = example(7602);
  ASSERT_NE(d[4], 195.0);
  const double above = d[35] + d[29] + d[21] + d[7];  // top step over the base line
  const double x20 = d[12] + d[14] + d[15] + d[23] + d[36];
  const double y20 = d[21] + d[29] + d[35];
  const double x51 = d[46], y51 = -d[54];
  const int points_196 = [&] {
    d[1] = 196;
    run(tq::tq2602, d);
    const auto dw = tqk::drawing();
    const auto shapes = shapes_in(dw, set_index(dw, "TQ2602"));
    // L25 runs down to the base line, L31 ends below the right foot.
    EXPECT_TRUE(contains(shapes, line(x20, y20, x20, y20 - above)));
    EXPECT_TRUE(contains(
        shapes, line(x51 + d[47], y51 + (d[21] + d[54]) * 0.96, x51 + d[47], y51 + d[45])));
    return static_cast<int>(calls_of(calls(), "pntcre").size());
  }();
  d[1] = 195;
  run(tq::tq2602, d);
  EXPECT_EQ(static_cast<int>(calls_of(calls(), "pntcre").size()), points_196 + 4);
  const auto dw = tqk::drawing();
  const auto shapes = shapes_in(dw, set_index(dw, "TQ2602"));
  // L25 stops d50 above the base line, L31 and L32 run through P56 and P57.
  EXPECT_TRUE(contains(shapes, line(x20, y20, x20, y20 + d[50] - above)));
  const double xe = x51 + d[8] - d[61] + d[14] + d[15] + d[55] + d[56];
  EXPECT_TRUE(contains(shapes, line(xe, y51 + (d[21] + d[54]) * 0.96, xe, y51 + d[45])));
}

TEST_F(SteppedShaftHousing, SideViewBase195RaisesTheLinesUnderTheTopStep) {
  Inputs d = example(7602);
  d[4] = 195;
  run(tq::tq2602, d);
  const auto dw = tqk::drawing();
  const auto shapes = shapes_in(dw, set_index(dw, "TQ2602"));
  const double above = d[35] + d[29] + d[21] + d[7];
  const double x20 = d[12] + d[14] + d[15] + d[23] + d[36];
  const double y20 = d[21] + d[29] + d[35];
  EXPECT_TRUE(contains(shapes, line(x20, y20, x20, y20 + d[50] - above)));
  const double xe = d[46] + d[12] + d[15] + d[55] + d[56];
  EXPECT_TRUE(contains(shapes, line(xe, -d[54] + (d[21] + d[54]) * 0.96, xe, -d[54] + d[45])));
}

TEST_F(SteppedShaftHousing, SideViewSize260TakesTheCollarCornerFromTheShaft) {
  Inputs d = example(7602);
  const double face = d[12] + d[14] + d[15];
  for (double d1 : {260.0, 261.0}) {
    SCOPED_TRACE(d1);
    d[1] = d1;
    run(tq::tq2602, d);
    const auto dw = tqk::drawing();
    const auto shapes = shapes_in(dw, set_index(dw, "TQ2602"));
    // L35 runs d53 to the right from the collar corner Q.
    const Shape from_shaft = line(face, -d[13] * 0.5, face + d[53], -d[13] * 0.5);
    const Shape from_collar = line(face - d[53], -d[42], face, -d[42]);
    EXPECT_EQ(contains(shapes, from_shaft), d1 == 260);
    EXPECT_EQ(contains(shapes, from_collar), d1 != 260);
  }
}

TEST_F(SteppedShaftHousing, SideViewSymbolsSitOnTheFootHoles) {
  const Inputs d = example(7602);
  run(tq::tq2602, d);
  EXPECT_EQ(tqk::frame_depth(), 0);
  const auto dw = tqk::drawing();
  const auto holes = sets_named(dw, "TQ0611");
  ASSERT_EQ(holes.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    const double x = d[63] + i * d[1];
    const auto l = shapes_in(dw, holes[i]);
    EXPECT_TRUE(contains(l, line(x + d[10] / 2, -d[7], x + d[10] / 2, d[3] - d[7])));
    EXPECT_TRUE(contains(l, line(x - d[10] / 2, d[3] - d[7], x - d[10] / 2, -d[7])));
  }
  const auto centre = sets_named(dw, "TQ0612");
  ASSERT_EQ(centre.size(), 2u);
  const double yc = d[3] * 0.5 - d[7], h = d[3] * 1.1 / 2;
  EXPECT_TRUE(contains(shapes_in(dw, centre[0]), line(d[63], yc + h, d[63], yc - h)));
  EXPECT_TRUE(contains(shapes_in(dw, centre[1]), line(d[63] + d[1], yc + h, d[63] + d[1], yc - h)));
  const auto axis = sets_named(dw, "TQ0600");
  ASSERT_EQ(axis.size(), 2u);
  EXPECT_TRUE(contains(shapes_in(dw, axis[0]), line(d[15] / 2, 0, -d[15] / 2, 0)));
  EXPECT_TRUE(
      contains(shapes_in(dw, axis[1]), line(d[65] + d[15] / 2, -d[64], d[65] - d[15] / 2, -d[64])));
}

TEST_F(SteppedShaftHousing, PlacementAddsARectangleWithItsCentreCross) {
  const Inputs d = example(7602);
  EXPECT_EQ(draw_example(21), 0);
  const auto dw = tqk::drawing();
  const int place = set_index(dw, "TQ7602");
  const auto rect = shapes_in(dw, place);
  const double x1 = d[12] + d[14] + d[15] + d[55], x0 = x1 - d[55];
  const double top = -d[106], bottom = -d[106] - 4 * d[60];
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
  expect_cross(shapes_in(dw, cross), d[12] + d[61], -d[62], 2 * d[60]);
}

// --- TQ2603: axis-mirrored view with four holes

TEST_F(SteppedShaftHousing, AxisViewIsMirroredAndItsOutlineClosed) {
  const Inputs d = example(7603);
  run(tq::tq2603, d);
  const auto dw = tqk::drawing();
  const auto shapes = shapes_in(dw, set_index(dw, "TQ2603"));
  expect_mirror_symmetric(shapes, 'y');
  const auto sil = calls_of(construction(calls()), "silgen");
  ASSERT_EQ(sil.size(), 1u);
  const auto outline = members(sil[0].result);
  expect_closed(outline);
  expect_mirror_symmetric(outline, 'y');
  // The axis line L4 and L9 are construction only: nothing lies on the axis.
  for (const auto &s : shapes)
    if (s.kind == Kind::Line) {
      EXPECT_FALSE(std::abs(s.a.y) < kTol && std::abs(s.b.y) < kTol);
    }
  // The ring between Xr and Xr + d39 has the inner diameter d44.
  const double xr = d[12] + d[14] + d[15] + d[23] + d[36];
  bool ring = false;
  for (const auto &s : outline)
    ring = ring || (s.kind == Kind::Line && std::abs(s.a.y - d[44] / 2) < kTol &&
                    std::abs(s.b.y - d[44] / 2) < kTol && std::min(s.a.x, s.b.x) >= xr - kTol &&
                    std::max(s.a.x, s.b.x) <= xr + d[39] + kTol);
  EXPECT_TRUE(ring);
}

TEST_F(SteppedShaftHousing, HolesSitAtTheCornersOfTheRectangleCentredOnTheBase) {
  Inputs d = example(7603);
  for (double d4 : {d[4], d[1]}) {
    SCOPED_TRACE(d4);
    d[4] = d4;
    for (auto view : {tq::tq2603, tq::tq2606}) {
      run(view, d);
      const auto dw = tqk::drawing();
      const int set = set_index(dw, view == tq::tq2603 ? "TQ2603" : "TQ2606");
      const double cross = view == tq::tq2603 ? d[10] * 1.4 : d[10] + d[10];
      const double x0 = (d4 - d[1]) * 0.5 + d[46];
      if (d4 == d[1]) {
        EXPECT_DOUBLE_EQ(x0, d[46]);
      }
      std::vector<Shape> circles;
      for (int s : sets_named(dw, "TQ0603")) {
        EXPECT_EQ(dw.sets[s].parent, set);
        for (const auto &c : shapes_in(dw, s)) circles.push_back(c);
      }
      ASSERT_EQ(circles.size(), 4u);
      const auto centres = cross_centres(dw, set, cross);
      ASSERT_EQ(centres.size(), 4u);
      for (double x : {x0, x0 + d[1]})
        for (double y : {d[2] * 0.5, d[2] * -0.5}) {
          EXPECT_TRUE(contains(circles, circle(x, y, d[10] / 2)));
          EXPECT_TRUE(has_point(centres, x, y));
        }
      EXPECT_EQ(tqk::frame_depth(), 0);
    }
  }
}

TEST_F(SteppedShaftHousing, AxisViewStillRequestsDegenerateQuarterRounds) {
  Inputs d = example(7603);
  d[18] = 0;
  run(tq::tq2603, d);
  const auto all = calls();
  EXPECT_EQ(calls_of(all, "arc3pt").size(), 2u);
  EXPECT_EQ(calls_of(all, "arct2e").size(), 1u);
  EXPECT_EQ(tqk::open_set_depth(), 0);
  EXPECT_EQ(all.back().name, "hident");
}

// --- TQ2604: end view with slot column

TEST_F(SteppedShaftHousing, SlotColumnLengthFollowsTheSize) {
  Inputs d = example(7604);
  // Copies of the first slot arc, fillets of the column, and the list of G4.
  // At 210 and 380 exactly no branch draws and G4 holds the slots only.
  const struct {
    double d1;
    int copies, fillets, g4;
  } cases[] = {{200, 1, 3, 9},  {209.5, 1, 3, 9}, {210, 1, 0, 5},    {210.5, 2, 4, 11},
               {300, 2, 4, 11}, {380, 1, 0, 5},   {380.5, 3, 5, 13}, {kNaN, 1, 0, 5}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d1);
    d[1] = c.d1;
    run(tq::tq2604, d);
    const auto all = calls();
    EXPECT_EQ(static_cast<int>(calls_of(all, "dupmov").size()), c.copies);
    EXPECT_EQ(static_cast<int>(calls_of(all, "arcf2e").size()), 6 + c.fillets);
    EXPECT_EQ(group_sizes(all).back(), c.g4);
    expect_lists_name_made_entities(all);
    EXPECT_EQ(tqk::open_set_depth(), 0);
  }
}

TEST_F(SteppedShaftHousing, EndViewStepBesideTheFootMovesLeftOnThreeSizes) {
  Inputs d = example(7604);
  const struct {
    double d1, extra;
  } cases[] = {{370, 1.3}, {410, 0.7}, {580, 0.5}, {371, 0}, {d[1], 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d1);
    d[1] = c.d1;
    run(tq::tq2604, d);
    // P23 = Qr + (0, 0.5); Qr is made from P18.
    const auto points = calls_of(construction(calls()), "pntcre");
    int qr = 0;
    for (const auto &p : points)
      if (num(p.args[1]) == 0 && num(p.args[2]) == 0.5) qr = handle_of(p.args[0]);
    ASSERT_NE(qr, 0);
    const int p18 = points[16].result;  // P1 comes from pntcab, P2 is the first
    int made = 0;
    for (const auto &p : points)
      if (p.result == qr) {
        ++made;
        EXPECT_EQ(handle_of(p.args[0]), p18);
        const double expect = c.extra == 0 ? -d[9] - d[37] : -d[9] - d[37] - c.extra;
        EXPECT_DOUBLE_EQ(num(p.args[1]), expect);
      }
    EXPECT_EQ(made, 1);
    // P19, the usual corner, is made in every case: one more point per size.
    EXPECT_EQ(points.size(), c.extra == 0 ? 59u : (c.d1 == 580 ? 61u : 60u));
  }
}

TEST_F(SteppedShaftHousing, EndViewSize580RunsTheFirstSlotArcThroughItsOwnPoint) {
  Inputs d = example(7604);
  for (double d1 : {580.0, 579.0}) {
    SCOPED_TRACE(d1);
    d[1] = d1;
    run(tq::tq2604, d);
    const auto all = calls();
    // P38 and P39 (at 580) are both P36 + (d84, 0); A6 runs through the last one.
    std::vector<int> candidates;
    int p36 = 0;
    for (const auto &p : calls_of(all, "pntcre")) {
      if (num(p.args[1]) == -d[80] && num(p.args[2]) == -d[81]) p36 = p.result;
      if (p36 && handle_of(p.args[0]) == p36 && num(p.args[1]) == d[84] && num(p.args[2]) == 0)
        candidates.push_back(p.result);
    }
    ASSERT_EQ(candidates.size(), d1 == 580 ? 2u : 1u);
    const auto a6 = calls_of(all, "arc3pt").front();
    EXPECT_EQ(handle_of(a6.args[1]), candidates.back());
  }
}

TEST_F(SteppedShaftHousing, EndViewSize161MovesTheTopCornersToTheMirroredHalf) {
  Inputs d = example(7604);
  for (double d44 : {161.0, 160.0}) {
    SCOPED_TRACE(d44);
    d[44] = d44;
    run(tq::tq2604, d);
    const auto sizes = group_sizes(calls());
    ASSERT_EQ(sizes.size(), 4u);
    EXPECT_EQ(sizes[0], 4);  // the ring of four arcs
    EXPECT_EQ(sizes[1], d44 == 161 ? 11 : 15);
    EXPECT_EQ(sizes[2], d44 == 161 ? 16 : 13);
  }
}

TEST_F(SteppedShaftHousing, EndViewBaseAndSlotsAreMirroredAboutTheVerticalAxis) {
  const Inputs d = example(7604);
  run(tq::tq2604, d);
  const auto all = calls();
  const auto mirrors = calls_of(all, "mirgen");
  ASSERT_EQ(mirrors.size(), 2u);
  for (const auto &m : mirrors) {
    auto half = members(handle_of(m.args[0]));
    const auto image = members(m.result);
    ASSERT_EQ(half.size(), image.size());
    for (const auto &s : half) EXPECT_TRUE(contains(image, mirrored(s, 'x')));
  }
  // The slot column: every slot arc and fillet has the slot radius.
  int slot_arcs = 0;
  for (const auto &s : members(handle_of(mirrors[1].args[0])))
    if (s.kind == Kind::Arc && std::abs(s.r - d[84]) < kTol) ++slot_arcs;
  EXPECT_EQ(slot_arcs, 4 + 5);  // A7, K1, K3, K4 and the five fillets (d1 > 380)
  // The two circles, moved to their centres and silhouetted, and the
  // centre cross at the origin.
  const auto dw = tqk::drawing();
  const int set = set_index(dw, "TQ2604");
  const auto shapes = shapes_in(dw, set);
  EXPECT_TRUE(contains(shapes, circle(-d[94], -d[93], d[91])));
  EXPECT_TRUE(contains(shapes, circle(d[95], -d[96], d[92])));
  EXPECT_TRUE(contains(shapes_in(dw, set, true), circle(-d[94], -d[93], d[91])));
  EXPECT_TRUE(has_point(cross_centres(dw, set, d[69]), 0, 0));
  const auto centre = sets_named(dw, "TQ0612");
  ASSERT_EQ(centre.size(), 2u);
  const double yc = d[3] * 0.5 - d[7], h = d[3] * 1.2 / 2;
  EXPECT_TRUE(contains(shapes_in(dw, centre[0]), line(-d[2] / 2, yc + h, -d[2] / 2, yc - h)));
  EXPECT_TRUE(contains(shapes_in(dw, centre[1]), line(d[2] / 2, yc + h, d[2] / 2, yc - h)));
}

// --- TQ2605: end view with the tool pattern

TEST_F(SteppedShaftHousing, RimFlatHeightFollowsTheBoreOrTheTop) {
  Inputs d = example(7605);
  ASSERT_NE(d[6], 160.0);
  ASSERT_NE(d[22], 72.0);
  const double from_top = d[21] + d[37] + d[70] + d[35];
  const struct {
    double d6, d22, y;
  } cases[] = {{d[6], d[22], -d[64] + d[6] * 0.5 + d[113]},
               {160, d[22], from_top},
               {d[6], 72, from_top - 2.6},
               {160, 72, from_top - 2.6}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.d6 << " " << c.d22);
    d[6] = c.d6;
    d[22] = c.d22;
    run(tq::tq2605, d);
    // L5, the rim flat, is the fifth line; the fillets trim it in place.
    const auto flat = tqk::shape_of(calls_of(construction(calls()), "lin2pt")[4].result);
    ASSERT_EQ(flat.kind, Kind::Line);
    EXPECT_NEAR(flat.a.y, c.y, 1e-9);
    EXPECT_NEAR(flat.b.y, c.y, 1e-9);
    EXPECT_EQ(tqk::open_set_depth(), 0);
  }
}

TEST_F(SteppedShaftHousing, EndViewGroupListsFollowTheWidths) {
  Inputs d = example(7605);
  const struct {
    double d44, d5, d114;
    int g1, g2;
  } cases[] = {{d[44], d[5], d[114], 15, 10},
               {161, d[5], d[114], 11, 10},
               {d[44], 300, 380, 15, 13},
               {d[44], 380, 380, 15, 10},
               {d[44], kNaN, 380, 15, 10}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.d44 << " " << c.d5 << " " << c.d114);
    d[44] = c.d44;
    d[5] = c.d5;
    d[114] = c.d114;
    run(tq::tq2605, d);
    const auto sizes = group_sizes(calls());
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], c.g1);
    EXPECT_EQ(sizes[1], c.g2);
    EXPECT_EQ(sizes[2], 2);  // the circles C1 and C3
  }
}

TEST_F(SteppedShaftHousing, ToolPatternGoesRoundTheBoreCentre) {
  const Inputs d = example(7605);
  run(tq::tq2605, d);
  const auto lines = tqtest::trace_lines();
  // Each tool call comes right after the move to its position.
  const double at[4][2] = {
      {d[97], -d[64]}, {0, d[97] - d[64]}, {-d[97], -d[64]}, {0, -d[64] - d[97]}};
  int tools = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].rfind("tq0510_ ", 0) != 0) continue;
    ASSERT_LT(tools, 4);
    std::istringstream move(lines[i - 1]);
    std::string name, zero;
    double x, y;
    move >> name >> zero >> zero >> zero >> x >> y;
    EXPECT_EQ(name, "refpos");
    EXPECT_DOUBLE_EQ(x, at[tools][0]);
    EXPECT_DOUBLE_EQ(y, at[tools][1]);
    EXPECT_DOUBLE_EQ(num(lines[i].substr(8)), d[99]);
    ++tools;
  }
  EXPECT_EQ(tools, 4);
  EXPECT_EQ(tqk::frame_depth(), 0);
  const auto dw = tqk::drawing();
  const int set = set_index(dw, "TQ2605");
  const auto centres = cross_centres(dw, set, d[99] * 1.2);
  for (const auto &p : at) EXPECT_TRUE(has_point(centres, p[0], p[1]));
  EXPECT_TRUE(has_point(cross_centres(dw, set, d[69]), 0, -d[64]));
  // C1 and C3 are fixed about the bore centre; C2, the pattern circle, is not.
  std::vector<Shape> circles;
  for (const auto &s : shapes_in(dw, set))
    if (s.kind == Kind::Circle) circles.push_back(s);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(contains(circles, circle(0, -d[64], d[6] * 0.5)));
  EXPECT_TRUE(contains(circles, circle(0, -d[64], d[98])));
}

TEST_F(SteppedShaftHousing, EndViewOutlineIsClosed) {
  const Inputs d = example(7605);
  run(tq::tq2605, d);
  const auto sil = calls_of(construction(calls()), "silgen");
  ASSERT_EQ(sil.size(), 1u);
  expect_closed(members(sil[0].result));
}

// --- TQ2606: base view with pockets

TEST_F(SteppedShaftHousing, FarPocketCornerFollowsTheRingWidth) {
  Inputs d = example(7606);
  // Fillets (F17 and F18, or F19 alone), the list of G13, and the extra line
  // L52 grouped on its own (two more groups) on the 161 size.
  const struct {
    double d44;
    int fillets, g13, groups;
  } cases[] = {{161, 20, 8, 16},  {201.5, 20, 16, 14}, {202, 21, 18, 14},
               {409, 21, 18, 14}, {d[44], 21, 18, 14}, {kNaN, 20, 16, 14}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d44);
    d[44] = c.d44;
    run(tq::tq2606, d);
    const auto all = calls();
    EXPECT_EQ(static_cast<int>(calls_of(all, "arcf2e").size()), c.fillets);
    const auto sizes = group_sizes(all);
    EXPECT_EQ(static_cast<int>(sizes.size()), c.groups);
    // G13 is the eleventh group (G3 and G4 are not made: d5 < d114 is false).
    ASSERT_GE(sizes.size(), 11u);
    EXPECT_EQ(sizes[10], c.g13);
    expect_lists_name_made_entities(all);
  }
}

TEST_F(SteppedShaftHousing, BaseViewSize409MovesThePocketCornerLeft) {
  Inputs d = example(7606);
  const double xf = d[4] + d[46] - d[104] - d[101] - d[104] - d[104];
  const double y = d[5] * 0.5 - d[9];
  for (double d44 : {409.0, 408.0}) {
    SCOPED_TRACE(d44);
    d[44] = d44;
    run(tq::tq2606, d);
    const double x = xf - (d44 == 409 ? 20 : 0);
    const auto dw = tqk::drawing();
    const auto shapes = shapes_in(dw, set_index(dw, "TQ2606"));
    EXPECT_TRUE(contains(shapes, line(x, y, x, y + d[104])));                       // L44
    EXPECT_TRUE(contains(shapes, line(x - d[104] * 0.5, y - d[104] * 0.5, x, y)));  // L43
  }
}

TEST_F(SteppedShaftHousing, BaseViewRingContourIsFixedWhenItStandsOut) {
  Inputs d = example(7606);
  const double xr = d[12] + d[14] + d[15] + d[23] + d[36];
  for (double d5 : {d[114] - 20, d[114]}) {
    SCOPED_TRACE(d5);
    d[5] = d5;
    run(tq::tq2606, d);
    const auto dw = tqk::drawing();
    bool ring = false;
    for (const auto &s : shapes_in(dw, set_index(dw, "TQ2606")))
      ring = ring || (s.kind == Kind::Line && std::abs(s.a.y - d[114] / 2) < kTol &&
                      std::abs(s.b.y - d[114] / 2) < kTol &&
                      std::min(s.a.x, s.b.x) < xr - d[105] + d[18] + kTol &&
                      std::max(s.a.x, s.b.x) > xr + d[39] + d[40] - d[18] - kTol);
    EXPECT_EQ(ring, d5 < d[114]);
  }
}

TEST_F(SteppedShaftHousing, BaseViewIsMirroredAndJoinsTheCrossLinesToTheEdge) {
  const Inputs d = example(7606);
  run(tq::tq2606, d);
  const auto all = calls();
  const auto dw = tqk::drawing();
  expect_mirror_symmetric(shapes_in(dw, set_index(dw, "TQ2606")), 'y');
  const auto sil = calls_of(construction(all), "silgen");
  ASSERT_EQ(sil.size(), 2u);
  expect_closed(members(sil[0].result));
  // L14 is reversed before each of F10 and F11, which join the cross lines
  // at x = face + d59 and x = face to it with radius d104: the first turns
  // into the reversed edge (to the right), the second into the edge as drawn
  // (to the left).
  const auto rev = calls_of(all, "invdir");
  ASSERT_EQ(rev.size(), 2u);
  EXPECT_EQ(rev[0].args, rev[1].args);
  const double face = d[12] + d[14] + d[15], edge = d[5] * 0.5 - d[9], r = d[104];
  std::vector<Shape> joins;
  bool reversed = false;  // F5 joins L13 to L14 before the first reversal
  for (const auto &c : all) {
    reversed = reversed || c.name == "invdir";
    if (reversed && c.name == "arcf2e" && c.args[1] == rev[0].args[0])
      joins.push_back(tqk::shape_of(c.result));
  }
  ASSERT_EQ(joins.size(), 2u);
  EXPECT_TRUE(near(joins[0].c, {face + d[59] + r, edge - r, 0}));
  EXPECT_TRUE(near(joins[1].c, {face - r, edge - r, 0}));
  for (const auto &j : joins) EXPECT_NEAR(j.r, r, kTol);
}

// --- TQ2607: the side view turned, with two circles

TEST_F(SteppedShaftHousing, TurnedViewIsTheSideViewsMirrorImage) {
  const Inputs d = example(7607);
  run(tq::tq2602, d);
  auto dw = tqk::drawing();
  const auto plain = shapes_in(dw, set_index(dw, "TQ2602"));
  const auto plain_sil = shapes_in(dw, set_index(dw, "TQ2602"), true);
  run(tq::tq2607, d);
  dw = tqk::drawing();
  const int turned_set = set_index(dw, "TQ2602");
  ASSERT_EQ(dw.sets[turned_set].parent, set_index(dw, "TQ2607"));
  const auto turned = shapes_in(dw, turned_set);
  ASSERT_EQ(turned.size(), plain.size());
  for (const auto &s : plain) EXPECT_TRUE(contains(turned, mirrored(s, 'x')));
  EXPECT_EQ(shapes_in(dw, turned_set, true).size(), plain_sil.size());
  EXPECT_EQ(tqk::frame_depth(), 0);
  EXPECT_EQ(tqk::open_set_depth(), 0);
}

TEST_F(SteppedShaftHousing, TurnedViewCirclesLandOnTheirCrosses) {
  Inputs d = example(7607);
  run(tq::tq2607, d);
  auto dw = tqk::drawing();
  const int set = set_index(dw, "TQ2607");
  const auto circles = shapes_in(dw, set);
  ASSERT_EQ(circles.size(), 2u);
  EXPECT_TRUE(contains(circles, circle(-d[66], 0, d[69] * 0.5)));
  EXPECT_TRUE(contains(circles, circle(-d[67], -d[68], d[69] * 0.5)));
  const auto centres = cross_centres(dw, set, d[69] * 1.2);
  ASSERT_EQ(centres.size(), 2u);
  EXPECT_TRUE(has_point(centres, -d[66], 0));
  EXPECT_TRUE(has_point(centres, -d[67], -d[68]));
  // Zero-sized circles are still requested and fixed.
  d[69] = 0;
  run(tq::tq2607, d);
  const auto all = calls();
  const auto made = calls_of(all, "cirrvc");
  ASSERT_EQ(made.size(), 2u);
  for (const auto &c : made) EXPECT_EQ(num(c.args[0]), 0.0);
  bool fixed = false;
  for (const auto &f : calls_of(all, "fixent"))
    fixed = fixed || (f.args.size() == 3 && handle_of(f.args[1]) == made[0].result &&
                      handle_of(f.args[2]) == made[1].result);
  EXPECT_TRUE(fixed);
}

TEST_F(SteppedShaftHousing, TurnedPlacementAddsOneLineAndLeavesItsPointsTemporary) {
  const Inputs d = example(7607);
  EXPECT_EQ(draw_example(71), 0);
  const auto dw = tqk::drawing();
  const auto added = shapes_in(dw, set_index(dw, "TQ7607"));
  ASSERT_EQ(added.size(), 1u);
  const double x = -(d[12] + d[14] + 1.2 * d[15]), y = -d[59] - 2 * d[60];
  EXPECT_TRUE(contains(added, line(x, y, x - 0.8 * (d[55] + d[56]), y)));
  // The line lies on the third rib line of the turned view.
  const auto ribs = shapes_in(dw, set_index(dw, "TQ2602"));
  const double rib_x = -(d[12] + d[14] + d[15] * 1.1);
  EXPECT_TRUE(contains(ribs, line(rib_x, y, rib_x - (d[55] + d[56]) * 0.9, y)));
  // Its two points stay temporary: no clrtmp follows the addition.
  const auto all = calls();
  ASSERT_GE(all.size(), 3u);
  const auto &end = all[all.size() - 1];
  EXPECT_EQ(end.name, "setend");
  const auto points = calls_of(all, "pntcab");
  const int p1 = points.back().result;
  EXPECT_EQ(tqk::kind_of(p1), Kind::Point);
  EXPECT_FALSE(tqk::is_permanent(p1));
}

}  // namespace
