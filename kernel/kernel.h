// The C++ side of our drafting kernel, for the command-line tool, the
// benchmarks and the tests: each function works on the calling thread's
// current kernel (tqkernel.h) through the kernel's C interface, so it serves
// a program linked with the shared kernel as well as one built with the
// kernel's sources. The drawing types are the drawing model's
// (export/drawing.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "export/drawing.h"

struct tqk_kernel;

namespace tqk {

struct Warning {
  std::string routine;
  std::string argument;
  std::string reason;
  int code = 0;  // TQK_WARN_... of tqkernel.h
};

// Back to the start state: no entities, no sets, identity frame, hidden mode 0,
// font 1, width 1, relative value 0, empty trace and warnings. Handles keep
// counting upwards.
void reset();

// Trace of every call into the kernel and the tool library (off by default).
void set_tracing(bool on);
bool tracing();
const std::string &trace_text();
void clear_trace();
// Writes one call line at the current indent, then indents the kernel calls
// made until trace_leave() by two more spaces (what the tool library does
// through tqk_trace_enter).
void trace_enter(std::string_view line);
void trace_leave();

const std::vector<Warning> &warnings();
void clear_warnings();

// Snapshot of the permanent drawing.
Drawing drawing();
// The same of any kernel (tqkernel.h).
Drawing drawing_of(tqk_kernel *kernel);

// State a host shares with the library, for invariants in tests and fuzzing.
int open_set_depth();
int hidden_mode();
int frame_depth();

// Inspection of a live entity by handle (Kind::Empty for stale or unknown).
Kind kind_of(int handle);
Shape shape_of(int handle);  // in world coordinates
bool is_permanent(int handle);
std::vector<int> members_of(int handle);  // groups and silhouettes
std::size_t live_entities();              // for memory checks

}  // namespace tqk
