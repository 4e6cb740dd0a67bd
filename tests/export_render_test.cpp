// SVG, PNG and PDF output: the file structure, and the rendered pictures
// probed pixel by pixel (y up, arc direction, dashes, widths, captions).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <regex>

#include "export/export.h"
#include "support/export_drawings.h"
#include "support/export_tools.h"

namespace {

using tqtest::DrawingBuilder;
using tqtest::PngImage;
using tqtest::ScratchDir;
using tqtest::shell_quoted;

// A drawing whose picture tells up from down and clockwise from
// counter-clockwise: an arc over the top of its centre, a short line at the
// upper right, a dashed hidden line and a narrow line below.
tqk::Drawing orientation_drawing() {
  DrawingBuilder b;
  int s = b.set("TQ2810");
  b.in(s).style(1, 1);
  b.arc(0, 0, 20, 180, 0, -1);  // clockwise from the left through the top
  b.line(30, 30, 40, 30);
  b.style(4, 1);
  b.line(-20, -10, 40, -10);  // dashes 6 mm, gaps 1.5 mm from x = -20
  b.style(1, 2);
  b.line(-20, -20, 40, -20);
  return b.d;
}

// Maps drawing coordinates to pixels of an image of the whole page.
struct PixelMap {
  tqx::Box page;
  double scale;  // pixels per mm
  double px(double x) const { return (x - page.x0) * scale; }
  double py(double y) const { return (page.y1 - y) * scale; }
};

// Dark where the drawing has lines, white where it has none.
void expect_orientation(const PngImage &img, const PixelMap &m) {
  ASSERT_TRUE(img.ok());
  auto dark = [&](double x, double y) { return img.darkest_near(m.px(x), m.py(y), 2) < 100; };
  EXPECT_TRUE(dark(0, 20)) << "top of the arc";
  EXPECT_FALSE(dark(0, -20 + 3)) << "no arc below its centre";
  EXPECT_TRUE(dark(-20, 0.5)) << "arc ends";
  EXPECT_TRUE(dark(20, 0.5));
  EXPECT_TRUE(dark(35, 30)) << "line at the upper right";
  EXPECT_FALSE(dark(35, -30)) << "nothing mirrored below";
  EXPECT_TRUE(dark(-20 + 3, -10)) << "first dash of the hidden line";
  EXPECT_FALSE(dark(-20 + 6.75, -10)) << "first gap of the hidden line";
  EXPECT_TRUE(dark(-20 + 7.5 + 3, -10)) << "second dash";
  // Line widths: 0.5 mm wide, 0.25 mm narrow, measured across the lines.
  auto thickness = [&](double x, double y) {
    int n = 0;
    for (int k = -20; k <= 20; ++k) n += img.brightness(m.px(x), m.py(y) + k) < 128;
    return n / m.scale;
  };
  EXPECT_NEAR(thickness(10, -20), 0.25, 0.15) << "narrow line";
  EXPECT_NEAR(thickness(-20 + 3, -10), 0.5, 0.15) << "wide dashed line";
  // The margin stays white.
  for (auto [x, y] : {std::pair{0, 0},
                      {img.width() - 1, 0},
                      {0, img.height() - 1},
                      {img.width() - 1, img.height() - 1}})
    EXPECT_EQ(img.brightness(x, y), 255) << x << "," << y;
}

TEST(ExportPng, IsAPngOfThePageFittedToTheDrawing) {
  tqk::Drawing d = orientation_drawing();
  tqx::Page page = tqx::drawing_page(d);
  // Extents with a margin of at least 5 mm, in whole millimetres.
  EXPECT_LE(page.bounds.x0, -25);
  EXPECT_GE(page.bounds.x1, 45);
  EXPECT_LE(page.bounds.y0, -25);
  EXPECT_GE(page.bounds.y1, 35);
  EXPECT_LE(page.bounds.width(), 70 + 2 * (5 + 0.02 * 70) + 2);
  EXPECT_EQ(page.bounds.x0, std::floor(page.bounds.x0));
  EXPECT_EQ(page.bounds.y1, std::floor(page.bounds.y1));

  ScratchDir dir;
  std::string path = dir / "o.png";
  std::string error;
  ASSERT_TRUE(tqx::write_drawing(d, path, &error)) << error;
  EXPECT_EQ(tqtest::read_file(path).rfind("\x89PNG\r\n\x1a\n", 0), 0u);
  PngImage img(path);
  ASSERT_TRUE(img.ok());
  EXPECT_EQ(img.width(), static_cast<int>(std::ceil(page.bounds.width() * 10)));
  EXPECT_EQ(img.height(), static_cast<int>(std::ceil(page.bounds.height() * 10)));
  expect_orientation(img, {page.bounds, 10});
}

TEST(ExportPng, LargeDrawingsAreScaledToABoundedImage) {
  DrawingBuilder b;
  b.line(0, 0, 5000, 0);
  b.line(0, 0, 0, 100);
  ScratchDir dir;
  std::string error;
  ASSERT_TRUE(tqx::write_drawing(b.d, dir / "big.png", &error)) << error;
  PngImage img(dir / "big.png");
  ASSERT_TRUE(img.ok());
  EXPECT_LE(img.width(), 2400);
  EXPECT_GT(img.width(), 2000);
}

TEST(ExportPdf, IsAPdfPageOfTheDrawingAtFullSize) {
  tqk::Drawing d = orientation_drawing();
  tqx::Page page = tqx::drawing_page(d);
  ScratchDir dir;
  std::string path = dir / "o.pdf";
  std::string error;
  ASSERT_TRUE(tqx::write_drawing(d, path, &error)) << error;
  std::string pdf = tqtest::read_file(path);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  EXPECT_NE(pdf.find("%%EOF", pdf.size() - 8), std::string::npos);

  if (!tqtest::have_program("pdfinfo") || !tqtest::have_program("pdftoppm"))
    GTEST_SKIP() << "pdfinfo/pdftoppm (poppler-utils) not installed: PDF content not checked";
  std::string info;
  ASSERT_EQ(tqtest::run("pdfinfo " + shell_quoted(path), &info), 0) << info;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(info, m, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)")))
      << info;
  EXPECT_NEAR(std::stod(m[1]), page.bounds.width() * 72 / 25.4, 0.01);
  EXPECT_NEAR(std::stod(m[2]), page.bounds.height() * 72 / 25.4, 0.01);
  EXPECT_TRUE(std::regex_search(info, std::regex(R"(Pages:\s+1\n)"))) << info;

  std::string out;
  ASSERT_EQ(tqtest::run("pdftoppm -png -r 254 -singlefile " + shell_quoted(path) + " " +
                            shell_quoted(dir / "o-pdf"),
                        &out),
            0)
      << out;
  PngImage img(dir / "o-pdf.png");
  expect_orientation(img, {page.bounds, img.width() / page.bounds.width()});
}

TEST(ExportSvg, StructureSizeAndStylesPassTheCheck) {
  if (!tqtest::have_program(tqtest::kPython)) GTEST_SKIP() << "/usr/bin/python3 not installed";
  ScratchDir dir;
  std::string path = dir / "part.svg";
  std::string error;
  ASSERT_TRUE(tqx::write_drawing(tqtest::sample_part(), path, &error)) << error;
  std::string out;
  int rc = tqtest::run(std::string(tqtest::kPython) + " " +
                           shell_quoted(tqtest::script("check_svg.py")) + " " + shell_quoted(path) +
                           " " + shell_quoted(R"({
      "sets": {"TQ7672": "", "TQ2810": "TQ7672", "TL0510": "TQ2810"},
      "classes": {"visible wide": 7, "visible narrow": 1, "hidden narrow": 2,
                  "center narrow": 3}})"),
                       &out);
  EXPECT_EQ(rc, 0) << out;

