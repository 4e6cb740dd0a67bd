// The sheet layout on parts of every size: standard paper and scale, the
// largest scale that fits, no view over another, the frame or the title
// block, and views in projection sharing their axes exactly.
#include <gtest/gtest.h>

#include <random>

#include "export/export.h"
#include "sheet/sheet.h"
#include "support/export_tools.h"

namespace {

using tqs::Role;

// A picture of a box from (x0, y0) to (x1, y1) with a centre line.
tqx::Picture rectangle(double x0, double y0, double x1, double y1) {
  tqx::Picture p;
  tqx::Pen wide;
  p.prims.push_back(tqx::line_prim({x0, y0}, {x1, y0}, wide));
  p.prims.push_back(tqx::line_prim({x1, y0}, {x1, y1}, wide));
  p.prims.push_back(tqx::line_prim({x1, y1}, {x0, y1}, wide));
  p.prims.push_back(tqx::line_prim({x0, y1}, {x0, y0}, wide));
  for (const auto &q : p.prims) {
    p.extents.add(q.a);
    p.extents.add(q.b);
  }
  return p;
}

// A part of length L (along x), height H (y) and depth D drawn as the views
// of a housing: side, plan, two end views, a view apart and a repeated side.
std::vector<tqs::ViewInput> part_views(double L, double H, double D) {
  std::vector<tqs::ViewInput> v;
  v.push_back({"side", "side view", 21, Role::Principal, rectangle(0, -H / 2, L, H / 2)});
  v.push_back({"plan", "plan view", 31, Role::Plan, rectangle(0, -D / 2, L, D / 2)});
  v.push_back({"end-left", "end view from the left", 41, Role::FromLeft,
               rectangle(-D / 2, -H / 2, D / 2, H / 2)});
  v.push_back({"end-right", "end view from the right", 51, Role::FromRight,
               rectangle(-D / 3, -H / 2, D / 3, H / 3)});
  v.push_back({"profile", "profile", 61, Role::Other, rectangle(0, 0, L / 2, D / 3)});
  v.push_back({"side-again", "side view again", 71, Role::Other, rectangle(0, -H / 2, L, H / 2)});
  return v;
}

bool overlap(const tqx::Box &a, const tqx::Box &b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
bool inside(const tqx::Box &a, const tqx::Box &o) {
  return a.x0 >= o.x0 && a.x1 <= o.x1 && a.y0 >= o.y0 && a.y1 <= o.y1;
}

const tqs::SheetView *role(const tqs::Sheet &s, Role r) {
  for (const auto &v : s.views)
    if (v.role == r) return &v;
  return nullptr;
}

// Everything a sheet must be, whatever the part.
void check_sheet(const tqs::Sheet &s, const std::string &what) {
  SCOPED_TRACE(what);
  // Paper: an A size as drawn, the page exactly that size.
  const auto named = tqs::papers_named(s.paper.name);
  ASSERT_FALSE(named.empty());
  bool known = false;
  for (const auto &p : named)
    known = known || (p.width == s.paper.width && p.height == s.paper.height);
  EXPECT_TRUE(known);
  EXPECT_TRUE(s.page.paper);
  EXPECT_EQ(s.page.bounds.width(), s.paper.width);
  EXPECT_EQ(s.page.bounds.height(), s.paper.height);
  // ISO 5457 frame: 20 mm on the left, 10 mm elsewhere; title block 180 mm
  // wide in the frame's lower right corner.
  EXPECT_EQ(s.frame.x0, 20);
  EXPECT_EQ(s.frame.y0, 10);
  EXPECT_EQ(s.frame.x1, s.paper.width - 10);
  EXPECT_EQ(s.frame.y1, s.paper.height - 10);
  EXPECT_EQ(s.title_block.width(), 180);
  EXPECT_EQ(s.title_block.x1, s.frame.x1);
  EXPECT_EQ(s.title_block.y0, s.frame.y0);
  // No view or label over another, the frame, the title block or the table.
  std::vector<tqx::Box> boxes;
  for (const auto &v : s.views) {
    boxes.push_back(v.box);
    boxes.push_back(v.label);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_TRUE(inside(boxes[i], s.frame)) << i;
    EXPECT_FALSE(overlap(boxes[i], s.title_block)) << i;
    if (!s.table.empty) {
      EXPECT_FALSE(overlap(boxes[i], s.table)) << i;
    }
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " " << j;
  }
  // Every view at the sheet's scale; the page's views are the sheet's.
  for (const auto &v : s.views) EXPECT_EQ(s.page.views[v.page_view].scale, s.scale.factor());
  // Views in projection share the principal view's axes exactly: equal
  // heights across (end views), equal stations down (plan, view from below).
  const auto *principal = role(s, Role::Principal);
  ASSERT_NE(principal, nullptr);
  const auto &pv = s.page.views[principal->page_view];
  for (Role r : {Role::FromLeft, Role::FromRight}) {
    if (const auto *v = role(s, r)) {
      const auto &ev = s.page.views[v->page_view];
      for (double y : {0.0, 17.5, -123.25})
        EXPECT_EQ(ev.to_page({0, y}).y, pv.to_page({0, y}).y) << static_cast<int>(r);
    }
  }
  for (Role r : {Role::Plan, Role::FromBelow}) {
    if (const auto *v = role(s, r)) {
      const auto &ev = s.page.views[v->page_view];
      for (double x : {0.0, 42.5, 1000.0}) EXPECT_EQ(ev.to_page({x, 0}).x, pv.to_page({x, 0}).x);
    }
  }
}

// The next larger standard scale than s, if any.
std::optional<tqs::Scale> larger(const tqs::Scale &s) {
  const auto &all = tqs::standard_scales();
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i] == s) return all[i - 1];
  return std::nullopt;
}

