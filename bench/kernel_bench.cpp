// Nanoseconds per kernel call for the routines the generators call most.
#include <benchmark/benchmark.h>

#include "kernel/kernel.h"
#include "kernel/vdaps.h"

namespace {

int zero = 0;

int point(double x, double y) {
  double z = 0;
  return pntcab(&x, &y, &z, &zero);
}

// Every benchmark starts from an empty kernel and clears its temporaries now
// and then, as a host does after each drawing.
struct Session {
  explicit Session(bool trace) {
    tqk::reset();
    tqk::set_tracing(trace);
  }
  ~Session() {
    tqk::set_tracing(false);
    tqk::reset();
  }
};

void every(int &k, int n) {
  if (++k == n) {
    clrtmp();
    tqk::clear_trace();
    k = 0;
  }
}

void BM_pntcab(benchmark::State &st) {
  Session s(st.range(0));
  int k = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(point(1.5, 2.5));
    every(k, 1000);
  }
}
BENCHMARK(BM_pntcab)->Arg(0)->Arg(1)->ArgName("trace");

void BM_pntcre(benchmark::State &st) {
  Session s(false);
  int p = point(0, 0);
  double dx = 3, dy = 4, dz = 0;
  int k = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(pntcre(&p, &dx, &dy, &dz, &zero));
    every(k, 1000);
  }
}
BENCHMARK(BM_pntcre);

void BM_carpnt(benchmark::State &st) {
  Session s(false);
  int p = point(3, 4);
  double x, y, z;
  for (auto _ : st) {
    carpnt(&p, &x, &y, &z);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_carpnt);

void BM_lin2pt(benchmark::State &st) {
  Session s(st.range(0));
  int p = point(0, 0), q = point(10, 0), k = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(lin2pt(&p, &q, &zero));
    every(k, 1000);
  }
  clrtmp();
}
BENCHMARK(BM_lin2pt)->Arg(0)->Arg(1)->ArgName("trace");

// Two lines and the fillet at their corner: three calls per iteration
// (items/s counts calls; the fillet alone costs the time less two lin2pt).
void BM_arcf2e_line_line(benchmark::State &st) {
  Session s(false);
  int p = point(0, 0), q = point(10, 0), w = point(10, 10);
  double r = 1;
  int k = 0;
  for (auto _ : st) {
    int a = lin2pt(&p, &q, &zero), b = lin2pt(&q, &w, &zero);
    benchmark::DoNotOptimize(arcf2e(&a, &b, &r, &zero));
    every(k, 500);
  }
  st.SetItemsProcessed(3 * st.iterations());
  st.SetLabel("2 x lin2pt + arcf2e");
}
BENCHMARK(BM_arcf2e_line_line);

void BM_arcf2e_arc_arc(benchmark::State &st) {
  Session s(false);
  int c1 = point(0, 0), c2 = point(8, 0);
  double one = 1;
  double z1x = 0, z1y = 0;
  int top = pntcab(&z1x, &z1y, &one, &zero);
  int v1 = vecgen(&c1, &top, &zero);
  double x8 = 8;
  int top2 = pntcab(&x8, &z1y, &one, &zero);
  int v2 = vecgen(&c2, &top2, &zero);
  int p1 = point(5, 0), q1 = point(0, 5), p2 = point(8, 5), q2 = point(3, 0);
  double R = 5, r = 1;
  int k = 0;
  for (auto _ : st) {
    int a = arcr2p(&R, &p1, &q1, &v1, &zero), b = arcr2p(&R, &p2, &q2, &v2, &zero);
    benchmark::DoNotOptimize(arcf2e(&a, &b, &r, &zero));
    every(k, 500);
  }
  st.SetItemsProcessed(3 * st.iterations());
  st.SetLabel("2 x arcr2p + arcf2e");
}
BENCHMARK(BM_arcf2e_arc_arc);

void BM_grpgen_fixent(benchmark::State &st) {
  Session s(false);
  int p = point(0, 0), q = point(10, 0);
  int k = 0;
  setbgn(&(k = 6), "TQ2810", 6);
  k = 0;
  for (auto _ : st) {
    int list[8];
    for (int &l : list) l = lin2pt(&p, &q, &zero);
    int n = 8;
    int g = grpgen(&n, list, &zero);
    int one = 1;
    fixent(&one, &g);
    every(k, 200);
  }
  st.SetItemsProcessed(10 * st.iterations());
  st.SetLabel("8 x lin2pt + grpgen + fixent");
}
BENCHMARK(BM_grpgen_fixent);

void BM_mirgen_group(benchmark::State &st) {
  Session s(false);
  int p = point(0, 0), q = point(10, 0), w = point(10, 10), ax1 = point(-1, -5), ax2 = point(-1, 5);
  int list[8];
  for (int i = 0; i < 8; ++i) list[i] = lin2pt(i % 2 ? &p : &q, &w, &zero);
  int n = 8;
  int g = grpgen(&n, list, &zero);
  int axis = lin2pt(&ax1, &ax2, &zero);
  int k = 0;
  for (auto _ : st) {
    benchmark::DoNotOptimize(mirgen(&g, &axis, &zero));
    if (++k == 100) {  // keep the source, drop the copies
      int two = 2;
      int keep[2] = {g, axis};
      fixent(&two, keep);
      clrtmp();
      k = 0;
    }
  }
  st.SetLabel("copy of a group of 8 lines");
}
BENCHMARK(BM_mirgen_group);

void BM_refpos_pair(benchmark::State &st) {
  Session s(false);
  double dx = 12.5, dy = -3, dz = 0, a1 = 30, a = 0, ndx = -12.5, ndy = 3, na1 = -30;
  for (auto _ : st) {
    refpos(&zero, &zero, &zero, &dx, &dy, &dz, &a1, &a, &a);
    refpos(&zero, &zero, &zero, &ndx, &ndy, &dz, &na1, &a, &a);
  }
  st.SetLabel("a move and its negation (two calls)");
}
BENCHMARK(BM_refpos_pair);

void BM_clrtmp_100(benchmark::State &st) {
  Session s(false);
  for (auto _ : st) {
    for (int i = 0; i < 100; ++i) point(i, i);
    clrtmp();
  }
  st.SetItemsProcessed(101 * st.iterations());
  st.SetLabel("100 x pntcab + clrtmp");
}
BENCHMARK(BM_clrtmp_100);

}  // namespace

BENCHMARK_MAIN();
