/* The drafting kernel interface: the 35 routines the generator library calls.
 *
 * Fortran-style C ABI: every argument by pointer; a text is followed, after all
 * other arguments, by its length as an int passed by value. Routines that
 * create an entity return its handle; all others return 0.
 *
 * A host that ships its own kernel implements exactly these routines in a
 * library named libtqvdaps.so. */
#ifndef TQ_VDAPS_H
#define TQ_VDAPS_H

#ifdef __cplusplus
extern "C" {
#endif

#include "vdaps.inc"

#ifdef __cplusplus
}
#endif

#endif
