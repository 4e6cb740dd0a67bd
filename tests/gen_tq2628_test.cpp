// Small turned parts: the collar journal (side view TQ2628, end view TQ2629)
// and the stepped pin (side view TQ2634, end view TQ2635), through their
// selectors tq9224_ and tq9225_ and directly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "drafting/draft.h"
#include "generators/generators.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/drawing_compare.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

using tqtest::normalize_handles;
using tqtest::trace_lines;

constexpr double kPi = 3.141592653589793;
const double kNaN = std::numeric_limits<double>::quiet_NaN();

using Entry = int (*)(const int *, const double *, const char *, int *);

// Calls a selector with the example's real block and the variant code.
int call(Entry entry, const std::vector<double> &R, int code) {
  int I[2] = {0, code};
  char T[240];
  std::memset(T, ' ', sizeof T);
  std::memcpy(T, "Z1", 2);
  T[160] = 'S';
  int status = -1;
  entry(I, R.data() + 1, T, &status);
  return status;
}

int count_lines(const std::string &prefix) {
  int n = 0;
  for (const auto &l : trace_lines())
    if (l.rfind(prefix, 0) == 0) ++n;
  return n;
}

class TurnedParts : public testing::Test {
 protected:
  void fresh() {
    tqk::reset();
    tqk::set_tracing(true);
  }
  tqtest::KernelFixture kernel_;
  // Generator inputs as the wrappers pass them: collar journal d1 ... d11 =
  // R[16] ... R[21], R[11] ... R[15]; stepped pin d1, d2 = R[17], R[18] and
  // d3 ... d8 = R[11] ... R[16].
  std::vector<double> journal_R = tqtest::example_block("collar-journal", 21);
  std::vector<double> pin_R = tqtest::example_block("stepped-pin", 18);
  std::vector<double> journal() const {
    std::vector<double> d(12);
    for (int i = 1; i <= 6; ++i) d[i] = journal_R[15 + i];
    for (int i = 7; i <= 11; ++i) d[i] = journal_R[4 + i];
    return d;
  }
  std::vector<double> pin() const {
    std::vector<double> d(9);
    d[1] = pin_R[17];
    d[2] = pin_R[18];
    for (int i = 3; i <= 8; ++i) d[i] = pin_R[8 + i];
    return d;
  }
};

TEST_F(TurnedParts, EveryCodeOfTheExamplesDrawsCleanly) {
  struct Case {
    Entry entry;
    const std::vector<double> *R;
    int code;
    const char *outer, *inner;
  } cases[] = {
      {tq9224_, &journal_R, 21, "TQ7628", "TQ2628"}, {tq9224_, &journal_R, 31, "TQ7629", "TQ2628"},
      {tq9224_, &journal_R, 41, "TQ7630", "TQ2629"}, {tq9224_, &journal_R, 51, "TQ7631", "TQ2629"},
      {tq9224_, &journal_R, 61, "TQ7632", "TQ2628"}, {tq9224_, &journal_R, 71, "TQ7633", "TQ2628"},
      {tq9225_, &pin_R, 21, "TQ7634", "TQ2634"},     {tq9225_, &pin_R, 31, "TQ7635", "TQ2634"},
      {tq9225_, &pin_R, 41, "TQ7636", "TQ2635"},     {tq9225_, &pin_R, 51, "TQ7637", "TQ2635"},
      {tq9225_, &pin_R, 61, "TQ7638", "TQ2634"},     {tq9225_, &pin_R, 71, "TQ7639", "TQ2634"},
  };
  for (const auto &c : cases) {
    fresh();
    EXPECT_EQ(call(c.entry, *c.R, c.code), 0);
    const auto d = tqk::drawing();
    ASSERT_GE(d.sets.size(), 2u) << c.outer;
    EXPECT_EQ(d.sets[0].name, c.outer);
    EXPECT_EQ(d.sets[1].name, c.inner);
    EXPECT_EQ(d.sets[1].parent, 0);
    EXPECT_TRUE(tqtest::all_sets_closed());
    EXPECT_EQ(tqk::frame_depth(), 0);
    EXPECT_EQ(tqk::hidden_mode(), 0);
    EXPECT_FALSE(tqtest::entities_in(d, c.inner).empty());
    for (const auto &w : tqk::warnings())
      ADD_FAILURE() << c.outer << ": " << w.routine << " " << w.argument << ": " << w.reason;
  }
}

