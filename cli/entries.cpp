#include "cli/entries.h"

#include <cstring>

#include "include/tqparts.h"

namespace cli {
namespace {

using Selector = int (*)(const int *, const double *, const char *, int *);
using Inputs57 = int (*)(TQ_PARAMS_57(d));
using Inputs71 = int (*)(TQ_PARAMS_71(d));
using Inputs91 = int (*)(TQ_PARAMS_91(d));

struct Row {
  EntryInfo info;
  void *fn;
};

#define SEL(name, first, last) \
  { {#name, EntryKind::selector, first, last}, (void *)&name }
#define INP(name, n) \
  { {#name, EntryKind::inputs, 1, n}, (void *)&name }

// The ribbed round part reads the whole block; its highest element is R[73].
const Row kRows[] = {
    SEL(tq9220_, 11, 125),
    SEL(tq9222_, 11, 124),
    SEL(tq9224_, 11, 21),
    SEL(tq9225_, 11, 18),
    {{"tq9227_", EntryKind::ribbed_selector, 11, 73}, (void *)&tq9227_},
    SEL(tq9301_, 11, 101),
    SEL(tq9302_, 11, 67),
    SEL(tq9304_, 11, 101),
    SEL(tq9305_, 11, 81),
    SEL(BRF005, 11, 31),
    INP(tq7672_, 91),
    INP(tq7673_, 91),
    INP(tq7674_, 91),
    INP(tq7675_, 91),
    INP(tq7676_, 91),
    INP(tq7677_, 91),
    INP(tq7682_, 57),
    INP(tq7683_, 57),
    INP(tq7684_, 57),
    INP(tq7685_, 57),
    INP(tq7686_, 57),
    INP(tq7687_, 57),
    INP(tq7722_, 91),
    INP(tq7723_, 91),
    INP(tq7724_, 91),
    INP(tq7725_, 91),
    INP(tq7726_, 91),
    INP(tq7727_, 91),
    INP(tq7732_, 71),
    INP(tq7733_, 71),
    INP(tq7734_, 71),
    INP(tq7735_, 71),
    INP(tq7736_, 71),
    INP(tq7737_, 71),
    INP(tq2810_, 91),
    INP(tq2811_, 91),
    INP(tq2812_, 91),
    INP(tq2813_, 91),
    INP(tq2814_, 91),
    INP(tq2815_, 91),
    INP(tq2820_, 57),
    INP(tq2821_, 57),
    INP(tq2822_, 57),
    INP(tq2823_, 57),
    INP(tq2824_, 57),
    INP(tq2825_, 57),
    INP(tq2832_, 91),
    INP(tq2833_, 91),
    INP(tq2834_, 91),
    INP(tq2835_, 91),
    INP(tq2836_, 91),
    INP(tq2837_, 91),
    INP(tq2842_, 71),
    INP(tq2843_, 71),
    INP(tq2844_, 71),
    INP(tq2845_, 71),
    INP(tq2846_, 71),
    INP(tq2847_, 71),
};

// The most inputs an exported wrapper or generator takes.
constexpr std::size_t kMostInputs = 91;

const Row *find_row(std::string_view name) {
  for (const Row &r : kRows)
    if (r.info.name == name) return &r;
  return nullptr;
}

}  // namespace

const EntryInfo *find_entry(std::string_view name) {
  const Row *r = find_row(name);
  return r ? &r->info : nullptr;
}

std::vector<std::string_view> entry_names() {
  std::vector<std::string_view> names;
  for (const Row &r : kRows) names.push_back(r.info.name);
  return names;
}

int call_selector(const EntryInfo &entry, int code, const std::string (&text)[3],
                  const std::vector<double> &block) {
  const Row *row = find_row(entry.name);
  int I[2] = {0, code};
  char T[240];
  std::memset(T, ' ', sizeof T);
  for (int k = 0; k < 3; ++k) std::memcpy(T + 80 * k, text[k].data(), text[k].size());
  int status = 0;
  reinterpret_cast<Selector>(row->fn)(I, block.data() + 1, T, &status);
  return status;
}

void call_inputs(const EntryInfo &entry, const std::vector<double> &d) {
  const Row *row = find_row(entry.name);
  // a[k] is input k; on the stack, so that the call itself allocates nothing
  double a[kMostInputs + 1] = {};
  for (std::size_t k = 0; k < d.size() && k < kMostInputs; ++k) a[k + 1] = d[k];
  switch (entry.last) {
    case 57:
      reinterpret_cast<Inputs57>(row->fn)(TQ_REFS_57(a));
      break;
    case 71:
      reinterpret_cast<Inputs71>(row->fn)(TQ_REFS_71(a));
      break;
    case 91:
      reinterpret_cast<Inputs91>(row->fn)(TQ_REFS_91(a));
      break;
  }
}

std::string view_caption(std::string_view entry, int code) {
  struct Views {
    std::string_view entry;
    const char *view[6];
  };
  static const Views kViews[] = {
      {"tq9220_",
       {"side view", "shaft, housing and base", "end view with slots", "end view with tool pattern",
        "base view with pockets", "side view turned"}},
      {"tq9222_",
       {"side view", "housing profile", "end view with slots", "end view with tool pattern",
        "profile with inner lines", "side view turned"}},
      {"tq9224_",
       {"side view", "side view", "end view", "end view", "side view", "side view turned"}},
      {"tq9225_",
       {"side view", "side view", "end view", "end view", "side view", "side view turned"}},
      {"tq9227_",
       {"side view", "side view", "end view with rib ring", "hole circle", "side view",
        "side view"}},
      {"tq9301_",
       {"side view", "plan view with ribs", "end view, body side", "end view, flange side",
        "plan view without ribs", "side view mirrored"}},
      {"tq9302_",
       {"side view", "plan view with ribs", "end view, body side", "end view, flange side",
        "plan view with housing feature", "side view mirrored"}},
      {"tq9304_",
       {"side view", "plan view", "end view", "end view without flange",
        "plan view with slotted foot", "side view turned"}},
      {"tq9305_",
       {"side view", "plan view", "end view", "end view without flange", "plan view with recess",
        "side view turned"}},
      {"BRF005",
       {"side view", "side view", "end view", "end view", "side view", "side view, left"}},
  };
  static constexpr int kCodes[6] = {21, 31, 41, 51, 61, 71};
  for (const Views &v : kViews)
    if (v.entry == entry)
      for (int i = 0; i < 6; ++i)
        if (kCodes[i] == code)
          return std::string(entry) + " " + std::to_string(code) + ": " + v.view[i];
  return std::string(entry) + " " + std::to_string(code);
}

std::string status_meaning(int status) {
  switch (status) {
    case 0:
      return "drawn";
    case 1:
      return "the first text field does not begin with \"Z1\"";
    case 2:
      return "the third text field does not begin with \"S\"";
    case 3:
      return "the variant code is none of 21, 31, 41, 51, 61, 71";
    default:
      return "unknown status";
  }
}

}  // namespace cli
