// Helpers for tests that read the kernel's trace.
#pragma once

#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace tqtest {

// The current trace, one element per line (without the line end).
std::vector<std::string> trace_lines();

// Renames handles (#n) in order of first appearance: #1, #2, ...
std::string normalize_handles(const std::string &text);

// Resets the kernel and turns tracing on; turns tracing off again at the end.
struct KernelFixture {
  KernelFixture();
  ~KernelFixture();
  KernelFixture(const KernelFixture &) = delete;
  KernelFixture &operator=(const KernelFixture &) = delete;
};

}  // namespace tqtest
