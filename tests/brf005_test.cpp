// BRF005: the entry's status and outer sets, the side view's two directions and
// the end view's circles and hole circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/drawing_compare.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

using tqtest::normalize_handles;
using tqtest::trace_lines;

constexpr double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class Brf005 : public testing::Test {
 protected:
  // R[k] of the example; d_k is R[10 + k].
  std::vector<double> R = tqtest::example_block("brf005", 31);
  double &d(int k) { return R[static_cast<std::size_t>(10 + k)]; }

  int run(int code, const char *t1 = "Z1", const char *t3 = "S") {
    tqk::reset();
    tqk::set_tracing(true);
    int I[2] = {0, code};
    char T[240];
    std::memset(T, ' ', sizeof T);
    std::memcpy(T, t1, std::strlen(t1));
    std::memcpy(T + 160, t3, std::strlen(t3));
    int status = -1;
    BRF005(I, R.data() + 1, T, &status);
    return status;
  }

  tqtest::KernelFixture kernel_;
};

// Every call opens and closes the outer set, also when nothing is drawn, and
// leaves the hidden mode and the reference position as it found them.
TEST_F(Brf005, StatusAndOuterSet) {
  struct Case {
    const char *t1, *t3;
    int code, status;
    const char *outer, *inner;
  } cases[] = {
      {"Z1", "S", 21, 0, "BRF005_A2", "BRF005_A2A3A6A7"},
      {"Z1", "S", 31, 0, "BRF005_A2", "BRF005_A2A3A6A7"},
      {"Z1", "S", 61, 0, "BRF005_A2", "BRF005_A2A3A6A7"},
      {"Z1", "S", 71, 0, "BRF005_A2", "BRF005_A2A3A6A7"},
      {"Z1", "S", 41, 0, "BRF005_A4", "BRF005_A4A5"},
      {"Z1", "S", 51, 0, "BRF005_A4", "BRF005_A4A5"},
      {"z1", "S", 21, 1, "BRF005_A2", nullptr},
      {"Z1", "s", 41, 2, "BRF005_A4", nullptr},
      {"Z1", "S", 22, 3, "BRF005   ", nullptr},
      {"Z2", "S", 0, 1, "BRF005   ", nullptr},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(run(c.code, c.t1, c.t3), c.status) << c.code;
    const auto dr = tqk::drawing();
    ASSERT_FALSE(dr.sets.empty()) << c.code;
    EXPECT_EQ(dr.sets[0].name, c.outer);
    if (c.inner) {
      ASSERT_GE(dr.sets.size(), 2u);
      EXPECT_EQ(dr.sets[1].name, c.inner);
      EXPECT_EQ(dr.sets[1].parent, 0);
    } else {
      EXPECT_EQ(dr.sets.size(), 1u) << c.code;
      EXPECT_TRUE(dr.entities.empty()) << c.code;
    }
    EXPECT_TRUE(tqtest::all_sets_closed());
    EXPECT_EQ(tqk::frame_depth(), 0);
    EXPECT_EQ(tqk::hidden_mode(), 0);
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << c.code << ": " << w.routine << " " << w.argument << ": " << w.reason;
  }
}

// The side view runs to the right for 21, 31 and 61 and to the left for 71,
// on every call whatever the call before drew.
TEST_F(Brf005, SideViewDirectionByCode) {
  for (int code : {21, 71, 31, 71, 61, 21}) {
    run(code);
    const double s = code == 71 ? -1 : 1;
    double lo = 1e9, hi = -1e9;
    for (const auto &e : tqk::drawing().entities) {
      lo = std::min({lo, e.shape.a.x, e.shape.b.x});
      hi = std::max({hi, e.shape.a.x, e.shape.b.x});
    }
    EXPECT_DOUBLE_EQ(s > 0 ? hi : -lo, d(10)) << code;
    EXPECT_DOUBLE_EQ(s > 0 ? -lo : hi, d(5)) << code;
  }
  run(21);
  const auto right = tqtest::entity_keys(tqk::drawing(), "BRF005_A2A3A6A7", true);
  run(71);
  EXPECT_EQ(tqtest::entity_keys(tqk::drawing(), "BRF005_A2A3A6A7"), right);
}

// Without an end section (d10 <= d9) the contour group holds six entities and
// the edge group the one edge at x = 0.
TEST_F(Brf005, SideViewGroupsWithAndWithoutEndSection) {
  struct Case {
    double d10;
    int contour, edges;
  } cases[] = {{70, 8, 2}, {30, 6, 1}, {20, 6, 1}};
  for (const auto &c : cases) {
    d(10) = c.d10;
    run(21);
    std::vector<int> groups;
    for (const auto &l : trace_lines())
      if (l.rfind("grpgen", 0) == 0) groups.push_back(std::stoi(l.substr(7)));
    EXPECT_EQ(groups, (std::vector<int>{c.contour, c.edges})) << c.d10;
  }
}

