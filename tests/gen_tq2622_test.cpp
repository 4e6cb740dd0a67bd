// The ribbed round part: its six views TQ2622, TQ2662, TQ2664, TQ2665, TQ2666
// and TQ2667, reached through tq9227_ with the host's real block.
#include <gtest/gtest.h>
#include <stdio.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "drafting/draft.h"
#include "generators/generators.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/shape_checks.h"
#include "support/trace.h"

namespace {

using tqtest::circle;
using tqtest::contains;
using tqtest::count_of;
using tqtest::line;
using tqtest::mirrored;
using tqtest::near;
using tqtest::same_shape;

using tqk::Kind;
using tqk::Shape;
using tqk::Vec3;

constexpr double kTol = 1e-6;
constexpr double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

double rad(double deg) { return deg * kPi / 180; }

// The host's block R[1] ... R[73] of the example (index = element number;
// elements the file does not give are 0).
struct Block {
  std::array<double, 74> v{};
  double &operator[](int k) { return v.at(k); }
  double operator[](int k) const { return v.at(k); }
  tq::Block block() const { return tq::Block{v.data() + 1}; }
};

Block example() {
  const auto given = tqtest::example_block("ribbed-part", 73);
  EXPECT_EQ(given.size(), 74u) << "the example reaches no further than R[73]";
  Block R;
  for (int k = 1; k < 74 && k < static_cast<int>(given.size()); ++k) R[k] = given[k];
  return R;
}

// Stations along the axis of the side views.
struct Stations {
  double xa, xb, xc, xd, xe, xf, xg, xh, xk, xs, yk, yn;
};

Stations stations(const Block &R) {
  Stations s{};
  s.xa = R[22];
  s.xb = R[24] + R[22] - R[23];
  s.xc = R[24] + R[22];
  s.xd = s.xc + R[28];
  s.xe = s.xd + R[29];
  s.xf = s.xe + 2 * R[29] / 3;
  s.xg = R[25];
  s.xh = R[25] + R[13];
  s.xk = s.xh - R[32];
  s.xs = s.xh - R[58];
  s.yk = R[20] / 2 - R[30];
  s.yn = R[37] / std::tan(rad(R[38])) + R[19] / 2;
  return s;
}

// --- reading the drawing

bool has_extent(const Shape &s) {
  if (s.kind == Kind::Line)
    return std::isfinite(s.a.x) && std::isfinite(s.b.x) &&
           std::hypot(s.b.x - s.a.x, s.b.y - s.a.y) > kTol;
  return (s.kind == Kind::Arc || s.kind == Kind::Circle) && s.r > kTol;
}

// The drawn shapes of the set (the silhouette copies apart).
std::vector<Shape> shapes_in(const tqk::Drawing &dw, int set, bool silhouette = false) {
  std::vector<Shape> out;
  for (const auto &e : dw.entities)
    if (e.set == set && e.silhouette == silhouette && has_extent(e.shape)) out.push_back(e.shape);
  return out;
}

// The drawn entities of the only set of the drawing.
std::vector<tqk::DrawnEntity> entities_of_view() {
  const auto dw = tqk::drawing();
  EXPECT_EQ(dw.sets.size(), 1u);
  std::vector<tqk::DrawnEntity> out;
  for (const auto &e : dw.entities)
    if (!e.silhouette && has_extent(e.shape)) out.push_back(e);
  return out;
}

std::vector<Shape> view_shapes() {
  std::vector<Shape> out;
  for (const auto &e : entities_of_view()) out.push_back(e.shape);
  return out;
}

Vec3 turned(Vec3 p, double deg) {
  const double c = std::cos(rad(deg)), s = std::sin(rad(deg));
  return {c * p.x - s * p.y, s * p.x + c * p.y, p.z};
}

// Does p lie on the drawn extent of s?
bool lies_on(Vec3 p, const Shape &s, double tol = 1e-6) {
  if (s.kind == Kind::Line) {
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y, len2 = dx * dx + dy * dy;
    double t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2;
    t = std::fmax(0.0, std::fmin(1.0, t));
    return std::hypot(s.a.x + t * dx - p.x, s.a.y + t * dy - p.y) < tol;
  }
  if (std::abs(std::hypot(p.x - s.c.x, p.y - s.c.y) - s.r) > tol) return false;
  if (s.kind == Kind::Circle) return true;
  if (near(p, s.a, tol) || near(p, s.b, tol)) return true;
  // Angle from the begin point in the arc's own sense.
  const double sense = s.n.z < 0 ? -1 : 1;
  const double a0 = std::atan2(s.a.y - s.c.y, s.a.x - s.c.x);
  const double ap = std::atan2(p.y - s.c.y, p.x - s.c.x);
  double d = sense * (ap - a0);
  while (d < 0) d += 2 * kPi;
  while (d >= 2 * kPi) d -= 2 * kPi;
  return d <= s.sweep + 1e-9;
}

// Every end of every outline shape meets another drawn shape: the outline has
// no loose end (overlaps and T-junctions count as joined).
void expect_no_loose_end(const std::vector<Shape> &outline, const std::vector<Shape> &all) {
  ASSERT_FALSE(outline.empty());
  int loose = 0;
  for (const auto &s : outline) {
    if (s.kind == Kind::Circle) continue;
    for (Vec3 p : {s.a, s.b}) {
      bool met = false;
      for (const auto &t : all)
        if (!same_shape(s, t) && lies_on(p, t)) met = true;
      if (!met) {
        ++loose;
        ADD_FAILURE() << "loose end at " << p.x << ", " << p.y;
      }
    }
  }
  EXPECT_EQ(loose, 0);
}

// --- reading the trace

std::vector<std::string> lines_starting(const std::string &prefix) {
  std::vector<std::string> out;
  for (const auto &l : tqtest::trace_lines())
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

std::map<std::string, int> calls_per_routine() {
  std::map<std::string, int> n;
  for (const auto &l : tqtest::trace_lines()) ++n[l.substr(0, l.find(' '))];
  return n;
}

// The handles named in a trace line, the result included.
std::vector<std::string> handles_in(const std::string &l) {
  std::vector<std::string> out;
  static const std::regex handle("#\\d+");
  for (auto it = std::sregex_iterator(l.begin(), l.end(), handle); it != std::sregex_iterator();
       ++it)
    out.push_back(it->str());
  return out;
}

// Calls a view, returning what it wrote on standard output.
std::string draw(int (*view)(tq::Block), const Block &R) {
  testing::internal::CaptureStdout();
  view(R.block());
  std::fflush(stdout);
  return testing::internal::GetCapturedStdout();
}

// Calls tq9227_ on the block with the given code; returns the status.
int select(const Block &R, int code, std::string *out = nullptr) {
  const int I[2] = {0, code};
  std::string T(240, ' ');
  T.replace(0, 2, "Z1");
  T[160] = 'S';
  int status = -1;
  testing::internal::CaptureStdout();
  tq9227_(I, R.v.data() + 1, T.data(), &status);
  std::fflush(stdout);
  const std::string text = testing::internal::GetCapturedStdout();
  if (out) *out = text;
  return status;
}

// What the view printed after the entry's own listing.
std::string after_listing(const std::string &text) {
  const auto pos = text.find("dfeld[71]=");
  if (pos == std::string::npos) return text;
  return text.substr(text.find('\n', pos) + 1);
}

class RibbedPart : public testing::Test {
 protected:
  tqtest::KernelFixture kernel;
  Block R = example();
};

// --- all views

TEST_F(RibbedPart, ExampleDrawsEveryViewCleanlyThroughTheEntry) {
  char yr[64];
  const Stations s = stations(R);
  std::snprintf(yr, sizeof yr, "yr5 %f yr6 %f\n", -0.5 * R[40] - 0.25 * R[16], 0.5 * R[40] - s.yk);
  const struct {
    int code;
    const char *set;
    std::string printed;
  } cases[] = {
      {21, "TQ2622", yr}, {31, "TQ7622", ""}, {41, "TQ7622", "rm28=30.000000\nanzahl rippen 5\n"},
      {51, "TQ7622", ""}, {61, "TQ7622", ""}, {71, "TQ7622", yr}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    tqk::reset();
    dr::hident(3);
    tqk::clear_trace();
    std::string out;
    EXPECT_EQ(select(R, c.code, &out), 0);
    EXPECT_EQ(after_listing(out), c.printed);
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << w.routine << " " << w.argument << ": " << w.reason;
    EXPECT_EQ(tqk::open_set_depth(), 0);
    EXPECT_EQ(tqk::frame_depth(), 0);
    EXPECT_EQ(tqk::hidden_mode(), 3);
    // No wrapper: the view's own set is the only one, at top level.
    const auto dw = tqk::drawing();
    ASSERT_EQ(dw.sets.size(), 1u);
    EXPECT_EQ(dw.sets[0].name, c.set);
    EXPECT_EQ(dw.sets[0].parent, -1);
    EXPECT_GT(shapes_in(dw, 0).size(), 10u);
    // The frame opens and closes around the drawing in this order.
    const auto trace = tqtest::trace_lines();
    ASSERT_GT(trace.size(), 8u);
    const std::string name = std::string("\"") + c.set + "\"";
    EXPECT_EQ(trace[0], "setbgn 6 " + name);
    EXPECT_EQ(trace[1], "gethid -> 3");
    EXPECT_EQ(trace[2], "hident 0 [] 2");
    EXPECT_EQ(trace[3], "fonent 0 [] 1");
    EXPECT_EQ(trace[4], "wident 0 [] 1");
    EXPECT_EQ(trace[trace.size() - 3], "setend 6 " + name);
    EXPECT_EQ(trace[trace.size() - 2], "clrtmp");
    EXPECT_EQ(trace[trace.size() - 1], "hident 0 [] 3");
  }
}

TEST_F(RibbedPart, EachConstructionMakesTheCallsItsListsName) {
  using Counts = std::map<std::string, int>;
  const Counts frame = {{"setbgn", 1}, {"gethid", 1}, {"hident", 2},
                        {"wident", 1}, {"setend", 1}, {"clrtmp", 1}};
  const struct {
    int (*view)(tq::Block);
    Counts calls;
  } cases[] = {
      // Four holes, the cut-out, no further circles, five ribs.
      {tq::tq2664,
       {{"fonent", 4},
        {"pntcab", 1},
        {"pntcre", 33},
        {"pnti2e", 6},
        {"carpnt", 1},
        {"vecgen", 4},
        {"lin2pt", 11},
        {"cirrvc", 8},
        {"arc3pt", 1},
        {"arcr2p", 13},
        {"arcf2e", 2},
        {"grpgen", 7},
        {"mirgen", 4},
        {"duprot", 23},
        {"rotent", 7},
        {"silgen", 1},
        {"fixent", 8}}},
      {tq::tq2665,
       {{"fonent", 3},
        {"pntcab", 1},
        {"pntcre", 11},
        {"vecgen", 2},
        {"lin2pt", 3},
        {"cirrvc", 3},
        {"arcr2p", 1},
        {"grpgen", 1},
        {"duprot", 7},
        {"silgen", 1},
        {"fixent", 3}}},
      {tq::tq2622,
       {{"fonent", 2},
        {"pntcab", 1},
        {"pntcre", 81},
        {"vecgen", 4},
        {"lin2pt", 72},
        {"arcr2p", 3},
        {"arcf2e", 12},
        {"grpgen", 1},
        {"mirgen", 1},
        {"movvec", 1},
        {"fixent", 4}}},
      {tq::tq2667,
       {{"fonent", 2},
        {"pntcab", 1},
        {"pntcre", 83},
        {"vecgen", 4},
        {"lin2pt", 73},
        {"arcr2p", 3},
        {"arcf2e", 12},
        {"grpgen", 5},
        {"mirgen", 5},
        {"movvec", 1},
        {"silgen", 1},
        {"fixent", 4}}},
      {tq::tq2662,
       {{"fonent", 2},
        {"pntcab", 1},
        {"pntcre", 66},
        {"vecgen", 2},
        {"lin2pt", 65},
        {"arcr2p", 2},
        {"arcf2e", 10},
        {"grpgen", 3},
        {"mirgen", 2},
        {"silgen", 1},
        {"fixent", 5}}},
      {tq::tq2666,
       {{"fonent", 2},
        {"pntcab", 1},
        {"pntcre", 76},
        {"vecgen", 2},
        {"lin2pt", 69},
        {"arcr2p", 2},
        {"arcf2e", 9},
        {"grpgen", 4},
        {"mirgen", 4},
        {"silgen", 1},
        {"fixent", 5}}},
  };
  for (const auto &c : cases) {
    tqk::reset();
    draw(c.view, R);
    Counts want = c.calls;
    want.insert(frame.begin(), frame.end());
    EXPECT_EQ(calls_per_routine(), want);
  }
}

// --- TQ2664 and TQ2665: the hole circle

TEST_F(RibbedPart, HoleCircleHasEightHolesAbove300) {
  const struct {
    double d14;
    int holes;
    double start;
  } cases[] = {{300, 4, 45}, {301, 8, 22.5}, {270, 4, 45}, {kNaN, 4, 45}};
  for (auto view : {tq::tq2664, tq::tq2665}) {
    for (const auto &c : cases) {
      SCOPED_TRACE(c.d14);
      tqk::reset();
      R[14] = c.d14;
      draw(view, R);
      // The hub and the holes are silhouetted and fixed as one list.
      const std::string n = std::to_string(c.holes + 1);
      const auto sil = lines_starting("silgen " + n + " [");
      ASSERT_EQ(sil.size(), 1u);
      const std::string list = sil[0].substr(0, sil[0].find(']') + 1);
      EXPECT_EQ(lines_starting("fixent" + list.substr(6)).size(), 1u);
      if (std::isnan(c.d14)) continue;
      const auto shapes = view_shapes();
      const double step = 360.0 / c.holes, r = c.d14 / 2;
      int holes = 0, marks = 0;
      for (int k = 0; k < c.holes; ++k) {
        const double a = c.start + k * step;
        const Vec3 at = turned({r, 0, 0}, a);
        holes += contains(shapes, circle(at.x, at.y, R[17] / 2)) ? 1 : 0;
        // The centre mark's radial line runs across the hole.
        const Vec3 p = turned({r - 0.75 * R[17], 0, 0}, a);
        const Vec3 q = turned({r + 0.75 * R[17], 0, 0}, a);
        marks += contains(shapes, line(p.x, p.y, q.x, q.y)) ? 1 : 0;
      }
      EXPECT_EQ(holes, c.holes);
      EXPECT_EQ(marks, c.holes);
      // The unturned mark on the +x axis stays temporary.
      EXPECT_FALSE(contains(shapes, line(r - 0.75 * R[17], 0, r + 0.75 * R[17], 0)));
    }
  }
}

TEST_F(RibbedPart, HoleCircleViewKeepsItsOuterCircleUnfixedButPermanent) {
  draw(tq::tq2665, R);
  const auto trace = tqtest::trace_lines();
  std::string outer;
  for (const auto &l : trace)
    if (l.rfind("cirrvc 100 ", 0) == 0) outer = l;
  ASSERT_FALSE(outer.empty());
  EXPECT_EQ(outer.substr(outer.find(" -> ") - 2, 2), " 1");  // mode 1
  const std::string handle = handles_in(outer).back();
  for (const auto &l : lines_starting("fixent")) EXPECT_EQ(l.find(handle + " "), std::string::npos);
  for (const auto &l : lines_starting("fixent")) EXPECT_EQ(l.find(handle + "]"), std::string::npos);
  EXPECT_TRUE(contains(view_shapes(), circle(0, 0, R[31] / 2)));
  // The centre cross reaches 0.6 R[11] from the centre.
  EXPECT_TRUE(contains(view_shapes(), line(-0.6 * R[11], 0, 0.6 * R[11], 0)));
  EXPECT_TRUE(contains(view_shapes(), line(0, -0.6 * R[11], 0, 0.6 * R[11])));
}

// The centre cross of both end views is made first, under the solid style:
// it is set to the centre-line font itself before it is fixed.
TEST_F(RibbedPart, EndViewCentreCrossIsACentreLine) {
  for (auto [view, reach] : {std::pair{&tq::tq2664, 0.55}, std::pair{&tq::tq2665, 0.6}}) {
    SCOPED_TRACE(reach);
    tqk::reset();
    draw(view, R);
    const double h = reach * R[11];
    int found = 0;
    for (const auto &e : entities_of_view()) {
      const Shape &s = e.shape;
      if (s.kind != Kind::Line) continue;
      const bool across = std::abs(s.a.x + h) < kTol && std::abs(s.b.x - h) < kTol &&
                          std::abs(s.a.y) < kTol && std::abs(s.b.y) < kTol;
      const bool up = std::abs(s.a.y + h) < kTol && std::abs(s.b.y - h) < kTol &&
                      std::abs(s.a.x) < kTol && std::abs(s.b.x) < kTol;
      if (!across && !up) continue;
      ++found;
      EXPECT_EQ(e.style.font, 5);
    }
    EXPECT_EQ(found, 2);
    // One style call on the two lines, between the style change and their fixing.
    const auto trace = tqtest::trace_lines();
    const auto at = std::find_if(trace.begin(), trace.end(), [](const std::string &l) {
      return l.rfind("fonent 2 [", 0) == 0 && l.size() > 2 && l.substr(l.size() - 2) == " 5";
    });
    ASSERT_NE(at, trace.end());
    EXPECT_EQ(*(at - 1), "fonent 0 [] 5");
    EXPECT_EQ((at + 1)->rfind("fixent 2 [", 0), 0u);
    EXPECT_EQ(at->substr(6), (at + 1)->substr(6, (at + 1)->size() - 6) + " 5");
  }
}

// --- TQ2664: the ring of ribs

// Angles (degrees) of the rib centre lines: the lines of font 5 running from
// the circle R[20] to the ring R[21].
std::vector<double> rib_angles(const Block &R) {
  std::vector<double> out;
  for (const auto &e : entities_of_view()) {
    const Shape &s = e.shape;
    if (s.kind != Kind::Line || e.style.font != 5) continue;
    if (std::abs(std::hypot(s.a.x, s.a.y) - R[20] / 2) > 1e-6) continue;
    if (std::abs(std::hypot(s.b.x, s.b.y) - R[21] / 2) > 1e-6) continue;
    double a = std::atan2(s.a.y, s.a.x) * 180 / kPi;
    if (a < -1e-9) a += 360;
    out.push_back(a);
  }
  return out;
}

TEST_F(RibbedPart, RibCountFollowsTheFlagsFromR67) {
  const struct {
    std::array<double, 6> flags;  // R[67] ... R[72]
    double d49;
    int printed, ribs;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0}, 68, 5, 5},
      {{1, 1, 0, 1, 1, 1}, 68, 7, 7},
      {{1, 0, 1, 1, 1, 1}, 68, 6, 6},
      // The scan ends at R[72]: R[73] is the pocket fillet radius.
      {{1, 1, 1, 1, 1, 1}, 68, 11, 11},
      {{kNaN, 0, 0, 0, 0, 0}, 68, 6, 6},
      // Without the cut-out's radius the ring has nine ribs; the line still
      // reports the count from the flags.
      {{0, 0, 0, 0, 0, 0}, 0, 5, 9},
      {{1, 1, 1, 1, 1, 1}, 0, 11, 9},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.printed << " / " << c.ribs);
    tqk::reset();
    // The flags double as the later increments: present ones place their
    // rib like the others.
    const double inc = 360.0 / c.ribs;
    tqk::clear_trace();
    for (int k = 0; k < 6; ++k)
      R[67 + k] = c.flags[k] == 0 || std::isnan(c.flags[k]) ? c.flags[k] : inc;
    for (int k = 62; k <= 66; ++k) R[k] = inc;
    R[49] = c.d49;
    const std::string out = draw(tq::tq2664, R);
    EXPECT_NE(out.find("anzahl rippen " + std::to_string(c.printed) + "\n"), std::string::npos)
        << out;
    // Ribs, joining arcs, then the centre lines set to font 5 and fixed.
    const std::string n = std::to_string(c.ribs);
    const auto trace = tqtest::trace_lines();
    std::size_t j = 0;
    while (j < trace.size() && trace[j].rfind("fonent " + n + " [", 0) != 0) ++j;
    ASSERT_TRUE(j >= 2 && j + 1 < trace.size());
    for (std::size_t i : {j - 2, j - 1, j + 1})
      EXPECT_EQ(trace[i].rfind("fixent " + n + " [", 0), 0u) << trace[i];
    EXPECT_EQ(rib_angles(R).size(), static_cast<std::size_t>(c.ribs));
  }
}