  // A sheet: set ids unique across views, captions as text.
  std::vector<tqx::SheetView> views(3, {tqtest::sample_part(), "Side <view> & more"});
  ASSERT_TRUE(tqx::write_sheet(views, dir / "sheet.svg", &error)) << error;
  rc = tqtest::run(std::string(tqtest::kPython) + " " +
                       shell_quoted(tqtest::script("check_svg.py")) + " " +
                       shell_quoted(dir / "sheet.svg") + " " + shell_quoted(R"({
      "sets": {"TQ7672": "", "TQ2810": "TQ7672", "TL0510": "TQ2810",
               "TQ7672-2": "", "TQ2810-2": "TQ7672-2", "TL0510-2": "TQ2810-2",
               "TQ7672-3": "", "TQ2810-3": "TQ7672-3", "TL0510-3": "TQ2810-3"},
      "classes": {"visible wide": 21, "visible narrow": 3, "hidden narrow": 6,
                  "center narrow": 9},
      "texts": ["Side <view> & more", "Side <view> & more", "Side <view> & more"]})"),
                   &out);
  EXPECT_EQ(rc, 0) << out;
}

TEST(ExportSvg, RsvgRendersItTheWayUp) {
  if (!tqtest::have_program("rsvg-convert")) GTEST_SKIP() << "rsvg-convert not installed";
  tqk::Drawing d = orientation_drawing();
  tqx::Page page = tqx::drawing_page(d);
  ScratchDir dir;
  std::string error;
  ASSERT_TRUE(tqx::write_drawing(d, dir / "o.svg", &error)) << error;
  int width = static_cast<int>(std::lround(page.bounds.width() * 10));
  std::string out;
  ASSERT_EQ(tqtest::run("rsvg-convert -b white -w " + std::to_string(width) + " -o " +
                            shell_quoted(dir / "o-svg.png") + " " + shell_quoted(dir / "o.svg"),
                        &out),
            0)
      << out;
  PngImage img(dir / "o-svg.png");
  expect_orientation(img, {page.bounds, 10});

  // The sample part and a sheet render too.
  ASSERT_TRUE(tqx::write_sheet({{tqtest::sample_part(), "A"}, {d, "B"}}, dir / "s.svg", &error));
  EXPECT_EQ(tqtest::run("rsvg-convert -o " + shell_quoted(dir / "s.png") + " " +
                            shell_quoted(dir / "s.svg"),
                        &out),
            0)
      << out;
  EXPECT_TRUE(PngImage(dir / "s.png").ok());
}

