// BRF005, the paths least drawn: the outer set's name for every code, also when
// a text check fails, and the end view's frame and circles for both codes with
// and without a taper.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/trace.h"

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