TEST_F(RibbedPart, RibsAreTurnedOnByTheirIncrements) {
  R[61] = 10;
  const double inc[] = {50, 80, 70, 90};
  for (int i = 0; i < 4; ++i) R[62 + i] = inc[i];
  draw(tq::tq2664, R);
  auto angles = rib_angles(R);
  std::sort(angles.begin(), angles.end());
  const std::vector<double> want = {10, 60, 140, 210, 300};
  ASSERT_EQ(angles.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(angles[i], want[i], 1e-9);
  // Each rib is the first one turned: its two flank arcs of R[41] lie mirror
  // to its centre line, and a joining arc on R[44] runs between neighbours.
  const auto shapes = view_shapes();
  const double y29 = R[40] / 2, x29 = std::sqrt(R[20] * R[20] / 4 - y29 * y29);
  const Vec3 centre = {x29 + (R[21] - R[20]) / 2 - R[41] - 1, y29 + R[41], 0};
  int flanks = 0, joins = 0;
  for (double a : want) {
    for (const auto &s : shapes) {
      if (s.kind != Kind::Arc) continue;
      if (std::abs(s.r - R[41]) < kTol &&
          (near(s.c, turned(centre, a)) || near(s.c, turned({centre.x, -centre.y, 0}, a))))
        ++flanks;
    }
  }
  for (const auto &s : shapes)
    if (s.kind == Kind::Arc && std::abs(s.r - R[44] / 2) < kTol && near(s.c, {0, 0, 0})) ++joins;
  EXPECT_EQ(flanks, 10);
  // Five joining arcs, and the ends of the five ribs on the same circle.
  EXPECT_EQ(joins, 5 + 10);
  // Each joining arc runs from a rib's flank end towards the next rib to
  // that rib's mirrored flank end; the last one closes the ring.
  const Vec3 p32 = {centre.x + R[41], centre.y, 0}, m4 = {p32.x, -p32.y, 0};
  auto ray = [](Vec3 p, Vec3 dir) {
    return std::abs(std::atan2(p.y, p.x) - std::atan2(dir.y, dir.x)) < 1e-9 ||
           std::abs(std::abs(std::atan2(p.y, p.x) - std::atan2(dir.y, dir.x)) - 2 * kPi) < 1e-9;
  };
  for (std::size_t i = 0; i < want.size(); ++i) {
    const Vec3 from = turned(p32, want[i]), to = turned(m4, want[(i + 1) % want.size()]);
    int found = 0;
    for (const auto &sh : shapes)
      if (sh.kind == Kind::Arc && std::abs(sh.r - R[44] / 2) < kTol && ray(sh.a, from) &&
          ray(sh.b, to))
        ++found;
    EXPECT_EQ(found, 1) << "from the rib at " << want[i];
  }
}

TEST_F(RibbedPart, RibEndArcOfTheRing222HasRadius109) {
  for (double d21 : {222.0, 221.0, 223.0}) {
    SCOPED_TRACE(d21);
    tqk::reset();
    tqk::clear_trace();
    R[21] = d21;
    draw(tq::tq2664, R);
    // A7 is the arc made right after the rib-end points P33 and P34.
    const auto trace = tqtest::trace_lines();
    char p34[64];
    std::snprintf(p34, sizeof p34, " 0 %g 0 0 -> ", d21 / 2);
    std::size_t i = 0;
    while (i < trace.size() &&
           !(trace[i].rfind("pntcre", 0) == 0 && trace[i].find(p34) != std::string::npos))
      ++i;
    ASSERT_LT(i + 1, trace.size());
    char a7[32];
    std::snprintf(a7, sizeof a7, "arcr2p %g ", d21 == 222 ? 109.0 : d21 / 2);
    EXPECT_EQ(trace[i + 1].rfind(a7, 0), 0u) << trace[i + 1];
  }
}

TEST_F(RibbedPart, EndViewOptionalDetailsChangeTheFinalList) {
  const struct {
    double d46, d42, d43;
    int kept;
  } cases[] = {{306, 0, 0, 9},    {0, 0, 0, 7},        {306, 170, 0, 10},
               {306, 0, 190, 10}, {306, 170, 190, 11}, {0, 170, 190, 9}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.d46 << " " << c.d42 << " " << c.d43);
    tqk::reset();
    tqk::clear_trace();
    R[46] = c.d46;
    R[42] = c.d42;
    R[43] = c.d43;
    draw(tq::tq2664, R);
    // The list H is fixed just before the centre cross changes to font 5.
    const auto trace = tqtest::trace_lines();
    std::size_t i = 0;
    while (i < trace.size() && trace[i] != "fonent 0 [] 5") ++i;
    ASSERT_GT(i, 0u);
    EXPECT_EQ(trace[i - 1].rfind("fixent " + std::to_string(c.kept) + " [", 0), 0u) << trace[i - 1];
    const auto shapes = view_shapes();
    for (int k : {11, 18, 19, 20, 12}) EXPECT_TRUE(contains(shapes, circle(0, 0, R[k] / 2))) << k;
    EXPECT_EQ(contains(shapes, circle(0, 0, 85)), c.d42 != 0);
    EXPECT_EQ(contains(shapes, circle(0, 0, 95)), c.d43 != 0);
    // The cut-out: an arc of R[49] about the centre, centred on -R[46].
    bool cutout = false;
    for (const auto &s : shapes) {
      if (s.kind != Kind::Arc || std::abs(s.r - R[49]) > kTol || !near(s.c, {0, 0, 0})) continue;
      cutout = true;
      const Vec3 mid = turned({R[49], 0, 0}, -c.d46);
      EXPECT_TRUE(lies_on(mid, s)) << "the arc reaches the cut-out's axis";
    }
    EXPECT_EQ(cutout, c.d46 != 0);
  }
}

