#include "drafting/symbols.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "drafting/draft.h"
#include "kernel/kernel.h"
#include "support/trace.h"

namespace {

using tqtest::normalize_handles;
using tqtest::trace_lines;

class Symbols : public testing::Test {
  tqtest::KernelFixture kernel_;
};

// Permanent lines of the drawing as (x1, y1, x2, y2) in the set named set.
std::vector<std::array<double, 4>> lines_in(const tqk::Drawing &d, const std::string &set) {
  std::vector<std::array<double, 4>> out;
  for (const auto &e : d.entities)
    if (e.shape.kind == tqk::Kind::Line && e.set >= 0 && d.sets[e.set].name == set)
      out.push_back({e.shape.a.x, e.shape.a.y, e.shape.b.x, e.shape.b.y});
  return out;
}

TEST_F(Symbols, CentreCrossIsOneGroupOfTwoLines) {
  tq::tq0601(10);
  const auto d = tqk::drawing();
  ASSERT_EQ(d.sets.size(), 1u);
  EXPECT_EQ(d.sets[0].name, "TQ0601");
  const auto l = lines_in(d, "TQ0601");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], (std::array<double, 4>{0, 5, 0, -5}));
  EXPECT_EQ(l[1], (std::array<double, 4>{5, 0, -5, 0}));
  for (const auto &e : d.entities) {
    EXPECT_EQ(e.style.font, 5);
    EXPECT_EQ(e.style.width, 2);
  }
  // The set is opened only after the geometry exists and holds the group only.
  EXPECT_EQ(normalize_handles(tqk::trace_text()),
            "fonent 0 [] 5\n"
            "wident 0 [] 2\n"
            "pntcab 0 0 0 0 -> #1\n"
            "pntcre #1 0 5 0 0 -> #2\n"
            "pntcre #1 0 -5 0 0 -> #3\n"
            "pntcre #1 5 0 0 0 -> #4\n"
            "pntcre #1 -5 0 0 0 -> #5\n"
            "grpbgn -> #6\n"
            "lin2pt #2 #3 0 -> #7\n"
            "lin2pt #4 #5 0 -> #8\n"
            "grpend #6\n"
            "setbgn 6 \"TQ0601\"\n"
            "fixent 1 [#6]\n"
            "setend 6 \"TQ0601\"\n"
            "clrtmp\n");
}

TEST_F(Symbols, StraightLineSymbols) {
  struct Case {
    void (*draw)(double);
    const char *set;
    std::array<double, 4> line;
  } cases[] = {
      {tq::tq0600, "TQ0600", {4, 0, -4, 0}},
      {tq::tq0612, "TQ0612", {0, 4, 0, -4}},
      {tq::tq0615, "TQ0615", {0, 0, -9.6, 0}},  // towards -x only
  };
  for (const auto &c : cases) {
    tqk::reset();
    c.draw(8);
    const auto l = lines_in(tqk::drawing(), c.set);
    ASSERT_EQ(l.size(), 1u) << c.set;
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(l[0][i], c.line[i], 1e-12) << c.set;
  }
}

TEST_F(Symbols, CircleIsFixedAndItsSilhouetteMadePermanent) {
  tq::tq0603(12);
  const auto d = tqk::drawing();
  int circles = 0;
  for (const auto &e : d.entities)
    if (e.shape.kind == tqk::Kind::Circle && !e.silhouette) {
      ++circles;
      EXPECT_DOUBLE_EQ(e.shape.r, 6);
      EXPECT_EQ(d.sets[e.set].name, "TQ0603");
    }
  EXPECT_EQ(circles, 1);
  // The silhouette is made permanent at once (mode 1) and never fixed.
  EXPECT_NE(normalize_handles(tqk::trace_text())
                .find("setbgn 6 \"TQ0603\"\nsilgen 1 [#4] 1 -> #5\n"
                      "fixent 1 [#4]\n"),
            std::string::npos);
}

TEST_F(Symbols, HoleSymbolNestsItsSetsAndRestoresThePlacement) {
  tq::tq0607(8, 20);
  const auto d = tqk::drawing();
  ASSERT_EQ(d.sets.size(), 3u);
  EXPECT_EQ(d.sets[0].name, "TQ0607");
  EXPECT_EQ(d.sets[1].name, "TQ0601");
  EXPECT_EQ(d.sets[1].parent, 0);
  EXPECT_EQ(d.sets[2].name, "TQ0603");
  EXPECT_EQ(d.sets[2].parent, 0);
  EXPECT_EQ(tqk::frame_depth(), 0);
  EXPECT_EQ(tqk::open_set_depth(), 0);
  for (const auto &e : d.entities) {
    if (e.shape.kind == tqk::Kind::Circle) {
      EXPECT_NEAR(e.shape.c.x, 20, 1e-12);
    }
  }
  const auto cross = lines_in(d, "TQ0601");
  ASSERT_EQ(cross.size(), 2u);
  EXPECT_NEAR(cross[0][0], 20, 1e-12);
  EXPECT_NEAR(cross[0][1], 6, 1e-12);  // size 1.5 * 8
  const auto l = trace_lines();
  EXPECT_EQ(l[0], "setbgn 6 \"TQ0607\"");
  EXPECT_EQ(l[1], "refpos 0 0 0 20 0 0 0 0 0");
  EXPECT_EQ(l[l.size() - 3], "refpos 0 0 0 -20 0 0 0 0 0");
  EXPECT_EQ(l[l.size() - 2], "setend 6 \"TQ0607\"");
  EXPECT_EQ(l.back(), "clrtmp");
}

TEST_F(Symbols, ParallelLinesByDirection) {
  struct Case {
    const char *dir;
    std::array<double, 4> l1, l2;
  } cases[] = {
      {"N", {2, 0, 2, 3}, {-2, 3, -2, 0}},
      {"U", {2, 0, 2, -3}, {-2, -3, -2, 0}},
      {"H", {0, 2, -3, 2}, {-3, -2, 0, -2}},
      {"V", {0, 2, 3, 2}, {3, -2, 0, -2}},
  };
  for (const auto &c : cases) {
    tqk::reset();
    tqk::set_tracing(true);
    tq::tq0611(4, 3, c.dir);
    const auto l = lines_in(tqk::drawing(), "TQ0611");
    ASSERT_EQ(l.size(), 2u) << c.dir;
    EXPECT_EQ(l[0], c.l1) << c.dir;
    EXPECT_EQ(l[1], c.l2) << c.dir;
    const auto t = trace_lines();
    EXPECT_EQ(t[0], "fonent 0 [] 4");
    EXPECT_EQ(t[1], "wident 0 [] 2");
    EXPECT_NE(tqk::trace_text().find("setbgn 6 \"TQ0611\""), std::string::npos);
  }
}

TEST_F(Symbols, ParallelLinesWithUnknownDirectionLeaveAnEmptySet) {
  for (const char *dir : {"n", "X", " "}) {
    tqk::reset();
    tqk::set_tracing(true);
    tq::tq0611(4, 3, dir);
    EXPECT_EQ(tqk::trace_text(),
              "fonent 0 [] 4\nwident 0 [] 2\nsetbgn 6 \"TQ0611\"\nsetend 6 \"TQ0611\"\nclrtmp\n")
        << dir;
    EXPECT_TRUE(tqk::drawing().entities.empty());
  }
}

}  // namespace
