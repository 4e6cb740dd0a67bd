// Points and common pieces of the side views' contours, shared by TQ2622,
// TQ2662, TQ2666 and TQ2667.
#include "generators/tq2622/family.h"

namespace tq::ribbed_part {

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

Roundings side_roundings(Block R, const dr::H *P, int neck, int step) {
  using dr::arcf2e;
  using dr::lin2pt;
  Roundings r{};
  r.L1 = lin2pt(P[1], P[22]);
  r.L2 = lin2pt(P[5], P[6]);
  r.L3 = lin2pt(P[6], P[7]);
  r.L4 = lin2pt(P[33], P[neck]);
  r.L5 = lin2pt(P[neck], P[neck + 1]);
  r.F1 = arcf2e(r.L2, r.L3, R[36]);
  r.F2 = arcf2e(r.L4, r.L5, R[36]);
  r.L6 = lin2pt(P[18], P[19]);
  r.L7 = lin2pt(P[19], P[20]);
  r.L8 = lin2pt(P[20], P[21]);
  r.L9 = lin2pt(P[step], P[step + 1]);
  r.L10 = lin2pt(P[step + 1], P[step + 2]);
  r.L11 = lin2pt(P[step + 2], P[step + 3]);
  r.F3 = arcf2e(r.L6, r.L7, R[73]);
  r.F4 = arcf2e(r.L7, r.L8, R[73]);
  r.F5 = arcf2e(r.L9, r.L10, R[73]);
  r.F6 = arcf2e(r.L10, r.L11, R[73]);
  return r;
}

SharedOutline shared_outline(const dr::H *P) {
  using dr::lin2pt;
  SharedOutline o{};
  o.l1_2 = lin2pt(P[1], P[2]);
  o.l2_3 = lin2pt(P[2], P[3]);
  o.l3_4 = lin2pt(P[3], P[4]);
  o.l4_5 = lin2pt(P[4], P[5]);
  o.l7_8 = lin2pt(P[7], P[8]);
  o.l8_9 = lin2pt(P[8], P[9]);
  o.l9_10 = lin2pt(P[9], P[10]);
  o.l10_11 = lin2pt(P[10], P[11]);
  o.l11_12 = lin2pt(P[11], P[12]);
  o.l12_13 = lin2pt(P[12], P[13]);
  o.l14_15 = lin2pt(P[14], P[15]);
  o.l15_16 = lin2pt(P[15], P[16]);
  o.l16_17 = lin2pt(P[16], P[17]);
  o.l17_18 = lin2pt(P[17], P[18]);
  o.l1_30 = lin2pt(P[1], P[30]);
  o.l30_31 = lin2pt(P[30], P[31]);
  o.l31_32 = lin2pt(P[31], P[32]);
  o.l32_33 = lin2pt(P[32], P[33]);
  return o;
}

void recess_arcs(Block R, const dr::H *P) {
  using namespace dr;
  lin2pt(P[13], P[28]);
  lin2pt(P[25], P[14]);
  H V1 = vecgen(P[23], P[24]);
  arcr2p(R[52], P[28], R[52] == 46 ? P[14] : P[25], V1);  // A1
  H V2 = vecgen(P[26], P[27]);
  arcr2p(R[54], P[13], P[29], V2);  // A2
}

Mirrored recess_floor(Block R, const Stations &s, const dr::H *P, dr::H axis) {
  using namespace dr;
  H Pa = pntcre(P[1], s.xe, s.yk);
  H Pb = pntcre(P[1], s.xk, s.yk);
  H La = lin2pt(Pa, Pb);
  H Lb = lin2pt(Pb, P[14]);
  H Fa = arcf2e(La, Lb, recess_fillet(R, s));
  H G = grpgen({La, Lb, Fa});
  H M = mirgen(G, axis);
  return {G, M};
}

void pocket_points(Block R, const Stations &s, dr::H P1, dr::H *at) {
  using dr::pntcre;
  const double xp = s.xb + R[34] - R[35];
  at[0] = pntcre(P1, xp, -((R[37] + R[34] - R[35]) / tand(R[38]) + R[19] / 2));
  at[1] = pntcre(P1, xp, -R[72] / 2);
  at[2] = pntcre(P1, s.xb, -R[72] / 2);
}

dr::H pocket_outline(Block R, const dr::H *at, dr::H face) {
  using namespace dr;
  H La = lin2pt(at[0], at[1]);
  H Lb = lin2pt(at[1], at[2]);
  H Fa = arcf2e(La, Lb, R[73] / 2);
  H Lc = lin2pt(at[2], face);
  return grpgen({La, Fa, Lc, Lb});
}

Pair second_body_lines(Block R, const Stations &s, dr::H P1) {
  using dr::pntcre;
  dr::H Pa = pntcre(P1, s.xg, R[14] / 2);
  dr::H Pb = pntcre(P1, s.xh, R[14] / 2);
  dr::H Pc = pntcre(P1, s.xg, -R[14] / 2);
  dr::H Pd = pntcre(P1, s.xh, -R[14] / 2);
  dr::H La = dr::lin2pt(Pa, Pb);
  dr::H Lb = dr::lin2pt(Pc, Pd);
  return {La, Lb};
}

Pair centre_cross(dr::H P1, double reach) {
  using dr::pntcre;
  dr::H Pa = pntcre(P1, reach, 0);
  dr::H Pb = pntcre(P1, 0, reach);
  dr::H Pc = pntcre(P1, -reach, 0);
  dr::H Pd = pntcre(P1, 0, -reach);
  dr::H La = dr::lin2pt(Pc, Pa);
  dr::H Lb = dr::lin2pt(Pd, Pb);
  return {La, Lb};
}

dr::H first_hole(Block R, dr::H P1, const HolePattern &holes) {
  using dr::pntcre;
  dr::H Pa = pntcre(P1, cosd(holes.start) * R[14] / 2, sind(holes.start) * R[14] / 2);
  dr::H Pb = pntcre(Pa, 0, 0, 1);
  dr::H Va = dr::vecgen(Pa, Pb);
  return dr::cirrvc(R[17] / 2, Va);
}

int hole_circle(dr::H hub, dr::H hole, dr::H P1, const HolePattern &holes, dr::H *circles) {
  circles[0] = hub;
  circles[1] = hole;
  for (int j = 1; j < holes.count; ++j) circles[j + 1] = dr::duprot(hole, P1, j * holes.step);
  return holes.count + 1;
}

void centre_marks(Block R, dr::H P1, dr::H axis, const HolePattern &holes) {
  using namespace dr;
  H Pa = pntcre(P1, R[14] / 2 - 0.75 * R[17], 0);
  H Pb = pntcre(P1, R[14] / 2 + 0.75 * R[17], 0);
  H Pc = pntcre(P1, R[14] / 2, -0.75 * R[17]);
  H Pd = pntcre(P1, R[14] / 2, 0.75 * R[17]);
  H La = lin2pt(Pa, Pb);
  H Aa = arcr2p(R[14] / 2, Pc, Pd, axis);
  H G = grpgen({La, Aa});
  H marks[8] = {};
  for (int j = 0; j < holes.count; ++j) marks[j] = duprot(G, P1, holes.start + j * holes.step);
  fixent(List(holes.count, marks));
}

}  // namespace tq::ribbed_part
