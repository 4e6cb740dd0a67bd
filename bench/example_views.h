// Every view of every example parameter file, for the benchmarks. The
// examples are read from $PARTDRAFT_EXAMPLES when it is set, else from the
// source tree's examples/.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "cli/views.h"

namespace tqbench {

inline std::vector<cli::View> example_views() {
  const char *env = std::getenv("PARTDRAFT_EXAMPLES");
  const std::string dir = env && *env ? env : PARTDRAFT_SOURCE_DIR "/examples";
  std::vector<std::string> errors;
  std::vector<cli::View> views = cli::views_in(dir, errors);
  for (const auto &e : errors) std::fprintf(stderr, "%s\n", e.c_str());
  if (!errors.empty()) std::exit(2);
  return views;
}

// The library's own listing (one entry prints one) would swamp the report:
// C stdio's stdout, which the library prints to, goes to /dev/null, while the
// benchmark report (std::cout, bound to the original stream) still shows.
inline void silence_stdout_of_library() {
  if (std::FILE *null = std::fopen("/dev/null", "w")) stdout = null;
}

}  // namespace tqbench
