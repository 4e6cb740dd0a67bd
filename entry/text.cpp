#include "entry/text.h"

namespace tq {

void text_copy(char *dst, const char *src, int dlen, int slen) {
  int i = 0;
  for (; i < dlen && i < slen; ++i) dst[i] = src[i];
  for (; i < dlen; ++i) dst[i] = ' ';
}

int text_compare(const char *a, const char *b, int la, int lb) {
  const int common = la < lb ? la : lb;
  for (int i = 0; i < common; ++i) {
    const int ca = static_cast<signed char>(a[i]);
    const int cb = static_cast<signed char>(b[i]);
    if (ca != cb) return ca - cb;
  }
  for (int i = common; i < la; ++i) {
    const int c = static_cast<signed char>(a[i]);
    if (c != ' ') return c - ' ';
  }
  for (int i = common; i < lb; ++i) {
    const int c = static_cast<signed char>(b[i]);
    if (c != ' ') return ' ' - c;
  }
  return 0;
}

int text_status(const char *T) {
  char first[2];
  text_copy(first, T, 2, 2);
  if (text_compare(first, "Z1", 2, 2) != 0) return 1;
  if (T[160] != 'S') return 2;
  return 0;
}

}  // namespace tq