TEST(SheetLayout, PartsOfEverySizeGetAStandardSheetAtTheLargestScaleThatFits) {
  std::mt19937 rng(2026);
  std::uniform_real_distribution<double> size(0.3, 3.0), magnitude(0.0, 1.0);
  for (int k = 0; k < 40; ++k) {
    const double unit = std::pow(10.0, 0.5 + 3 * magnitude(rng));  // 3 mm ... 3 m
    const double L = unit * size(rng), H = unit * size(rng) / 2, D = unit * size(rng) / 2;
    for (auto proj : {tqs::Projection::FirstAngle, tqs::Projection::ThirdAngle}) {
      tqs::Options opt;
      opt.projection = proj;
      if (k % 3 == 0)
        for (int i = 0; i < 30; ++i) opt.table.emplace_back("parameter_" + std::to_string(i), "1");
      tqs::Sheet s;
      std::string error;
      const std::string what = "L " + std::to_string(L) + " H " + std::to_string(H) + " D " +
                               std::to_string(D) + (k % 3 == 0 ? " with table" : "");
      ASSERT_TRUE(tqs::make_sheet(part_views(L, H, D), opt, &s, &error)) << what << ": " << error;
      check_sheet(s, what);
      // the repeated side view is left out
      ASSERT_EQ(s.left_out.size(), 1u);
      EXPECT_EQ(s.left_out[0], std::make_pair(71, 21));
      EXPECT_EQ(s.views.size(), 5u);
      // the scale is standard and the next larger one does not fit this paper
      const auto &std_scales = tqs::standard_scales();
      EXPECT_NE(std::find(std_scales.begin(), std_scales.end(), s.scale), std_scales.end());
      if (auto up = larger(s.scale)) {
        tqs::Options more = opt;
        more.paper = s.paper.name;
        more.scale = *up;
        tqs::Sheet t;
        EXPECT_FALSE(tqs::make_sheet(part_views(L, H, D), more, &t, &error))
            << what << " fits " << s.paper.name << " at " << up->text();
      }
      // a paper given gets the largest scale that fits it
      tqs::Options on_a1 = opt;
      on_a1.paper = "A1";
      tqs::Sheet t;
      if (tqs::make_sheet(part_views(L, H, D), on_a1, &t, &error)) {
        check_sheet(t, what + " on A1");
        EXPECT_EQ(t.paper.name, "A1");
        EXPECT_GE(t.scale.factor(), s.paper.name == "A0" ? 0 : s.scale.factor());
      }
    }
  }
}

TEST(SheetLayout, FirstAngleAndThirdAnglePlaceTheViewsOppositeWays) {
  for (auto proj : {tqs::Projection::FirstAngle, tqs::Projection::ThirdAngle}) {
    tqs::Options opt;
    opt.projection = proj;
    tqs::Sheet s;
    std::string error;
    ASSERT_TRUE(tqs::make_sheet(part_views(200, 100, 80), opt, &s, &error)) << error;
    const double px = (role(s, Role::Principal)->box.x0 + role(s, Role::Principal)->box.x1) / 2;
    const double py = (role(s, Role::Principal)->box.y0 + role(s, Role::Principal)->box.y1) / 2;
    const bool first = proj == tqs::Projection::FirstAngle;
    // first angle: the view from the left on the right, the plan below
    EXPECT_EQ(role(s, Role::FromLeft)->box.x0 > px, first);
    EXPECT_EQ(role(s, Role::FromRight)->box.x1 < px, first);
    EXPECT_EQ(role(s, Role::Plan)->box.y1 < py, first);
  }
}

