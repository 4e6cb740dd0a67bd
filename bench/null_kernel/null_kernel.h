// The null kernel: the 35 kernel routines and the three tool-library routines,
// each doing no more than count the call and return a fresh handle. Linked
// instead of our kernel, it leaves only the generator library's own work to
// measure (benchmarks) and to watch (the allocation test).
#pragma once

#include <cstdint>

namespace tqnull {

// Calls into the kernel and the tool library since the last reset().
std::uint64_t calls();
// Back to no calls; handles keep counting upwards.
void reset();

}  // namespace tqnull