TEST(ExportSheet, ViewsDoNotOverlapAndCaptionsSitUnderTheirViews) {
  std::vector<tqx::SheetView> views;
  // Six views of different sizes, as the six views of a part are.
  for (int i = 0; i < 6; ++i) {
    DrawingBuilder b;
    double w = 40 + 25 * (i % 3), h = 20 + 15 * (i / 2);
    b.line(100 * i, 7, 100 * i + w, 7);  // views sit anywhere in their own frame
    b.line(100 * i, 7 + h, 100 * i + w, 7 + h);
    b.line(100 * i, 7, 100 * i, 7 + h);
    views.push_back({b.d, "View " + std::to_string(21 + 10 * i)});
  }
  tqx::Page page = tqx::sheet_page(views);
  ASSERT_EQ(page.views.size(), 6u);
  std::vector<tqx::Box> boxes;
  for (const tqx::PlacedView &v : page.views) {
    const tqx::Box &e = v.picture.extents;
    tqx::Box placed{e.x0 + v.dx, e.y0 + v.dy, e.x1 + v.dx, e.y1 + v.dy, false};
    // Inside the page, the caption centred under the view, within the page.
    EXPECT_GE(placed.x0, page.bounds.x0);
    EXPECT_LE(placed.x1, page.bounds.x1);
    EXPECT_GE(placed.y0, page.bounds.y0);
    EXPECT_LE(placed.y1, page.bounds.y1);
    EXPECT_NEAR(v.caption_at.x, (placed.x0 + placed.x1) / 2, 1e-9);
    EXPECT_LT(v.caption_at.y + v.caption_height, placed.y0);
    EXPECT_GT(v.caption_at.y, page.bounds.y0);
    // The caption's box, as a writer draws it, joins the view's box.
    placed.add(tqx::Point2{v.caption_at.x, v.caption_at.y});
    boxes.push_back(placed);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i)
    for (std::size_t j = i + 1; j < boxes.size(); ++j) {
      bool apart = boxes[i].x1 < boxes[j].x0 || boxes[j].x1 < boxes[i].x0 ||
                   boxes[i].y1 < boxes[j].y0 || boxes[j].y1 < boxes[i].y0;
      EXPECT_TRUE(apart) << "views " << i << " and " << j << " overlap";
    }
  // Landscape, and in reading order: the first view at the top left.
  EXPECT_GT(page.bounds.width(), page.bounds.height());
  EXPECT_LT(boxes[0].x0, boxes[1].x0);
  EXPECT_GE(boxes[0].y1, boxes.back().y1);

  // The rendered sheet shows every caption where the layout put it.
  ScratchDir dir;
  std::string error;
  ASSERT_TRUE(tqx::write_sheet(views, dir / "sheet.png", &error)) << error;
  PngImage img(dir / "sheet.png");
  ASSERT_TRUE(img.ok());
  PixelMap m{page.bounds, img.width() / page.bounds.width()};
  for (const tqx::PlacedView &v : page.views) {
    double y = v.caption_at.y + v.caption_height / 2;
    EXPECT_LT(img.darkest_near(m.px(v.caption_at.x), m.py(y), 3), 100) << v.caption;
  }
}

TEST(ExportSheet, EmptyListAndEmptyViewsStillMakeFiles) {
  ScratchDir dir;
  std::string error;
  std::vector<tqx::SheetView> views{{tqk::Drawing{}, "nothing"}, {tqtest::sample_part(), ""}};
  for (const char *name : {"e.dxf", "e.svg", "e.png", "e.pdf"}) {
    EXPECT_TRUE(tqx::write_sheet({}, dir / (std::string("none-") + name), &error)) << error;
    EXPECT_TRUE(tqx::write_sheet(views, dir / name, &error)) << error;
    EXPECT_GT(tqtest::read_file(dir / name).size(), 100u) << name;
  }
}

}  // namespace