TEST_F(RibbedPart, ChordDetailCutsTheCircleR16) {
  const struct {
    double d39, half;
  } cases[] = {{54, std::sqrt(60.0 * 60 - 54 * 54)},
               {0, 60},  // no offset: the chord is the diameter
               {30, std::sqrt(60.0 * 60 - 30 * 30)},
               {61, 0},  // beyond the circle: the chord shrinks to a point
               {-30, std::sqrt(60.0 * 60 - 30 * 30)}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d39);
    tqk::reset();
    tqk::clear_trace();
    R[39] = c.d39;
    draw(tq::tq2664, R);
    for (const auto &l : lines_starting("pntcre")) EXPECT_EQ(l.find("nan"), std::string::npos) << l;
    const auto shapes = view_shapes();
    if (c.half > 0) {
      EXPECT_TRUE(contains(shapes, line(c.half, -c.d39, -c.half, -c.d39)));
      // The arc runs from the chord's right end over the top to its left end.
      bool arc = false;
      for (const auto &s : shapes)
        if (s.kind == Kind::Arc && std::abs(s.r - 60) < kTol && near(s.a, {c.half, -c.d39, 0}) &&
            near(s.b, {-c.half, -c.d39, 0}) && lies_on({0, 60, 0}, s))
          arc = true;
      EXPECT_TRUE(arc);
    }
  }
}

