// The ribbed round part through its entry: where the diagnostic lines fall
// among the kernel calls, and the turned side view's styles.
#include <gtest/gtest.h>
#include <stdio.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "generators/generators.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

using tqk::Kind;
using tqk::Shape;

// One piece of standard output and the number of kernel calls traced before
// it was written.
struct Written {
  std::size_t after;
  std::string text;
};

std::size_t calls_traced() {
  const std::string &t = tqk::trace_text();
  std::size_t n = 0;
  for (char c : t) n += c == '\n' ? 1 : 0;
  return n;
}

ssize_t record(void *cookie, const char *buf, size_t size) {
  auto *out = static_cast<std::vector<Written> *>(cookie);
  const std::size_t at = calls_traced();
  if (!out->empty() && out->back().after == at)
    out->back().text.append(buf, size);
  else
    out->push_back({at, std::string(buf, size)});
  return static_cast<ssize_t>(size);
}

// Calls tq9227_ with the code on the host block R[1] ... R[73], standard
// output unbuffered into a recorder, so each line lands where it is written.
std::vector<Written> call_entry(const std::vector<double> &block, int code) {
  std::vector<Written> out;
  const int I[2] = {0, code};
  std::string T(240, ' ');
  T.replace(0, 2, "Z1");
  T[160] = 'S';
  int status = -1;
  cookie_io_functions_t io{};
  io.write = record;
  std::fflush(stdout);
  FILE *const saved = stdout;
  FILE *const sink = fopencookie(&out, "w", io);
  EXPECT_NE(sink, nullptr);
  if (sink == nullptr) return out;
  setvbuf(sink, nullptr, _IONBF, 0);
  stdout = sink;
  tq9227_(I, block.data() + 1, T.data(), &status);
  stdout = saved;
  std::fclose(sink);
  EXPECT_EQ(status, 0);
  return out;
}

std::string listing(const std::vector<double> &R, int code) {
  char line[64];
  std::snprintf(line, sizeof line, "ans = %d\n", code);
  std::string out = line;
  for (int k = 11; k <= 71; ++k) {
    std::snprintf(line, sizeof line, "dfeld[%d]=%f\n", k, R[k]);
    out += line;
  }
  return out;
}

bool starts(const std::string &s, const std::string &prefix) { return s.rfind(prefix, 0) == 0; }
bool has(const std::string &s, const std::string &part) {
  return s.find(part) != std::string::npos;
}

struct RibbedEntry : testing::Test {
  tqtest::KernelFixture kernel;
  std::vector<double> R = tqtest::example_block("ribbed-part", 73);
};

// The listing comes before the first kernel call; each view's own lines come
// between the two calls the construction writes them between: the pocket's
// angle after its mirrored pair is grouped and before the group is turned,
// the rib count right after that turn, and the sloped-wall heights after the
// pocket detail is fixed and before the wall's first point.
TEST_F(RibbedEntry, DiagnosticLinesFallBetweenTheirCalls) {
  ASSERT_GE(R.size(), 74u);
  // The points that follow a line: the first rib's P27 = (R[16]/2, R[40]/2)
  // and the sloped wall's P66 = (xf, 2 R[40]) of the example.
  ASSERT_EQ(R[16], 120);
  ASSERT_EQ(R[40], 20);
  const double xf = R[24] + R[22] + R[28] + R[29] + 2 * R[29] / 3;
  ASSERT_EQ(xf, 155);
  const struct {
    int code;
    std::vector<std::string> lines;                    // after the listing
    std::vector<std::array<const char *, 3>> between;  // before, after, a part of after
  } cases[] = {
      {21, {"yr5 -40.000000 yr6 -60.000000\n"}, {{"fixent 5 [", "pntcre ", " 155 40 0 0 -> "}}},
      {71, {"yr5 -40.000000 yr6 -60.000000\n"}, {{"fixent 1 [", "pntcre ", " 155 40 0 0 -> "}}},
      {41,
       {"rm28=30.000000\n", "anzahl rippen 5\n"},
       {{"grpgen 2 [", "rotent ", " 330 0 0"}, {"rotent ", "pntcre ", " 60 10 0 0 -> "}}},
      {31, {}, {}},
      {51, {}, {}},
      {61, {}, {}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.code);
    tqk::reset();
    const auto out = call_entry(R, c.code);
    const auto trace = tqtest::trace_lines();
    ASSERT_EQ(out.size(), 1 + c.lines.size());
    EXPECT_EQ(out[0].after, 0u);
    EXPECT_EQ(out[0].text, listing(R, c.code));
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      const Written &w = out[i + 1];
      EXPECT_EQ(w.text, c.lines[i]);
      ASSERT_TRUE(w.after >= 1 && w.after < trace.size());
      const std::string &before = trace[w.after - 1], &after = trace[w.after];
      EXPECT_TRUE(starts(before, c.between[i][0])) << before;
      EXPECT_TRUE(starts(after, c.between[i][1]) && has(after, c.between[i][2])) << after;
    }
  }
}

