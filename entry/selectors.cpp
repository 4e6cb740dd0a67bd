// The selector entries: check the text block, copy the reals the view needs and
// hand them to the placement wrapper (or generator) of the variant code. Every
// selector is made from its row in include/tqparts_entries.h.
#include <cstdio>
#include <utility>

#include "drafting/wrappers.h"
#include "entry/registry.h"
#include "entry/text.h"
#include "generators/generators.h"
#include "include/tqparts.h"

namespace tq {
namespace {

using Wrapper = int (*)(const double *);
using BlockGenerator = int (*)(Block);

// Copies R[First] ... R[Last] into r[1] ... r[Last - First + 1], checks the
// texts and calls the wrapper of the code.
template <int First, int Last>
int select(const int *I, const double *R, const char *T, int *status,
           const Wrapper (&wrappers)[kViewCount]) {
  *status = 0;
  const int code = I[1];
  double r[kForwarded<First, Last> + 1] = {};
  forward_block<First, Last>(R, r);
  const int text = text_status(T);
  if (text != 0) {
    *status = text;
    return 0;
  }
  const int k = code_index(code);
  if (k < 0) {
    *status = 3;
    return 0;
  }
  wrappers[k](r);
  return 0;
}

// The ribbed round part: a listing of the block first, then the generator of
// the code reads the host's block itself.
int select_ribbed(const int *I, const double *R, const char *T, int *status,
                  const BlockGenerator (&generators)[kViewCount]) {
  *status = 0;
  const int code = I[1];
  std::printf("ans = %d\n", code);
  for (int k = 11; k <= 71; ++k) std::printf("dfeld[%d]=%f\n", k, R[k - 1]);
  const int text = text_status(T);
  if (text != 0) {
    *status = text;
    return 0;
  }
  const int k = code_index(code);
  if (k < 0) {
    *status = 3;
    return 0;
  }
  generators[k](Block{R});
  return 0;
}

// The wrappers TQ7604 ... TQ7606 take R[11] ... R[123] and then R[125].
template <Wrapper W>
int skip_124(const double *r) {
  double w[115];
  for (int i = 0; i <= 113; ++i) w[i] = r[i];
  w[114] = r[115];
  return W(w);
}

// An exported wrapper called from a selector with references to its copies
// r[1] ... r[N]; N that is not the wrapper's input count does not compile.
template <auto Exported, std::size_t... K>
int call_with_refs(const double *r, std::index_sequence<K...>) {
  return Exported(&r[K + 1]...);
}
template <int N, auto Exported>
int exported_route(const double *r) {
  return call_with_refs<Exported>(r, std::make_index_sequence<static_cast<std::size_t>(N)>{});
}

#define TQ_SELECTOR(name, kind, first, last, c21, c31, c41, c51, c61, c71) \
  TQ_ROUTES_##kind(name, first, last, c21, c31, c41, c51, c61, c71)
#define TQ_ROUTES_internal(name, first, last, ...) \
  constexpr Wrapper k_##name[kViewCount] = {__VA_ARGS__};
#define TQ_EXPORTED(first, last, wrapper) exported_route<kForwarded<first, last>, wrapper>
#define TQ_ROUTES_exported(name, first, last, c21, c31, c41, c51, c61, c71) \
  constexpr Wrapper k_##name[kViewCount] = {TQ_EXPORTED(first, last, c21),  \
                                            TQ_EXPORTED(first, last, c31),  \
                                            TQ_EXPORTED(first, last, c41),  \
                                            TQ_EXPORTED(first, last, c51),  \
                                            TQ_EXPORTED(first, last, c61),  \
                                            TQ_EXPORTED(first, last, c71)};
#define TQ_ROUTES_ribbed(name, first, last, ...) \
  constexpr BlockGenerator k_##name[kViewCount] = {__VA_ARGS__};
#define TQ_ROUTES_turned(name, first, last, ...)
#include "include/tqparts_entries.h"

}  // namespace
}  // namespace tq

// The selector routines. BRF005 (turned) draws its views itself
// (entry/brf005.cpp).
#define TQ_SELECTOR(name, kind, first, last, ...) TQ_SELECTOR_##kind(name, first, last)
#define TQ_SELECTOR_internal(name, first, last)                                           \
  extern "C" TQ_API int name(const int *I, const double *R, const char *T, int *status) { \
    return tq::select<first, last>(I, R, T, status, tq::k_##name);                        \
  }
#define TQ_SELECTOR_exported TQ_SELECTOR_internal
#define TQ_SELECTOR_ribbed(name, first, last)                                             \
  extern "C" TQ_API int name(const int *I, const double *R, const char *T, int *status) { \
    return tq::select_ribbed(I, R, T, status, tq::k_##name);                              \
  }
#define TQ_SELECTOR_turned(name, first, last)
#include "include/tqparts_entries.h"