TEST_F(RibbedPart, PocketContourIsTurnedToMinusR45) {
  for (double d45 : {30.0, 100.0}) {
    SCOPED_TRACE(d45);
    tqk::reset();
    R[45] = d45;
    const std::string out = draw(tq::tq2664, R);
    char rm[32];
    std::snprintf(rm, sizeof rm, "rm28=%f\n", d45);
    EXPECT_EQ(out.find(rm), 0u) << out;
    // The slot's two lines at +-R[35] run out from the circle r to the chord
    // circle, turned to -R[45].
    const double r = R[37] / std::tan(rad(R[38])) + R[19] / 2;
    const double y = R[35];
    const Vec3 p = {std::sqrt(r * r - y * y), y, 0}, q = {std::sqrt(60.0 * 60 - y * y), y, 0};
    const auto shapes = view_shapes();
    for (double sign : {1.0, -1.0}) {
      const Vec3 a = turned({p.x, sign * p.y, 0}, -d45), b = turned({q.x, sign * q.y, 0}, -d45);
      EXPECT_TRUE(contains(shapes, line(a.x, a.y, b.x, b.y))) << sign;
    }
  }
}

// --- TQ2622 and TQ2667: side view and its mirror image

TEST_F(RibbedPart, MirroredSideViewIsTheSideViewMirroredAboutTheVertical) {
  draw(tq::tq2622, R);
  const auto plain = view_shapes();
  tqk::reset();
  draw(tq::tq2667, R);
  const auto turned_view = view_shapes();
  ASSERT_EQ(turned_view.size(), plain.size());
  for (const auto &s : plain) EXPECT_TRUE(contains(turned_view, mirrored(s, 'x')));
  // Nothing unmirrored stays: the part lies right of x = 0 in the side view.
  for (const auto &s : turned_view) {
    if (s.kind == Kind::Line) {
      EXPECT_LE(std::max(s.a.x, s.b.x), kTol);
    } else {
      EXPECT_LE(s.c.x, kTol);
    }
  }
  // No silhouette survives in either view.
  EXPECT_EQ(shapes_in(tqk::drawing(), 0, true).size(), 0u);
}

