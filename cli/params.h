// The parameter file: one call of one exported routine, the way a host makes it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/entries.h"

namespace cli {

struct Call {
  const EntryInfo *entry = nullptr;
  int code = 0;
  std::string text[3] = {"Z1", "", "S"};  // each at most 80 characters
  std::vector<double> block;              // block[k] is R[k]; block[0] unused
  std::vector<double> d;                  // inputs d1 ... dN of a wrapper or generator
};

// Reads and checks a parameter file. Every problem found is appended to errors
// (each naming the key or element); the call is usable only when none is.
Call read_params(const std::string &path, std::optional<int> code_override,
                 std::vector<std::string> &errors);

}  // namespace cli
