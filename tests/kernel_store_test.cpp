// Entity store, sets, permanence, styles and the reference frame stack.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "drafting/draft.h"
#include "kernel/kernel.h"
#include "kernel/vdaps.h"
#include "support/trace.h"

namespace {

using namespace dr;

class KernelStore : public ::testing::Test {
 protected:
  tqtest::KernelFixture fx;
};

TEST_F(KernelStore, HandlesAreNeverReusedAndClrtmpLeavesOnlyPermanentEntities) {
  H P1 = pntcab(0, 0);
  H P2 = pntcab(1, 0);
  H L1 = lin2pt(P1, P2);
  H L2 = lin2pt(P2, P1, 1);  // mode 1: permanent at once
  fixent({L1});
  dr::clrtmp();
  EXPECT_EQ(tqk::kind_of(P1), tqk::Kind::Empty);
  EXPECT_EQ(tqk::kind_of(L1), tqk::Kind::Line);
  EXPECT_EQ(tqk::kind_of(L2), tqk::Kind::Line);
  H P3 = pntcab(0, 0);
  EXPECT_GT(P3, L2);
  tqk::reset();
  EXPECT_GT(pntcab(0, 0), P3);
  EXPECT_EQ(tqk::live_entities(), 1u);
}

TEST_F(KernelStore, StaleAndUnknownHandlesGiveEmptyEntitiesNaNAndWarnings) {
  H P1 = pntcab(1, 2);
  dr::clrtmp();
  const XYZ c = carpnt(P1);
  EXPECT_TRUE(std::isnan(c.x) && std::isnan(c.y) && std::isnan(c.z));
  H L = lin2pt(P1, 12345);
  EXPECT_GT(L, 0);
  EXPECT_EQ(tqk::kind_of(L), tqk::Kind::Empty);
  EXPECT_FALSE(tqk::warnings().empty());
  const double nan = std::numeric_limits<double>::quiet_NaN();
  H P2 = pntcab(nan, 0, 0, 1);  // not stored as drawn geometry
  EXPECT_EQ(tqk::kind_of(P2), tqk::Kind::Empty);
  for (const tqk::DrawnEntity &e : tqk::drawing().entities) EXPECT_NE(e.handle, P2);
  // counts out of range and missing lists do nothing
  int n = -3;
  EXPECT_GT(::grpgen(&n, nullptr, &n), 0);
  n = 2;
  ::fixent(&n, nullptr);
  n = 0;
  int mode = 0;
  EXPECT_GT(::silgen(&n, nullptr, &mode), 0);
}

TEST_F(KernelStore, SetsNestAndCloseOnlyUnderTheirFullName) {
  setbgn(9, "BRF005_A4", 9);
  setbgn(11, "BRF005_A4A5", 11);
  H P = pntcab(0, 0);
  H L = lin2pt(P, pntcab(1, 1));
  fixent({L});
  setend(9, "BRF005_A4", 9);  // not the innermost: closes nothing
  EXPECT_EQ(tqk::open_set_depth(), 2);
  setend(11, "BRF005_A4A5", 11);
  setbgn("TQ7622");
  setend("TQ7622");
  setbgn("TQ7622");
  setend("TQ7622");
  setend(9, "BRF005_A4", 9);
  EXPECT_EQ(tqk::open_set_depth(), 0);
  const tqk::Drawing d = tqk::drawing();
  ASSERT_EQ(d.sets.size(), 4u);
  EXPECT_EQ(d.sets[1].name, "BRF005_A4A5");
  EXPECT_EQ(d.sets[1].parent, 0);
  EXPECT_EQ(d.sets[2].parent, 0);
  EXPECT_EQ(d.sets[3].name, "TQ7622");
  ASSERT_EQ(d.entities.size(), 1u);
  EXPECT_EQ(d.entities[0].set, 1);
}

TEST_F(KernelStore, MembershipIsDecidedWhenFixingNotWhenMaking) {
  H L = lin2pt(pntcab(0, 0), pntcab(1, 0));  // a symbol makes its geometry first
  setbgn("TQ0601");
  fixent({L});
  setend("TQ0601");
  const tqk::Drawing d = tqk::drawing();
  ASSERT_EQ(d.entities.size(), 1u);
  EXPECT_EQ(d.sets[static_cast<std::size_t>(d.entities[0].set)].name, "TQ0601");
}

TEST_F(KernelStore, GroupsLeaveOutHandlesNeverMadeWithAWarning) {
  H L = lin2pt(pntcab(0, 0), pntcab(1, 0));
  tqk::clear_warnings();
  H G = grpgen({L, 987654, -1});
  EXPECT_EQ(tqk::members_of(G), std::vector<int>{L});
  EXPECT_EQ(tqk::warnings().size(), 2u);
}

TEST_F(KernelStore, FixingGroupsFixesMembersOnceInCallOrder) {
  setbgn("TQ2810");
  H P1 = pntcab(0, 0), P2 = pntcab(1, 0), P3 = pntcab(1, 1);
  H L1 = lin2pt(P1, P2), L2 = lin2pt(P2, P3), L3 = lin2pt(P3, P1);
  H G1 = grpgen({L1, L2});
  H G2 = grpgen({G1, L3});
  fixent({L3, G2, L1, G1});
  setend("TQ2810");
  const tqk::Drawing d = tqk::drawing();
  ASSERT_EQ(d.entities.size(), 3u);
  EXPECT_EQ(d.entities[0].handle, L3);
  EXPECT_EQ(d.entities[1].handle, L1);
  EXPECT_EQ(d.entities[2].handle, L2);
}

TEST_F(KernelStore, DeeplyNestedGroupsAreFixedAndCopiedWithoutRecursion) {
  tqk::set_tracing(false);
  H G = lin2pt(pntcab(0, 0), pntcab(1, 0));
  for (int k = 0; k < 300000; ++k) G = grpgen({G});
  H K = dupmov(G, vecgen(pntcab(0, 0), pntcab(0, 1)));
  fixent({G, K});
  EXPECT_EQ(tqk::drawing().entities.size(), 2u);
}

TEST_F(KernelStore, AGroupThatContainsItselfIsHandledOnce) {
  H G = grpbgn();
  H L = lin2pt(pntcab(0, 0), pntcab(1, 0));
  H G2 = grpgen({G, L});  // joins G, which it contains
  grpend(G);
  H M = mirgen(G2, lin2pt(pntcab(5, -1), pntcab(5, 1)));
  fixent({M, G});
  int lines = 0;
  for (const tqk::DrawnEntity &e : tqk::drawing().entities)
    lines += e.shape.kind == tqk::Kind::Line;
  EXPECT_EQ(lines, 2);  // L and its mirror copy, once each
}

TEST_F(KernelStore, GroupBracketCollectsEntitiesMadeInside) {
  H G = grpbgn();
  H P1 = pntcab(0, 0);
  H L1 = lin2pt(P1, pntcab(1, 0));
  grpend(G);
  H L2 = lin2pt(P1, pntcab(0, 1));
  const std::vector<int> m = tqk::members_of(G);
  EXPECT_NE(std::find(m.begin(), m.end(), L1), m.end());
  EXPECT_EQ(std::find(m.begin(), m.end(), L2), m.end());
}

TEST_F(KernelStore, StylesApplyToNewEntitiesAndToListedOnesIncludingPermanent) {
  EXPECT_EQ(gethid(), 0);
  fonent(4);
  wident(2);
  hident(2);
  defrvl(0.3);
  H L1 = lin2pt(pntcab(0, 0), pntcab(1, 0));
  fixent({L1});
  EXPECT_EQ(gethid(), 2);
  fonent({L1}, 5);
  const tqk::Drawing d = tqk::drawing();
  ASSERT_EQ(d.entities.size(), 1u);
  EXPECT_EQ(d.entities[0].style.font, 5);
  EXPECT_EQ(d.entities[0].style.width, 2);
  EXPECT_EQ(d.entities[0].style.hidden, 2);
  EXPECT_EQ(d.entities[0].style.rel, 0.3);
}

// Reads back a point made at local (x, y, z) in the current frame, in world terms.
tqk::Vec3 world_of(H p) { return tqk::shape_of(p).a; }

TEST_F(KernelStore, RefposTurnsAndTranslatesInTheCurrentFrame) {
  refpos(10, 0, 0, 0, 0, 180);  // a3 = 180 maps x to -x
  H P1 = pntcab(3, 4, 1);
  EXPECT_EQ(world_of(P1).x, 7);
  EXPECT_EQ(world_of(P1).y, 4);
  EXPECT_EQ(world_of(P1).z, -1);
  const XYZ c = carpnt(P1);
  EXPECT_EQ(c.x, 3);
  EXPECT_EQ(c.y, 4);
  EXPECT_EQ(c.z, 1);
  refpos(-10, 0, 0, 0, 0, -180);
  EXPECT_EQ(tqk::frame_depth(), 0);
  // nested: a turn, then a translation inside the turned frame
  refpos(0, 0, 0, 90, 0, 0);
  refpos(5, 0, 0, 0, 0, 0);
  H P2 = pntcab(0, 0);
  EXPECT_NEAR(world_of(P2).x, 0, 1e-12);
  EXPECT_NEAR(world_of(P2).y, 5, 1e-12);
  refpos(-5, 0, 0, 0, 0, 0);
  refpos(0, 0, 0, -90, 0, 0);
  EXPECT_EQ(tqk::frame_depth(), 0);
  // six zeros change nothing; a second turn of 180 undoes the first
  refpos(0, 0, 0, 0, 0, 0);
  EXPECT_EQ(tqk::frame_depth(), 0);
  refpos(0, 0, 0, 0, 0, 180);
  refpos(0, 0, 0, 0, 0, 180);
  EXPECT_EQ(tqk::frame_depth(), 0);
}

TEST_F(KernelStore, RefposStackIsUnboundedAndNonFiniteMovesAreIgnored) {
  for (int k = 0; k < 1000; ++k) refpos(1, 0, 0, 0, 0, 0);
  EXPECT_EQ(tqk::frame_depth(), 1000);
  H P = pntcab(0, 0);
  EXPECT_EQ(world_of(P).x, 1000);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  refpos(nan, 0, 0, 0, 0, 0);
  EXPECT_EQ(world_of(pntcab(0, 0)).x, 1000);
}

}  // namespace
