// Placeholder until these views are drawn.
#include "generators/generators.h"

namespace tq {
int tq2607(const double *) { return 0; }
void tq7607_addition(const double *) {}
}  // namespace tq
