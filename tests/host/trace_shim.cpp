// Lets the Fortran host switch the kernel trace on and save it, so the test can
// check what the library did on the host's calls.
#include <cstdio>
#include <cstdlib>

#include "kernel/kernel.h"

extern "C" void htron_() {
  tqk::reset();
  tqk::set_tracing(true);
}

extern "C" void htrsav_() {
  const char *path = std::getenv("HOST_TRACE");
  if (!path) return;
  if (std::FILE *f = std::fopen(path, "wb")) {
    std::fwrite(tqk::trace_text().data(), 1, tqk::trace_text().size(), f);
    std::fclose(f);
  }
}
