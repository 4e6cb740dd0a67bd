// Plan views of the conical housed part: with rib copies and a side feature on
// the housing band (TQ2821), or with the circular housing feature and neither
// ribs nor side feature (TQ2824). y runs across the axis; outlines are drawn
// as the positive-y half and mirrored about the axis.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/common/side_feature.h"
#include "generators/generators.h"
#include "generators/tq2820/family.h"

namespace tq::conical_housed_part {

using dr::H;

namespace {

// Row of rounded rib copies laid along the slanted line from the rib zone's
// inner corner to the housing face, each with a rib line tilted by 1.5 deg.
void rib_copies(const double *d, const Stations &s, H P1, H P3, H L3, H L4) {
  const double x15 = s.x15, x38 = s.x38;
  const double xr = s.B - d[15] - (d[15] - d[38]);  // foot of the rib row

  dr::defrvl(0.1);
  H P31 = dr::pntcab(x38, d[3] / 2);
  H P32 = dr::pntcab(x38, d[24] / 2);
  H P33 = dr::pntcab(xr, d[24] / 2);
  H P34 = dr::pntben(L3);  // the housing face, below its fillet to the side
  const dr::XYZ c = dr::carpnt(P34);
  const double dist = std::sqrt((d[24] / 2 - c.y) * (d[24] / 2 - c.y) + (xr - c.x) * (xr - c.x));
  const double step = dist / d[25];
  const double angle = std::asin((xr - c.x) / dist) * 180 / kPi;
  const double r = dist / d[25] / d[26] * d[35];
  H P36 = dr::pntcab(x15, d[24] / 2);
  H P37 = dr::pntcab(x15, 0);

  // Border of the rib zone, cut by the housing side.
  H R1 = dr::duprot(L4, P31, 0.0);
  dr::invdir(R1);
  H L22 = dr::lin2pt(P31, P32);
  H L23 = dr::lin2pt(P32, P33);
  H L25 = dr::lin2pt(P36, P37);
  H F7 = dr::arcf2e(R1, L22, d[56] / 2);
  H F8 = dr::arcf2e(L22, L23, d[56] / 2);
  H R2 = dr::duprot(L23, P31, 0.0);
  H F9 = dr::arcf2e(R2, L25, d[56]);

  // One rib profile standing on P33: two end arcs joined by a fillet.
  H P38 = dr::pntcre(P33, -r, 0);
  H P39 = dr::pntcre(P38, 0.0, 0.0, 1.0);
  H P40 = dr::pntcre(P33, 0, 0);
  H P41 = dr::pntcre(P33, -r, r);
  H V3 = dr::vecgen(P38, P39);
  H A1 = dr::arcr2p(r, P40, P41, V3);
  H P42 = dr::pntcre(P33, -r, step);
  H P43 = dr::pntcre(P42, 0.0, 0.0, 1.0);
  H P44 = dr::pntcre(P33, -r, step - r);
  H P45 = dr::pntcre(P33, 0, step);
  H V4 = dr::vecgen(P42, P43);
  H A2 = dr::arcr2p(r, P44, P45, V4);
  H F10 = dr::arcf2e(A1, A2, r);
  H G4 = dr::grpgen({A1, A2, F10});

  // Each copy is made from the previous one before that one is turned onto
  // the slanted line.
  const int n = guarded_count(d[25], kPlanRibs);
  H Gc[kPlanRibs + 1];
  H Pc[kPlanRibs + 1];
  H Hc[kPlanRibs + 1];
  Gc[0] = G4;
  Pc[0] = P45;
  for (int i = 1; i <= n; ++i) {
    Pc[i] = dr::pntcre(Pc[i - 1], 0.0, step, 0.0);
    H V = dr::vecgen(Pc[i - 1], Pc[i]);
    Gc[i] = dr::dupmov(Gc[i - 1], V);
    dr::rotent(Gc[i - 1], P33, angle);
    dr::rotent(Pc[i - 1], P33, angle);
  }
  for (int i = 1; i <= n; ++i) {
    const dr::XYZ p = dr::carpnt(Pc[i - 1]);
    H P48 = dr::pntcab(x38, p.y);
    H Lr = dr::lin2pt(Pc[i - 1], P48);
    dr::rotent(Lr, Pc[i - 1], 1.5);
    H R = dr::duprot(L22, P33, 0.0);
    dr::invdir(R);
    H Fr = dr::arcf2e(Lr, R, 0.1);
    Hc[i] = dr::grpgen({Lr, Fr});
  }

  H list[2 * kPlanRibs + 6];
  int count = 0;
  for (H e : {L22, L23, L25, F7, F8, F9}) list[count++] = e;
  for (int i = 0; i < n; ++i) list[count++] = Gc[i];
  for (int i = 1; i <= n; ++i) list[count++] = Hc[i];
  H G6 = dr::grpgen(dr::List(count, list));
  H L27 = dr::lin2pt(P1, P3);
  H M4 = dr::mirgen(G6, L27);
  dr::fixent({G6, M4});
}

void side_feature(const double *d, const Stations &s) {
  dr::defrvl(0.5);
  const side_feature::SideFeature f{.xa = s.x16,
                                    .xb = s.x17,
                                    .xr = s.B,
                                    .xu = s.x44,
                                    .xm = s.x45,
                                    .xl = s.x46,
                                    .band = d[23],
                                    .y = d[41],
                                    .pad = d[49],
                                    .r = d[47],
                                    .dm = d[48],
                                    .fillet = d[56]};
  side_feature::draw(f, option_code(d[57], 5));
}

}  // namespace

int plan_view(const double *d, bool with_housing_feature) {
  const Stations s = stations(d);
  const double E = s.E, B = s.B, x13 = s.x13, x16 = s.x16, x17 = s.x17;
  const double t15 = tand(1.5);
  // Fillets between the housing's 1.5 deg sides and its faces leave 0.1.
  const double r3 = (d[3] / 2 - (t15 * d[17] + d[43] / 2) - 0.1) / 2;
  const double r4 = (d[43] / 2 - (t15 * d[14] + d[1] / 2) - 0.1) / 2;
  // The housing feature's band widths replace those of the boss band.
  const double band = with_housing_feature ? d[28] : d[23];

  if (with_housing_feature) {
    dr::setbgn("TQ2824");
  } else {
    dr::setbgn("TQ2821");
  }
  dr::fonent(1);
  dr::wident(1);

  // A. Outline of cone body, housing and flange.
  H P1 = dr::pntcab(0, 0);
  H P2 = dr::pntcab(0, d[6] / 2);
  H P3 = dr::pntcab(x13, 0);
  H P4 = dr::pntcab(x13, s.Kt);
  H P5 = dr::pntcab(x13, d[43] / 2);
  H P6 = with_housing_feature ? dr::pntcab(x16, 0) : dr::pntcab(x16, d[23] / 2 + 1);
  H P7 = dr::pntcab(x16, t15 * (d[13] - d[16]) + d[43] / 2);
  H P8 = dr::pntcab(x16, d[3] / 2);
  H P9 = with_housing_feature ? dr::pntcab(x17, 0) : dr::pntcab(x17, d[23] / 2 + 1);
  H P10 = dr::pntcab(x17, t15 * d[17] + d[43] / 2);
  H P11 = dr::pntcab(x17, d[3] / 2);
  H P12 = dr::pntcab(B, 0);
  H P13 = dr::pntcab(B, t15 * d[14] + d[1] / 2);
  H P14 = dr::pntcab(B, d[43] / 2);
  H P15 = dr::pntcab(E, 0);
  H P16 = dr::pntcab(E, d[1] / 2);
  // The circular housing feature: a quarter arc about (x53, 0).
  H P17 = 0, P18 = 0, P19 = 0, P20 = 0, P21 = 0;
  if (with_housing_feature) {
    P17 = dr::pntcab(s.x53, 0);
    P18 = dr::pntcre(P17, 0.0, 0.0, 1.0);
    P19 = dr::pntcab(s.x53, d[54]);
    P20 = dr::pntcab(s.x53 - d[54], 0);
    P21 = dr::pntcab(x16, t15 * (d[53] - d[16]) + d[54]);
  }
  H P22 = dr::pntcab(B, band / 2);
  H P23 = dr::pntcab(x17, band / 2);
  H P24 = dr::pntcab(x17, band / 2 + 1);
  H P25 = dr::pntcab(x16, band / 2 + 1);
  H P26 = dr::pntcab(x16, band / 2);
  H P27 = with_housing_feature ? dr::pntcab(x13, band / 2) : dr::pntcab(s.x38, band / 2);
  dr::defrvl(-0.1);
  const H V1 = with_housing_feature ? dr::vecgen(P17, P18) : 0;

  H L1 = dr::lin2pt(P1, P2);
  H L2 = dr::lin2pt(P2, P4);
  H L3 = dr::lin2pt(P3, P5);
  H F1 = dr::arcf2e(L2, L3, d[56]);
  dr::invdir(L3);
  H L4 = dr::lin2pt(P7, P5);
  H F2 = dr::arcf2e(L4, L3, d[56]);
  H L5 = dr::lin2pt(P8, P7);
  H L6 = dr::lin2pt(P11, P8);
  H L7 = dr::lin2pt(P9, P11);
  H F3 = dr::arcf2e(L7, L6, r3);
  H L8 = dr::lin2pt(P12, P14);
  H L9 = dr::lin2pt(P14, P10);
  H F4 = dr::arcf2e(L8, L9, r4);
  H L10 = dr::lin2pt(P15, P16);
  H L11 = dr::lin2pt(P16, P13);
  H L12 = dr::lin2pt(P1, P15);
  H F5 = dr::arcf2e(L11, L8, r4);
  H F6 = dr::arcf2e(L9, L7, r3);

  H G1 = dr::grpgen({L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, F1, F2, F3, F4, F5, F6, L12});
  H L13 = dr::lin2pt(P1, P3);
  H M1 = dr::mirgen(G1, L13);
  H S1 = dr::silgen({G1});
  H S2 = dr::silgen({M1});
  H G2 = dr::grpgen({L1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, F1, F2, F3, F4, F5, F6});
  H M2 = dr::mirgen(G2, L13);
  dr::fixent({G2, M2, S1, S2});

  H Lc = 0, A1 = 0, Fc = 0;
  if (with_housing_feature) {
    Lc = dr::lin2pt(P21, P19);
    A1 = dr::arcr2p(d[54], P19, P20, V1);
    Fc = dr::arcf2e(L5, Lc, d[56]);
  }

  // Band edges and the housing's transverse edges.
  H P28 = dr::pntben(L3);
  H L14 = dr::lin2pt(P28, P3);
  H L15 = dr::lin2pt(P8, P6);
  H L16 = dr::lin2pt(P22, P23);
  H L17 = dr::lin2pt(P24, P25);
  H L18 = dr::lin2pt(P26, P27);
  H P29 = dr::pntben(L7);
  H L19 = dr::lin2pt(P9, P29);
  H P30 = dr::pntben(L8);
  H L20 = dr::lin2pt(P12, P30);
  H G3 = 0;
  if (with_housing_feature) {
    G3 = dr::grpgen({Lc, L16, L17, L18, A1, Fc, L14, L15, L19, L20});
  } else {
    G3 = dr::grpgen({L16, L17, L18, L14, L15, L19, L20});
  }
  H L21 = dr::lin2pt(P1, P3);
  H M3 = dr::mirgen(G3, L21);
  dr::fixent({G3, M3});

  if (!with_housing_feature) {
    rib_copies(d, s, P1, P3, L3, L4);
    side_feature(d, s);
  }

  // Axis stubs.
  dr::wident(2);
  dr::fonent(5);
  dr::defrvl(0.2);
  H Q1 = dr::pntcab(0, 0);
  H Q2 = dr::pntcab(-10, 0);
  H Q3 = dr::pntcab(E, 0);
  H Q4 = dr::pntcab(E + 10, 0);
  H La = dr::lin2pt(Q1, Q2);
  H Lb = dr::lin2pt(Q3, Q4);
  H Gs = dr::grpgen({La, Lb});
  dr::fixent({Gs});

  if (with_housing_feature) {
    dr::setend("TQ2824");
  } else {
    dr::setend("TQ2821");
  }
  dr::clrtmp();
  return 0;
}

}  // namespace tq::conical_housed_part

namespace tq {

int tq2821(const double *d) { return conical_housed_part::plan_view(d, false); }
int tq2824(const double *d) { return conical_housed_part::plan_view(d, true); }

}  // namespace tq
