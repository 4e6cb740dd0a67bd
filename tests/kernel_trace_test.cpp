// The trace the kernel writes: one line per call, exactly as hosts see them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "drafting/draft.h"
#include "kernel/kernel.h"
#include "kernel/vdaps.h"
#include "support/trace.h"

namespace {

using tqtest::normalize_handles;
using tqtest::trace_lines;

class KernelTrace : public ::testing::Test {
 protected:
  tqtest::KernelFixture fx;
};

TEST_F(KernelTrace, EveryRoutineWritesItsLine) {
  using namespace dr;
  setbgn("TQ7672");
  const int hid = gethid();
  hident(2);
  refpos(0, 0, 0, 0, 0, 0);
  fonent(1);
  wident(1);
  defrvl(-0.1);
  H P1 = pntcab(0, 0);
  H P2 = pntcre(P1, 0, 8);
  H P3 = pntpre(P1, 90, 90, 5);
  H L1 = lin2pt(P1, P2);
  H V1 = vecgen(P1, P3);
  H C1 = cirrvc(2.5, V1);
  H A1 = arc3pt(P2, P3, pntcab(-3, 4));
  H A2 = arcr2p(5, P2, P3, V1);
  H A3 = arcr3p(4, P2, P3, P1);
  H L2 = lin2pt(P2, pntcab(7, 8), 1);
  H F1 = arcf2e(L1, L2, 1);
  H F2 = arct2e(L1, L2, 1);
  H X = pnti2e(L1, C1);
  H B = pntben(L1);
  H E = pnteen(L1);
  H G1 = grpgen({L1, L2});
  H G2 = grpbgn();
  grpend(G2);
  H S1 = silgen({G1});
  H M1 = mirgen(G1, L1);
  H K1 = dupmov(L1, V1);
  H R1 = duprot(L1, P1, 30);
  movvec(K1, V1);
  rotent(R1, P1, -30);
  invdir(L2);
  const XYZ c = carpnt(P2);
  fixent({G1, S1});
  fonent({C1, A1}, 5);
  wident({}, 2);
  setend("TQ7672");
  dr::clrtmp();
  (void)hid, (void)A2, (void)A3, (void)F1, (void)F2, (void)X, (void)B, (void)E, (void)M1;
  EXPECT_EQ(c.y, 8);
  const std::string expected =
      "setbgn 6 \"TQ7672\"\n"
      "gethid -> 0\n"
      "hident 0 [] 2\n"
      "refpos 0 0 0 0 0 0 0 0 0\n"
      "fonent 0 [] 1\n"
      "wident 0 [] 1\n"
      "defrvl -0.1\n"
      "pntcab 0 0 0 0 -> #1\n"
      "pntcre #1 0 8 0 0 -> #2\n"
      "pntpre #1 90 90 5 0 -> #3\n"
      "lin2pt #1 #2 0 -> #4\n"
      "vecgen #1 #3 0 -> #5\n"
      "cirrvc 2.5 #5 0 -> #6\n"
      "pntcab -3 4 0 0 -> #7\n"
      "arc3pt #2 #3 #7 0 -> #8\n"
      "arcr2p 5 #2 #3 #5 0 -> #9\n"
      "arcr3p 4 #2 #3 #1 0 -> #10\n"
      "pntcab 7 8 0 0 -> #11\n"
      "lin2pt #2 #11 1 -> #12\n"
      "arcf2e #4 #12 1 0 -> #13\n"
      "arct2e #4 #12 1 0 -> #14\n"
      "pnti2e #4 #6 0 -> #15\n"
      "pntben #4 0 -> #16\n"
      "pnteen #4 0 -> #17\n"
      "grpgen 2 [#4 #12] 0 -> #18\n"
      "grpbgn -> #19\n"
      "grpend #19\n"
      "silgen 1 [#18] 0 -> #20\n"
      "mirgen #18 #4 0 -> #21\n"
      "dupmov #4 #5 0 -> #22\n"
      "duprot #4 #1 30 0 0 0 -> #23\n"
      "movvec #22 #5\n"
      "rotent #23 #1 -30 0 0\n"
      "invdir #12\n"
      "carpnt #2 -> 0 8 0\n"
      "fixent 2 [#18 #20]\n"
      "fonent 2 [#6 #8] 5\n"
      "wident 0 [] 2\n"
      "setend 6 \"TQ7672\"\n"
      "clrtmp\n";
  EXPECT_EQ(normalize_handles(tqk::trace_text()), expected);
}

TEST_F(KernelTrace, RealsInShortestFormNegativeZeroAndNaN) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double v;
    const char *text;
  } cases[] = {{0.5, "0.5"},    {-10, "-10"},         {1e-05, "1e-05"},
               {-0.0, "0"},     {nan, "nan"},         {-nan, "nan"},
               {inf, "inf"},    {-inf, "-inf"},       {0.1, "0.1"},
               {1e21, "1e+21"}, {123.456, "123.456"}, {1.0 / 3, "0.3333333333333333"}};
  for (const Case &c : cases) {
    tqk::clear_trace();
    dr::defrvl(c.v);
    EXPECT_EQ(tqk::trace_text(), std::string("defrvl ") + c.text + "\n") << c.text;
  }
}

TEST_F(KernelTrace, TextsPrintTheirCountedCharactersAndListsTheirCount) {
  const char name[] = "BRF005_A4A5xxxxxxx";
  dr::setbgn(11, name, 18);
  dr::setend(11, name, 18);
  const int list[3] = {5, -2, 0};
  int n = 3, v = 4;
  ::fonent(&n, list, &v);
  n = 0;
  ::hident(&n, nullptr, &v);
  EXPECT_EQ(trace_lines(),
            (std::vector<std::string>{"setbgn 11 \"BRF005_A4A5\"", "setend 11 \"BRF005_A4A5\"",
                                      "fonent 3 [#5 #-2 #0] 4", "hident 0 [] 4"}));
}

TEST_F(KernelTrace, ToolLibraryCallsIndentTheKernelCallsTheyMake) {
  tqk::trace_enter("tq0510_ 12.5");
  dr::setbgn("TL0510");
  tqk::trace_enter("tq0502_ 1 2 3 4");
  dr::pntcab(0, 0);
  tqk::trace_leave();
  dr::setend("TL0510");
  tqk::trace_leave();
  dr::fonent(5);
  EXPECT_EQ(normalize_handles(tqk::trace_text()),
            "tq0510_ 12.5\n"
            "  setbgn 6 \"TL0510\"\n"
            "  tq0502_ 1 2 3 4\n"
            "    pntcab 0 0 0 0 -> #1\n"
            "  setend 6 \"TL0510\"\n"
            "fonent 0 [] 5\n");
}

TEST(KernelTraceOff, NothingIsWrittenWhileTracingIsOff) {
  tqk::set_tracing(false);
  tqk::reset();
  tqk::clear_trace();
  dr::pntcab(1, 2);
  EXPECT_TRUE(tqk::trace_text().empty());
}

TEST(NormalizeHandles, RenamesInOrderOfFirstAppearanceOutsideTexts) {
  EXPECT_EQ(normalize_handles("lin2pt #40 #7 0 -> #41\nfixent 2 [#41 #40]\nsetbgn 3 \"#40\"\n"),
            "lin2pt #1 #2 0 -> #3\nfixent 2 [#3 #1]\nsetbgn 3 \"#40\"\n");
}

}  // namespace
