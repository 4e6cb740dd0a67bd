// Drives random sequences of kernel calls: stale and unknown handles,
// non-finite numbers, odd counts and names. The kernel must never crash, never
// read outside what it was given, and never put non-finite geometry into the
// drawing.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "kernel/kernel.h"
#include "kernel/vdaps.h"

namespace {

class Input {
 public:
  Input(const std::uint8_t *d, std::size_t n) : d_(d), n_(n) {}
  bool done() const { return p_ >= n_; }
  std::uint8_t byte() { return p_ < n_ ? d_[p_++] : 0; }
  int small(int mod) { return byte() % mod; }
  double real() {
    static const double special[] = {0.0,
                                     -0.0,
                                     1.0,
                                     -1.0,
                                     0.5,
                                     2.0,
                                     10.0,
                                     90.0,
                                     180.0,
                                     -180.0,
                                     360.0,
                                     1e-9,
                                     1e-300,
                                     1e300,
                                     std::numeric_limits<double>::quiet_NaN(),
                                     std::numeric_limits<double>::infinity(),
                                     -std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::denorm_min()};
    const std::uint8_t k = byte();
    if (k < 64) return special[k % (sizeof special / sizeof special[0])];
    if (k < 192) return (static_cast<int>(byte()) - 128) / 4.0;  // grid values meet often
    double v;
    std::uint8_t raw[8];
    for (std::uint8_t &b : raw) b = byte();
    std::memcpy(&v, raw, sizeof v);
    return v;
  }

