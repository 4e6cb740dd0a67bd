// Plan view of the housed part with the row of rib copies and, chosen by d91,
// one of five shapes of the side feature on the housing band.
#include <cmath>

#include "drafting/counts.h"
#include "drafting/draft.h"
#include "generators/common/side_feature.h"
#include "generators/generators.h"
#include "generators/tq2810/family.h"

namespace tq::housed_part {

using dr::H;

namespace {

// Ribs n at most such that the rib group (2n + 6 handles) fits its list.
constexpr int kMaxRibs = (kListCapacity - 6) / 2;

// D. Rib zone: its border, the rib profiles copied along the slanted line
// from P56 towards the housing's corner P57, and a short tilted line per rib.
void rib_zone(const double *d, const Stations &s, const PlanHousing &hs) {
  dr::defrvl(0.1);
  const double xr = s.B - d[32] - (d[32] - d[67]);  // foot of the rib line
  H P54 = dr::pntcab(s.x67, d[10] / 2);
  H P55 = dr::pntcab(s.x67, d[49] / 2);
  H P56 = dr::pntcab(xr, d[49] / 2);
  H P57 = dr::pntben(hs.L29);
  const dr::XYZ c = dr::carpnt(P57);
  const double dist = std::sqrt((d[49] / 2 - c.y) * (d[49] / 2 - c.y) + (xr - c.x) * (xr - c.x));
  const double step = dist / d[50];
  const double angle = std::asin((xr - c.x) / dist) * 180 / kPi;
  const double r = dist / d[50] / d[51] * d[65];
  H P59 = dr::pntcab(s.x32, d[49] / 2);
  H P60 = dr::pntcab(s.x32, 0);

  H R1 = dr::duprot(hs.L30, P54, 0.0);
  dr::invdir(R1);
  H L45 = dr::lin2pt(P54, P55);
  H L46 = dr::lin2pt(P55, P56);
  H L48 = dr::lin2pt(P59, P60);
  H F13 = dr::arcf2e(R1, L45, d[90] / 2);
  H F14 = dr::arcf2e(L45, L46, d[90] / 2);
  H R2 = dr::duprot(L46, P54, 0.0);
  H F15 = dr::arcf2e(R2, L48, d[90]);

  // One rib profile standing on P56: two round tips of radius r one step
  // apart, joined by a hollow of the same radius.
  H P61 = dr::pntcre(P56, -r, 0);
  H P62 = dr::pntcre(P61, 0.0, 0.0, 1.0);
  H P63 = dr::pntcre(P56, 0, 0);
  H P64 = dr::pntcre(P56, -r, r);
  H V3 = dr::vecgen(P61, P62);
  H A1 = dr::arcr2p(r, P63, P64, V3);
  H P65 = dr::pntcre(P56, -r, step);
  H P66 = dr::pntcre(P65, 0.0, 0.0, 1.0);
  H P67 = dr::pntcre(P56, -r, step - r);
  H P68 = dr::pntcre(P56, 0, step);
  H V4 = dr::vecgen(P65, P66);
  H A2 = dr::arcr2p(r, P67, P68, V4);
  H F16 = dr::arcf2e(A1, A2, r);
  H G9 = dr::grpgen({A1, A2, F16});

  // Each copy is moved on from the previous one before that one is turned
  // about P56 onto the slanted line.
  const int n = guarded_count(d[50], kMaxRibs);
  H Gc[kMaxRibs + 1];
  H Pc[kMaxRibs + 1];
  H Hc[kMaxRibs + 1];
  Gc[0] = G9;
  Pc[0] = P68;
  for (int i = 1; i <= n; ++i) {
    Pc[i] = dr::pntcre(Pc[i - 1], 0.0, step, 0.0);
    H V = dr::vecgen(Pc[i - 1], Pc[i]);
    Gc[i] = dr::dupmov(Gc[i - 1], V);
    dr::rotent(Gc[i - 1], P56, angle);
    dr::rotent(Pc[i - 1], P56, angle);
  }
  for (int i = 1; i <= n; ++i) {
    const dr::XYZ p = dr::carpnt(Pc[i - 1]);
    H P71 = dr::pntcab(s.x67, p.y);
    H Lr = dr::lin2pt(Pc[i - 1], P71);
    dr::rotent(Lr, Pc[i - 1], 1.5);
    H R = dr::duprot(L45, P56, 0.0);
    dr::invdir(R);
    H Fr = dr::arcf2e(Lr, R, 0.1);
    Hc[i] = dr::grpgen({Lr, Fr});
  }

  H list[kListCapacity];
  int k = 0;
  list[k++] = L45;
  list[k++] = L46;
  list[k++] = L48;
  list[k++] = F13;
  list[k++] = F14;
  list[k++] = F15;
  for (int i = 0; i < n; ++i) list[k++] = Gc[i];
  for (int i = 1; i <= n; ++i) list[k++] = Hc[i];
  H G11 = dr::grpgen(dr::List(k, list));
  H L50 = dr::lin2pt(hs.P32, hs.P34);
  H M9 = dr::mirgen(G11, L50);
  dr::fixent({G11, M9});
}

}  // namespace

}  // namespace tq::housed_part

namespace tq {

int tq2811(const double *d) {
  using namespace housed_part;
  const Stations s(d);
  dr::setbgn("TQ2811");
  dr::fonent(1);
  dr::wident(1);
  dr::defrvl(-0.1);
  plan_foot_plate(d, s, true);
  dr::defrvl(0.2);
  plan_body(d, s);
  dr::defrvl(0.1);
  const PlanHousing hs = plan_housing(d, s, true);
  rib_zone(d, s, hs);

  // E. The side feature on the housing band; it keeps the rib zone's value.
  const side_feature::SideFeature f{.xa = s.x33,
                                    .xb = s.x34,
                                    .xr = s.B,
                                    .xu = s.B - d[74],
                                    .xm = s.B - d[75],
                                    .xl = s.B - d[76],
                                    .band = d[48],
                                    .y = d[71],
                                    .pad = d[72],
                                    .r = d[77],
                                    .dm = d[78],
                                    .fillet = d[90]};
  side_feature::draw(f, option_code(d[91], 5));

  plan_axis_stubs(s, 0.1);
  dr::setend("TQ2811");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
