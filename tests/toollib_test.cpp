// The tool library: its features land at the current reference position in a
// set of its own inside the caller's, its kernel calls are indented under its
// own trace line, and it leaves the caller's state alone.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "drafting/draft.h"
#include "kernel/kernel.h"
#include "support/drawing_compare.h"
#include "support/trace.h"

namespace {

using tqtest::trace_lines;

constexpr double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

class ToolLibrary : public testing::Test {
 protected:
  tqtest::KernelFixture kernel_;
};

// The call line carries the arguments in the trace's number format; every
// kernel call the routine makes follows, indented by two spaces.
TEST_F(ToolLibrary, TraceLineAndIndentedCalls) {
  dr::setbgn("TQ2605");
  dr::tq0510(12.5);
  dr::tq0502(-0.0, 22.5, 1e-5, kNaN);
  dr::fonent(5);
  dr::setend("TQ2605");
  const auto t = trace_lines();
  ASSERT_GE(t.size(), 6u);
  EXPECT_EQ(t[1], "tq0510_ 12.5");
  EXPECT_EQ(t[2], "  setbgn 6 \"TL0510\"");
  std::size_t i = 2;
  while (i < t.size() && t[i].rfind("  ", 0) == 0) ++i;
  EXPECT_EQ(t[i - 1], "  setend 6 \"TL0510\"");
  EXPECT_EQ(t[i], "tq0502_ 0 22.5 1e-05 nan");
  EXPECT_EQ(t[i + 1], "  setbgn 6 \"TL0502\"");
  EXPECT_EQ(t[i + 2], "  setend 6 \"TL0502\"");
  EXPECT_EQ(t[i + 3], "fonent 0 [] 5");
}

// The tool symbol: a core circle of 0.85 times the size and the thread as a
// three-quarter circle of the size, open at the upper right, about the
// current reference position.
TEST_F(ToolLibrary, ToolSymbolAtTheReferencePosition) {
  dr::setbgn("TQ2605");
  dr::refpos(30, -20, 0, 0, 0, 0);
  dr::tq0510(10);
  dr::refpos(-30, 20, 0, 0, 0, 0);
  dr::setend("TQ2605");
  const auto d = tqk::drawing();
  ASSERT_EQ(d.sets.size(), 2u);
  EXPECT_EQ(d.sets[1].name, "TL0510");
  EXPECT_EQ(d.sets[1].parent, 0);
  const auto e = tqtest::entities_in(d, "TL0510");
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].shape.kind, tqk::Kind::Circle);
  EXPECT_NEAR(e[0].shape.r, 4.25, 1e-12);
  EXPECT_EQ(e[0].style.width, 1);
  EXPECT_EQ(e[1].shape.kind, tqk::Kind::Arc);
  EXPECT_NEAR(e[1].shape.r, 5, 1e-12);
  EXPECT_EQ(e[1].style.width, 2);
  for (const auto &x : e) {
    EXPECT_NEAR(x.shape.c.x, 30, 1e-12);
    EXPECT_NEAR(x.shape.c.y, -20, 1e-12);
    EXPECT_EQ(x.style.font, 1);
  }
  EXPECT_NEAR(e[1].shape.a.x, 30, 1e-12);  // from the top
  EXPECT_NEAR(e[1].shape.a.y, -15, 1e-12);
  EXPECT_NEAR(e[1].shape.b.x, 35, 1e-12);  // counter-clockwise round to the right
  EXPECT_NEAR(e[1].shape.b.y, -20, 1e-12);
  EXPECT_GT(e[1].shape.n.z, 0);
}

// count features of the width on the diameter, the first at the start angle,
// turned with the reference position; and their centre lines.
TEST_F(ToolLibrary, RingPatternFeaturesAndCentreLines) {
  struct Case {
    double count;
    int n;
  } cases[] = {{4, 4}, {8, 8}, {6.7, 6}, {0, 0}, {-3, 0}, {kNaN, 0}, {1e12, 1000}};
  for (const auto &c : cases) {
    tqk::reset();
    dr::setbgn("TQ2629");
    dr::refpos(0, 0, 0, 90, 0, 0);  // a quarter turn: the first feature moves to start + 90
    dr::tq0502(c.count, 30, 40, 6);
    dr::tq0503(c.count, 30, 40, 6);
    dr::refpos(0, 0, 0, -90, 0, 0);
    dr::setend("TQ2629");
    const auto d = tqk::drawing();
    const auto holes = tqtest::entities_in(d, "TL0502");
    ASSERT_EQ(holes.size(), static_cast<std::size_t>(c.n)) << c.count;
    for (int k = 0; k < c.n; ++k) {
      const auto &h = holes[static_cast<std::size_t>(k)];
      const double a = (120 + k * 360.0 / c.n) * kPi / 180;
      EXPECT_EQ(h.shape.kind, tqk::Kind::Circle);
      EXPECT_NEAR(h.shape.r, 3, 1e-9);
      EXPECT_NEAR(h.shape.c.x, 20 * std::cos(a), 1e-9);
      EXPECT_NEAR(h.shape.c.y, 20 * std::sin(a), 1e-9);
      EXPECT_EQ(h.style.font, 1);
    }
    // The pitch circle and one radial centre line through each feature.
    const auto lines = tqtest::entities_in(d, "TL0503");
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(c.n > 0 ? c.n + 1 : 0)) << c.count;
    if (c.n == 0) continue;
    EXPECT_EQ(lines[0].shape.kind, tqk::Kind::Circle);
    EXPECT_NEAR(lines[0].shape.r, 20, 1e-9);
    for (std::size_t k = 1; k < lines.size(); ++k) {
      const auto &l = lines[k].shape;
      EXPECT_EQ(lines[k].style.font, 5);
      EXPECT_EQ(lines[k].style.width, 2);
      const auto &h = holes[k - 1].shape.c;
      EXPECT_NEAR((l.a.x + l.b.x) / 2, h.x, 1e-9);  // centred on the feature
      EXPECT_NEAR((l.a.y + l.b.y) / 2, h.y, 1e-9);
      EXPECT_NEAR(l.a.x * l.b.y - l.a.y * l.b.x, 0, 1e-9);  // radial
      EXPECT_GT(std::hypot(l.a.x - l.b.x, l.a.y - l.b.y), 6);
    }
  }
}

// The caller's current font, width and temporaries are the same afterwards.
TEST_F(ToolLibrary, LeavesTheCallersStateAlone) {
  dr::setbgn("TQ2629");
  dr::fonent(4);
  dr::wident(2);
  const dr::H P = dr::pntcab(1, 2);
  dr::tq0502(4, 0, 20, 2);
  dr::tq0503(4, 0, 20, 2);
  dr::tq0510(8);
  EXPECT_EQ(tqk::kind_of(P), tqk::Kind::Point);  // not cleared
  const dr::H L = dr::lin2pt(P, dr::pntcab(5, 5));
  dr::fixent({L});
  dr::setend("TQ2629");
  EXPECT_EQ(tqk::open_set_depth(), 0);
  EXPECT_EQ(tqk::frame_depth(), 0);
  const auto d = tqk::drawing();
  const auto &last = d.entities.back();
  EXPECT_EQ(last.shape.kind, tqk::Kind::Line);
  EXPECT_EQ(last.style.font, 4);
  EXPECT_EQ(last.style.width, 2);
  EXPECT_EQ(last.set, 0);
  EXPECT_TRUE(tqk::warnings().empty());
}

}  // namespace