// The end view's concentric circles: the main circle d1 with its centre cross,
// then d2, d15, d17 (code 41) or the end section's circles (code 51).
TEST_F(Brf005, EndViewCircles) {
  d(7) = 400;  // no holes
  struct Case {
    int code;
    double taper;
    std::vector<double> diameters;
  } cases[] = {
      {41, 5, {80, 50, 30, 20}},
      {51, 5, {80, 40 + 2 * 40 * std::tan(5 * kPi / 180), 40}},
      {51, 0, {80, 40}},
  };
  for (const auto &c : cases) {
    d(12) = c.taper;
    run(c.code);
    std::vector<double> circles;
    for (const auto &e : tqk::drawing().entities)
      if (e.shape.kind == tqk::Kind::Circle && !e.silhouette) circles.push_back(2 * e.shape.r);
    ASSERT_EQ(circles.size(), c.diameters.size()) << c.code;
    for (std::size_t i = 0; i < circles.size(); ++i)
      EXPECT_NEAR(circles[i], c.diameters[i], 1e-9) << c.code;
  }
}

// N = 360/d7 holes, the first at d8 + d7, each a circle d6 with a centre cross
// of 1.5 d6 on the hole circle d4; no hole for a pitch of zero, a negative or
// a missing pitch, at most 1000.
TEST_F(Brf005, HoleCircle) {
  d(8) = 15;
  struct Case {
    double pitch;
    int holes;
  } cases[] = {{60, 6}, {90, 4}, {400, 0}, {0, 0}, {-0.0, 0}, {-30, 0}, {kNaN, 0}, {0.3, 1000}};
  for (const auto &c : cases) {
    d(7) = c.pitch;
    run(41);
    const auto dr = tqk::drawing();
    int holes = 0;
    for (const auto &set : dr.sets) holes += set.name == "TQ0607";
    EXPECT_EQ(holes, c.holes) << c.pitch;
    EXPECT_EQ(tqk::frame_depth(), 0);
    if (c.pitch != 60) continue;
    std::vector<tqk::Vec3> centres;
    for (const auto &e : tqtest::entities_in(dr, "TQ0607"))
      if (e.shape.kind == tqk::Kind::Circle && !e.silhouette) {
        EXPECT_NEAR(e.shape.r, d(6) / 2, 1e-9);
        centres.push_back(e.shape.c);
      }
    ASSERT_EQ(centres.size(), 6u);
    for (int k = 1; k <= 6; ++k) {
      const double a = (k * 60 + 15) * kPi / 180;
      EXPECT_NEAR(centres[static_cast<std::size_t>(k - 1)].x, d(4) / 2 * std::cos(a), 1e-9);
      EXPECT_NEAR(centres[static_cast<std::size_t>(k - 1)].y, d(4) / 2 * std::sin(a), 1e-9);
    }
  }
}

// Whatever the reals, every code closes its sets and restores the host's
// hidden mode and reference position.
TEST_F(Brf005, DegenerateInputsLeaveTheHostStateSound) {
  for (double v : {kNaN, 0.0, -1.0, 1e300, std::numeric_limits<double>::infinity()}) {
    std::fill(R.begin(), R.end(), v);
    for (int code : {21, 31, 41, 51, 61, 71}) {
      EXPECT_EQ(run(code), 0);
      EXPECT_TRUE(tqtest::all_sets_closed()) << v;
      EXPECT_EQ(tqk::frame_depth(), 0);
      EXPECT_EQ(tqk::hidden_mode(), 0);
    }
  }
}

// The end view turns the reference position to each hole and back, inside its
// own set, and places each hole's symbol there.
TEST_F(Brf005, EndViewTurnsToEachHole) {
  d(7) = 120;
  d(8) = 10;
  run(51);
  std::vector<std::string> turns;
  for (const auto &l : trace_lines())
    if (l.rfind("refpos 0 0 0 0 0 0 ", 0) == 0 && l != "refpos 0 0 0 0 0 0 0 0 0")
      turns.push_back(l.substr(19));
  EXPECT_EQ(turns, (std::vector<std::string>{"130 0 0", "-130 0 0", "250 0 0", "-250 0 0",
                                             "370 0 0", "-370 0 0"}));
}

}  // namespace

// BRF005, the paths least drawn: the outer set's name for every code, also when
// a text check fails, and the end view's frame and circles for both codes with
// and without a taper.
namespace brf005_paths {
namespace {

using tqtest::trace_lines;

constexpr double kPi = 3.141592653589793;

class Brf005Paths : public testing::Test {
 protected:
  std::vector<double> R = tqtest::example_block("brf005", 31);
  double &d(int k) { return R[static_cast<std::size_t>(10 + k)]; }

  int run(int code, const char *t1, const char *t3) {
    tqk::reset();
    tqk::set_tracing(true);
    int I[2] = {0, code};
    char T[240];
    std::memset(T, ' ', sizeof T);
    std::memcpy(T, t1, std::strlen(t1));
    std::memcpy(T + 160, t3, std::strlen(t3));
    int status = -1;
    BRF005(I, R.data() + 1, T, &status);
    return status;
  }

