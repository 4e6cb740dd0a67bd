// Placeholder until this family is drawn.
#include "generators/generators.h"

namespace tq {
int tq2843(const double *) { return 0; }
int tq2846(const double *) { return 0; }
}  // namespace tq
