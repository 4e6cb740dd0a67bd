// Points of the side views' contours, shared by TQ2622, TQ2662, TQ2666 and
// TQ2667.
#include "generators/tq2622/ribbed.h"

namespace tq::ribbed {

void side_points(Block R, const Stations &s, dr::H *P, int last, bool taper_below) {
  using dr::pntcre;
  const dr::H P1 = P[1];
  const double xa = s.xa, xb = s.xb, xc = s.xc, xd = s.xd, xe = s.xe, xf = s.xf;
  const double xg = s.xg, xh = s.xh, xk = s.xk, xm = s.xm;
  const double yk = s.yk, yn = s.yn, t15 = s.t15;
  // One row per point: x, y, z. The upper contour with the recess stations,
  // then the lower contour.
  const double at[52][3] = {
      {},
      {},
      {0, R[18] / 2, 0},                                        // P2
      {xa, R[18] / 2, 0},                                       // P3
      {xa, R[19] / 2, 0},                                       // P4
      {xb - R[37], R[19] / 2, 0},                               // P5
      {xb, yn, 0},                                              // P6
      {xb, R[16] / 2, 0},                                       // P7
      {xc, R[16] / 2, 0},                                       // P8
      {xd, t15 * R[28] + R[16] / 2, 0},                         // P9
      {xd, R[20] / 2, 0},                                       // P10
      {xe, R[20] / 2, 0},                                       // P11
      {xe, yk, 0},                                              // P12
      {xf, yk, 0},                                              // P13
      {xk, R[21] / 2, 0},                                       // P14
      {xg - R[15], R[21] / 2, 0},                               // P15
      {xg - R[15], R[12] / 2, 0},                               // P16
      {xg, R[12] / 2, 0},                                       // P17
      {xg, R[11] / 2, 0},                                       // P18
      {xh, R[11] / 2, 0},                                       // P19
      {xh, R[31] / 2, 0},                                       // P20
      {xg + R[27], R[31] / 2, 0},                               // P21
      {xg + R[27], 0, 0},                                       // P22
      {xm, yk + R[52], 0},                                      // P23
      {xm, yk + R[52], 1},                                      // P24
      {xk, yk, 0},                                              // P25
      {xk - R[54], R[55], 0},                                   // P26
      {xk - R[54], R[55], 1},                                   // P27
      {xm, yk, 0},                                              // P28
      {xk, R[55], 0},                                           // P29
      {0, -R[18] / 2, 0},                                       // P30
      {xa, -R[18] / 2, 0},                                      // P31
      {xa, -R[19] / 2, 0},                                      // P32
      {xb - R[37], -R[19] / 2, 0},                              // P33
      {xb, -yn, 0},                                             // P34
      {xb, -R[16] / 2, 0},                                      // P35
      {xc, -R[16] / 2, 0},                                      // P36
      {xc + R[33], -R[16] / 2, 0},                              // P37
      {xc + R[33], -yk, 0},                                     // P38
      {xd, taper_below ? -(t15 * R[28] + R[16] / 2) : -yk, 0},  // P39
      {xd, -R[20] / 2, 0},                                      // P40
      {xe, -R[20] / 2, 0},                                      // P41
      {xe, -yk, 0},                                             // P42
      {xf, -yk, 0},                                             // P43
      {xk, -R[21] / 2, 0},                                      // P44
      {xg - R[15], -R[21] / 2, 0},                              // P45
      {xg - R[15], -R[12] / 2, 0},                              // P46
      {xg, -R[12] / 2, 0},                                      // P47
      {xg, -R[11] / 2, 0},                                      // P48
      {xh, -R[11] / 2, 0},                                      // P49
      {xh, -R[31] / 2, 0},                                      // P50
      {xg + R[27], -R[31] / 2, 0},                              // P51
  };
  for (int k = 2; k <= last && k <= 51; ++k) P[k] = pntcre(P1, at[k][0], at[k][1], at[k][2]);
}

}  // namespace tq::ribbed
