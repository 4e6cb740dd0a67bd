// Line types to ISO 128: each path's dash pattern fitted to its length (centre
// lines begin and end with a long dash, cross on dashes, short ones still show
// a dot), round caps without notches at corners; seen in our PNG and in the
// renderings of our SVG (rsvg) and PDF (poppler).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "export/export.h"
#include "export/writers.h"
#include "support/export_drawings.h"
#include "support/export_tools.h"

namespace {

using tqtest::DrawingBuilder;
using tqtest::PngImage;
using tqtest::ScratchDir;
using tqtest::shell_quoted;
using tqx::detail::Dashes;
using tqx::detail::dashes_for;

tqx::Prim line_prim(tqx::LineType type, double length,
                    tqx::LineWeight w = tqx::LineWeight::Narrow) {
  tqx::Prim p;
  p.kind = tqx::Prim::Kind::Line;
  p.pen = {type, w};
  p.b = {length, 0};
  return p;
}

// The inked intervals of a path of this length drawn with these dashes and
// round caps of this width (dots included as intervals of the width).
std::vector<std::pair<double, double>> ink(const Dashes &ds, double length, double width) {
  std::vector<std::pair<double, double>> out;
  double at = -ds.offset;
  for (int i = 0; at < length; i = (i + 1) % ds.count) {
    if (i % 2 == 0 && at + ds.on_off[i] > -1e-9)
      out.push_back(
          {std::max(0.0, at) - width / 2, std::min(length, at + ds.on_off[i]) + width / 2});
    at += ds.on_off[i];
  }
  return out;
}

TEST(LineTypes, CentreLinesBeginAndEndWithALongDashAndHaveAnOddCount) {
  const double d = 0.25;  // a narrow line
  struct Case {
    double length;
    int dashes;  // long dashes expected; 0: continuous
  };
  // ISO 128-20 for d = 0.25: long dash 6 mm, gap 0.75 mm, dot, gap 0.75 mm.
  for (Case c : {Case{2.5, 0}, Case{3.5, 2}, Case{6, 3}, Case{12, 3}, Case{20, 3}, Case{30, 5},
                 Case{100, 13}, Case{1000, 129}}) {
    SCOPED_TRACE(c.length);
    const Dashes ds = dashes_for(line_prim(tqx::LineType::Center, c.length), d, d, 1);
    if (c.dashes == 0) {
      EXPECT_EQ(ds.count, 0);
      continue;
    }
    ASSERT_EQ(ds.count, 4);
    EXPECT_EQ(ds.offset, 0);
    EXPECT_GT(ds.on_off[2], 0);  // the dot: its caps make it
    EXPECT_LT(ds.on_off[2], 0.05 * d);
    EXPECT_NEAR(ds.on_off[1], 3 * d + d, 1e-12);  // visible gap 3d between round caps
    const auto spans = ink(ds, c.length, d);
    int long_dashes = 0;
    for (auto [a, b] : spans) long_dashes += b - a > 1.5 * d;
    EXPECT_EQ(long_dashes, c.dashes);
    EXPECT_EQ(static_cast<int>(spans.size()), 2 * c.dashes - 1) << "a dot between dashes";
    EXPECT_NEAR(spans.front().first, -d / 2, 1e-9) << "begins with a dash";
    EXPECT_NEAR(spans.back().second, c.length + d / 2, 1e-9) << "ends with a dash";
    if (c.length >= 30) {
      EXPECT_NEAR(spans[0].second - spans[0].first, 24 * d, 6 * d);
    }
    // The middle of the line is inked (crossing centre lines meet on dashes)
    // wherever the count is odd.
    if (c.dashes % 2 == 1) {
      bool middle = false;
      for (auto [a, b] : spans) middle = middle || (a < c.length / 2 - d && b > c.length / 2 + d);
      EXPECT_TRUE(middle);
    }
  }
}

TEST(LineTypes, HiddenLinesBeginAndEndWithADashScaledByTheirWidth) {
  for (auto [w, d] : {std::pair{tqx::LineWeight::Narrow, 0.25}, {tqx::LineWeight::Wide, 0.5}}) {
    const double length = 47;
    const Dashes ds = dashes_for(line_prim(tqx::LineType::Hidden, length, w), d, d, 1);
    ASSERT_EQ(ds.count, 2);
    const auto spans = ink(ds, length, d);
    EXPECT_NEAR(spans.front().first, -d / 2, 1e-9);
    EXPECT_NEAR(spans.back().second, length + d / 2, 1e-9);
    EXPECT_NEAR(spans[0].second - spans[0].first, 12 * d, 2 * d) << "dash 12d";
    EXPECT_NEAR(spans[1].first - spans[0].second, 3 * d, 1e-9) << "gap 3d";
  }
  // On paper at half scale the pattern is twice as long in drawing units.
  const Dashes full = dashes_for(line_prim(tqx::LineType::Hidden, 400), 0.25, 0.25, 1);
  const Dashes half = dashes_for(line_prim(tqx::LineType::Hidden, 800), 0.25, 0.25, 0.5);
  EXPECT_NEAR(half.on_off[0], 2 * full.on_off[0], 1e-9);
}

TEST(LineTypes, CirclesCloseTheirPatternWithADashOnTheirStart) {
  tqx::Prim c;
  c.kind = tqx::Prim::Kind::Circle;
  c.pen = {tqx::LineType::Center, tqx::LineWeight::Narrow};
  c.r = 40;
  const Dashes ds = dashes_for(c, 0.25, 0.25, 1);
  ASSERT_EQ(ds.count, 4);
  const double period = ds.on_off[0] + ds.on_off[1] + ds.on_off[2] + ds.on_off[3];
  const double turns = 2 * std::numbers::pi * c.r / period;
  EXPECT_NEAR(turns, std::round(turns), 1e-9) << "whole patterns around";
  EXPECT_NEAR(ds.offset, ds.on_off[0] / 2, 1e-12) << "a dash centred on the start";
  c.r = 0.4;  // a very small circle: continuous
  EXPECT_EQ(dashes_for(c, 0.25, 0.25, 1).count, 0);
}

// A short centre line, two centre lines crossing at their middles, an L of
// wide lines, a hidden line.
tqk::Drawing probe_drawing() {
  DrawingBuilder b;
  b.style(5, 2);
  b.line(0, 0, 8, 0);    // short centre line
  b.line(20, 0, 60, 0);  // crossing pair, 40 mm each, crossing at (40, 0)
  b.line(40, -20, 40, 20);
  b.style(1, 1);
  b.line(0, -20, 20, -20);  // an L with its corner at (0, -20)
  b.line(0, -20, 0, -5);
  b.style(4, 2);
  b.line(0, 20, 25, 20);
  return b.d;
}

// Probes a rendering of probe_drawing at `scale` pixels per mm.
void expect_line_types(const PngImage &img, const tqx::Box &page, double scale,
                       const std::string &what) {
  SCOPED_TRACE(what);
  ASSERT_TRUE(img.ok());
  auto px = [&](double x) { return (x - page.x0) * scale; };
  auto py = [&](double y) { return (page.y1 - y) * scale; };
  auto dark = [&](double x, double y) { return img.darkest_near(px(x), py(y), 0) < 128; };
  // The short centre line: dark runs along it, a dash at each end, a dot between gaps.
  std::vector<std::pair<int, int>> runs;  // pixel columns
  const int row = static_cast<int>(py(0));
  for (int x = static_cast<int>(px(-1)); x <= static_cast<int>(px(9)); ++x) {
    const bool on = img.brightness(x, row) < 128 || img.brightness(x, row + 1) < 128;
    if (on && (runs.empty() || runs.back().second != x - 1)) runs.push_back({x, x});
    if (on) runs.back().second = x;
  }
  ASSERT_GE(runs.size(), 3u) << "dash, dot, dash";
  EXPECT_LE(std::abs(runs.front().first - px(0)), 0.3 * scale + 1) << "a dash at the start";
  EXPECT_LE(std::abs(runs.back().second - px(8)), 0.3 * scale + 1) << "a dash at the end";
  int dots = 0;
  for (std::size_t i = 1; i + 1 < runs.size(); ++i)
    dots += runs[i].second - runs[i].first + 1 <= 0.6 * scale;
  EXPECT_GE(dots, 1) << "a dot between two gaps";
  // The crossing centre lines are dark where they cross, and a gap shows near
  // each end as on any centre line.
  EXPECT_TRUE(dark(40, 0)) << "crossing";
  EXPECT_TRUE(dark(40.3, 0) && dark(40, 0.3)) << "crossing on long dashes";
  // The corner of the L has no notch: its outer corner square is inked
  // within the round join of the two wide lines.
  EXPECT_TRUE(dark(-0.12, -20.12)) << "corner";
  EXPECT_TRUE(dark(0, -20)) << "corner point";
  // The hidden line starts and ends with a dash.
  EXPECT_TRUE(dark(0.3, 20) && dark(24.7, 20)) << "hidden ends";
}

TEST(LineTypes, PngSvgAndPdfShowTheLineTypes) {
  ScratchDir dir;
  const tqk::Drawing d = probe_drawing();
  const tqx::Page page = tqx::drawing_page(d);
  std::string error, out;
  ASSERT_TRUE(tqx::write_page(page, dir / "p.png", &error)) << error;
  expect_line_types(PngImage(dir / "p.png"), page.bounds, 10, "png");

  ASSERT_TRUE(tqx::write_page(page, dir / "p.svg", &error)) << error;
  if (tqtest::have_program("rsvg-convert")) {
    const int width = static_cast<int>(std::lround(page.bounds.width() * 10));
    ASSERT_EQ(tqtest::run("rsvg-convert -b white -w " + std::to_string(width) + " -o " +
                              shell_quoted(dir / "p-svg.png") + " " + shell_quoted(dir / "p.svg"),
                          &out),
              0)
        << out;
    expect_line_types(PngImage(dir / "p-svg.png"), page.bounds, 10, "svg (rsvg)");
  }
  ASSERT_TRUE(tqx::write_page(page, dir / "p.pdf", &error)) << error;
  if (tqtest::have_program("pdftoppm")) {
    ASSERT_EQ(tqtest::run("pdftoppm -png -r 254 -singlefile " + shell_quoted(dir / "p.pdf") + " " +
                              shell_quoted(dir / "p-pdf"),
                          &out),
              0)
        << out;
    expect_line_types(PngImage(dir / "p-pdf.png"), page.bounds, 10, "pdf (poppler)");
  }
}

}  // namespace
