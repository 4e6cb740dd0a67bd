#include "drafting/wrappers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Wrapper inputs numbered as their own position: w[i] = i.
std::vector<double> numbered(int n) {
  std::vector<double> w(n + 1);
  for (int i = 0; i <= n; ++i) w[i] = i;
  return w;
}

std::vector<int> order(int wrapper, int n) {
  const auto w = numbered(n);
  std::vector<double> g(n + 2, -1.0);
  const int count = tq::generator_inputs(wrapper, w.data(), g.data());
  std::vector<int> out;
  for (int k = 1; k <= count; ++k) out.push_back(static_cast<int>(g[k]));
  return out;
}

TEST(WrapperInputs, HousingBlocksReachTheGeneratorReordered) {
  const auto g = order(7604, 114);
  ASSERT_EQ(g.size(), 114u);
  EXPECT_EQ(g[0], 104);  // first input: d104
  EXPECT_EQ(g[9], 113);  // trailing block ends with d113
  EXPECT_EQ(g[10], 1);   // eleventh: d1
  EXPECT_EQ(g[18], 89);  // first inputs of the nine blocks
  EXPECT_EQ(g[19], 2);   // twentieth: d2
  EXPECT_EQ(g[28], 11);
  EXPECT_EQ(g[29], 13);
  EXPECT_EQ(g[108], 99);
  EXPECT_EQ(g[109], 100);
  EXPECT_EQ(g[112], 103);
  EXPECT_EQ(g[113], 114);  // last: d114
}

TEST(WrapperInputs, CountsAndTailsPerWrapper) {
  struct Case {
    int wrapper, n;
    std::vector<int> head, tail;
  } cases[] = {
      {7602, 113, {104, 105}, {102, 103}},
      {7607, 113, {104, 105}, {102, 103}},
      {7603, 115, {104}, {103, 114, 115}},
      {7605, 114, {104}, {103, 114}},
      {7606, 114, {104}, {103, 114}},
      {7612, 114, {104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 1}, {101, 102, 103}},
      {7617, 114, {104}, {101, 102, 103}},
      {7628, 11, {6, 7, 8, 9, 10, 11, 1}, {4, 5}},
      {7633, 11, {6}, {5}},
      {7634, 8, {7, 8, 1}, {5, 6}},
      {7639, 8, {7, 8}, {6}},
  };
  for (const auto &c : cases) {
    const auto g = order(c.wrapper, c.n);
    ASSERT_EQ(static_cast<int>(g.size()), c.n) << c.wrapper;
    for (std::size_t i = 0; i < c.head.size(); ++i) EXPECT_EQ(g[i], c.head[i]) << c.wrapper;
    for (std::size_t i = 0; i < c.tail.size(); ++i)
      EXPECT_EQ(g[g.size() - c.tail.size() + i], c.tail[i]) << c.wrapper;
  }
}

TEST(WrapperInputs, EveryInputReachesTheGeneratorOnce) {
  for (int wrapper : {7602, 7603, 7604, 7612, 7628, 7634}) {
    const int n = wrapper == 7602   ? 113
                  : wrapper == 7603 ? 115
                  : wrapper == 7628 ? 11
                  : wrapper == 7634 ? 8
                                    : 114;
    auto g = order(wrapper, n);
    std::sort(g.begin(), g.end());
    for (int i = 0; i < n; ++i) EXPECT_EQ(g[i], i + 1) << wrapper;
  }
}

}  // namespace