TEST_F(TurnedParts, TurnedSideViewsAreMirrorImagesAboutTheEndFace) {
  for (auto [entry, R] : {std::pair<Entry, std::vector<double>>{tq9224_, journal_R},
                          std::pair<Entry, std::vector<double>>{tq9225_, pin_R}}) {
    fresh();
    call(entry, R, 21);
    const auto side = tqtest::entity_keys(tqk::drawing(), "", true);
    fresh();
    call(entry, R, 71);
    EXPECT_EQ(tqtest::entity_keys(tqk::drawing()), side);
  }
}

TEST_F(TurnedParts, SideViewsAreSymmetricAboutTheAxis) {
  for (auto [entry, R] : {std::pair<Entry, std::vector<double>>{tq9224_, journal_R},
                          std::pair<Entry, std::vector<double>>{tq9225_, pin_R}}) {
    fresh();
    call(entry, R, 21);
    std::vector<std::string> flipped;
    for (auto e : tqk::drawing().entities) {
      e.shape.a.y = -e.shape.a.y;
      e.shape.b.y = -e.shape.b.y;
      e.shape.c.y = -e.shape.c.y;
      e.shape.n.z = -e.shape.n.z;
      flipped.push_back(tqtest::entity_key(e));
    }
    std::sort(flipped.begin(), flipped.end());
    EXPECT_EQ(tqtest::entity_keys(tqk::drawing()), flipped);
  }
}

// The collar journal's side view: the collar d2 by d5 left of x = 0, the
// journal d1 by d3 to its right with its end rounded by d3/4, and the collar's
// face behind the journal as an edge.
TEST_F(TurnedParts, CollarJournalOutline) {
  const auto d = journal();
  tq::tq2628(d.data());
  int rounds = 0, faces = 0;
  for (const auto &e : tqk::drawing().entities) {
    const auto &s = e.shape;
    if (e.silhouette || e.style.font != 1) continue;
    EXPECT_GE(s.a.x, -d[5] - 1e-9);
    EXPECT_LE(s.a.x, d[3] + 1e-9);
    if (s.kind == tqk::Kind::Arc) {
      ++rounds;
      EXPECT_DOUBLE_EQ(s.r, d[3] / 4);
      EXPECT_NEAR(s.c.x, d[3] - d[3] / 4, 1e-9);
      EXPECT_NEAR(std::abs(s.c.y), d[1] / 2 - d[3] / 4, 1e-9);
    }
    if (s.kind == tqk::Kind::Line && s.a.x == 0 && s.b.x == 0 && s.b.y == 0) {
      ++faces;
      EXPECT_DOUBLE_EQ(std::abs(s.a.y), d[2] / 2);
    }
  }
  EXPECT_EQ(rounds, 2);
  EXPECT_EQ(faces, 2);
}

// Centre lines of the eight features at (d4/2) sin(d8 + k d7) and their
// hidden edges d6/2 on either side, all along the journal.
TEST_F(TurnedParts, CollarJournalFeatureLines) {
  auto d = journal();
  struct Case {
    double pitch, start;
    std::size_t heights;  // different heights among the eight
  } cases[] = {{45, 22.5, 4}, {90, 0, 3}, {90, 30, 4}, {60, 10, 6}};
  for (const auto &c : cases) {
    d[7] = c.pitch;
    d[8] = c.start;
    fresh();
    tq::tq2628(d.data());
    std::multiset<long long> centre, hidden;
    for (const auto &e : tqk::drawing().entities) {
      const auto &s = e.shape;
      if (s.kind != tqk::Kind::Line || e.style.font == 1) continue;
      EXPECT_EQ(e.style.width, 2);
      EXPECT_DOUBLE_EQ(s.a.x, 0);
      EXPECT_DOUBLE_EQ(s.b.x, d[3]);
      EXPECT_DOUBLE_EQ(s.a.y, s.b.y);
      (e.style.font == 5 ? centre : hidden).insert(std::llround(s.a.y * 1e6));
    }
    std::multiset<long long> want_centre, want_hidden;
    for (int k = 0; k < 8; ++k) {
      const double y = d[4] / 2 * std::sin((c.start + k * c.pitch) * kPi / 180);
      want_centre.insert(std::llround(y * 1e6));
      want_hidden.insert(std::llround((y + d[6] / 2) * 1e6));
      want_hidden.insert(std::llround((y - d[6] / 2) * 1e6));
    }
    EXPECT_EQ(centre, want_centre) << c.pitch;
    EXPECT_EQ(hidden, want_hidden) << c.pitch;
    EXPECT_EQ(std::set<long long>(centre.begin(), centre.end()).size(), c.heights) << c.pitch;
  }
}

