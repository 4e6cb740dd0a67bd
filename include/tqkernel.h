/* The C interface of our drafting kernel (libtqvdaps.so), beside the 35
 * kernel routines of vdaps.h.
 *
 * A kernel holds one drawing with its open sets, groups, reference frames,
 * line styles, warnings and trace. A process may hold any number of them. The
 * 35 routines (and so every entry of libtqparts.so) work on the calling
 * thread's current kernel: the default kernel, which exists from the start,
 * unless the thread made another one current. A host that never calls this
 * interface draws into the default kernel, as it always did.
 *
 * One host thread per kernel at a time: several threads may draw at once,
 * each into a kernel of its own. A routine called on a kernel while another
 * thread's call on it is still running is refused (it does nothing and
 * returns 0) and counted; the kernel reports the refused calls as one warning
 * (TQK_WARN_OVERLAP) when its own thread calls next.
 *
 * Writing the drawing to DXF, SVG, PNG or PDF is in libpartdraft.so
 * (partdraft.h). */
#ifndef TQ_TQKERNEL_H
#define TQ_TQKERNEL_H

#include <stddef.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct tqk_kernel tqk_kernel;

/* ------------------------------------------------------------ kernels */
/* A new, empty kernel; NULL when there is no memory for it. */
tqk_kernel *tqk_create(void);
/* Frees a kernel made by tqk_create (the default kernel is never freed). It
 * must not be current in another thread; where it is the calling thread's
 * current kernel, the default kernel becomes current. */
void tqk_destroy(tqk_kernel *k);
/* The kernel that is current until a thread chooses another. */
tqk_kernel *tqk_default(void);
/* The calling thread's current kernel. */
tqk_kernel *tqk_current(void);
/* Makes k the calling thread's current kernel (NULL: the default kernel) and
 * returns the one that was current. */
tqk_kernel *tqk_make_current(tqk_kernel *k);

/* A new sheet: no entities, no sets, no open groups, the identity reference
 * frame, hidden mode 0, line font 1, width 1, relative value 0, no warnings;
 * the storage of a drawing of ordinary size is kept for the next one. The
 * trace stays switched as it was (a trace kept in memory is emptied). Handles
 * keep counting upwards. Returns 0, or -1 while another thread is calling
 * into k. */
int tqk_clear(tqk_kernel *k);

/* ------------------------------------------------------------ the drawing */
/* Permanent drawable entities in the drawing: what an export writes. */
size_t tqk_entity_count(const tqk_kernel *k);
/* Named sets opened since the last clear, in order of opening. */
size_t tqk_set_count(const tqk_kernel *k);

enum {
  TQK_EMPTY = 0,
  TQK_POINT = 1,
  TQK_VECTOR = 2,
  TQK_LINE = 3,
  TQK_ARC = 4,
  TQK_CIRCLE = 5,
  TQK_GROUP = 6,
  TQK_SILHOUETTE = 7
};

/* One entity in world coordinates:
 *  point: a; vector: anchor a, direction b; line: a to b;
 *  arc: centre c, radius r, unit axis n, begin a, end b, counter-clockwise
 *       about n through sweep radians; circle: centre c, radius r, axis n. */
typedef struct tqk_entity {
  int handle;
  int kind;       /* TQK_POINT ... */
  int set;        /* index of the set it was fixed into, -1 for none */
  int silhouette; /* 1 for geometry copied into a silhouette */
  int permanent;
  int font, width, hidden;
  double rel;
  double a[3], b[3], c[3], n[3];
  double r, sweep;
} tqk_entity;

typedef struct tqk_set {
  const char *name; /* valid until the next call that changes k */
  size_t name_length;
  int parent; /* index of the enclosing set, -1 at top level */
  int depth;
} tqk_set;

/* Entity i (0 ... tqk_entity_count - 1) of the drawing, in the order the
 * entities became permanent; 0, or -1 when i is out of range. */
int tqk_get_entity(const tqk_kernel *k, size_t i, tqk_entity *out);
/* Set i (0 ... tqk_set_count - 1); 0, or -1 when i is out of range. */
int tqk_get_set(const tqk_kernel *k, size_t i, tqk_set *out);

