// Flanged housing: the profile of the plan views and the outlines of the end
// views, each drawn alike in two views.
#include "generators/tq2612/family.h"

namespace tq::flanged_housing {

ProfilePoints profile_points(const double *d) {
  using namespace dr;
  ProfilePoints p{};
  p.P1 = pntcab(0, 0, 0);
  p.P2 = pntcre(p.P1, kAxisStub, 0);
  p.P3 = pntcre(p.P2, 0, d[2] * 0.5);
  p.P4 = pntcre(p.P3, 0, 0);
  p.P5 = pntcre(p.P1, 0, d[1] * 0.5);
  p.P6 = pntcre(p.P5, 0, 0);
  p.P7 = pntcre(p.P1, 0, d[31]);
  p.P8 = pntcre(p.P7, d[13], tand(d[43]) * d[13]);
  p.P9 = pntcre(p.P1, d[13], d[66] * 0.5 - d[69] + d[68]);
  p.P10 = pntcre(p.P9, d[37] + d[15] - d[22], sind(d[43]) * (d[37] + d[15] - d[22]) / cosd(d[43]));
  p.P11 = pntcre(p.P1, d[13] + d[37] + d[15] - d[22], d[11] * 0.5);
  p.P12 = pntcre(p.P11, d[22], tand(d[42]) * d[22]);
  p.P13 = pntcre(p.P12, 0, d[38]);
  p.P14 = pntcre(p.P13, d[19], 0);
  p.P15 = pntcre(p.P14, 0, -d[38]);
  p.P16 = pntcre(p.P15, d[20], -(tand(d[43]) * d[20]));
  p.P17 = pntcre(p.P16, 0, d[6] * 0.5 - d[11] * 0.5);
  p.P18 = pntcre(p.P17, d[21], 0);
  p.P19 = pntcre(p.P1, d[20] + d[13] + d[37] + d[21] + d[15] + d[19], 0);
  p.P20 = pntcre(p.P6, 0, d[1] * (-0.5));
  p.P21 = pntcre(p.P20, d[13], 0);
  p.P22 = pntcre(p.P21, d[37] + d[15], 0);
  p.P23 = pntcre(p.P22, d[19], 0);
  p.P24 = pntcre(p.P23, d[20], 0);
  p.P25 = pntcre(p.P22, -d[22], d[73]);
  return p;
}

ProfileLines profile_lines(const double *d, const ProfilePoints &p) {
  using namespace dr;
  ProfileLines l{};
  l.L1 = lin2pt(p.P7, p.P8);
  l.L2 = lin2pt(p.P8, p.P9);
  l.F1 = arcf2e(l.L1, l.L2, d[18]);
  l.L3 = lin2pt(p.P9, p.P10);
  l.L4 = lin2pt(p.P1, p.P2);
  l.F2 = arcf2e(l.L2, l.L3, d[18]);
  l.L5 = lin2pt(p.P10, p.P11);
  l.F3 = arcf2e(l.L3, l.L5, d[18]);
  l.L6 = lin2pt(p.P11, p.P12);
  l.L7 = lin2pt(p.P12, p.P13);
  l.L8 = lin2pt(p.P13, p.P14);
  l.L9 = lin2pt(p.P14, p.P15);
  l.L10 = lin2pt(p.P15, p.P16);
  l.F4 = arcf2e(l.L5, l.L6, d[18]);
  l.F5 = arcf2e(l.L6, l.L7, d[17]);
  l.F6 = arcf2e(l.L7, l.L8, d[17]);
  l.F7 = arcf2e(l.L8, l.L9, d[17]);
  l.F8 = arcf2e(l.L9, l.L10, d[17]);
  l.L11 = lin2pt(p.P16, p.P17);
  l.L12 = lin2pt(p.P17, p.P18);
  l.F9 = arcf2e(l.L10, l.L11, d[18]);
  l.F10 = arcf2e(l.L11, l.L12, d[16]);
  l.L13 = lin2pt(p.P18, p.P19);
  lin2pt(p.P4, p.P1);  // L14, in no group
  l.L15 = lin2pt(p.P7, p.P20);
  l.L16 = lin2pt(p.P8, p.P21);
  l.L17 = lin2pt(p.P12, p.P22);
  l.L18 = lin2pt(p.P15, p.P23);
  l.L19 = lin2pt(p.P17, p.P24);
  return l;
}

void fix_profile(const ProfileLines &l) {
  using namespace dr;
  H G1 = grpgen({l.L1,  l.L2, l.L3, l.F1, l.L5, l.L6, l.L7, l.L8, l.L9, l.L10, l.L11, l.L12,
                 l.L13, l.F2, l.F3, l.F4, l.F5, l.F6, l.F7, l.F8, l.F9, l.F10, l.L15});
  H M1 = mirgen(G1, l.L4);
  H G2 = grpgen({G1, M1});
  H S1 = silgen({G2});
  fixent({S1});
  fixent({G2});
  H G3 = grpgen({l.L16, l.L17, l.L18, l.L19});
  H M2 = mirgen(G3, l.L4);
  fixent({G3, M2});
}

int open_end_view(const char (&name)[7]) {
  using namespace dr;
  const int hidden = gethid();
  hident(2);
  setbgn(name);
  refpos(0, 0, 0, 0, 0, 0);
  gethid();  // read again; the first reading is what gets restored
  defrvl(0.0);
  fonent(1);
  wident(1);
  return hidden;
}

EndPoints end_points(const double *d) {
  using namespace dr;
  EndPoints p{};
  p.P1 = pntcab(0, 0, 0);
  p.P2 = pntcre(p.P1, 0, -d[8]);
  p.P3 = pntcre(p.P2, d[51] * (-0.5), 0);
  p.P4 = pntcre(p.P1, d[11] * (-0.5) - d[38], -d[52]);
  p.P5 = pntcre(p.P4, 0, d[52] - d[53]);
  p.P6 = pntcre(p.P1, -d[54], d[38] + d[9]);
  p.P7 = pntcre(p.P1, 0, d[38] + d[9]);
  p.P8 = pntcre(p.P2, 0, d[38]);
  p.P9 = pntcre(p.P3, d[38] * 0.5, d[38]);
  p.P10 = pntcre(p.P4, d[38], d[38] * 0.5);
  p.P11 = pntcre(p.P5, d[38], 0);
  p.P12 = pntcre(p.P6, d[38] * 0.5, -d[38]);
  p.P13 = pntcre(p.P7, 0, -d[38]);
  return p;
}

EndOutlines end_outlines(const double *d, const EndPoints &p) {
  using namespace dr;
  EndOutlines o{};
  o.L1 = lin2pt(p.P2, p.P3);
  o.L2 = lin2pt(p.P3, p.P4);
  o.L3 = lin2pt(p.P4, p.P5);
  o.A1 = arcr3p(d[55], p.P5, p.P6, p.P1);
  o.L4 = lin2pt(p.P6, p.P7);
  o.F1 = arcf2e(o.L1, o.L2, d[57]);
  o.F2 = arcf2e(o.L2, o.L3, d[56]);
  o.F3 = arcf2e(o.A1, o.L4, d[18]);
  o.L5 = lin2pt(p.P7, p.P2);
  o.L6 = lin2pt(p.P8, p.P9);
  o.L7 = lin2pt(p.P9, p.P10);
  o.L8 = lin2pt(p.P10, p.P11);
  o.A2 = arcr3p(d[55], p.P11, p.P12, p.P1);
  o.L9 = lin2pt(p.P12, p.P13);
  o.F4 = arcf2e(o.L6, o.L7, d[57]);
  o.F5 = arcf2e(o.L7, o.L8, d[56]);
  o.F6 = arcf2e(o.A2, o.L9, d[16]);
  return o;
}

void fix_end_outlines(const EndOutlines &o) {
  using namespace dr;
  H G1 = grpgen({o.L1, o.L2, o.L3, o.A1, o.L4, o.F1, o.F2, o.F3});
  H M1 = mirgen(G1, o.L5);
  H G2 = grpgen({G1, M1});
  H S1 = silgen({G2});
  fixent({S1});
  fixent({G2});
  H G3 = grpgen({o.L6, o.L7, o.L8, o.A2, o.L9, o.F4, o.F5, o.F6});
  H M2 = mirgen(G3, o.L5);
  grpgen({G3, M2});  // G4
  fixent({G3, M2});
}

}  // namespace tq::flanged_housing