// The end view's ring pattern: four features at a pitch of 90, eight at 45,
// none at any other pitch, whatever an earlier call used.
TEST_F(TurnedParts, RingPatternCountByPitch) {
  auto d = journal();
  struct Case {
    double pitch;
    int count;
  } cases[] = {{45, 8}, {60, 0}, {90, 4}, {kNaN, 0}, {45, 8}, {44.999, 0}};
  for (const auto &c : cases) {
    d[7] = c.pitch;
    fresh();
    tq::tq2629(d.data());
    const auto t = trace_lines();
    const std::string args = std::to_string(c.count) + " 22.5 28 5";
    EXPECT_EQ(std::count(t.begin(), t.end(), "tq0502_ " + args), 1) << c.pitch;
    EXPECT_EQ(std::count(t.begin(), t.end(), "tq0503_ " + args), 1) << c.pitch;
    // The tool library's features: circles of the feature width on the
    // pattern circle, the first at d8.
    std::vector<tqk::Vec3> holes;
    for (const auto &e : tqtest::entities_in(tqk::drawing(), "TL0502"))
      if (e.shape.kind == tqk::Kind::Circle) {
        EXPECT_DOUBLE_EQ(e.shape.r, d[6] / 2);
        holes.push_back(e.shape.c);
      }
    ASSERT_EQ(holes.size(), static_cast<std::size_t>(c.count)) << c.pitch;
    if (c.count > 0) {
      EXPECT_NEAR(holes[0].x, d[4] / 2 * std::cos(d[8] * kPi / 180), 1e-9);
      EXPECT_NEAR(holes[0].y, d[4] / 2 * std::sin(d[8] * kPi / 180), 1e-9);
    }
  }
}

TEST_F(TurnedParts, SteppedPinWithAndWithoutTransition) {
  auto d = pin();
  struct Case {
    double d5;
    bool transition;
  } cases[] = {{35, true}, {0, false}, {-5, true}, {kNaN, true}};
  for (const auto &c : cases) {
    d[5] = c.d5;
    fresh();
    tq::tq2634(d.data());
    // Groups: the contour, contour and mirror image, the edges.
    std::vector<int> groups;
    for (const auto &l : trace_lines())
      if (l.rfind("grpgen", 0) == 0) groups.push_back(std::stoi(l.substr(7)));
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(groups[0], c.transition ? 7 : 5) << c.d5;
    EXPECT_EQ(groups[2], c.transition ? 2 : 1) << c.d5;
    EXPECT_EQ(count_lines("arcf2e"), c.transition ? 1 : 0) << c.d5;
    // The superseded end of the step is made in both cases.
    const std::string t = normalize_handles(tqk::trace_text());
    EXPECT_NE(t.find("\npntcre #1 40 10 0 0 -> #5\n"), std::string::npos) << c.d5;
    EXPECT_EQ(count_lines("lin2pt"), c.transition ? 10 : 8) << c.d5;
  }
}

TEST_F(TurnedParts, EndViewsLeaveTheHostStateAlone) {
  for (auto draw : {tq::tq2629, tq::tq2635}) {
    fresh();
    const auto d = draw == tq::tq2629 ? journal() : pin();
    draw(d.data());
    for (const char *name : {"gethid", "hident", "defrvl", "refpos"})
      EXPECT_EQ(count_lines(name), 0) << name;
    // The silhouette over one circle is made permanent at once, never fixed.
    EXPECT_EQ(count_lines("silgen 1 ["), 1);
    for (const auto &l : trace_lines())
      if (l.rfind("silgen", 0) == 0) {
        EXPECT_NE(l.find("] 1 -> "), std::string::npos);
      }
  }
}

// Whatever the inputs, each view closes its set and restores the host's
// hidden mode and reference position.
TEST_F(TurnedParts, DegenerateInputsLeaveTheHostStateSound) {
  for (double v : {kNaN, 0.0, -1.0, 1e300, std::numeric_limits<double>::infinity()}) {
    for (auto draw : {tq::tq2628, tq::tq2629, tq::tq2634, tq::tq2635}) {
      const std::vector<double> d(12, v);
      fresh();
      draw(d.data());
      EXPECT_TRUE(tqtest::all_sets_closed()) << v;
      EXPECT_EQ(tqk::frame_depth(), 0);
      EXPECT_EQ(tqk::hidden_mode(), 0);
    }
  }
}

}  // namespace
