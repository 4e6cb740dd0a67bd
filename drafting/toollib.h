/* The tool library interface (libtqf_tl.so): ready-made features drawn through
 * the drafting kernel at the current reference position, into the caller's
 * open set. All arguments by pointer. */
#ifndef TQ_TOOLLIB_H
#define TQ_TOOLLIB_H

#ifdef __cplusplus
extern "C" {
#endif

/* count features of the given width on a circle of the given diameter, the
 * first at the start angle (degrees) */
int tq0502_(const double *count, const double *start, const double *diameter, const double *width);
int tq0503_(const double *count, const double *start, const double *diameter, const double *width);
/* a tool symbol of the given size */
int tq0510_(const double *size);

#ifdef __cplusplus
}
#endif

#endif