TEST_F(RibbedPart, SideViewEdgesArePermanentAsMadeAndMirroredInTheTurnedView) {
  const Stations s = stations(R);
  for (auto view : {tq::tq2622, tq::tq2667}) {
    tqk::reset();
    tqk::clear_trace();
    draw(view, R);
    const int mode = view == tq::tq2622 ? 1 : 0;
    int edges = 0;
    for (const auto &l : lines_starting("lin2pt"))
      edges += l.find(" 1 -> ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(edges, mode == 1 ? 8 : 0);
    const double sign = view == tq::tq2622 ? 1 : -1;
    const auto shapes = view_shapes();
    const double xs[] = {s.xa, s.xc, s.xd, s.xe, s.xk, s.xg - R[15], s.xg};
    const double ys[] = {R[18], R[16], R[20], R[20], R[21], R[21], R[12]};
    for (int k = 0; k < 7; ++k)
      EXPECT_TRUE(contains(shapes, line(sign * xs[k], ys[k] / 2, sign * xs[k], -ys[k] / 2))) << k;
    // The face line at xh overhangs the R[31] step by R[73].
    const double y = R[31] / 2 + R[73];
    EXPECT_TRUE(contains(shapes, line(sign * s.xh, y, sign * s.xh, -y)));
  }
}

// The drawn shapes of the list fixed by the trace line beginning with
// prefix, groups expanded.
std::vector<Shape> fixed_shapes(const std::string &prefix, const tqk::Drawing &dw) {
  const auto fixed = lines_starting(prefix);
  EXPECT_EQ(fixed.size(), 1u);
  if (fixed.empty()) return {};
  std::vector<int> handles;
  for (const auto &h : handles_in(fixed[0])) handles.push_back(std::stoi(h.substr(1)));
  for (std::size_t i = 0; i < handles.size(); ++i)
    for (int m : tqk::members_of(handles[i])) handles.push_back(m);
  std::vector<Shape> out;
  for (const auto &e : dw.entities)
    if (!e.silhouette && std::find(handles.begin(), handles.end(), e.handle) != handles.end() &&
        has_extent(e.shape))
      out.push_back(e.shape);
  return out;
}

TEST_F(RibbedPart, SideViewOutlineHasNoLooseEnd) {
  for (auto view : {tq::tq2622, tq::tq2662, tq::tq2666}) {
    tqk::reset();
    draw(view, R);
    const auto dw = tqk::drawing();
    const auto all = shapes_in(dw, 0);
    // The outline is the first list each view fixes: fifty entries in the
    // side view, 47 and 45 in the others.
    const std::string count = view == tq::tq2622 ? "50" : view == tq::tq2662 ? "47" : "45";
    const auto outline = fixed_shapes("fixent " + count + " [", dw);
    // Groups expanded: G1 and M1 of three each (side view); G2, M1 of three
    // and G1 of four (47); M1 of four, G2 and M2 of three (45).
    EXPECT_EQ(outline.size(), view == tq::tq2666 ? 45u - 3 + 10 : 50u - 2 + 6);
    expect_no_loose_end(outline, all);
  }
}

TEST_F(RibbedPart, RecessArcEndsOnTheBodyStepOnlyForRadius46) {
  for (double d52 : {46.0, 20.0, 46.5}) {
    for (auto view : {tq::tq2622, tq::tq2662, tq::tq2666}) {
      SCOPED_TRACE(d52);
      tqk::reset();
      tqk::clear_trace();
      R[52] = d52;
      draw(view, R);
      // L13 (P25 -> P14) comes right before V1 and the arc A1.
      const auto trace = tqtest::trace_lines();
      std::size_t i = 0;
      while (i < trace.size() && trace[i].rfind("vecgen", 0) != 0) ++i;
      ASSERT_LT(i + 1, trace.size());
      const auto l13 = handles_in(trace[i - 1]);
      const auto a1 = handles_in(trace[i + 1]);
      ASSERT_EQ(l13.size(), 3u);
      ASSERT_EQ(a1.size(), 4u);
      EXPECT_EQ(a1[1], d52 == 46 ? l13[1] : l13[0]);
    }
  }
}

TEST_F(RibbedPart, RecessFilletNeverExceedsTheStepToTheBody) {
  const Stations s = stations(R);
  const double step = R[21] / 2 - s.yk;
  for (double d54 : {15.0, step, step + 10}) {
    SCOPED_TRACE(d54);
    tqk::reset();
    tqk::clear_trace();
    R[54] = d54;
    draw(tq::tq2622, R);
    const double rho = std::min(d54, step);
    bool fillet = false;
    for (const auto &sh : view_shapes())
      if (sh.kind == Kind::Arc && std::abs(sh.r - rho) < kTol &&
          near(sh.c, {s.xk - rho, s.yk + rho, 0}))
        fillet = true;
    EXPECT_TRUE(fillet);
    // Its mirror image is lifted to the middle section's height below.
    const auto shapes = view_shapes();
    EXPECT_TRUE(contains(shapes, line(s.xe, -R[16] / 2, s.xk - rho, -R[16] / 2)));
    bool lifted = false;
    for (const auto &sh : shapes)
      if (sh.kind == Kind::Arc && std::abs(sh.r - rho) < kTol &&
          near(sh.c, {s.xk - rho, -R[16] / 2 - rho, 0}))
        lifted = true;
    EXPECT_TRUE(lifted);
    // The recess arc A2 keeps R[54].
    char a2[32];
    std::snprintf(a2, sizeof a2, "arcr2p %g ", d54);
    EXPECT_EQ(lines_starting(a2).size(), 1u);
  }
}

TEST_F(RibbedPart, SlopedWallIsNeverFlatterThan40Degrees) {
  const Stations s = stations(R);
  const struct { double d57, wall; } cases[] = {{30, 40}, {40, 40}, {50, 50}, {39.9, 40}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d57);
    tqk::reset();
    R[57] = c.d57;
    const std::string out = draw(tq::tq2622, R);
    // Exactly one diagnostic line.
    char yr[64];
    std::snprintf(yr, sizeof yr, "yr5 %f yr6 %f\n", -0.5 * R[40] - 0.25 * R[16],
                  0.5 * R[40] - s.yk);
    EXPECT_EQ(out, yr);
    const double y68 = s.yk - (s.xs - s.xf) / std::tan(rad(c.wall));
    EXPECT_TRUE(contains(view_shapes(), line(s.xs, 2 * R[40], s.xs, y68)));
  }
}

