// The kernel's handle -> slot map against std::unordered_map, over the
// patterns the store makes: runs of new handles, deletion of most of them at
// once (clrtmp), a few long-lived ones between, and lookups of stale,
// unknown and negative handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <unordered_map>
#include <vector>

#include "kernel/handle_index.h"

namespace {

using tqk::detail::HandleIndex;

void expect_same(const HandleIndex &index, const std::unordered_map<int, std::uint32_t> &ref,
                 int probe_up_to) {
  ASSERT_EQ(index.size(), ref.size());
  for (int h = -3; h <= probe_up_to; ++h) {
    const std::uint32_t *slot = index.find(h);
    auto it = ref.find(h);
    if (it == ref.end()) {
      EXPECT_EQ(slot, nullptr) << "handle " << h;
    } else {
      ASSERT_NE(slot, nullptr) << "handle " << h;
      EXPECT_EQ(*slot, it->second) << "handle " << h;
    }
  }
}

TEST(HandleIndex, AgreesWithAHashMapOverCreateAndClearCycles) {
  std::mt19937 rng(7);
  HandleIndex index;
  std::unordered_map<int, std::uint32_t> ref;
  int next = 1;
  for (int cycle = 0; cycle < 60; ++cycle) {
    std::vector<int> made;
    const int n = 1 + static_cast<int>(rng() % 700);  // crosses several table sizes
    for (int k = 0; k < n; ++k, ++next) {
      const auto slot = static_cast<std::uint32_t>(rng());
      index.assign(next, slot);
      ref[next] = slot;
      made.push_back(next);
    }
    // a handle mapped again takes its new slot
    const int again = made[rng() % made.size()];
    index.assign(again, 12345);
    ref[again] = 12345;
    // clear: every fourth survives (fixed), in creation order as clrtmp walks
    for (int h : made) {
      if (h % 4 == 0) continue;
      EXPECT_TRUE(index.erase(h));
      ref.erase(h);
    }
    EXPECT_FALSE(index.erase(made.back() % 4 == 0 ? made.back() + 1 : made.back()));
    expect_same(index, ref, next + 5);
    if (cycle % 3 == 0) {  // a sparse table made small again keeps every entry
      index.compact();
      expect_same(index, ref, next + 5);
    }
  }
}

TEST(HandleIndex, RandomEraseOrderKeepsEveryRunReachable) {
  // deleting from the middle of collision runs in any order must keep every
  // remaining handle findable (the gap is closed, never left as a hole)
  std::mt19937 rng(11);
  HandleIndex index;
  std::unordered_map<int, std::uint32_t> ref;
  std::vector<int> live;
  for (int h = 1; h <= 5000; ++h) {
    index.assign(h * 64, static_cast<std::uint32_t>(h));  // strided keys crowd some homes
    ref[h * 64] = static_cast<std::uint32_t>(h);
    live.push_back(h * 64);
  }
  std::shuffle(live.begin(), live.end(), rng);
  for (std::size_t k = 0; k < live.size(); ++k) {
    ASSERT_TRUE(index.erase(live[k]));
    ref.erase(live[k]);
    if (k % 500 == 0)
      for (const auto &[h, slot] : ref) {
        const std::uint32_t *found = index.find(h);
        ASSERT_NE(found, nullptr) << h;
        ASSERT_EQ(*found, slot);
      }
  }
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index.find(64), nullptr);
  index.compact();
  index.assign(7, 70);
  EXPECT_EQ(*index.find(7), 70u);
}

TEST(HandleIndex, EmptyAndInvalidHandles) {
  HandleIndex index;
  EXPECT_EQ(index.find(1), nullptr);
  EXPECT_FALSE(index.erase(1));
  index.assign(0, 5);  // 0 is never a handle
  EXPECT_EQ(index.size(), 0u);
  EXPECT_EQ(index.find(0), nullptr);
  index.assign(3, 9);
  EXPECT_EQ(index.find(-3), nullptr);
  EXPECT_EQ(index.find(0x7fffffff), nullptr);
  index.assign(0x7fffffff, 4);  // the last handle there is
  ASSERT_NE(index.find(0x7fffffff), nullptr);
  EXPECT_EQ(*index.find(0x7fffffff), 4u);
  EXPECT_EQ(*index.find(3), 9u);
}

}  // namespace