 private:
  const std::uint8_t *d_;
  std::size_t n_;
  std::size_t p_ = 0;
};

constexpr int kPool = 32;
int pool[kPool];
int pooled = 0;

void keep(int h) { pool[pooled++ % kPool] = h; }

int handle(Input &in) {
  const int k = in.small(16);
  if (k == 0) return 0;
  if (k == 1) return -in.small(5);
  if (k == 2) return 1000000 + in.small(100);  // never made
  if (pooled == 0) return in.small(50);
  const int n = pooled < kPool ? pooled : kPool;
  return pool[in.small(n)];
}

void check_drawing() {
  const tqk::Drawing d = tqk::drawing();
  for (const tqk::DrawnEntity &e : d.entities) {
    const tqk::Shape &s = e.shape;
    const double v[] = {s.a.x, s.a.y, s.a.z, s.b.x, s.b.y, s.b.z, s.c.x,
                        s.c.y, s.c.z, s.n.x, s.n.y, s.n.z, s.r,   s.sweep};
    for (double x : v)
      if (!std::isfinite(x)) std::abort();
    if (e.set < -1 || e.set >= static_cast<int>(d.sets.size())) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  tqk::reset();
  tqk::set_tracing(size % 2 == 0);
  pooled = 0;
  Input in(data, size);
  static const char *names[] = {"TQ2810", "BRF005_A4A5", "TQ2810XX", "", "TL0510"};
  int steps = 0;
  while (!in.done() && steps++ < 400) {
    const int op = in.small(40);
    int h = 0, a = handle(in), b = handle(in), m = in.small(4) == 0 ? 1 : 0;
    double x = in.real(), y = in.real(), z = in.real();
    int list[16];
    int n = in.small(20) - 2;  // -2 ... 17
    if (n > 16) n = 1 << 21;   // beyond any sensible list: not read
    for (int &l : list) l = handle(in);
    const int *lp = (n == 0 && in.small(2)) ? nullptr : list;
    switch (op) {
      case 0:
        h = pntcab(&x, &y, &z, &m);
        break;
      case 1:
        h = pntcre(&a, &x, &y, &z, &m);
        break;
      case 2:
        h = pntpre(&a, &x, &y, &z, &m);
        break;
      case 3: {
        double r[3];
        carpnt(&a, &r[0], &r[1], &r[2]);
        break;
      }
      case 4:
        h = pntben(&a, &m);
        break;
      case 5:
        h = pnteen(&a, &m);
        break;
      case 6:
        h = pnti2e(&a, &b, &m);
        break;
      case 7:
        h = vecgen(&a, &b, &m);
        break;
      case 8:
        h = lin2pt(&a, &b, &m);
        break;
      case 9: {
        int c = handle(in);
        h = arc3pt(&a, &b, &c, &m);
        break;
      }
      case 10: {
        int c = handle(in), d = handle(in);
        h = arcr2p(&x, &b, &c, &d, &m);
        break;
      }
      case 11: {
        int c = handle(in), d = handle(in);
        h = arcr3p(&x, &b, &c, &d, &m);
        break;
      }
      case 12:
        h = arcf2e(&a, &b, &x, &m);
        break;
      case 13:
        h = arct2e(&a, &b, &x, &m);
        break;
      case 14:
        h = cirrvc(&x, &a, &m);
        break;
      case 15:
        h = grpgen(&n, lp, &m);
        break;
      case 16:
        grpbgn(&h);
        break;
      case 17:
        grpend(&a);
        break;
      case 18:
        h = silgen(&n, lp, &m);
        break;
      case 19:
        h = mirgen(&a, &b, &m);
        break;
      case 20:
        h = dupmov(&a, &b, &m);
        break;
      case 21:
        h = duprot(&a, &b, &x, &y, &z, &m);
        break;
      case 22:
        movvec(&a, &b);
        break;
      case 23:
        rotent(&a, &b, &x, &y, &z);
        break;
      case 24:
        invdir(&a);
        break;
      case 25:
        fixent(&n, lp);
        break;
      case 26:
        clrtmp();
        break;
      case 27:
      case 28: {
        const char *nm = names[in.small(5)];
        const int len = static_cast<int>(std::strlen(nm));
        int cnt = len + in.small(5) - 2;
        if (op == 27)
          setbgn(&cnt, nm, len);
        else
          setend(&cnt, nm, len);
        break;
      }
      case 29:
        fonent(&n, lp, &a);
        break;
      case 30:
        wident(&n, lp, &a);
        break;
      case 31:
        hident(&n, lp, &a);
        break;
      case 32:
        gethid(&h);
        break;
      case 33:
        defrvl(&x);
        break;
      case 34: {
        double w = in.real(), u = in.real(), v = in.real();
        int zero = 0;
        refpos(&zero, &zero, &zero, &x, &y, &z, &w, &u, &v);
        break;
      }
      case 35: {  // a move and its exact negation
        double d[6] = {x, y, 0, z, 0, 0}, e[6] = {-x, -y, -0.0, -z, -0.0, -0.0};
        int zero = 0;
        refpos(&zero, &zero, &zero, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
        refpos(&zero, &zero, &zero, &e[0], &e[1], &e[2], &e[3], &e[4], &e[5]);
        break;
      }
      case 36:
        tqk::trace_enter("tq0510_ 1");
        break;
      case 37:
        tqk::trace_leave();
        break;
      case 38:
        check_drawing();
        break;
      default: {
        // a small closed chain, filleted: the common case
        double c0 = 0, c1 = 10;
        int p0 = pntcab(&c0, &c0, &c0, &m), p1 = pntcab(&c1, &c0, &c0, &m),
            p2 = pntcab(&c1, &c1, &c0, &m);
        int l0 = lin2pt(&p0, &p1, &m), l1 = lin2pt(&p1, &p2, &m);
        h = arcf2e(&l0, &l1, &x, &m);
        keep(l0), keep(l1);
      }
    }
    if (h != 0) keep(h);
    // deep copies of groups of copies double in size; keep runs small
    if (tqk::live_entities() > 20000) break;
    if (tqk::open_set_depth() < 0 || tqk::frame_depth() < 0 || tqk::frame_depth() > 256)
      std::abort();
  }
  check_drawing();
  return 0;
}
