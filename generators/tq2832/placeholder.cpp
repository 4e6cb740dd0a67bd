// Placeholder until this family is drawn.
#include "generators/generators.h"

namespace tq {
int tq2836(const double *) { return 0; }
}  // namespace tq
