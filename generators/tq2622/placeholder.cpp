// Placeholder until this family is drawn.
#include "generators/generators.h"

namespace tq {
int tq2666(Block) { return 0; }
}  // namespace tq
