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

/* Selectors.
 * tq9220_: stepped-shaft housing, R[11..125]: 21 side view, 31 shaft, housing
 *          and base mirrored about the axis, 41 end view with slots, 51 end view
 *          with tool pattern, 61 base view with pockets, 71 side view turned.
 * tq9222_: flanged housing, R[11..124]: 21 side view, 31 housing profile,
 *          41 end view with slots, 51 end view with tool pattern, 61 profile with
 *          inner lines, 71 side view turned.
 * tq9224_: collar journal, R[11..21]: 21/31/61 side view, 71 side view turned,
 *          41/51 end view.
 * tq9225_: stepped pin, R[11..18]: 21/31/61 side view, 71 side view turned,
 *          41/51 end view.
 * tq9227_: ribbed round part, the whole real block: 21 side view, 31 side view,
 *          41 end view with rib ring, 51 hole circle, 61 side view, 71 side view.
 *          Writes a listing of the block on standard output.
 * tq9301_: housed part with stepped body, R[11..101]: 21 side view, 31 plan view
 *          with ribs and side feature, 41 end view body side, 51 end view flange
 *          side, 61 plan view without ribs, 71 side view mirrored.
 * tq9302_: conical housed part with boss, R[11..67]: 21 side view, 31 plan view
 *          with ribs, 41 end view body side, 51 end view flange side, 61 plan view
 *          with housing feature, 71 side view mirrored.
 * tq9304_: foot-mounted housing with slotted disc, R[11..101]: 21 side view,
 *          31 plan view, 41 end view, 51 end view without flange, 61 plan view
 *          with slotted foot, 71 side view turned.
 * tq9305_: second foot-mounted housing, R[11..81]: 21 side view, 31 plan view,
 *          41 end view, 51 end view without flange, 61 plan view with recess,
 *          71 side view turned. */
TQ_API int tq9220_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9222_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9224_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9225_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9227_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9301_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9302_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9304_(const int *I, const double *R, const char *T, int *status);
TQ_API int tq9305_(const int *I, const double *R, const char *T, int *status);

/* BRF005: turned part, R[11..31]: 21, 31, 61 side view to the right, 71 to the
 * left, 41 and 51 end view with hole circle. */
TQ_API int BRF005(const int *I, const double *R, const char *T, int *status);

/* Placement wrappers: the view in its own named set, with the hidden-entity
 * mode and reference position restored afterwards. d1 ... dN are R[11] ... of
 * the matching selector. */
#define TQ_DECLARE_91(name) TQ_API int name(TQ_PARAMS_91(d))
#define TQ_DECLARE_71(name) TQ_API int name(TQ_PARAMS_71(d))
#define TQ_DECLARE_57(name) TQ_API int name(TQ_PARAMS_57(d))

TQ_DECLARE_91(tq7672_); TQ_DECLARE_91(tq7673_); TQ_DECLARE_91(tq7674_);
TQ_DECLARE_91(tq7675_); TQ_DECLARE_91(tq7676_); TQ_DECLARE_91(tq7677_);
TQ_DECLARE_57(tq7682_); TQ_DECLARE_57(tq7683_); TQ_DECLARE_57(tq7684_);
TQ_DECLARE_57(tq7685_); TQ_DECLARE_57(tq7686_); TQ_DECLARE_57(tq7687_);
TQ_DECLARE_91(tq7722_); TQ_DECLARE_91(tq7723_); TQ_DECLARE_91(tq7724_);
TQ_DECLARE_91(tq7725_); TQ_DECLARE_91(tq7726_); TQ_DECLARE_91(tq7727_);
TQ_DECLARE_71(tq7732_); TQ_DECLARE_71(tq7733_); TQ_DECLARE_71(tq7734_);
TQ_DECLARE_71(tq7735_); TQ_DECLARE_71(tq7736_); TQ_DECLARE_71(tq7737_);

/* Generators: the bare view, drawn into the set the caller has open. */
TQ_DECLARE_91(tq2810_); TQ_DECLARE_91(tq2811_); TQ_DECLARE_91(tq2812_);
TQ_DECLARE_91(tq2813_); TQ_DECLARE_91(tq2814_); TQ_DECLARE_91(tq2815_);
TQ_DECLARE_57(tq2820_); TQ_DECLARE_57(tq2821_); TQ_DECLARE_57(tq2822_);
TQ_DECLARE_57(tq2823_); TQ_DECLARE_57(tq2824_); TQ_DECLARE_57(tq2825_);
TQ_DECLARE_91(tq2832_); TQ_DECLARE_91(tq2833_); TQ_DECLARE_91(tq2834_);
TQ_DECLARE_91(tq2835_); TQ_DECLARE_91(tq2836_); TQ_DECLARE_91(tq2837_);
TQ_DECLARE_71(tq2842_); TQ_DECLARE_71(tq2843_); TQ_DECLARE_71(tq2844_);
TQ_DECLARE_71(tq2845_); TQ_DECLARE_71(tq2846_); TQ_DECLARE_71(tq2847_);

#ifdef __cplusplus
}
#endif

#endif