TEST_F(RibbedPart, FlatNeckSlopeKeepsTheSlopePointsFinite) {
  for (double d38 : {0.0, kNaN}) {
    for (auto view : {tq::tq2622, tq::tq2667}) {
      SCOPED_TRACE(d38);
      tqk::reset();
      tqk::clear_trace();
      R[38] = d38;
      draw(view, R);
      for (const auto &l : lines_starting("pntcre")) {
        EXPECT_EQ(l.find("nan"), std::string::npos) << l;
        EXPECT_EQ(l.find("inf"), std::string::npos) << l;
      }
      // The slope's upper end lies on the neck.
      const Stations s = stations(R);
      const double sign = view == tq::tq2622 ? 1 : -1;
      EXPECT_TRUE(contains(view_shapes(), line(sign * s.xa, R[19] / 2, sign * s.xa, R[18] / 2)));
    }
  }
}

TEST_F(RibbedPart, PocketDetailSitsAtTheHeightOfItsAngle) {
  const Stations s = stations(R);
  for (double d45 : {30.0, 10.0}) {
    SCOPED_TRACE(d45);
    tqk::reset();
    R[45] = d45;
    draw(tq::tq2622, R);
    const double ys = -std::sin(rad(d45)) * R[16] / 2;
    int arcs = 0;
    for (const auto &sh : view_shapes())
      if (sh.kind == Kind::Arc && std::abs(sh.r - R[35]) < kTol &&
          near(sh.c, {s.xb + R[34], ys, 0})) {
        ++arcs;
        // The half circle bulges towards -x past the face at xb.
        EXPECT_TRUE(lies_on({s.xb + R[34] - R[35], ys, 0}, sh));
      }
    EXPECT_EQ(arcs, 1);
  }
}

