// Call traces of the plan views, the end view with flange and the turned side
// view of the slotted housing, drawn from the example part. Each trace was
// checked call by call against the construction of its view before it was
// recorded; together with the two traces in gen_tq2832_test.cpp every view of
// the family is guarded.
#include <gtest/gtest.h>

#include <vector>

#include "gen_tq2832_traces.inc"
#include "generators/generators.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

TEST(SlottedHousingTraces, EveryViewOfTheExampleCallByCall) {
  const struct {
    int (*draw)(const double *);
    const char *set;
    const char *trace;
  } views[] = {
      {tq::tq2833, "TQ2833", slotted_traces::k2833},
      {tq::tq2834, "TQ2834", slotted_traces::k2834},
      {tq::tq2836, "TQ2836", slotted_traces::k2836},
      {tq::tq2837, "TQ2837", slotted_traces::k2837},
  };
  const std::vector<double> d = tqtest::example_inputs("slotted-housing", 11, 91);
  for (const auto &v : views) {
    tqtest::KernelFixture kernel;
    v.draw(d.data());
    EXPECT_EQ(tqtest::normalize_handles(tqk::trace_text()), v.trace) << v.set;
    EXPECT_TRUE(tqk::warnings().empty()) << v.set;
  }
}

}  // namespace
