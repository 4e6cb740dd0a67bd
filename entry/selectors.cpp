// The selector entries: check the text block, copy the reals the view needs and
// hand them to the placement wrapper (or generator) of the variant code.
#include <cstdio>

#include "drafting/wrappers.h"
#include "entry/text.h"
#include "generators/generators.h"
#include "include/tqparts.h"

namespace tq {
namespace {

constexpr int kCodes[6] = {21, 31, 41, 51, 61, 71};

// Index 0 ... 5 of a variant code, -1 for any other.
int code_index(int code) {
  for (int i = 0; i < 6; ++i)
    if (kCodes[i] == code) return i;
  return -1;
}

using Wrapper = int (*)(const double *);

// Copies R[11] ... R[10 + count] into r[1] ... r[count], checks the texts and
// calls the wrapper of the code.
template <int Count>
int select(const int *I, const double *R, const char *T, int *status,
           const Wrapper (&wrappers)[6]) {
  *status = 0;
  const int code = I[1];
  double r[Count + 1] = {};
  for (int j = 1; j <= Count; ++j) r[j] = R[9 + j];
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

// The wrappers TQ7604 ... TQ7606 take R[11] ... R[123] and then R[125].
template <Wrapper W>
int skip_124(const double *r) {
  double w[115];
  for (int i = 0; i <= 113; ++i) w[i] = r[i];
  w[114] = r[115];
  return W(w);
}

// Exported wrappers called from a selector with references to its copies.
#define TQ_CALL_EXPORTED(N, wrapper) [](const double *r) { return wrapper(TQ_REFS_##N(r)); }

}  // namespace
}  // namespace tq

using tq::select;

extern "C" {

TQ_API int tq9220_(const int *I, const double *R, const char *T, int *status) {
  // R[124] reaches only TQ7603; the 114th input of TQ7604 ... TQ7606 is R[125].
  static constexpr tq::Wrapper wrappers[6] = {tq::tq7602,
                                              tq::tq7603,
                                              tq::skip_124<tq::tq7604>,
                                              tq::skip_124<tq::tq7605>,
                                              tq::skip_124<tq::tq7606>,
                                              tq::tq7607};
  return select<115>(I, R, T, status, wrappers);
}

TQ_API int tq9222_(const int *I, const double *R, const char *T, int *status) {
  static constexpr tq::Wrapper wrappers[6] = {tq::tq7612, tq::tq7613, tq::tq7614,
                                              tq::tq7615, tq::tq7616, tq::tq7617};
  return select<114>(I, R, T, status, wrappers);
}

TQ_API int tq9224_(const int *I, const double *R, const char *T, int *status) {
  static constexpr tq::Wrapper wrappers[6] = {tq::tq7628, tq::tq7629, tq::tq7630,
                                              tq::tq7631, tq::tq7632, tq::tq7633};
  return select<11>(I, R, T, status, wrappers);
}

TQ_API int tq9225_(const int *I, const double *R, const char *T, int *status) {
  static constexpr tq::Wrapper wrappers[6] = {tq::tq7634, tq::tq7635, tq::tq7636,
                                              tq::tq7637, tq::tq7638, tq::tq7639};
  return select<8>(I, R, T, status, wrappers);
}

TQ_API int tq9301_(const int *I, const double *R, const char *T, int *status) {
  static constexpr tq::Wrapper wrappers[6] = {
      TQ_CALL_EXPORTED(91, tq7672_), TQ_CALL_EXPORTED(91, tq7673_), TQ_CALL_EXPORTED(91, tq7674_),
      TQ_CALL_EXPORTED(91, tq7675_), TQ_CALL_EXPORTED(91, tq7676_), TQ_CALL_EXPORTED(91, tq7677_)};
  return select<91>(I, R, T, status, wrappers);
}

TQ_API int tq9302_(const int *I, const double *R, const char *T, int *status) {
  static constexpr tq::Wrapper wrappers[6] = {
      TQ_CALL_EXPORTED(57, tq7682_), TQ_CALL_EXPORTED(57, tq7683_), TQ_CALL_EXPORTED(57, tq7684_),
      TQ_CALL_EXPORTED(57, tq7685_), TQ_CALL_EXPORTED(57, tq7686_), TQ_CALL_EXPORTED(57, tq7687_)};
  return select<57>(I, R, T, status, wrappers);
}

TQ_API int tq9304_(const int *I, const double *R, const char *T, int *status) {
  static constexpr tq::Wrapper wrappers[6] = {
      TQ_CALL_EXPORTED(91, tq7722_), TQ_CALL_EXPORTED(91, tq7723_), TQ_CALL_EXPORTED(91, tq7724_),
      TQ_CALL_EXPORTED(91, tq7725_), TQ_CALL_EXPORTED(91, tq7726_), TQ_CALL_EXPORTED(91, tq7727_)};
  return select<91>(I, R, T, status, wrappers);
}

TQ_API int tq9305_(const int *I, const double *R, const char *T, int *status) {
  static constexpr tq::Wrapper wrappers[6] = {
      TQ_CALL_EXPORTED(71, tq7732_), TQ_CALL_EXPORTED(71, tq7733_), TQ_CALL_EXPORTED(71, tq7734_),
      TQ_CALL_EXPORTED(71, tq7735_), TQ_CALL_EXPORTED(71, tq7736_), TQ_CALL_EXPORTED(71, tq7737_)};
  return select<71>(I, R, T, status, wrappers);
}

// The ribbed round part: a listing of the block first, then the generator of
// the code reads the host's block itself.
TQ_API int tq9227_(const int *I, const double *R, const char *T, int *status) {
  *status = 0;
  const int code = I[1];
  std::printf("ans = %d\n", code);
  for (int k = 11; k <= 71; ++k) std::printf("dfeld[%d]=%f\n", k, R[k - 1]);
  const int text = tq::text_status(T);
  if (text != 0) {
    *status = text;
    return 0;
  }
  using Generator = int (*)(tq::Block);
  static constexpr Generator generators[6] = {tq::tq2622, tq::tq2662, tq::tq2664,
                                              tq::tq2665, tq::tq2666, tq::tq2667};
  const int k = tq::code_index(code);
  if (k < 0) {
    *status = 3;
    return 0;
  }
  generators[k](tq::Block{R});
  return 0;
}

}  // extern "C"
