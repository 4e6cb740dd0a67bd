#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "kernel/vdaps.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

using tqtest::normalize_handles;
using tqtest::trace_lines;

using Entry = int (*)(const int *, const double *, const char *, int *);

struct HostCall {
  std::string t1 = "Z1", t2 = "", t3 = "S";
  int code = 21;
  std::vector<double> R = std::vector<double>(130, 0.0);  // R[k] is R.data()[k - 1]

  int run(Entry entry) {
    int I[2] = {0, code};
    char T[240];
    std::memset(T, ' ', sizeof T);
    std::memcpy(T, t1.data(), t1.size());
    std::memcpy(T + 80, t2.data(), t2.size());
    std::memcpy(T + 160, t3.data(), t3.size());
    int status = -1;
    entry(I, R.data(), T, &status);
    return status;
  }
};

struct SelectorRow {
  const char *name;
  Entry entry;
};

// The selectors that forward their range to a wrapper (the ribbed part and
// BRF005 have tests of their own).
const SelectorRow kSelectors[] = {
#define TQ_SELECTOR(name, kind, ...) TQ_FORWARDING_##kind(name)
#define TQ_FORWARDING_internal(name) {#name, name},
#define TQ_FORWARDING_exported(name) {#name, name},
#define TQ_FORWARDING_ribbed(name)
#define TQ_FORWARDING_turned(name)
#include "include/tqparts_entries.h"
};

class Selectors : public testing::Test {
  tqtest::KernelFixture kernel_;
};

TEST_F(Selectors, TextChecksAndCodesGiveTheirStatus) {
  struct Case {
    std::string t1, t3;
    int code, status;
  } cases[] = {
      {"Z1", "S", 21, 0}, {"Z1 anything", "S", 31, 0}, {"Z1", "Sxyz", 41, 0},
      {"z1", "S", 21, 1}, {" Z1", "S", 21, 1},         {"", "S", 21, 1},
      {"Z1", "", 21, 2},  {"Z1", "s", 21, 2},          {"Z1", "S", 20, 3},
      {"Z1", "S", 22, 3}, {"Z1", "S", 0, 3},           {"Z2", "S", 22, 1},
      {"Z1", "x", 22, 2},
  };
  for (const auto &sel : kSelectors) {
    for (const auto &c : cases) {
      tqk::reset();
      tqk::set_tracing(true);
      HostCall call;
      call.t1 = c.t1;
      call.t3 = c.t3;
      call.code = c.code;
      EXPECT_EQ(call.run(sel.entry), c.status) << sel.name << " " << c.t1 << "/" << c.t3;
      if (c.status != 0) {
        EXPECT_EQ(tqk::trace_text(), "") << sel.name << ": nothing is drawn";
      }
    }
  }
}

TEST_F(Selectors, SecondTextFieldHasNoInfluence) {
  HostCall a, b;
  b.t2 = "whatever the host writes here";
  EXPECT_EQ(a.run(tq9301_), 0);
  const std::string first = normalize_handles(tqk::trace_text());
  tqk::reset();
  tqk::set_tracing(true);
  EXPECT_EQ(b.run(tq9301_), 0);
  EXPECT_EQ(normalize_handles(tqk::trace_text()), first);
}

enum class Placement { none, zeros, turned, zeros_turn };

struct Route {
  Entry entry;
  int code;
  const char *wrapper;
  Placement placement;
};

