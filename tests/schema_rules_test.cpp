// Every rule of the part schemas is real: a part that breaks it draws worse
// than the example (a kernel warning, an outline with free ends or edges that
// cross), and a part just inside it draws as cleanly as the example. The
// validation reports the first and not the second.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "schema/schema.h"
#include "support/outline_health.h"

namespace {

using Selector = int (*)(const int *, const double *, const char *, int *);

Selector selector(std::string_view name) {
  struct Row {
    std::string_view name;
    Selector fn;
  };
  static const Row kRows[] = {
#define TQ_SELECTOR(name, ...) {#name, &name},
#include "include/tqparts_entries.h"
  };
  for (const Row &r : kRows)
    if (r.name == name) return r.fn;
  return nullptr;
}

// Draws one view of the block into a fresh kernel, keeping what the entry
// prints off standard output; the health of what was drawn.
tqtest::OutlineHealth draw(const pds::Part &part, const std::vector<double> &block, int code) {
  tqk::reset();
  const int I[2] = {0, code};
  char T[240];
  std::fill(std::begin(T), std::end(T), ' ');
  T[0] = 'Z';
  T[1] = '1';
  T[160] = 'S';
  int status = -1;
  std::fflush(stdout);
  const int saved = ::dup(1);
  std::FILE *null = std::freopen("/dev/null", "w", stdout);
  selector(part.entry)(I, block.data() + 1, T, &status);
  std::fflush(stdout);
  ::dup2(saved, 1);
  ::close(saved);
  (void)null;
  EXPECT_EQ(status, 0);
  return tqtest::outline_health();
}

bool worse(const tqtest::OutlineHealth &h, const tqtest::OutlineHealth &base) {
  return h.warnings > base.warnings || h.free_ends > base.free_ends ||
         h.crossings > base.crossings || !h.finite;
}

std::string show(const tqtest::OutlineHealth &h) {
  return "warnings " + std::to_string(h.warnings) + " (" + h.first_warning + "), free ends " +
         std::to_string(h.free_ends) + ", crossings " + std::to_string(h.crossings);
}

struct Case {
  const char *part;
  const char *rule;
  std::map<std::string, double> broken, inside;
};

const Case kCases[] = {
    {"collar-journal", "journal-end-round", {{"journal_length", 84.0}}, {{"journal_length", 78.0}}},
    {"collar-journal",
     "features-inside-journal",
     {{"feature_circle_diameter", 36.0}},
     {{"feature_circle_diameter", 34.0}}},
    {"collar-journal", "features-apart", {{"feature_width", 11.0}}, {{"feature_width", 10.5}}},
    {"stepped-pin", "cone-after-step", {{"large_length", 66.0}}, {{"large_length", 60.0}}},
    {"brf005", "holes-inside", {{"hole_circle_diameter", 74.0}}, {{"hole_circle_diameter", 70.0}}},
    {"brf005",
     "corner-fillet-fits",
     {{"corner_fillet_radius", 31.0}},
     {{"corner_fillet_radius", 30.0}}},
    {"housed-part",
     "foot-bolt-hole-in-foot",
     {{"foot_bolt_hole_diameter", 14.0}},
     {{"foot_bolt_hole_diameter", 11.9}}},
    {"housed-part",
     "flange-step-rounds",
     {{"flange_diameter", 110.0}},
     {{"flange_diameter", 116.0}}},
    {"housed-part", "rib-zone-inside-wall", {{"rib_zone_width", 80.0}}, {{"rib_zone_width", 73.0}}},
    {"conical-housed-part",
     "boss-below-underside",
     {{"boss_underside_depth", 80.0}},
     {{"boss_underside_depth", 80.5}}},
    {"conical-housed-part",
     "boss-above-top",
     {{"boss_top_height", 70.0}},
     {{"boss_top_height", 70.5}}},
    {"conical-housed-part",
     "housing-wider-than-flange",
     {{"housing_root_width", 120.0}},
     {{"housing_root_width", 122.0}}},
    {"second-housing",
     "pocket-inside-body",
     {{"pocket_diameter", 28.5}},
     {{"pocket_diameter", 27.0}}},
    {"slotted-housing",
     "foot-hole-in-band",
     {{"foot_hole_diameter", 28.0}},
     {{"foot_hole_diameter", 26.5}}},
    {"slotted-housing",
     "disc-slots-inside",
     {{"disc_slot_width", 72.0}},
     {{"disc_slot_width", 60.0}}},
    {"ribbed-part", "pocket-cuts-face", {{"pocket_offset", 6.6}}, {{"pocket_offset", 6.4}}},
    {"ribbed-part",
     "holes-inside-collar",
     {{"hole_circle_diameter", 290.0}},
     {{"hole_circle_diameter", 285.0}}},
    {"flanged-housing", "slots-join", {{"slot_half_pitch", 11.0}}, {{"slot_half_pitch", 10.0}}},
    {"stepped-shaft-housing",
     "foot-holes-clear-edge",
     {{"foot_hole_diameter", 19.0}},
     {{"foot_hole_diameter", 17.0}}},
};

std::vector<double> block_with(const pds::Part &part, const std::map<std::string, double> &values) {
  std::vector<double> block = part.default_block();
  for (const auto &[name, v] : values) {
    const pds::Param *p = part.param(name);
    EXPECT_NE(p, nullptr) << name;
    if (p) block[p->element] = v;
  }
  return block;
}

bool reports(const std::vector<pds::Problem> &problems, const std::string &rule) {
  for (const auto &p : problems)
    if (p.rule == rule) return true;
  return false;
}

TEST(SchemaRules, BreakingARuleDrawsWorseAndJustInsideDrawsClean) {
  std::map<std::string, std::map<int, tqtest::OutlineHealth>> base;
  for (const Case &c : kCases) {
    SCOPED_TRACE(std::string(c.part) + " " + c.rule);
    const pds::Part *part = pds::find_part(c.part);
    ASSERT_NE(part, nullptr);
    const pds::Rule *rule = nullptr;
    for (const auto &r : part->rules)
      if (r.id == c.rule) rule = &r;
    ASSERT_NE(rule, nullptr);
    if (!base.count(c.part))
      for (int code : {21, 31, 41, 51, 61, 71})
        base[c.part][code] = draw(*part, part->default_block(), code);

    const auto broken = block_with(*part, c.broken), inside = block_with(*part, c.inside);
    EXPECT_TRUE(reports(pds::validate(*part, broken), c.rule));
    const auto inside_problems = pds::validate(*part, inside);
    EXPECT_TRUE(inside_problems.empty()) << inside_problems.front().message;

    bool some_worse = false;
    for (int code : rule->views) {
      const auto h = draw(*part, broken, code);
      some_worse |= worse(h, base[c.part][code]);
    }
    EXPECT_TRUE(some_worse) << "breaking the rule draws as cleanly as the example";
    for (int code : {21, 31, 41, 51, 61, 71}) {
      const auto h = draw(*part, inside, code);
      EXPECT_FALSE(worse(h, base[c.part][code])) << "code " << code << ": " << show(h);
    }
  }
}

// Every family has rules, and the examples keep all of them.
TEST(SchemaRules, EveryFamilyHasRulesAndItsExampleKeepsThem) {
  for (const pds::Part &part : pds::parts()) {
    SCOPED_TRACE(part.name);
    EXPECT_FALSE(part.rules.empty());
    int tested = 0;
    for (const Case &c : kCases) tested += c.part == part.name;
    EXPECT_EQ(tested, static_cast<int>(part.rules.size())) << "each rule has its case above";
    const auto problems = pds::validate(part, part.default_block());
    EXPECT_TRUE(problems.empty()) << problems.front().message;
  }
}

// The examples draw as cleanly as the outline check can tell: no kernel
// warning and every number finite.
TEST(SchemaRules, ExamplesDrawWithoutWarnings) {
  for (const pds::Part &part : pds::parts())
    for (int code : {21, 31, 41, 51, 61, 71}) {
      const auto h = draw(part, part.default_block(), code);
      EXPECT_EQ(h.warnings, 0) << part.name << " " << code << ": " << h.first_warning;
      EXPECT_TRUE(h.finite);
    }
}

}  // namespace
