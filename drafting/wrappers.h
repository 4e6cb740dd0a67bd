// Internal placement wrappers, reached from the selectors tq9220_, tq9222_,
// tq9224_ and tq9225_. Each takes its inputs as a 1-based array (w[1] is its
// input 1) and passes them to its generator in the generator's order.
#pragma once

namespace tq {

#define TQ_INTERNAL_WRAPPER(name, ...) int name(const double *w);
#include "include/tqparts_entries.h"

}  // namespace tq

namespace tq {

// Fills g[1] ... with the inputs w[1] ... of an internal wrapper (7602 ... 7639)
// in the order its generator takes them; returns their number.
int generator_inputs(int wrapper, const double *w, double *g);

}  // namespace tq
