// Warnings: what a routine met that it could not do as asked, with a code for
// the kind of problem, kept up to a limit and counted beyond it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "kernel/kernel.h"

namespace tqk::detail {

// The code (TQK_WARN_...) of a warning's text.
int warning_code(std::string_view reason);

struct Warnings {
  std::vector<Warning> list;
  std::size_t dropped = 0;

  void add(std::string_view routine, std::string_view argument, std::string_view reason);
  void clear() {
    list.clear();
    dropped = 0;
  }
};

}  // namespace tqk::detail
