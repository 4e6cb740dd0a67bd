// The real block of an example parameter file (examples/NAME.json), for tests
// that draw the example's views without the command-line tool.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace tqtest {

// R[k] of the example at index k (elements the file does not give are 0);
// the vector reaches at least up to element `last`.
std::vector<double> example_block(const std::string &name, int last);

// The generator inputs d[1] ... d[n] = R[first] ... R[first + n - 1] of the
// example, with d[0] unused, as the generators take them.
std::vector<double> example_inputs(const std::string &name, int first, int n);

// The same as fixed-size arrays: R[0] ... R[N - 1], and d[0] ... d[N - 1] with
// d[k] = R[first + k - 1] (d[0] unused).
template <std::size_t N>
std::array<double, N> example_block_array(const std::string &name) {
  const auto given = example_block(name, static_cast<int>(N) - 1);
  std::array<double, N> R{};
  std::copy_n(given.begin(), N, R.begin());
  return R;
}
template <std::size_t N>
std::array<double, N> example_inputs_array(const std::string &name, int first) {
  const auto given = example_inputs(name, first, static_cast<int>(N) - 1);
  std::array<double, N> d{};
  std::copy_n(given.begin(), N, d.begin());
  return d;
}

}  // namespace tqtest
