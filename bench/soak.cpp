// Soak: draws every view of every example parameter file over and over, as a
// host (or the command-line tool, which starts each call on a fresh kernel)
// would, and reports the process's memory: it must stay flat. A measurement,
// not a test.
//
//   soak [DRAWS] [EXAMPLES_DIR] [--trace]
//
// DRAWS (default 1000000) calls in total, spread round-robin over the views
// (the six codes of each selector or BRF005 file, the one view of a wrapper or
// generator file). With --trace the kernel writes its call trace on every draw.
// Reports the peak and current resident size after the first round (every
// view drawn once) and every tenth of the run, and checks that each view draws
// the same number of entities every time.
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/views.h"
#include "kernel/kernel.h"
#include "kernel/vdaps.h"

namespace {

struct Memory {
  long peak_kib = -1, now_kib = -1;  // VmHWM and VmRSS
};

Memory memory() {
  Memory m;
  std::FILE *f = std::fopen("/proc/self/status", "r");
  if (!f) return m;
  char line[256];
  while (std::fgets(line, sizeof line, f)) {
    if (std::strncmp(line, "VmHWM:", 6) == 0) std::sscanf(line + 6, "%ld", &m.peak_kib);
    if (std::strncmp(line, "VmRSS:", 6) == 0) std::sscanf(line + 6, "%ld", &m.now_kib);
  }
  std::fclose(f);
  return m;
}

// A view and the number of entities it drew the first time.
struct Soaked {
  cli::View view;
  std::size_t entities = 0;
};

void draw(const Soaked &v) {
  tqk::reset();
  cli::draw_view(v.view);
}

}  // namespace

int main(int argc, char **argv) {
  long draws = 1000000;
  std::string dir = PARTDRAFT_SOURCE_DIR "/examples";
  bool trace = false;
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--trace") == 0)
      trace = true;
    else if (positional++ == 0)
      draws = std::atol(argv[i]);
    else
      dir = argv[i];
  }

  // the report goes where standard output went; the listings that some
  // entries print go nowhere
  std::FILE *report = fdopen(dup(1), "w");
  if (!report || !std::freopen("/dev/null", "w", stdout)) return 2;

  std::vector<std::string> errors;
  std::vector<Soaked> views;
  for (cli::View &v : cli::views_in(dir, errors)) views.push_back({std::move(v), 0});
  for (const std::string &e : errors) fmt::print(stderr, "soak: {}\n", e);
  if (!errors.empty()) return 2;
  if (views.empty() || draws < static_cast<long>(views.size())) {
    fmt::print(stderr, "soak: no example views in {} (or fewer draws than views)\n", dir);
    return 2;
  }
  const std::size_t files = cli::parameter_files(dir, errors).size();

  tqk::set_tracing(trace);
  const Memory before = memory();
  for (Soaked &v : views) {
    draw(v);
    v.entities = tqk::drawing().entities.size();
  }
  const Memory start = memory();
  fmt::print(report, "soak: {} views of {} example files, {} draws, trace {}\n", views.size(),
             files, draws, trace ? "on" : "off");
  fmt::print(report, "before drawing: peak {} KiB, resident {} KiB\n", before.peak_kib,
             before.now_kib);
  fmt::print(report, "{:>10}  {:>10}  {:>10}  {:>10}\n", "draws", "peak KiB", "rss KiB", "handle");
  fmt::print(report, "{:>10}  {:>10}  {:>10}  {:>10}\n", views.size(), start.peak_kib,
             start.now_kib, "");
  std::fflush(report);

  int mismatches = 0;
  const long step = std::max(1L, draws / 10);
  for (long i = static_cast<long>(views.size()); i < draws; ++i) {
    const Soaked &v = views[static_cast<std::size_t>(i) % views.size()];
    draw(v);
    if (trace) tqk::clear_trace();
    if (i % 97 == 0 && tqk::drawing().entities.size() != v.entities && mismatches++ < 5)
      fmt::print(report, "soak: {} drew {} entities, {} the first time\n", v.view.name,
                 tqk::drawing().entities.size(), v.entities);
    if ((i + 1) % step == 0 || i + 1 == draws) {
      const Memory m = memory();
      // the handle of a new entity: how far the kernel's handle numbers have come
      const double zero = 0;
      const int mode = 0;
      const int handle = pntcab(&zero, &zero, &zero, &mode);
      fmt::print(report, "{:>10}  {:>10}  {:>10}  {:>10}\n", i + 1, m.peak_kib, m.now_kib, handle);
      std::fflush(report);
    }
  }
  const Memory end = memory();
  fmt::print(report,
             "peak resident size after the first round {} KiB, at the end {} KiB ({:+} KiB)\n",
             start.peak_kib, end.peak_kib, end.peak_kib - start.peak_kib);
  if (mismatches) fmt::print(report, "soak: {} draws differed from the first\n", mismatches);
  std::fclose(report);
  return mismatches ? 1 : 0;
}
