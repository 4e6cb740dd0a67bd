// The table of host routines (include/tqparts_entries.h) against the host
// interface it implements, and the routines made from it.
#include "entry/registry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>

#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/trace.h"

namespace {

// What each selector reads, as the host interface documents it: R[first] ...
// R[last]. Written out here on purpose: a change of a range in the table has to
// show up as a failure.
struct Range {
  const char *name;
  int first, last;
};
constexpr Range kDocumentedRanges[] = {
    {"tq9220_", 11, 125}, {"tq9222_", 11, 124}, {"tq9224_", 11, 21}, {"tq9225_", 11, 18},
    {"tq9227_", 11, 73},  {"tq9301_", 11, 101}, {"tq9302_", 11, 67}, {"tq9304_", 11, 101},
    {"tq9305_", 11, 81},  {"BRF005", 11, 31},
};

TEST(EntryTable, EverySelectorReadsItsDocumentedRange) {
  ASSERT_EQ(std::size(tq::kSelectorRows), std::size(kDocumentedRanges));
  for (const Range &want : kDocumentedRanges) {
    const tq::SelectorRow *row = nullptr;
    for (const auto &r : tq::kSelectorRows)
      if (r.name == want.name) row = &r;
    ASSERT_NE(row, nullptr) << want.name;
    EXPECT_EQ(row->first, want.first) << want.name;
    EXPECT_EQ(row->last, want.last) << want.name;
  }
}

// The copy every forwarding selector makes: exactly R[first] ... R[last] into
// r[1] ..., nothing before or after.
template <std::size_t Row>
void check_forwarded_copy() {
  constexpr tq::SelectorRow row = tq::kSelectorRows[Row];
  if constexpr (row.kind == tq::SelectorKind::internal || row.kind == tq::SelectorKind::exported) {
    double R[140];
    for (int k = 1; k <= 140; ++k) R[k - 1] = k + 0.25;
    double r[140];
    for (double &v : r) v = -1;
    tq::forward_block<row.first, row.last>(R, r);
    const int n = row.last - row.first + 1;
    EXPECT_EQ(r[0], -1) << row.name;
    for (int j = 1; j <= n; ++j)
      ASSERT_EQ(r[j], row.first + j - 1 + 0.25) << row.name << " r[" << j << "]";
    EXPECT_EQ(r[n + 1], -1) << row.name << ": nothing beyond R[" << row.last << "]";
  }
}
template <std::size_t... Rows>
void check_all_forwarded_copies(std::index_sequence<Rows...>) {
  (check_forwarded_copy<Rows>(), ...);
}

TEST(EntryTable, SelectorsCopyExactlyTheirRange) {
  check_all_forwarded_copies(std::make_index_sequence<std::size(tq::kSelectorRows)>{});
}

// A selector that forwards its range gives the same drawing as its wrapper
// called with those elements, for every code; elements outside the range do
// not matter.
using Selector = int (*)(const int *, const double *, const char *, int *);
struct SelectorCall {
  std::string_view name;
  Selector fn;
};
constexpr SelectorCall kSelectorCalls[] = {
#define TQ_SELECTOR(name, ...) {#name, &name},
#include "include/tqparts_entries.h"
};

std::string selector_trace(Selector fn, int code, const double *R) {
  tqk::reset();
  tqk::set_tracing(true);
  int I[2] = {0, code};
  char T[240];
  std::memset(T, ' ', sizeof T);
  std::memcpy(T, "Z1", 2);
  T[160] = 'S';
  int status = -1;
  testing::internal::CaptureStdout();
  fn(I, R, T, &status);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  return tqtest::normalize_handles(tqk::trace_text());
}

TEST(EntryTable, ElementsOutsideTheRangeAreNotRead) {
  tqtest::KernelFixture kernel;
  for (const auto &row : tq::kSelectorRows) {
    if (row.kind == tq::SelectorKind::ribbed) continue;  // reads the whole block
    Selector fn = nullptr;
    for (const auto &c : kSelectorCalls)
      if (c.name == row.name) fn = c.fn;
    ASSERT_NE(fn, nullptr) << row.name;
    // inside the range: small distinct values; outside: 0 or a huge value
    double quiet[140] = {}, loud[140];
    for (int k = 1; k <= 140; ++k) {
      const bool inside = k >= row.first && k <= row.last;
      quiet[k - 1] = inside ? 1 + 0.5 * (k % 7) : 0;
      loud[k - 1] = inside ? quiet[k - 1] : 9.0e6 + k;
    }
    for (int code : tq::kViewCodes)
      EXPECT_EQ(selector_trace(fn, code, loud), selector_trace(fn, code, quiet))
          << row.name << " " << code;
  }
}

// Each exported wrapper opens its own set and draws with the generator the
// table names, which opens that generator's set.
using Inputs = void (*)(const double *);
template <auto Routine, std::size_t... K>
void call_with_refs(const double *a, std::index_sequence<K...>) {
  Routine(&a[K + 1]...);
}
template <std::size_t N, auto Routine>
void call_inputs(const double *a) {
  call_with_refs<Routine>(a, std::make_index_sequence<N>{});
}
struct InputsCall {
  std::string_view name;
  Inputs fn;
};
constexpr InputsCall kInputsCalls[] = {
#define TQ_WRAPPER(name, inputs, ...) {#name, &call_inputs<inputs, &name>},
#define TQ_GENERATOR TQ_WRAPPER
#include "include/tqparts_entries.h"
};

TEST(EntryTable, WrappersAndGeneratorsOpenTheirSets) {
  tqtest::KernelFixture kernel;
  ASSERT_EQ(std::size(kInputsCalls), std::size(tq::kInputsRows));
  for (std::size_t i = 0; i < std::size(tq::kInputsRows); ++i) {
    const tq::InputsRow &row = tq::kInputsRows[i];
    ASSERT_EQ(kInputsCalls[i].name, row.name);
    std::string generator_set;
    for (const auto &g : tq::kInputsRows)
      if (!g.wrapper && g.generator == row.generator) generator_set = g.set;
    ASSERT_FALSE(generator_set.empty()) << row.name << ": no exported generator " << row.generator;
    tqk::reset();
    tqk::set_tracing(true);
    double a[100];
    for (int k = 0; k < 100; ++k) a[k] = 10 + k % 9;
    kInputsCalls[i].fn(a);
    const auto lines = tqtest::trace_lines();
    const std::string own = "setbgn 6 \"" + std::string(row.set) + "\"";
    const std::string inner = "setbgn 6 \"" + generator_set + "\"";
    ASSERT_FALSE(lines.empty()) << row.name;
    EXPECT_EQ(lines.front(), own) << row.name;
    if (row.wrapper) {
      bool found = false;
      for (const auto &l : lines) found = found || l == inner;
      EXPECT_TRUE(found) << row.name << " draws with " << row.generator;
    }
    const std::string end = "setend 6 \"" + std::string(row.set) + "\"";
    bool closed = false;
    for (const auto &l : lines) closed = closed || l == end;
    EXPECT_TRUE(closed) << row.name;
  }
}

}  // namespace
