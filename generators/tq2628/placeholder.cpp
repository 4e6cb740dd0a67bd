// Placeholder until this family is drawn.
#include "generators/generators.h"

namespace tq {
int tq2628(const double *) { return 0; }
int tq2629(const double *) { return 0; }
int tq2634(const double *) { return 0; }
int tq2635(const double *) { return 0; }
}  // namespace tq
