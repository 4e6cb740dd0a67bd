// The real block of an example parameter file (examples/NAME.json), for tests
// that draw the example's views without the command-line tool.
#pragma once

#include <string>
#include <vector>

namespace tqtest {

// R[k] of the example at index k (elements the file does not give are 0);
// the vector reaches at least up to element `last`.
std::vector<double> example_block(const std::string &name, int last);

// The generator inputs d[1] ... d[n] = R[first] ... R[first + n - 1] of the
// example, with d[0] unused, as the generators take them.
std::vector<double> example_inputs(const std::string &name, int first, int n);

}  // namespace tqtest