const Route kRoutes[] = {
    {tq9220_, 21, "TQ7602", Placement::none},  {tq9220_, 31, "TQ7603", Placement::none},
    {tq9220_, 41, "TQ7604", Placement::none},  {tq9220_, 51, "TQ7605", Placement::none},
    {tq9220_, 61, "TQ7606", Placement::none},  {tq9220_, 71, "TQ7607", Placement::none},
    {tq9222_, 21, "TQ7612", Placement::none},  {tq9222_, 31, "TQ7613", Placement::none},
    {tq9222_, 41, "TQ7614", Placement::none},  {tq9222_, 51, "TQ7615", Placement::none},
    {tq9222_, 61, "TQ7616", Placement::none},  {tq9222_, 71, "TQ7617", Placement::none},
    {tq9224_, 21, "TQ7628", Placement::zeros}, {tq9224_, 31, "TQ7629", Placement::zeros},
    {tq9224_, 41, "TQ7630", Placement::none},  {tq9224_, 51, "TQ7631", Placement::none},
    {tq9224_, 61, "TQ7632", Placement::zeros}, {tq9224_, 71, "TQ7633", Placement::zeros_turn},
    {tq9225_, 21, "TQ7634", Placement::zeros}, {tq9225_, 31, "TQ7635", Placement::zeros},
    {tq9225_, 41, "TQ7636", Placement::none},  {tq9225_, 51, "TQ7637", Placement::none},
    {tq9225_, 61, "TQ7638", Placement::zeros}, {tq9225_, 71, "TQ7639", Placement::zeros_turn},
    {tq9301_, 21, "TQ7672", Placement::zeros}, {tq9301_, 31, "TQ7673", Placement::zeros},
    {tq9301_, 41, "TQ7674", Placement::zeros}, {tq9301_, 51, "TQ7675", Placement::zeros},
    {tq9301_, 61, "TQ7676", Placement::zeros}, {tq9301_, 71, "TQ7677", Placement::zeros},
    {tq9302_, 21, "TQ7682", Placement::zeros}, {tq9302_, 31, "TQ7683", Placement::zeros},
    {tq9302_, 41, "TQ7684", Placement::zeros}, {tq9302_, 51, "TQ7685", Placement::zeros},
    {tq9302_, 61, "TQ7686", Placement::zeros}, {tq9302_, 71, "TQ7687", Placement::zeros},
    {tq9304_, 21, "TQ7722", Placement::zeros}, {tq9304_, 31, "TQ7723", Placement::zeros},
    {tq9304_, 41, "TQ7724", Placement::zeros}, {tq9304_, 51, "TQ7725", Placement::zeros},
    {tq9304_, 61, "TQ7726", Placement::zeros}, {tq9304_, 71, "TQ7727", Placement::turned},
    {tq9305_, 21, "TQ7732", Placement::zeros}, {tq9305_, 31, "TQ7733", Placement::zeros},
    {tq9305_, 41, "TQ7734", Placement::zeros}, {tq9305_, 51, "TQ7735", Placement::zeros},
    {tq9305_, 61, "TQ7736", Placement::zeros}, {tq9305_, 71, "TQ7737", Placement::turned},
};

const std::string kZeros = "refpos 0 0 0 0 0 0 0 0 0";
const std::string kTurn = "refpos 0 0 0 0 0 0 0 0 180";
const std::string kTurnBack = "refpos 0 0 0 0 0 0 0 0 -180";

