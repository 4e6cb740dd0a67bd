// Placeholder until this family is drawn.
#include "generators/generators.h"

namespace tq {
int tq2820(const double *) { return 0; }
int tq2821(const double *) { return 0; }
int tq2822(const double *) { return 0; }
int tq2823(const double *) { return 0; }
int tq2824(const double *) { return 0; }
int tq2825(const double *) { return 0; }
}  // namespace tq
