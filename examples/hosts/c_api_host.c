/* A host's round trip through the kernel's C interface: a kernel of its own,
 * an entry called into it, the drawing written as SVG (to a file and to
 * memory), the warnings read, and a new sheet for the next part; in a loop.
 *   c_api_host OUTDIR [PARTS]
 * prints one line per part and a last line with the totals. */
#include <partdraft.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <tqparts.h>

int main(int argc, char **argv) {
  const char *dir = argc > 1 ? argv[1] : ".";
  const int parts = argc > 2 ? atoi(argv[2]) : 3;
  char err[512], path[4096];

  tqk_kernel *k = tqk_create();
  tqk_make_current(k); /* the entries now draw into k */

  /* the stepped pin, R[11] ... R[18] (element k is R[k - 1] in C) */
  double R[125] = {0};
  const double pin[8] = {100, 40, 35, 20, 3, 30, 40, 0};
  char T[240];
  memset(T, ' ', sizeof T);
  memcpy(T, "Z1", 2);
  T[160] = 'S';
  size_t total = 0;
  for (int part = 0; part < parts; ++part) {
    memcpy(&R[10], pin, sizeof pin);
    R[10] += part; /* a longer pin each time */
    int I[2] = {0, 21}, status = -1;
    tq9225_(I, R, T, &status);

    snprintf(path, sizeof path, "%s/pin-%d.svg", dir, part);
    if (pd_write_file(k, path, err, sizeof err) != 0) {
      fprintf(stderr, "c_api_host: %s\n", err);
      return 1;
    }
    unsigned char *data = NULL;
    size_t size = 0;
    if (pd_write_memory(k, PD_DXF, &data, &size, err, sizeof err) != 0) {
      fprintf(stderr, "c_api_host: %s\n", err);
      return 1;
    }
    pd_free(data);
    for (size_t i = 0; i < tqk_warning_count(k); ++i) {
      tqk_warning w;
      tqk_get_warning(k, i, &w);
      printf("warning %d (%s) %s: %s\n", w.code, tqk_warning_name(w.code), w.routine, w.text);
    }
    printf("part %d status %d entities %zu dxf %zu bytes\n", part, status, tqk_entity_count(k),
           size);
    total += tqk_entity_count(k);
    tqk_clear(k); /* a new sheet: the next part starts empty */
  }
  printf("parts %d entities %zu left %zu\n", parts, total, tqk_entity_count(k));
  tqk_make_current(NULL);
  tqk_destroy(k);
  return 0;
}
