// The host routines the command-line tool can call, by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

enum class EntryKind { selector, ribbed_selector, inputs };

struct EntryInfo {
  std::string_view name;
  EntryKind kind;
  int first;  // selectors: first real element forwarded (R[first])
  int last;   // selectors: last real element read; inputs: the number of inputs
};

// nullptr when no exported routine has that name.
const EntryInfo *find_entry(std::string_view name);
std::vector<std::string_view> entry_names();

// Calls a selector or BRF005 with a real block R[1] ... R[block.size() - 1]
// (block[0] unused) and returns the status.
int call_selector(const EntryInfo &entry, int code, const std::string (&text)[3],
                  const std::vector<double> &block);
// Calls an exported wrapper or generator with inputs d1 ... dN.
void call_inputs(const EntryInfo &entry, const std::vector<double> &d);

// Caption of a view on a sheet: the entry, the code and what the view shows.
std::string view_caption(std::string_view entry, int code);

// What a status means.
std::string status_meaning(int status);

}  // namespace cli
