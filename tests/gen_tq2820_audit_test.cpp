// Conical housed part, the branches the example does not take: the plan view's
// side-feature options 2 ... 5 call by call, and the side views' rib lines in
// all four height bands (below the face's fillet, on it, on the sloped edge,
// above the housing).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "gen_tq2820_audit_traces.inc"
#include "generators/generators.h"
#include "kernel/kernel.h"
#include "support/trace.h"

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

TEST_F(ConicalHousedPartBranches, SideFeatureOptionsMakeTheCheckedCalls) {
  const struct {
    double option, d45, d48;
    const char *trace;
  } cases[] = {
      {2, 41, 43, conical_feature_traces::kOption2},
      {3, 41, 43, conical_feature_traces::kOption3},
      {4, 41, 43, conical_feature_traces::kOption4},
      // The middle circle within reach of the round ends, as option 5 needs.
      {5, 42.5, 39, conical_feature_traces::kOption5},
  };
  for (const auto &c : cases) {
    d[57] = c.option;
    d[45] = c.d45;
    d[48] = c.d48;
    const auto lines = draw(tq::tq2821);
    std::string feature;
    bool in = false;
    for (const auto &l : lines) {
      if (l == "defrvl 0.5") in = true;
      if (l == "wident 0 [] 2") in = false;
      if (in) feature += l + "\n";
    }
    EXPECT_EQ(tqtest::normalize_handles(feature), c.trace) << "d57 = " << c.option;
  }
}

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