/* A live entity by handle, permanent or temporary, as it is now (the drawn
 * geometry of tqk_get_entity may differ for entities changed after being
 * fixed); -1 for an unknown or deleted handle. */
int tqk_inspect(const tqk_kernel *k, int handle, tqk_entity *out);
/* The members of a group or silhouette: writes up to capacity handles and
 * returns how many it has. */
size_t tqk_members(const tqk_kernel *k, int handle, int *out, size_t capacity);

/* What a host shares with the library: open sets, hidden mode, depth of the
 * reference frame stack, live entities (temporaries included). */
typedef struct tqk_status {
  int open_sets;
  int hidden;
  size_t frame_depth;
  size_t live_entities;
} tqk_status;
void tqk_get_status(const tqk_kernel *k, tqk_status *out);

/* ------------------------------------------------------------ warnings */
/* Each warning has a code (the kind of problem), the routine that met it, the
 * argument concerned and a text that says what was wrong and what the kernel
 * did instead. */
enum {
  TQK_WARN_UNKNOWN_ENTITY = 1,  /* a handle names no live entity */
  TQK_WARN_ARGUMENT = 2,        /* an entity of the wrong kind, or none where one is needed */
  TQK_WARN_NOT_FINITE = 3,      /* an input or result is not a finite number */
  TQK_WARN_COUNT = 4,           /* a count or list that cannot be read */
  TQK_WARN_NO_CONSTRUCTION = 5, /* the geometry admits no result: an empty entity */
  TQK_WARN_NEAREST = 6,         /* no exact result: the nearest one was made */
  TQK_WARN_SETS = 7,            /* a set closed that is not the innermost open one */
  TQK_WARN_GROUPS = 8,          /* a group closed that is not open */
  TQK_WARN_PERMANENT = 9,       /* permanent geometry is not moved */
  TQK_WARN_DEEP_FRAMES = 10,    /* reference positions nested far deeper than any real use */
  TQK_WARN_OVERLAP = 11         /* calls from another thread overlapped and were refused */
};

typedef struct tqk_warning {
  int code;
  const char *routine; /* the three texts stay valid until the next call that changes k */
  const char *argument;
  const char *text;
} tqk_warning;

/* Warnings kept since the last clear (the first 10000; more are only counted). */
size_t tqk_warning_count(const tqk_kernel *k);
size_t tqk_warnings_dropped(const tqk_kernel *k);
int tqk_get_warning(const tqk_kernel *k, size_t i, tqk_warning *out);
void tqk_clear_warnings(tqk_kernel *k);
/* A short name of a warning code ("unknown entity" ...), "" for others. */
const char *tqk_warning_name(int code);

/* ------------------------------------------------------------ the trace */
/* The trace records every routine call, one line each (README: "Reading a
 * trace"). It is off in a new kernel. */
typedef void (*tqk_trace_fn)(void *user, const char *line, size_t length);

/* Off (a file being written is closed); -1 when writing it failed. */
int tqk_trace_off(tqk_kernel *k);
/* Kept in memory, read with tqk_trace_text. */
int tqk_trace_memory(tqk_kernel *k);
/* Appended to a file (made or emptied first), line by line as calls are made;
 * -1 (and the trace off) when it cannot be opened. */
int tqk_trace_file(tqk_kernel *k, const char *path);
/* Each line (with its newline) handed to fn as the call ends. */
int tqk_trace_callback(tqk_kernel *k, tqk_trace_fn fn, void *user);
/* 1 while a trace is being recorded. */
int tqk_tracing(const tqk_kernel *k);
/* The trace kept in memory (not NUL-terminated where length is given; valid
 * until the next call on k). */
const char *tqk_trace_text(const tqk_kernel *k, size_t *length);
/* Empties the trace kept in memory and the indent of nested calls. */
void tqk_trace_clear(tqk_kernel *k);

/* For a library that draws through the kernel (the tool library): records
 * the call line "routine v1 v2 ..." (reals written as the trace writes them)
 * in the current kernel's trace and indents the kernel calls it makes until
 * tqk_trace_leave. */
void tqk_trace_enter(const char *routine, int n, const double *values);
void tqk_trace_leave(void);

#ifdef __cplusplus
}
#endif

#endif