  tqtest::KernelFixture kernel_;
};

// The outer set is named after the code's view whether or not a text check
// fails (a code without a view: "BRF005" and three blanks); a failed check or
// a code without a view leaves the set empty, with the host state restored.
TEST_F(Brf005Paths, OuterSetNameAndStatusForEveryCode) {
  struct Text {
    const char *t1, *t3;
    int status;  // for a code that has a view
  } texts[] = {{"Z1", "S", 0}, {"Z1XY", "Sx", 0}, {"z1", "S", 1}, {" Z1", "S", 1}, {"Z", "S", 1},
               {"Z2", "s", 1}, {"Z1", "s", 2},    {"Z1", "", 2},  {"Z1", " S", 2}};
  struct Code {
    int code;
    const char *outer, *inner;
  } codes[] = {{21, "BRF005_A2", "BRF005_A2A3A6A7"},
               {31, "BRF005_A2", "BRF005_A2A3A6A7"},
               {61, "BRF005_A2", "BRF005_A2A3A6A7"},
               {71, "BRF005_A2", "BRF005_A2A3A6A7"},
               {41, "BRF005_A4", "BRF005_A4A5"},
               {51, "BRF005_A4", "BRF005_A4A5"},
               {0, "BRF005   ", nullptr},
               {22, "BRF005   ", nullptr},
               {11, "BRF005   ", nullptr},
               {-21, "BRF005   ", nullptr}};
  for (const auto &c : codes) {
    for (const auto &t : texts) {
      const int want = t.status != 0 ? t.status : (c.inner ? 0 : 3);
      EXPECT_EQ(run(c.code, t.t1, t.t3), want) << c.code << " " << t.t1 << "/" << t.t3;
      const auto lines = trace_lines();
      const std::string open = std::string("setbgn 9 \"") + c.outer + "\"";
      const std::string close = std::string("setend 9 \"") + c.outer + "\"";
      if (want != 0) {
        EXPECT_EQ(lines, (std::vector<std::string>{
                             open, "gethid -> 0", "hident 0 [] 2", "refpos 0 0 0 0 0 0 0 0 0",
                             "refpos 0 0 0 0 0 0 0 0 0", "hident 0 [] 0", close}))
            << c.code << " " << t.t1 << "/" << t.t3;
        continue;
      }
      ASSERT_GE(lines.size(), 9u);
      EXPECT_EQ(lines.front(), open);
      EXPECT_EQ(lines[4], std::string("setbgn ") + std::to_string(std::strlen(c.inner)) + " \"" +
                              c.inner + "\"");
      EXPECT_EQ(lines.back(), close);
    }
  }
}

// The end view's own calls around its symbols, and the circles in the order
// drawn: d1, then d2, d15, d17 (41) or the taper's start circle when d12 is
// not 0 and the end circle d11 (51), then one hole d6 per pitch.
TEST_F(Brf005Paths, EndViewFrameAndCircleOrder) {
  d(7) = 180;
  d(8) = 15;
  struct Case {
    int code;
    double taper;
    std::vector<double> diameters;
  } cases[] = {
      {41, 5, {80, 50, 30, 20, 8, 8}},
      {41, 0, {80, 50, 30, 20, 8, 8}},
      {51, 5, {80, 40 + 2 * (70 - 30) * std::tan(5 * kPi / 180), 40, 8, 8}},
      {51, 0, {80, 40, 8, 8}},
  };
  for (const auto &c : cases) {
    d(12) = c.taper;
    ASSERT_EQ(run(c.code, "Z1", "S"), 0);
    const auto lines = trace_lines();
    std::vector<std::string> head(lines.begin(), lines.begin() + 10);
    EXPECT_EQ(head, (std::vector<std::string>{
                        "setbgn 9 \"BRF005_A4\"", "gethid -> 0", "hident 0 [] 2",
                        "refpos 0 0 0 0 0 0 0 0 0", "setbgn 11 \"BRF005_A4A5\"", "fonent 0 [] 1",
                        "wident 0 [] 1", "gethid -> 2", "defrvl 0", "defrvl 0.5"}))
        << c.code << " " << c.taper;
    std::vector<std::string> tail(lines.end() - 8, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"refpos 0 0 0 0 0 0 -375 0 0", "defrvl -0.5",
                                              "setend 11 \"BRF005_A4A5\"", "clrtmp",
                                              "hident 0 [] 2", "refpos 0 0 0 0 0 0 0 0 0",
                                              "hident 0 [] 0", "setend 9 \"BRF005_A4\""}))
        << c.code << " " << c.taper;
    // The centre cross of 1.2 d1 comes first.
    const std::string cross = tqtest::normalize_handles(lines[13]);
    EXPECT_EQ(cross, "pntcre #1 0 48 0 0 -> #2");
    std::vector<double> circles;
    for (const auto &l : lines) {
      std::istringstream in(l);
      std::string name;
      double r = 0;
      if (in >> name >> r && name == "cirrvc") circles.push_back(2 * r);
    }
    ASSERT_EQ(circles.size(), c.diameters.size()) << c.code << " " << c.taper;
    for (std::size_t i = 0; i < circles.size(); ++i)
      EXPECT_NEAR(circles[i], c.diameters[i], 1e-12) << c.code << " " << c.taper << " " << i;
  }
}

}  // namespace
}  // namespace brf005_paths
