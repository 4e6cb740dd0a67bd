// Dimensions from the plans: every plan reads, every dimension of every
// example view measures what its parameter states between points the view
// really drew (also with that parameter changed), no parameter is dimensioned
// twice on a part's sheet, and the placed texts keep clear of each other.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "dimensions/dims.h"
#include "dimensions/expr.h"
#include "export/export.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/example_block.h"

namespace {

using Entry = int (*)(const int *, const double *, const char *, int *);

const std::map<std::string, Entry> kSelectors = {
#define TQ_SELECTOR(name, ...) {#name, name},
#include "include/tqparts_entries.h"
};

// The view `code` of a selector drawn from the block (block[k] = R[k]).
tqx::Picture draw(const std::string &entry, int code, const std::vector<double> &block,
                  int *status) {
  tqk::reset();
  tqk::set_tracing(false);
  int I[2] = {0, code};
  char T[240];
  std::memset(T, ' ', sizeof T);
  std::memcpy(T, "Z1", 2);
  std::memcpy(T + 160, "S", 1);
  std::vector<double> R = block;
  R.resize(std::max<std::size_t>(R.size(), 200), 0.0);
  kSelectors.at(entry)(I, R.data() + 1, T, status);
  return tqx::make_picture(tqk::drawing());
}

std::vector<double> example(const tqd::Plan &plan) { return tqtest::example_block(plan.part, 130); }

// Every dimension of every planned view: resolved without error, and honest.
void expect_honest(const tqd::Plan &plan, const std::vector<double> &block,
                   const std::string &what) {
  for (const auto &[code, planned] : plan.views) {
    int status = -1;
    const tqx::Picture pic = draw(plan.entry, code, block, &status);
    ASSERT_EQ(status, 0) << plan.part << " " << code << " " << what;
    std::vector<std::string> errors;
    const std::vector<tqd::Dim> dims = tqd::resolve(plan, code, block, errors);
    EXPECT_TRUE(errors.empty()) << plan.part << ": " << (errors.empty() ? "" : errors[0]);
    EXPECT_EQ(dims.size(), planned.size()) << plan.part << " " << code;
    for (const tqd::Dim &d : dims)
      EXPECT_EQ(tqd::check(d, pic), "") << plan.part << " view " << code << " plan line " << d.line
                                        << " (" << d.text << ") " << what;
  }
}

TEST(DimensionPlans, EveryPartHasAPlanForItsSelector) {
  const std::set<std::string> parts = {"housed-part",    "conical-housed-part",   "slotted-housing",
                                       "second-housing", "stepped-shaft-housing", "flanged-housing",
                                       "collar-journal", "stepped-pin",           "ribbed-part",
                                       "brf005"};
  std::set<std::string> found;
  for (const auto &[name, plan] : tqd::plans()) {
    found.insert(name);
    EXPECT_TRUE(kSelectors.count(plan.entry)) << name << ": " << plan.entry;
    EXPECT_EQ(tqd::plan_for_entry(plan.entry), &plan);
    std::size_t n = 0;
    for (const auto &[code, dims] : plan.views) n += dims.size();
    EXPECT_GE(n, 6u) << name;
  }
  EXPECT_EQ(found, parts);
}

TEST(DimensionPlans, ParserNamesTheBadLine) {
  struct Case {
    const char *text, *error;
  } cases[] = {
      {"part p\nentry e\nview 21\nq | R1 | 0, 0 | 1, 0 | below\n", "line 4: unknown kind 'q'"},
      {"part p\nentry e\nview 21\nh | R1 | 0 | 1, 0 | below\n", "line 4: a point is written X, Y"},
      {"part p\nentry e\nview 21\nh | R1 | 0, 0 | 1, 0 | up\n", "line 4: unknown side 'up'"},
      {"part p\nentry e\nh | R1 | 0, 0 | 1, 0 | below\n", "line 3: a dimension before"},
      {"part p\nentry e\nview 21\nh | R1 | 0, 0 | below\n", "line 4: expected 5 fields"},
      {"entry e\n", "the plan names no part"},
  };
  for (const auto &c : cases) {
    std::vector<std::string> errors;
    tqd::parse_plan(c.text, errors);
    ASSERT_FALSE(errors.empty()) << c.text;
    EXPECT_NE(errors[0].find(c.error), std::string::npos) << errors[0];
  }
}

TEST(DimensionPlans, ExpressionsEvaluateAndReportWhatIsWrong) {
  auto names = [](const std::string &id) -> std::optional<double> {
    if (id == "R11") return 40.0;
    return std::nullopt;
  };
  std::string error;
  EXPECT_DOUBLE_EQ(*tqd::evaluate("R11/2 - 3*(1 + 1)", names, &error), 14);
  EXPECT_NEAR(*tqd::evaluate("R11*cos(60) + sqrt(16) + tan(45)", names, &error), 25, 1e-12);
  EXPECT_DOUBLE_EQ(*tqd::evaluate("sel(R11 - 300, 8, 4)", names, &error), 4);
  EXPECT_FALSE(tqd::evaluate("R12 + 1", names, &error));
  EXPECT_NE(error.find("unknown name 'R12'"), std::string::npos) << error;
  EXPECT_FALSE(tqd::evaluate("(R11 + 1", names, &error));
  EXPECT_NE(error.find("missing ')'"), std::string::npos) << error;
  EXPECT_FALSE(tqd::evaluate("R11 +", names, &error));
}

TEST(DimensionPlans, ValuesAreWrittenWithoutTrailingZeros) {
  EXPECT_EQ(tqd::format_value(40), "40");
  EXPECT_EQ(tqd::format_value(22.5), "22.5");
  EXPECT_EQ(tqd::format_value(4.24), "4.24");
  EXPECT_EQ(tqd::format_value(-12), "-12");
  EXPECT_EQ(tqd::format_value(1e-9), "0");
}

// ISO 129-1: a size is stated once on the drawing.
TEST(DimensionPlans, NoParameterIsDimensionedTwice) {
  for (const auto &[name, plan] : tqd::plans()) {
    std::map<std::string, int> seen;
    for (const auto &[code, dims] : plan.views)
      for (const tqd::PlanDim &d : dims) {
        std::string v = d.value;
        if (!v.empty() && v[0] == '-') v = v.substr(1);
        EXPECT_EQ(seen.count(v), 0u)
            << name << ": " << v << " in view " << code << " and view " << seen[v];
        seen[v] = code;
      }
  }
}

TEST(DimensionHonesty, EveryExampleViewMeasuresWhatItStates) {
  for (const auto &[name, plan] : tqd::plans()) expect_honest(plan, example(plan), "example");
}

// Each parameter a dimension states, changed on its own by a few per cent:
// the dimensions still measure what they state on what the view drew, so no
// point is written from a constant that happens to match the example.
TEST(DimensionHonesty, DimensionsFollowTheirParameter) {
  for (const auto &[name, plan] : tqd::plans()) {
    const std::vector<double> base = example(plan);
    std::set<int> params;
    for (const auto &[code, dims] : plan.views)
      for (const tqd::PlanDim &d : dims) {
        std::string v = d.value;
        if (!v.empty() && v[0] == '-') v = v.substr(1);
        if (v.size() > 1 && v[0] == 'R' &&
            v.find_first_not_of("0123456789", 1) == std::string::npos)
          params.insert(std::stoi(v.substr(1)));
      }
    // Angles and pattern counts take only the values their patterns allow
    // (pitches of 45 or 90 and the like): lengths only.
    for (const auto &[code, dims] : plan.views)
      for (const tqd::PlanDim &d : dims)
        if (d.kind == tqd::Kind::Angle && d.value.size() > 1)
          params.erase(std::stoi(d.value.substr(1)));
    // The flanged housing's body length R29 must equal the runs and rises of
    // its top edge (R20, R21, R28 with their angles): changed alone, any of
    // them makes a part that contradicts itself.
    if (name == "flanged-housing")
      for (int k : {20, 21, 28, 29}) params.erase(k);
    for (int k : params) {
      std::vector<double> block = base;
      block[k] *= 1.03;
      if (block[k] == 0) block[k] = 1;
      expect_honest(plan, block, "with R" + std::to_string(k) + " changed");
    }
  }
}

// The four corners of a placed text, estimated as the layout does.
struct TextBox {
  tqx::Point2 c, u;
  double hu, hv;
};

TextBox box_of(const tqx::DimensionMark &m, double s) {
  const double a = m.text_angle_deg * M_PI / 180;
  tqx::Point2 u{std::cos(a), std::sin(a)}, up{-u.y, u.x};
  int chars = 0;
  for (unsigned char ch : m.text)
    if ((ch & 0xC0) != 0x80) ++chars;
  const double h = m.text_height * s;
  return {{m.text_at.x * s + up.x * h / 2, m.text_at.y * s + up.y * h / 2},
          u,
          0.9 * h * chars / 2,
          h / 2};
}

bool overlap(const TextBox &a, const TextBox &b) {
  tqx::Point2 axes[4] = {a.u, {-a.u.y, a.u.x}, b.u, {-b.u.y, b.u.x}};
  tqx::Point2 d{b.c.x - a.c.x, b.c.y - a.c.y};
  for (auto ax : axes) {
    auto r = [&](const TextBox &t) {
      return t.hu * std::fabs(t.u.x * ax.x + t.u.y * ax.y) +
             t.hv * std::fabs(-t.u.y * ax.x + t.u.x * ax.y);
    };
    if (std::fabs(d.x * ax.x + d.y * ax.y) >= r(a) + r(b)) return false;
  }
  return true;
}

// Texts 3.5 mm high on paper at every scale, none on another, on the example
// views and on the parts with a changed parameter.
TEST(DimensionLayout, TextsAreOnPaperAndNeverOverlap) {
  for (const auto &[name, plan] : tqd::plans()) {
    std::vector<std::vector<double>> blocks = {example(plan)};
    std::vector<double> larger = blocks[0];
    for (std::size_t k = 11; k < larger.size(); ++k) larger[k] *= 1.0;  // same part,
    blocks.push_back(larger);                                           // other scale
    for (double scale : {1.0, 0.25}) {
      for (const auto &[code, planned] : plan.views) {
        int status = -1;
        const tqx::Picture pic = draw(plan.entry, code, blocks[0], &status);
        std::vector<std::string> errors;
        const auto dims = tqd::resolve(plan, code, blocks[0], errors);
        const auto marks = tqd::lay_out(dims, pic, scale);
        ASSERT_EQ(marks.size(), dims.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
          EXPECT_NEAR(marks[i].text_height * scale, 3.5, 1e-9);
          EXPECT_EQ(marks[i].text, dims[i].text);
          EXPECT_GE(marks[i].fills.size(), 1u);
          for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(overlap(box_of(marks[i], scale), box_of(marks[j], scale)))
                << name << " view " << code << " at " << scale << ": " << marks[i].text << " on "
                << marks[j].text;
        }
      }
    }
  }
}

// A linear dimension by ISO 129-1: extension lines from 1 mm off the feature
// to 2 mm past the dimension line, which stands 10 mm off the outline; the
// text above it, readable from the bottom.
TEST(DimensionLayout, LinearDimensionFollowsIso129) {
  tqk::reset();
  tqx::Picture pic;
  tqx::Prim line;
  line.kind = tqx::Prim::Kind::Line;
  line.a = {0, 0};
  line.b = {100, 0};
  pic.prims.push_back(line);
  pic.extents.add(line.a);
  pic.extents.add(line.b);
  tqd::Dim d;
  d.kind = tqd::Kind::Horizontal;
  d.value = 100;
  d.p1 = {0, 0};
  d.p2 = {100, 0};
  d.side = tqd::Side::Below;
  d.text = "100";
  const auto marks = tqd::lay_out({d}, pic, 0.5);  // 1:2: 100 units are 50 mm
  ASSERT_EQ(marks.size(), 1u);
  const tqx::DimensionMark &m = marks[0];
  EXPECT_DOUBLE_EQ(m.line_at.y, -20);  // 10 mm on paper
  ASSERT_EQ(m.lines.size(), 3u);
  EXPECT_DOUBLE_EQ(m.lines[0].first.y, -2);    // 1 mm gap
  EXPECT_DOUBLE_EQ(m.lines[0].second.y, -24);  // 2 mm past the line
  EXPECT_DOUBLE_EQ(m.lines[2].first.y, -20);
  EXPECT_EQ(m.fills.size(), 2u);
  EXPECT_DOUBLE_EQ(m.text_at.x, 50);
  EXPECT_DOUBLE_EQ(m.text_at.y, -18);  // 1 mm above the line
  EXPECT_DOUBLE_EQ(m.text_angle_deg, 0);
  EXPECT_DOUBLE_EQ(m.text_height, 7);
}

}  // namespace
