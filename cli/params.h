// The parameter file: one call of one exported routine, the way a host makes it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/entries.h"

namespace pds {
struct Part;
}

namespace cli {

struct Call {
  const EntryInfo *entry = nullptr;
  int code = 0;
  std::string text[3] = {"Z1", "", "S"};  // each at most 80 characters
  std::vector<double> block;              // block[k] is R[k]; block[0] unused
  std::vector<double> d;                  // inputs d1 ... dN of a wrapper or generator
  const pds::Part *part = nullptr;        // a named file's part (cli/named.h); code 0: none given
};

// The most a parameter file may hold: far above any real one (a few
// kilobytes), low enough that reading and parsing it stays quick and small.
inline constexpr std::size_t kMaxParamsBytes = std::size_t{1} << 20;

// Reads the text of a parameter file: at most kMaxParamsBytes, and no NUL
// byte. False with a message appended to errors when it cannot be read, is a
// directory, is larger or holds a NUL byte.
bool read_params_text(const std::string &path, std::string &text, std::vector<std::string> &errors);

// A value given by the user, cut to a readable length for a message.
std::string shown(std::string_view text, std::size_t most = 60);

// Reads and checks a parameter file. Every problem found is appended to errors
// (each naming the key or element); the call is usable only when none is.
Call read_params(const std::string &path, std::optional<int> code_override,
                 std::vector<std::string> &errors);

}  // namespace cli
