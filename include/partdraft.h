/* Writing a kernel's drawing to a file or to memory (libpartdraft.so), in
 * DXF, SVG, PNG or PDF, as the partdraft tool writes it. The kernel and its
 * C interface are in libtqvdaps.so (tqkernel.h), included here.
 *
 * A round trip of a host:
 *
 *   tqk_kernel *k = tqk_create();
 *   tqk_make_current(k);
 *   tq9225_(I, R, T, &status);               -- draws into k
 *   pd_write_file(k, "pin.svg", err, sizeof err);
 *   tqk_clear(k);                            -- a new sheet for the next part
 *   ...
 *   tqk_make_current(NULL);
 *   tqk_destroy(k);
 */
#ifndef TQ_PARTDRAFT_H
#define TQ_PARTDRAFT_H

#include <stddef.h>

#include "tqkernel.h"

#ifdef __cplusplus
extern "C" {
#endif

enum { PD_DXF = 1, PD_SVG = 2, PD_PNG = 3, PD_PDF = 4 };

/* The format named by a path's extension (.dxf, .svg, .png, .pdf in any
 * letter case), 0 for any other. */
int pd_format_of(const char *path);

/* Writes k's drawing (NULL: the calling thread's current kernel) to path in
 * the format of its extension, atomically: a failed write leaves an existing
 * file untouched. 0, or -1 with a message in error (when error_size > 0). */
int pd_write_file(const tqk_kernel *k, const char *path, char *error, size_t error_size);

/* The bytes of k's drawing in a format (PD_DXF ...), in a buffer the caller
 * frees with pd_free. 0, or -1 with a message in error. */
int pd_write_memory(const tqk_kernel *k, int format, unsigned char **data, size_t *size,
                    char *error, size_t error_size);
void pd_free(void *data);

#ifdef __cplusplus
}
#endif

#endif