TEST(SheetLayout, GivenPaperAndScaleAreKeptOrRefused) {
  tqs::Options opt;
  opt.paper = "a3";
  opt.scale = tqs::Scale{1, 5};
  tqs::Sheet s;
  std::string error;
  ASSERT_TRUE(tqs::make_sheet(part_views(600, 300, 200), opt, &s, &error)) << error;
  EXPECT_EQ(s.paper.name, "A3");
  EXPECT_EQ(s.paper.width, 420);
  EXPECT_EQ(s.scale.text(), "1:5");
  check_sheet(s, "A3 1:5");
  opt.scale = tqs::Scale{1, 1};
  EXPECT_FALSE(tqs::make_sheet(part_views(600, 300, 200), opt, &s, &error));
  EXPECT_NE(error.find("do not fit on A3 at 1:1"), std::string::npos) << error;
  opt.paper = "B4";
  EXPECT_FALSE(tqs::make_sheet(part_views(600, 300, 200), opt, &s, &error));
  EXPECT_NE(error.find("B4"), std::string::npos) << error;
}

TEST(SheetLayout, ScalesReadAsIsoWritesThem) {
  struct Case {
    const char *text;
    int paper, model;
  };
  for (Case c : {Case{"1:2", 1, 2}, Case{"5:1", 5, 1}, Case{"1:1", 1, 1}, Case{"1:7", 1, 7}}) {
    auto s = tqs::parse_scale(c.text);
    ASSERT_TRUE(s) << c.text;
    EXPECT_EQ(s->paper, c.paper);
    EXPECT_EQ(s->model, c.model);
    EXPECT_EQ(s->text(), c.text);
  }
  for (const char *bad : {"", "2", "1:0", "0:1", "2:3", "1:-2", "1:2.5", "a:b", "1:100000", ":1"})
    EXPECT_FALSE(tqs::parse_scale(bad)) << bad;
}

// A 100 mm edge at 1:2 measures 50 mm on the printed A3 page.
TEST(SheetLayout, AnEdgeOnThePdfPageMeasuresItsLengthAtScale) {
  if (!tqtest::have_program("pdftoppm")) GTEST_SKIP() << "poppler-utils not installed";
  std::vector<tqs::ViewInput> views;
  views.push_back({"side", "side view", 21, Role::Principal, rectangle(0, 0, 100, 40)});
  tqs::Options opt;
  opt.paper = "A3";
  opt.scale = tqs::Scale{1, 2};
  tqs::Sheet s;
  std::string error;
  ASSERT_TRUE(tqs::make_sheet(std::move(views), opt, &s, &error)) << error;
  tqtest::ScratchDir dir;
  ASSERT_TRUE(tqx::write_page(s.page, dir / "s.pdf", &error)) << error;
  std::string out;
  ASSERT_EQ(tqtest::run("pdfinfo " + tqtest::shell_quoted(dir / "s.pdf"), &out), 0);
  EXPECT_NE(out.find("1190.55 x 841.89 pts (A3)"), std::string::npos) << out;
  ASSERT_EQ(tqtest::run("pdftotext " + tqtest::shell_quoted(dir / "s.pdf") + " -", &out), 0);
  EXPECT_NE(out.find("1:2"), std::string::npos) << out;
  EXPECT_NE(out.find("side view"), std::string::npos) << out;
  // 254 dpi: 10 pixels per mm. The bottom edge's row on the page.
  ASSERT_EQ(tqtest::run("pdftoppm -png -r 254 -singlefile " + tqtest::shell_quoted(dir / "s.pdf") +
                            " " + tqtest::shell_quoted(dir / "s"),
                        &out),
            0);
  tqtest::PngImage img(dir / "s.png");
  ASSERT_TRUE(img.ok());
  const double edge_y = s.page.views[0].to_page({0, 0}).y;
  const int row = static_cast<int>(std::lround((297 - edge_y) * 10));
  int best = 0;
  for (int y = row - 2; y <= row + 2; ++y) {
    int run = 0;
    for (int x = 0; x < img.width(); ++x) {
      run = img.brightness(x, y) < 128 ? run + 1 : 0;
      best = std::max(best, run);
    }
  }
  EXPECT_NEAR(best, 500, 6);  // 50 mm, the line's width at its ends included
}

}  // namespace
