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

/* points */
int pntcab(const double *x, const double *y, const double *z, const int *mode);
int pntcre(const int *point, const double *dx, const double *dy, const double *dz,
           const int *mode);
int pntpre(const int *point, const double *alpha, const double *beta, const double *dist,
           const int *mode);
int carpnt(const int *point, double *x, double *y, double *z);
int pntben(const int *entity, const int *mode);
int pnteen(const int *entity, const int *mode);
int pnti2e(const int *a, const int *b, const int *mode);

/* vectors, lines, arcs, circles */
int vecgen(const int *from, const int *to, const int *mode);
int lin2pt(const int *p, const int *q, const int *mode);
int arc3pt(const int *p, const int *q, const int *s, const int *mode);
int arcr2p(const double *r, const int *p, const int *q, const int *axis, const int *mode);
int arcr3p(const double *r, const int *p, const int *q, const int *ref, const int *mode);
int arcf2e(const int *a, const int *b, const double *r, const int *mode);
int arct2e(const int *a, const int *b, const double *r, const int *mode);
int cirrvc(const double *r, const int *axis, const int *mode);

/* groups, silhouettes, copies and transformations */
int grpgen(const int *n, const int *list, const int *mode);
int grpbgn(int *group);
int grpend(const int *group);
int silgen(const int *n, const int *list, const int *mode);
int mirgen(const int *entity, const int *line, const int *mode);
int dupmov(const int *entity, const int *vector, const int *mode);
int duprot(const int *entity, const int *point, const double *angle, const double *r2,
           const double *r3, const int *mode);
int movvec(const int *entity, const int *vector);
int rotent(const int *entity, const int *point, const double *angle, const double *r2,
           const double *r3);
int invdir(const int *entity);

/* sets, permanence, styles, reference position */
int fixent(const int *n, const int *list);
int clrtmp(void);
int setbgn(const int *n, const char *name, int len);
int setend(const int *n, const char *name, int len);
int fonent(const int *n, const int *list, const int *value);
int wident(const int *n, const int *list, const int *value);
int hident(const int *n, const int *list, const int *value);
int gethid(int *value);
int defrvl(const double *value);
int refpos(const int *i1, const int *i2, const int *i3, const double *dx, const double *dy,
           const double *dz, const double *a1, const double *a2, const double *a3);

#ifdef __cplusplus
}
#endif

#endif
