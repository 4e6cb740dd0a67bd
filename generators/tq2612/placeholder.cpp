// Placeholder until this family is drawn.
#include "generators/generators.h"

namespace tq {
int tq2617(const double *) { return 0; }
void tq7617_addition(const double *) {}
}  // namespace tq
