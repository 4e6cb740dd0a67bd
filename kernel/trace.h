// The trace writer: one line per routine call, numbers in one format, kept in
// memory, appended to a file or handed to a callback line by line.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "include/tqkernel.h"

namespace tqk::detail {

enum class TraceMode : unsigned char { Off, Memory, File, Callback };

struct TraceOut {
  TraceMode mode = TraceMode::Off;
  int indent = 0;
  // the whole trace (Memory), or the line being written (File, Callback)
  std::string text;
  std::FILE *file = nullptr;
  tqk_trace_fn fn = nullptr;
  void *user = nullptr;
  bool failed = false;  // a line could not be written to the file

  bool on() const { return mode != TraceMode::Off; }
  // A line is complete: a file or callback gets it.
  void line_done() {
    if (mode == TraceMode::Memory) return;
    hand_over();
  }
  void hand_over();
  // Off; closes a file. False when writing it failed.
  bool close();
};

// Reals as the trace writes them: the shortest form that reads back, 0 for
// -0, nan for any NaN.
void append_real(std::string &out, double v);
void append_int(std::string &out, long long v);

// Builds one trace line; written only when tracing is on.
class Tracer {
 public:
  explicit Tracer(const char *name);
  bool on() const { return out_ != nullptr; }
  Tracer &i(int v);
  Tracer &r(double v);
  Tracer &h(int handle);
  Tracer &list(int n, const int *list);
  Tracer &text(const char *s, int n);
  Tracer &arrow();
  void done();

 private:
  TraceOut *out_;
};

}  // namespace tqk::detail
