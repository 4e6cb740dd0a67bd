// What a host may type: huge, tiny and non-finite dimensions, odd codes and
// texts. Each case here was found by the host-call fuzzer (fuzz/hosts); the
// library must leave the host's state as it was and draw only finite geometry.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drafting/draft.h"
#include "kernel/internal.h"
#include "kernel/kernel.h"
#include "support/trace.h"

namespace {

using namespace dr;

constexpr double kMax = std::numeric_limits<double>::max();

class HostRobustness : public ::testing::Test {
 protected:
  tqtest::KernelFixture fx;
};

bool drawing_is_finite() {
  for (const tqk::DrawnEntity &e : tqk::drawing().entities) {
    const tqk::Shape &s = e.shape;
    for (const tqk::Vec3 &v : {s.a, s.b, s.c, s.n})
      if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z)) return false;
    if (!std::isfinite(s.r) || !std::isfinite(s.sweep)) return false;
  }
  return true;
}

// Finite offsets whose sum in a turned frame lies beyond the range of doubles
// (a housing drawn with every dimension at the largest double): the point is
// an empty entity with a warning, and so is everything made from it.
TEST_F(HostRobustness, ResultsBeyondTheRangeOfDoublesAreEmptyEntities) {
  refpos(12.5, -7.25, 0, 30, 0, 0);
  H P1 = pntcab(0, 0);
  H P2 = pntcre(P1, kMax, kMax);
  EXPECT_EQ(tqk::kind_of(P2), tqk::Kind::Empty);
  ASSERT_FALSE(tqk::warnings().empty());
  EXPECT_EQ(tqk::warnings().back().routine, "pntcre");
  EXPECT_EQ(tqk::warnings().back().reason, "result not finite");
  H L1 = lin2pt(P1, P2, 1);
  EXPECT_EQ(tqk::kind_of(L1), tqk::Kind::Empty);

  // a vector between two far points overflows; so does a copy moved by it
  H P3 = pntcab(kMax / 2, 0), P4 = pntcab(-kMax / 2, 0);
  H V1 = vecgen(P4, P3);
  EXPECT_EQ(tqk::kind_of(V1), tqk::Kind::Vector);
  H L2 = lin2pt(P3, pntcab(kMax / 4, 1));
  H K1 = dupmov(L2, V1, 1);
  fixent({K1, L2});
  EXPECT_EQ(tqk::kind_of(K1), tqk::Kind::Empty);
  EXPECT_EQ(tqk::warnings().back().routine, "dupmov");
  EXPECT_TRUE(drawing_is_finite());
  refpos(-12.5, 7.25, 0, -30, 0, 0);
  EXPECT_EQ(tqk::frame_depth(), 0);
}

// A host that draws for long enough (some 180 handles a view, 2^31 - 1 after
// about ten million views) runs out of handle numbers. The count then starts
// again at 1 and passes over live handles: no handle names two entities, and
// a permanent entity made before keeps its geometry.
TEST_F(HostRobustness, HandleNumbersStartAgainWithoutNamingTwoEntities) {
  tqk::detail::State &st = tqk::detail::state();
  const int saved = st.next_handle;
  st.next_handle = 3;
  H P3 = pntcab(3, 0, 0, 1);  // permanent, lives on
  ASSERT_EQ(P3, 3);
  st.next_handle = 0x7fffffff - 1;
  H last[2] = {pntcab(1, 1), pntcab(2, 2)};
  EXPECT_EQ(last[0], 0x7fffffff - 1);
  EXPECT_EQ(last[1], 0x7fffffff);
  H again[3] = {pntcab(10, 0), pntcab(11, 0), pntcab(12, 0)};
  EXPECT_EQ(again[0], 1);
  EXPECT_EQ(again[1], 2);
  EXPECT_EQ(again[2], 4);  // 3 is still live
  EXPECT_EQ(tqk::shape_of(P3).a.x, 3);
  EXPECT_EQ(tqk::shape_of(last[1]).a.x, 2);
  EXPECT_EQ(tqk::shape_of(again[2]).a.x, 12);
  EXPECT_EQ(tqk::live_entities(), 6u);
  ASSERT_EQ(tqk::drawing().entities.size(), 1u);
  EXPECT_EQ(tqk::drawing().entities[0].shape.a.x, 3);
  tqk::reset();
  st.next_handle = saved;
}

}  // namespace
