// Placeholder until the BRF005 drawings exist.
#include "include/tqparts.h"

extern "C" TQ_API int BRF005(const int *, const double *, const char *, int *status) {
  *status = 0;
  return 0;
}
