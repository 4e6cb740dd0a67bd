/* partdraft: parametric drawings of mechanical parts.
 *
 * Every routine takes its arguments by pointer and returns 0. The entries take
 * an integer block I (I[2] is the variant code), a real block R (numbered from
 * 1: R[11] is R + 10), a text block of 80-character blank-padded fields (T[1]
 * must begin with "Z1", T[3] with "S") and a status that receives
 *   0  drawn, 1  T[1] does not begin with Z1, 2  T[3] does not begin with S,
 *   3  unknown variant code.
 * A Fortran caller may append the hidden length of the text block; it is
 * ignored.
 *
 * Variant codes 21, 31, 41, 51, 61, 71 select the view. */
#ifndef TQPARTS_H
#define TQPARTS_H

#include "tqparts_args.h"

#if defined(TQPARTS_BUILD)
#define TQ_API __attribute__((visibility("default")))
#else
#define TQ_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* The routines, declared from the table in tqparts_entries.h (which also says
 * what every view of a selector shows and which R elements it reads).
 *
 * Selectors and BRF005: blocks I, R, T and the status.
 * Placement wrappers (tq7672_ ...): the view in its own named set, with the
 * hidden-entity mode and reference position restored afterwards; d1 ... dN are
 * R[11] ... of the matching selector.
 * Generators (tq2810_ ...): the bare view, drawn into the set the caller has
 * open. */
#define TQ_SELECTOR(name, ...) \
  TQ_API int name(const int *I, const double *R, const char *T, int *status);
#define TQ_WRAPPER(name, inputs, ...) TQ_API int name(TQ_PARAMS_##inputs(d));
#define TQ_GENERATOR(name, inputs, ...) TQ_API int name(TQ_PARAMS_##inputs(d));
#include "tqparts_entries.h"

#ifdef __cplusplus
}
#endif

#endif