// --- TQ2662 and TQ2666

TEST_F(RibbedPart, SilhouettedViewsAreSymmetricFromTheMiddleSectionOn) {
  // From the end of the middle section on, both contours taper alike, and the
  // wall detail and recess floor are drawn above the axis and mirrored.
  const Stations s = stations(R);
  for (auto view : {tq::tq2662, tq::tq2666}) {
    tqk::reset();
    draw(view, R);
    std::vector<Shape> right;
    for (const auto &sh : view_shapes()) {
      const double x0 = sh.kind == Kind::Line ? std::min(sh.a.x, sh.b.x) : sh.c.x - sh.r;
      if (x0 >= s.xc - kTol) right.push_back(sh);
    }
    EXPECT_GT(right.size(), 40u);
    for (const auto &sh : right) EXPECT_TRUE(contains(right, mirrored(sh, 'y')));
    // The taper itself and a step of the rib's wall, untouched by fillets.
    EXPECT_TRUE(
        contains(right, line(s.xc, -R[16] / 2, s.xd, -(std::tan(rad(1.5)) * R[28] + R[16] / 2))));
    const Shape wall = view == tq::tq2662 ? line(s.xs, R[40] / 2, s.xs, R[16] / 4)
                                          : line(s.xs, R[16] / 8, s.xs, 0);
    EXPECT_TRUE(contains(right, wall));
  }
}

TEST_F(RibbedPart, LowerPocketIsDrawnTwiceOnItsFaceInTheSilhouettedView) {
  const Stations s = stations(R);
  draw(tq::tq2662, R);
  const auto dw = tqk::drawing();
  // P36 -> P38 is made inside the pocket group and again as an outline line;
  // both are fixed with the outline (the silhouette over it is temporary).
  const Shape face = line(s.xb, -R[72] / 2, s.xb, -R[16] / 2);
  const auto outline = fixed_shapes("fixent 47 [", dw);
  EXPECT_EQ(count_of(outline, face), 2);
  EXPECT_EQ(shapes_in(dw, 0, true).size(), 0u);
  EXPECT_EQ(lines_starting("silgen 47 [").size(), 1u);
  // The pocket's wall runs from the neck slope towards R[72].
  const double x = s.xb + R[34] - R[35];
  const double y = (R[37] + R[34] - R[35]) / std::tan(rad(R[38])) + R[19] / 2;
  bool wall = false;
  for (const auto &sh : outline)
    if (sh.kind == Kind::Line && std::abs(sh.a.x - x) < kTol && std::abs(sh.b.x - x) < kTol &&
        std::abs(sh.a.y + y) < kTol && sh.b.y < -y && sh.b.y > -R[72] / 2)
      wall = true;  // shortened by the fillet at its foot
  EXPECT_TRUE(wall);
  // 47 entries with the pocket group (4), the floor group (3) and its mirror
  // image (3) expanded.
  EXPECT_EQ(outline.size(), 47u - 3 + 4 + 3 + 3);

  // The symmetric view shows the pocket above only: its group below stays
  // temporary, its mirror image is drawn.
  tqk::reset();
  draw(tq::tq2666, R);
  const auto shapes = view_shapes();
  const Shape lower = line(s.xb, -R[72] / 2, s.xb, -R[16] / 2);
  EXPECT_FALSE(contains(shapes, lower));
  EXPECT_TRUE(contains(shapes, mirrored(lower, 'y')));
}

TEST_F(RibbedPart, BodyChordRisesToTwiceItsHeight) {
  const Stations s = stations(R);
  const struct {
    double d39, hc;
  } cases[] = {{54, std::sqrt(60.0 * 60 - 54 * 54)}, {0, 60}, {70, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.d39);
    tqk::reset();
    tqk::clear_trace();
    R[39] = c.d39;
    draw(tq::tq2666, R);
    for (const auto &l : lines_starting("pntcre")) EXPECT_EQ(l.find("nan"), std::string::npos);
    if (c.hc == 0) continue;
    const auto shapes = view_shapes();
    for (double sign : {1.0, -1.0}) {
      EXPECT_TRUE(contains(shapes, line(s.xb, sign * c.hc, s.xc, sign * c.hc))) << sign;
      // L58 leaves (xc, hc) towards (xc + R[33], 2 hc); a fillet shortens its end.
      bool rising = false;
      for (const auto &sh : shapes)
        if (sh.kind == Kind::Line && near(sh.a, {s.xc, sign * c.hc, 0}) &&
            std::abs((sh.b.x - sh.a.x) * c.hc - (sh.b.y - sh.a.y) * sign * R[33]) < 1e-6 &&
            sh.b.x > sh.a.x)
          rising = true;
      EXPECT_TRUE(rising) << sign;
    }
  }
}

// --- the calls of each view, checked once against the construction

}  // namespace

