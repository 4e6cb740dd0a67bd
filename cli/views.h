// The views of parameter files: what the catalogue draws, and what the
// benchmarks and the allocation test run. Independent of the kernel behind the
// library, so that it links against ours or the null kernel.
#pragma once

#include <string>
#include <vector>

#include "cli/params.h"
#include "entry/registry.h"

namespace cli {

// The variant codes of the six views of a selector or BRF005.
using tq::kViewCodes;

struct View {
  std::string file;  // the parameter file
  std::string name;  // its stem, and "-CODE" for a view of a selector or BRF005
  Call call;         // the call, with the view's code
};

// The parameter files (*.json) and size tables (*.csv, cli/named.h) directly
// in dir, sorted by name; a size table given instead of a directory is itself. A missing or
// unreadable directory is an error.
std::vector<std::string> parameter_files(const std::string &dir, std::vector<std::string> &errors);

// Every view of a parameter file: codes 21 ... 71 of a selector or BRF005 (the
// file's own code is not used), the one view of a wrapper or generator; every
// view of every row of a size table (named ROW-VIEWNAME). A named file or row
// that breaks its part's rules is an error unless force.
// Problems of the file are appended to errors, each prefixed with the file.
std::vector<View> views_of(const std::string &file, std::vector<std::string> &errors,
                           bool force = false);

// Every view of every parameter file in dir, in file order.
std::vector<View> views_in(const std::string &dir, std::vector<std::string> &errors,
                           bool force = false);

// Calls the library for the view, into whatever kernel is loaded (nothing is
// reset); returns the entry's status (0 for routines without one).
int draw_view(const View &view);

}  // namespace cli
