// Counts heap allocations made by this process while counting is on: malloc
// and its relatives and every form of operator new are replaced in the test
// binary, so allocations from any library it loads are seen.
#pragma once

#include <cstddef>

namespace tqtest::alloc {

void start();        // counting on, count 0
std::size_t stop();  // counting off; the allocations since start()

}  // namespace tqtest::alloc
