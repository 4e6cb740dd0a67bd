// TQ2834: end view along the main axis with flange, wavy side edge, slotted
// disc, further circles, bolt-hole centre lines and the foot holes.
#include "drafting/symbols.h"
#include "generators/generators.h"
#include "generators/tq2832/family.h"

namespace tq {

int tq2834(const double *d) {
  using namespace dr;
  using namespace slotted_housing;
  setbgn("TQ2834");
  fonent(1);
  wident(1);

  const double s = sind(d[50]) * cosd(d[50]);  // sideways draft of the foot per unit height
  const double sin30 = sind(30);
  const double cos30 = cosd(30);
  const double bulge62 = d[62] - cos30 * d[62];  // sagitta of the first wave arc
  const double bulge63 = d[63] - cos30 * d[63];  // wave amplitude

  H P[55] = {};
  P[1] = pntcab(0, 0, 0);
  P[2] = pntcre(P[1], 0, -d[8]);
  P[3] = pntcab(0, 0, 1);
  const H V1 = vecgen(P[1], P[3]);  // axis normal of every circle
  end_view_points(d, P, P[3]);
  P[35] = pntcre(P[4], -d[5] / 2, -d[37]);
  P[36] = pntcre(P[35], 0, d[36]);
  P[37] = pntcre(P[36], s * (d[3] - d[36]), d[3] - d[36]);
  P[38] = pntcre(P[7], 0, d[36]);
  P[39] = pntcre(P[38], -s * (d[3] - d[36]), d[3] - d[36]);
  P[40] = pntcre(P[1], d[27] / 2, d[14] - d[7]);
  P[41] = pntcre(P[1], -d[49], -d[38]);
  P[42] = pntcre(P[1], d[48], -d[47]);
  P[43] = pntcre(P[1], d[27] / 2, sin30 * d[62] - d[46]);
  P[44] = pntcre(P[43], -bulge62, -sin30 * d[62]);
  P[45] = pntcre(P[44], bulge62, -sin30 * d[62]);
  P[46] = pntcre(P[45], bulge63, -d[45] / 4);
  P[47] = pntcre(P[46], -bulge63, -d[45] / 4);
  P[48] = pntcre(P[47], -bulge63, -d[45] / 4);
  P[49] = pntcre(P[48], bulge63, -d[45] / 4);
  P[50] = pntcre(P[1], d[27] / 2, d[14] - d[7]);
  P[51] = pntcre(P[1], d[27] / 2, -d[7]);
  P[52] = pntcre(P[4], d[5] / 2 - s * (d[3] - d[36]), d[3] - d[37]);
  P[53] = pntcre(P[1], -d[40], d[39]);

  // Axis lines: vertical mirror axis, horizontal line through the disc centre.
  const H L1 = lin2pt(P[4], P[5]);
  const H L2 = lin2pt(P[29], P[30]);

  // Slotted disc, or the plain circle of the slot-bottom diameter.
  if (d[68] != 0) {
    slotted_disc(P, L1, L2, d[91]);
  } else {
    const H V2 = vecgen(P[1], P[3]);
    const H C1 = cirrvc(d[6] / 2, V1);
    movvec(C1, V2);
    const H S2 = silgen({C1});
    fixent({C1});
    fixent({S2});
  }
  defrvl(0.1);

  // Housing outline, mirrored about the vertical axis.
  H L[20] = {};
  lines_along(L, 5, {P[4], P[6], P[7], P[8], P[9], P[10], P[11], P[5]});
  const H G3 = grpgen({L[5], L[6], L[7], L[8], L[9], L[10], L[11]});
  const H M4 = mirgen(G3, L1);
  const H G4 = grpgen({G3, M4});
  const H S3 = silgen({G4});
  fixent({G4});
  fixent({S3});
  defrvl(0.1);

  // Foot with its sloped sides.
  lines_along(L, 12, {P[35], P[36], P[37], P[39], P[38], P[6]});
  const H G5 = grpgen({L[12], L[13], L[14], L[15], L[16]});
  const H M5 = mirgen(G5, L1);
  const H G6 = grpgen({G5, M5});
  fixent({G6});

  // Wavy side edge: one arc pair copied down by the pitch, closed by the first
  // arc, the top line and the line from the foot to the chain's last arc.
  H chain[kChainCapacity] = {};
  const H V3 = vecgen(P[45], P[49]);
  chain[0] = arc3pt(P[45], P[46], P[47]);  // A4
  chain[1] = arc3pt(P[47], P[48], P[49]);  // A5
  int n = 2;
  // A pass adds two arcs; the list must still hold the three closing entries.
  for (int i = 1; i < 2 * (d[44] - 1) && n + 2 + 3 <= kChainCapacity; i += 2) {
    chain[i + 1] = dupmov(chain[i - 1], V3);
    chain[i + 2] = dupmov(chain[i], V3);
    n = n + 2;
  }
  chain[n] = arc3pt(P[43], P[44], P[45]);  // A6
  chain[n + 1] = lin2pt(P[50], P[43]);     // L17
  const H L18 = lin2pt(P[51], P[50]);      // auxiliary, not drawn
  P[54] = pnti2e(L18, chain[n - 1]);
  chain[n + 2] = lin2pt(P[52], P[54]);  // L19
  const H G7 = grpgen(List(n + 3, chain));
  const H M6 = mirgen(G7, L1);
  const H G8 = grpgen({G7, M6});
  fixent({G8});

  // Flange outline and the further circles.
  const H C2 = cirrvc(d[58] / 2 + d[60], V1);
  const H S4 = silgen({C2});
  fixent({C2});
  fixent({S4});
  defrvl(0.1);
  const H V4 = vecgen(P[1], P[41]);
  const H C3 = cirrvc(d[51], V1);
  movvec(C3, V4);
  const H S5 = silgen({C3});
  fixent({C3});
  fixent({S5});
  defrvl(0.1);
  const H V5 = vecgen(P[1], P[42]);
  const H C4 = cirrvc(d[55], V1);
  movvec(C4, V5);
  const H S6 = silgen({C4});
  fixent({C4});
  fixent({S6});
  const H V6 = vecgen(P[1], P[53]);
  const H C5 = cirrvc(d[28] / 2, V1);
  movvec(C5, V6);
  fixent({C5});
  defrvl(0.1);
  const H C6 = cirrvc(d[57] / 2, V1);
  const H C7 = cirrvc(d[52], V1);
  const H G9 = grpgen({C6, C7});
  fixent({G9});
  defrvl(0.1);

  // Centre lines and symbols.
  wident(2);
  fonent(5);
  const H C8 = cirrvc(d[58] / 2, V1);  // bolt circle
  fixent({C8});
  const double rb = d[58] / 2;
  placed(0, -rb, 90, [&] { tq0600(d[60]); });
  const double angles[3] = {d[41], d[41] + d[42], d[41] + d[42] + d[43]};
  for (const double a : angles) {
    placed(sind(a) * rb, cosd(a) * rb, 90 - a, [&] { tq0600(d[60]); });
    placed(-sind(a) * rb, cosd(a) * rb, a + 90, [&] { tq0600(d[60]); });
  }
  tq0601(d[91]);
  placed(0, -d[8], 0, [&] { tq0601(d[91]); });
  for (const double x : {-d[2] / 2, d[2] / 2}) {
    placed(x, d[3] / 2 - d[7], 90, [&] { tq0600(1.1 * d[3]); });
    placed(x, d[3] - d[7], 90, [&] { tq0611(d[13], d[3], "H"); });
  }

  defrvl(-0.7);
  setend("TQ2834");
  dr::clrtmp();
  return 0;
}

}  // namespace tq
