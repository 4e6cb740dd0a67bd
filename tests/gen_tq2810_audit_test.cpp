// Call traces of the housed part's views (TQ2810 ... TQ2815) against traces
// that were checked call by call against each view's construction: the six
// views drawn from the example, and the branches the example does not take
// (rib lines at every height, the side feature's options 2 ... 5, a boss that
// stays inside the joining arc).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen_tq2810_traces.inc"
#include "generators/generators.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

using Generator = int (*)(const double *);

// The example's 91 inputs, d[1] ... d[91].
std::vector<double> example() { return tqtest::example_inputs("housed-part", 11, 91); }

// Draws a view from a clean kernel; the kernel's trace with handles renamed.
std::string traced(Generator view, const std::vector<double> &d) {
  tqk::reset();
  tqk::set_tracing(true);
  view(d.data());
  std::string t = tqtest::normalize_handles(tqk::trace_text());
  tqk::set_tracing(false);
  tqk::reset();
  return t;
}

// The calls after the k-th fixent, up to the first call named `stop` (that one
// included when `with_stop`), with handles renamed within the slice.
std::string calls_after_fixent(Generator view, const std::vector<double> &d, int k,
                               const std::string &stop, bool with_stop) {
  tqk::reset();
  tqk::set_tracing(true);
  view(d.data());
  const auto lines = tqtest::trace_lines();
  tqk::set_tracing(false);
  tqk::reset();
  std::size_t i = 0;
  for (int seen = 0; i < lines.size() && seen < k; ++i)
    if (lines[i].rfind("fixent", 0) == 0) ++seen;
  std::string slice;
  for (; i < lines.size(); ++i) {
    const bool last = lines[i].rfind(stop, 0) == 0;
    if (!last || with_stop) slice += lines[i] + "\n";
    if (last) break;
  }
  return tqtest::normalize_handles(slice);
}

TEST(HousedPartTrace, EachViewOfTheExampleMakesTheCheckedCalls) {
  const struct {
    Generator view;
    const char *trace;
  } views[] = {{tq::tq2810, housed_traces::k2810}, {tq::tq2811, housed_traces::k2811},
               {tq::tq2812, housed_traces::k2812}, {tq::tq2813, housed_traces::k2813},
               {tq::tq2814, housed_traces::k2814}, {tq::tq2815, housed_traces::k2815}};
  const auto d = example();
  for (const auto &v : views) EXPECT_EQ(traced(v.view, d), v.trace);
}

TEST(HousedPartTrace, RibLinesAtEveryHeightMakeTheCheckedCalls) {
  // Seventeen lines: below the corner, on the corner, on the sloped edge and
  // above it; the turned view builds them the same way.
  auto d = example();
  d[51] = 15;
  d[61] = 100;
  for (Generator view : {tq::tq2810, tq::tq2815})
    EXPECT_EQ(calls_after_fixent(view, d, 8, "grpgen", true), housed_traces::kRibLinesAllHeights);
}

TEST(HousedPartTrace, EachSideFeatureOptionMakesTheCheckedCalls) {
  const struct {
    double d91;
    const char *trace;
  } options[] = {{2, housed_traces::kSideFeature2},
                 {3, housed_traces::kSideFeature3},
                 {4, housed_traces::kSideFeature4},
                 {5, housed_traces::kSideFeature5}};
  for (const auto &o : options) {
    SCOPED_TRACE(o.d91);
    auto d = example();
    d[91] = o.d91;
    if (o.d91 == 5) d[74] = 35, d[75] = 30, d[76] = 27, d[77] = 12, d[78] = 26;
    EXPECT_EQ(calls_after_fixent(tq::tq2811, d, 7, "wident", false), o.trace);
  }
}

TEST(HousedPartTrace, BossInsideTheJoiningArcMakesTheCheckedCalls) {
  auto d = example();
  d[53] = 5;
  EXPECT_EQ(calls_after_fixent(tq::tq2812, d, 3, "fixent", true), housed_traces::kBossInside);
}

}  // namespace
