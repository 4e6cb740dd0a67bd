// Resident memory of the kernel over a million create / clrtmp cycles, read
// from /proc/self/status. Prints the figures; it is a measurement, not a test.
// (Sets and fixed entities belong to the drawing and grow with it by design;
// the cycles here make only temporaries.)
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kernel/kernel.h"
#include "kernel/vdaps.h"

namespace {

long rss_kib() {
  std::FILE *f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) std::sscanf(line + 6, "%ld", &kib);
  std::fclose(f);
  return kib;
}

}  // namespace

int main(int argc, char **argv) {
  const long cycles = argc > 1 ? std::atol(argv[1]) : 1000000;
  const bool trace = argc > 2 && std::strcmp(argv[2], "trace") == 0;
  tqk::set_tracing(trace);
  int zero = 0;
  double x0 = 0, x1 = 10, r = 1;
  std::printf("cycles  live  rss_kib\n");
  long first = 0;
  for (long c = 0; c < cycles; ++c) {
    // one small drawing: points, lines, a fillet, a group, a mirror copy; nothing fixed
    int p0 = pntcab(&x0, &x0, &x0, &zero), p1 = pntcab(&x1, &x0, &x0, &zero),
        p2 = pntcab(&x1, &x1, &x0, &zero);
    int l[3] = {lin2pt(&p0, &p1, &zero), lin2pt(&p1, &p2, &zero), 0};
    l[2] = arcf2e(&l[0], &l[1], &r, &zero);
    int three = 3;
    int g = grpgen(&three, l, &zero);
    int m = mirgen(&g, &l[0], &zero);
    (void)m;
    clrtmp();
    if (trace) tqk::clear_trace();
    if (c == 1000) first = rss_kib();
    if ((c + 1) % (cycles / 10) == 0)
      std::printf("%ld  %zu  %ld\n", c + 1, tqk::live_entities(), rss_kib());
  }
  std::printf("rss after 1000 cycles: %ld KiB, at the end: %ld KiB\n", first, rss_kib());
  return 0;
}
