#include "cli/entries.h"

#include <cstring>
#include <utility>

#include "entry/registry.h"
#include "include/tqparts.h"

namespace cli {
namespace {

using Selector = int (*)(const int *, const double *, const char *, int *);
// Calls an exported wrapper or generator with references to a[1] ... a[N].
using InputsCall = void (*)(const double *a);

struct Row {
  EntryInfo info;
  Selector select;  // selectors and BRF005
  InputsCall call;  // exported wrappers and generators
};

template <auto Routine, std::size_t... K>
void call_with_refs(const double *a, std::index_sequence<K...>) {
  Routine(&a[K + 1]...);
}
template <std::size_t N, auto Routine>
void call_inputs_of(const double *a) {
  call_with_refs<Routine>(a, std::make_index_sequence<N>{});
}

constexpr EntryKind selector_kind(std::string_view kind) {
  return kind == "ribbed" ? EntryKind::ribbed_selector : EntryKind::selector;
}

// The rows of include/tqparts_entries.h.
constexpr Row kRows[] = {
#define TQ_SELECTOR(name, kind, first, last, ...) \
  {{#name, selector_kind(#kind), first, last}, &name, nullptr},
#define TQ_WRAPPER(name, n, ...) \
  {{#name, EntryKind::inputs, 1, n}, nullptr, &call_inputs_of<n, &name>},
#define TQ_GENERATOR TQ_WRAPPER
#include "include/tqparts_entries.h"
};

// The most inputs an exported wrapper or generator takes.
constexpr int kMostInputs = [] {
  int most = 0;
  for (const Row &r : kRows)
    if (r.info.kind == EntryKind::inputs && r.info.last > most) most = r.info.last;
  return most;
}();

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
  row->select(I, block.data() + 1, T, &status);
  return status;
}

void call_inputs(const EntryInfo &entry, const std::vector<double> &d) {
  const Row *row = find_row(entry.name);
  // a[k] is input k; on the stack, so that the call itself allocates nothing
  double a[kMostInputs + 1] = {};
  for (std::size_t k = 0; k < d.size() && k < static_cast<std::size_t>(kMostInputs); ++k)
    a[k + 1] = d[k];
  row->call(a);
}

std::string view_caption(std::string_view entry, int code) {
  const std::string_view view = tq::view_caption(entry, code);
  if (view.empty()) return std::string(entry) + " " + std::to_string(code);
  return std::string(entry) + " " + std::to_string(code) + ": " + std::string(view);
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
