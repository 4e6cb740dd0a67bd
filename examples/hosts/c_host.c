/* A minimal C host: draws the side view of a stepped pin (tq9225_, code 21)
 * and prints the status. Build against an installed partdraft with
 *   cc c_host.c $(pkg-config --cflags --libs partdraft) */
#include <stdio.h>
#include <string.h>
#include <tqparts.h>

int main(void) {
  int I[2] = {0, 21};      /* I[2]: the variant code */
  double R[18] = {0};      /* R[11] ... R[18] are R[10] ... R[17] in C */
  const double pin[8] = {40.0, 30.0, 60.0, 25.0, 1.0, 45.0, 8.0, 0.0};
  char T[240];
  int status = -1;
  memcpy(R + 10, pin, sizeof pin);
  memset(T, ' ', sizeof T);
  memcpy(T, "Z1", 2);      /* T[1] */
  T[160] = 'S';            /* T[3] */
  tq9225_(I, R, T, &status);
  printf("tq9225_ code 21 status %d\n", status);
  return status;
}
