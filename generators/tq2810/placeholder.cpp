// Placeholder until this family is drawn.
#include "generators/generators.h"

namespace tq {
int tq2812(const double *) { return 0; }
int tq2813(const double *) { return 0; }
}  // namespace tq
