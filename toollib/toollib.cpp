// Placeholder tool library: records the calls, draws nothing yet.
#include "drafting/toollib.h"

#include <charconv>
#include <string>

#include "kernel/kernel.h"

namespace {
void record(const char *name, std::initializer_list<double> args) {
  std::string line = name;
  for (double v : args) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v == 0 ? 0.0 : v);
    line += ' ';
    line.append(buf, r.ptr);
  }
  tqk::trace_enter(line);
  tqk::trace_leave();
}
}  // namespace

extern "C" {
int tq0502_(const double *c, const double *s, const double *d, const double *w) {
  record("tq0502_", {*c, *s, *d, *w});
  return 0;
}
int tq0503_(const double *c, const double *s, const double *d, const double *w) {
  record("tq0503_", {*c, *s, *d, *w});
  return 0;
}
int tq0510_(const double *size) {
  record("tq0510_", {*size});
  return 0;
}
}