// The ribbed round part through its entry: where the diagnostic lines fall
// among the kernel calls, and the turned side view's styles.
namespace ribbed_entry {
namespace {

using tqk::Kind;
using tqk::Shape;

// One piece of standard output and the number of kernel calls traced before
// it was written.
struct Written {
  std::size_t after;
  std::string text;
};

std::size_t calls_traced() {
  const std::string &t = tqk::trace_text();
  std::size_t n = 0;
  for (char c : t) n += c == '\n' ? 1 : 0;
  return n;
}

ssize_t record(void *cookie, const char *buf, size_t size) {
  auto *out = static_cast<std::vector<Written> *>(cookie);
  const std::size_t at = calls_traced();
  if (!out->empty() && out->back().after == at)
    out->back().text.append(buf, size);
  else
    out->push_back({at, std::string(buf, size)});
  return static_cast<ssize_t>(size);
}

// Calls tq9227_ with the code on the host block R[1] ... R[73], standard
// output unbuffered into a recorder, so each line lands where it is written.
std::vector<Written> call_entry(const std::vector<double> &block, int code) {
  std::vector<Written> out;
  const int I[2] = {0, code};
  std::string T(240, ' ');
  T.replace(0, 2, "Z1");
  T[160] = 'S';
  int status = -1;
  cookie_io_functions_t io{};
  io.write = record;
  std::fflush(stdout);
  FILE *const saved = stdout;
  FILE *const sink = fopencookie(&out, "w", io);
  EXPECT_NE(sink, nullptr);
  if (sink == nullptr) return out;
  setvbuf(sink, nullptr, _IONBF, 0);
  stdout = sink;
  tq9227_(I, block.data() + 1, T.data(), &status);
  stdout = saved;
  std::fclose(sink);
  EXPECT_EQ(status, 0);
  return out;
}

std::string listing(const std::vector<double> &R, int code) {
  char line[64];
  std::snprintf(line, sizeof line, "ans = %d\n", code);
  std::string out = line;
  for (int k = 11; k <= 71; ++k) {
    std::snprintf(line, sizeof line, "dfeld[%d]=%f\n", k, R[k]);
    out += line;
  }
  return out;
}

bool starts(const std::string &s, const std::string &prefix) { return s.rfind(prefix, 0) == 0; }
bool has(const std::string &s, const std::string &part) {
  return s.find(part) != std::string::npos;
}

struct RibbedEntry : testing::Test {
  tqtest::KernelFixture kernel;
  std::vector<double> R = tqtest::example_block("ribbed-part", 73);
};

// The listing comes before the first kernel call; each view's own lines come
// between the two calls the construction writes them between: the pocket's
// angle after its mirrored pair is grouped and before the group is turned,
// the rib count right after that turn, and the sloped-wall heights after the
// pocket detail is fixed and before the wall's first point.
TEST_F(RibbedEntry, DiagnosticLinesFallBetweenTheirCalls) {
  ASSERT_GE(R.size(), 74u);
  // The points that follow a line: the first rib's P27 = (R[16]/2, R[40]/2)
  // and the sloped wall's P66 = (xf, 2 R[40]) of the example.
  ASSERT_EQ(R[16], 120);
  ASSERT_EQ(R[40], 20);
  const double xf = R[24] + R[22] + R[28] + R[29] + 2 * R[29] / 3;
  ASSERT_EQ(xf, 155);
  const struct {
    int code;
    std::vector<std::string> lines;                    // after the listing
    std::vector<std::array<const char *, 3>> between;  // before, after, a part of after
  } cases[] = {
      {21, {"yr5 -40.000000 yr6 -60.000000\n"}, {{"fixent 5 [", "pntcre ", " 155 40 0 0 -> "}}},
      {71, {"yr5 -40.000000 yr6 -60.000000\n"}, {{"fixent 1 [", "pntcre ", " 155 40 0 0 -> "}}},
      {41,
       {"rm28=30.000000\n", "anzahl rippen 5\n"},
       {{"grpgen 2 [", "rotent ", " 330 0 0"}, {"rotent ", "pntcre ", " 60 10 0 0 -> "}}},
      {31, {}, {}},
      {51, {}, {}},
      {61, {}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    tqk::reset();
    const auto out = call_entry(R, c.code);
    const auto trace = tqtest::trace_lines();
    ASSERT_EQ(out.size(), 1 + c.lines.size());
    EXPECT_EQ(out[0].after, 0u);
    EXPECT_EQ(out[0].text, listing(R, c.code));
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const Written &w = out[i + 1];
      EXPECT_EQ(w.text, c.lines[i]);
      ASSERT_TRUE(w.after >= 1 && w.after < trace.size());
      const std::string &before = trace[w.after - 1], &after = trace[w.after];
      EXPECT_TRUE(starts(before, c.between[i][0])) << before;
      EXPECT_TRUE(starts(after, c.between[i][1]) && has(after, c.between[i][2])) << after;
    }
  }
}

// --- the turned side view

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

bool same_point(tqk::Vec3 p, tqk::Vec3 q) { return near(p.x, q.x) && near(p.y, q.y); }

// An arc as it runs counter-clockwise seen from +z.
Shape seen_from_above(Shape s) {
  if (s.kind == Kind::Arc && s.n.z < 0) {
    std::swap(s.a, s.b);
    s.n = {0, 0, 1};
  }
  return s;
}

// The shape mirrored about x = 0: an arc's ends swap as it turns the other
// way round.
Shape mirrored(Shape s) {
  s = seen_from_above(s);
  s.a.x = -s.a.x;
  s.b.x = -s.b.x;
  s.c.x = -s.c.x;
  if (s.kind == Kind::Arc) std::swap(s.a, s.b);
  return s;
}

bool same(const tqk::DrawnEntity &e, const tqk::DrawnEntity &f) {
  const Shape s = seen_from_above(e.shape), t = seen_from_above(f.shape);
  if (s.kind != t.kind || e.silhouette != f.silhouette) return false;
  if (e.style.font != f.style.font || e.style.width != f.style.width ||
      e.style.hidden != f.style.hidden)
    return false;
  if (s.kind == Kind::Line)
    return (same_point(s.a, t.a) && same_point(s.b, t.b)) ||
           (same_point(s.a, t.b) && same_point(s.b, t.a));
  return near(s.r, t.r) && same_point(s.c, t.c) && same_point(s.a, t.a) && same_point(s.b, t.b);
}

std::vector<tqk::DrawnEntity> drawn(int (*view)(tq::Block), const std::vector<double> &R) {
  tqk::reset();
  testing::internal::CaptureStdout();
  view(tq::Block{R.data() + 1});
  std::fflush(stdout);
  testing::internal::GetCapturedStdout();
  return tqk::drawing().entities;
}

// Each entity of the side view has its mirror image in the turned view with
// the same font, width and hidden mode, one for one: the centre lines stay
// long-dash-dot there although only the mirror copy is set to that font.
TEST_F(RibbedEntry, TurnedSideViewMirrorsEveryEntityWithItsStyle) {
  const auto plain = drawn(tq::tq2622, R);
  const auto turned = drawn(tq::tq2667, R);
  ASSERT_EQ(turned.size(), plain.size());
  std::vector<bool> used(turned.size(), false);
  int centre_lines = 0;
  for (const auto &e : plain) {
    tqk::DrawnEntity m = e;
    m.shape = mirrored(e.shape);
    std::size_t j = 0;
    while (j < turned.size() && (used[j] || !same(m, turned[j]))) ++j;
    ASSERT_LT(j, turned.size()) << "no mirror image of entity " << e.handle;
    used[j] = true;
    centre_lines += e.style.font == 5 ? 1 : 0;
  }
  // The axis and the two short lines at the second body.
  EXPECT_EQ(centre_lines, 3);
}

}  // namespace
}  // namespace ribbed_entry