// The wrapper's bracket: its set, the saved and restored hidden mode, and the
// reference-position calls around the generator, whatever the generator draws.
TEST_F(Selectors, EveryCodeRunsItsWrapperBracket) {
  for (const auto &r : kRoutes) {
    tqk::reset();
    tqk::set_tracing(false);
    int three = 3;
    int zero = 0;
    hident(&zero, nullptr, &three);  // the host's own hidden mode
    tqk::set_tracing(true);
    HostCall call;
    call.code = r.code;
    ASSERT_EQ(call.run(r.entry), 0) << r.wrapper;
    const auto lines = trace_lines();
    const std::string name = std::string("\"") + r.wrapper + "\"";
    std::vector<std::string> before, after;
    switch (r.placement) {
      case Placement::none:
        break;
      case Placement::zeros:
        before = after = {kZeros};
        break;
      case Placement::turned:
        before = {kTurn}, after = {kTurnBack};
        break;
      case Placement::zeros_turn:
        before = {kZeros, kTurn}, after = {kTurn, kZeros};
        break;
    }
    std::vector<std::string> head = {"setbgn 6 " + name, "gethid -> 3", "hident 0 [] 2"};
    head.insert(head.end(), before.begin(), before.end());
    std::vector<std::string> tail = after;
    tail.push_back("hident 0 [] 3");
    tail.push_back("setend 6 " + name);
    ASSERT_GE(lines.size(), head.size() + tail.size()) << r.wrapper;
    for (std::size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << r.wrapper;
    if (lines.size() > head.size() + tail.size()) {
      EXPECT_NE(lines[head.size()].rfind("refpos", 0), 0u) << r.wrapper << ": no further move";
    }
    for (std::size_t i = 0; i < tail.size(); ++i)
      EXPECT_EQ(lines[lines.size() - tail.size() + i], tail[i]) << r.wrapper;
    EXPECT_EQ(tqk::open_set_depth(), 0) << r.wrapper;
    EXPECT_EQ(tqk::frame_depth(), 0) << r.wrapper;
    EXPECT_EQ(tqk::hidden_mode(), 3) << r.wrapper;
  }
}

// The stepped-shaft housing's end views take R[125] as their last input and
// skip R[124]; the view of code 31 takes both.
TEST_F(Selectors, SteppedShaftViewsForwardTheirLastElements) {
  const auto block = tqtest::example_block("stepped-shaft-housing", 125);
  auto trace_of = [&](int code, double r124, double r125) {
    tqk::reset();
    tqk::set_tracing(true);
    HostCall call;
    call.code = code;
    call.R.assign(block.begin() + 1, block.begin() + 126);
    call.R[123] = r124;
    call.R[124] = r125;
    EXPECT_EQ(call.run(tq9220_), 0);
    return normalize_handles(tqk::trace_text());
  };
  // TQ2604 places a point at -d114/2.
  const std::string end_view = trace_of(41, 111, 222);
  EXPECT_NE(end_view.find(" -111 "), std::string::npos);
  EXPECT_EQ(end_view.find(" -55.5 "), std::string::npos);
  EXPECT_EQ(trace_of(41, 999, 222), end_view);
  EXPECT_NE(trace_of(41, 111, 224), end_view);
  // TQ2603 takes R[125] as d115 and places a point at d115/2.
  const std::string mirrored = trace_of(31, 111, 222);
  EXPECT_NE(mirrored.find(" 111 0 "), std::string::npos);
  EXPECT_NE(trace_of(31, 111, 224), mirrored);
}

TEST_F(Selectors, RibbedPartListsTheBlockBeforeAnyCheck) {
  for (const auto &[t1, status] : {std::pair<std::string, int>{"Z1", 0}, {"Q1", 1}}) {
    tqk::clear_trace();  // only this call's drawing counts
    HostCall call;
    call.t1 = t1;
    call.code = 21;
    for (int k = 1; k <= 130; ++k) call.R[k - 1] = k + 0.5;
    testing::internal::CaptureStdout();
    EXPECT_EQ(call.run(tq9227_), status);
    const std::string out = testing::internal::GetCapturedStdout();
    std::vector<std::string> lines;
    std::size_t pos = 0;
    for (std::size_t nl; (nl = out.find('\n', pos)) != std::string::npos; pos = nl + 1)
      lines.push_back(out.substr(pos, nl - pos));
    ASSERT_GE(lines.size(), 62u);
    EXPECT_EQ(lines[0], "ans = 21");
    EXPECT_EQ(lines[1], "dfeld[11]=11.500000");
    EXPECT_EQ(lines[61], "dfeld[71]=71.500000");
    if (status != 0) {
      EXPECT_EQ(lines.size(), 62u) << "a failed check draws nothing";
      EXPECT_EQ(tqk::trace_text(), "");
    }
  }
}

TEST_F(Selectors, RibbedPartRejectsUnknownCodes) {
  HostCall call;
  call.code = 22;
  testing::internal::CaptureStdout();
  EXPECT_EQ(call.run(tq9227_), 3);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(tqk::trace_text(), "");
}

}  // namespace