// --- the turned side view

bool near(double a, double b) { return std::abs(a - b) < 1e-6; }

bool same_point(tqk::Vec3 p, tqk::Vec3 q) { return near(p.x, q.x) && near(p.y, q.y); }

// An arc as it runs counter-clockwise seen from +z.
Shape seen_from_above(Shape s) {
  if (s.kind == Kind::Arc && s.n.z < 0) {
    std::swap(s.a, s.b);
    s.n = {0, 0, 1};
  }
  return s;
}

// The shape mirrored about x = 0: an arc's ends swap as it turns the other
// way round.
Shape mirrored(Shape s) {
  s = seen_from_above(s);
  s.a.x = -s.a.x;
  s.b.x = -s.b.x;
  s.c.x = -s.c.x;
  if (s.kind == Kind::Arc) std::swap(s.a, s.b);
  return s;
}

bool same(const tqk::DrawnEntity &e, const tqk::DrawnEntity &f) {
  const Shape s = seen_from_above(e.shape), t = seen_from_above(f.shape);
  if (s.kind != t.kind || e.silhouette != f.silhouette) return false;
  if (e.style.font != f.style.font || e.style.width != f.style.width ||
      e.style.hidden != f.style.hidden)
    return false;
  if (s.kind == Kind::Line)
    return (same_point(s.a, t.a) && same_point(s.b, t.b)) ||
           (same_point(s.a, t.b) && same_point(s.b, t.a));
  return near(s.r, t.r) && same_point(s.c, t.c) && same_point(s.a, t.a) && same_point(s.b, t.b);
}

std::vector<tqk::DrawnEntity> drawn(int (*view)(tq::Block), const std::vector<double> &R) {
  tqk::reset();
  testing::internal::CaptureStdout();
  view(tq::Block{R.data() + 1});
  std::fflush(stdout);
  testing::internal::GetCapturedStdout();
  return tqk::drawing().entities;
}

// Each entity of the side view has its mirror image in the turned view with
// the same font, width and hidden mode, one for one: the centre lines stay
// long-dash-dot there although only the mirror copy is set to that font.
TEST_F(RibbedEntry, TurnedSideViewMirrorsEveryEntityWithItsStyle) {
  const auto plain = drawn(tq::tq2622, R);
  const auto turned = drawn(tq::tq2667, R);
  ASSERT_EQ(turned.size(), plain.size());
  std::vector<bool> used(turned.size(), false);
  int centre_lines = 0;
  for (const auto &e : plain) {
    tqk::DrawnEntity m = e;
    m.shape = mirrored(e.shape);
    std::size_t j = 0;
    while (j < turned.size() && (used[j] || !same(m, turned[j]))) ++j;
    ASSERT_LT(j, turned.size()) << "no mirror image of entity " << e.handle;
    used[j] = true;
    centre_lines += e.style.font == 5 ? 1 : 0;
  }
  // The axis and the two short lines at the second body.
  EXPECT_EQ(centre_lines, 3);
}

}  // namespace
