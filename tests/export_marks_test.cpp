// Marks on a page (lines with their own width, filled polygons, text) and
// paper pages (true paper size, views at scale) in every format: read back by
// poppler, rsvg and ezdxf, and probed in the rendered pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>

#include "export/export.h"
#include "support/export_drawings.h"
#include "support/export_tools.h"

namespace {

using tqtest::PngImage;
using tqtest::ScratchDir;
using tqtest::shell_quoted;

// An A3 sheet: the sample part (80 x 40 at the origin) at 2:1 with its
// lower left corner at (100, 100) on the paper, a frame 0.7 mm wide, a filled
// square from (30, 30) to (50, 50) and a text centred at (210, 50).
tqx::Page a3_page() {
  tqx::Page page;
  page.paper = true;
  page.bounds = tqx::Box{0, 0, 420, 297, false};
  tqx::PlacedView v;
  v.picture = tqx::make_picture(tqtest::sample_part());
  v.scale = 2;
  v.dx = 100;
  v.dy = 100;
  page.views.push_back(std::move(v));
  tqx::Pen frame;
  frame.width = 0.7;
  page.marks.push_back(
      {"FRAME",
       -1,
       {tqx::polyline_prim({{20, 10}, {410, 10}, {410, 287}, {20, 287}, {20, 10}}, frame)}});
  page.marks.push_back(
      {"TITLE",
       -1,
       {tqx::fill_prim({{30, 30}, {50, 30}, {50, 50}, {30, 50}}),
        tqx::text_prim("SCALE 2:1", {210, 50}, 5, tqx::HAlign::Center, tqx::VAlign::Middle)}});
  return page;
}

std::string write(const ScratchDir &dir, const tqx::Page &page, const std::string &name) {
  std::string path = dir / name, error;
  EXPECT_TRUE(tqx::write_page(page, path, &error)) << error;
  return path;
}

// Length in pixels of the longest dark run along row y.
int longest_dark_run(const PngImage &img, int y) {
  int best = 0, run = 0;
  for (int x = 0; x < img.width(); ++x) {
    run = img.brightness(x, y) < 128 ? run + 1 : 0;
    best = std::max(best, run);
  }
  return best;
}

TEST(ExportMarks, PdfIsTheSheetAtTrueSizeWithTheViewAtScale) {
  if (!tqtest::have_program("pdfinfo")) GTEST_SKIP() << "poppler-utils not installed";
  ScratchDir dir;
  const std::string pdf = write(dir, a3_page(), "a3.pdf");
  std::string out;
  ASSERT_EQ(tqtest::run("pdfinfo " + shell_quoted(pdf), &out), 0) << out;
  EXPECT_NE(out.find("1190.55 x 841.89 pts (A3)"), std::string::npos) << out;
  ASSERT_EQ(tqtest::run("pdftotext " + shell_quoted(pdf) + " -", &out), 0) << out;
  EXPECT_NE(out.find("SCALE 2:1"), std::string::npos) << out;
  // At 254 dpi a paper mm is 10 pixels: the part's bottom edge (80 mm at 2:1)
  // runs 160 mm along the row 100 mm above the paper's lower edge.
  ASSERT_EQ(tqtest::run("pdftoppm -png -r 254 -singlefile " + shell_quoted(pdf) + " " +
                            shell_quoted(dir / "a3"),
                        &out),
            0)
      << out;
  PngImage img(dir / "a3.png");
  ASSERT_TRUE(img.ok());
  EXPECT_NEAR(img.width(), 4200, 1);
  EXPECT_NEAR(img.height(), 2970, 1);
  EXPECT_NEAR(longest_dark_run(img, 2970 - 1000), 1600, 6);
  EXPECT_LT(img.brightness(400, 2970 - 400), 64);  // inside the filled square
  EXPECT_LT(img.darkest_near(200, 1500, 2), 64);   // the frame's left side
}

TEST(ExportMarks, PngHasTheResolutionAskedFor) {
  ScratchDir dir;
  tqx::Page page = a3_page();
  page.png_dpi = 127;  // 5 pixels per mm
  PngImage img(write(dir, page, "a3.png"));
  ASSERT_TRUE(img.ok());
  EXPECT_EQ(img.width(), 2100);
  EXPECT_EQ(img.height(), 1485);
  EXPECT_NEAR(longest_dark_run(img, 1485 - 500), 800, 4);
  EXPECT_LT(img.brightness(200, 1485 - 200), 64);
  // The text is drawn around its anchor (210, 50): dark pixels left and right of it.
  int dark = 0;
  for (int y = 1485 - 265; y < 1485 - 235; ++y)
    for (int x = 950; x < 1150; ++x) dark += img.brightness(x, y) < 128;
  EXPECT_GT(dark, 100);
  // A resolution that would need a huge picture is refused, nothing written.
  page.png_dpi = 5000;
  std::string error;
  EXPECT_FALSE(tqx::write_page(page, dir / "huge.png", &error));
  EXPECT_NE(error.find("resolution"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(dir / "huge.png"));
}

TEST(ExportMarks, SvgIsTheSheetAtTrueSize) {
  ScratchDir dir;
  const std::string svg = write(dir, a3_page(), "a3.svg");
  const std::string text = tqtest::read_file(svg);
  EXPECT_NE(text.find("width=\"420mm\" height=\"297mm\""), std::string::npos);
  EXPECT_NE(text.find(">SCALE 2:1</text>"), std::string::npos);
  EXPECT_NE(text.find("translate(100,100) scale(2)"), std::string::npos);
  // Wide lines of the view stay 0.5 mm on paper: 0.25 in the view's units.
  EXPECT_NE(text.find("class=\"visible wide\" stroke-width=\"0.25\""), std::string::npos);
  EXPECT_NE(text.find("stroke-width=\"0.7\""), std::string::npos);
  if (!tqtest::have_program("rsvg-convert")) GTEST_SKIP() << "rsvg-convert not installed";
  std::string out;
  // 254 dpi: 10 pixels per mm.
  ASSERT_EQ(tqtest::run("rsvg-convert --dpi-x 254 --dpi-y 254 -b white -o " +
                            shell_quoted(dir / "svg.png") + " " + shell_quoted(svg),
                        &out),
            0)
      << out;
  PngImage img(dir / "svg.png");
  ASSERT_TRUE(img.ok());
  EXPECT_EQ(img.width(), 4200);
  EXPECT_EQ(img.height(), 2970);
  EXPECT_NEAR(longest_dark_run(img, 2970 - 1000), 1600, 6);
  EXPECT_LT(img.brightness(400, 2970 - 400), 64);
  int dark = 0;
  for (int y = 2970 - 530; y < 2970 - 470; ++y)
    for (int x = 1900; x < 2300; ++x) dark += img.brightness(x, y) < 128;
  EXPECT_GT(dark, 300);
}

TEST(ExportMarks, DxfHasTheViewAtTrueSizeAndTheSheetInPaperSpace) {
  if (!tqtest::have_ezdxf()) GTEST_SKIP() << "ezdxf for /usr/bin/python3 not installed";
  ScratchDir dir;
  const std::string dxf = write(dir, a3_page(), "a3.dxf");
  std::string out;
  // The view's box 100 ... 260 x 100 ... 180 on paper, with 2 mm around it.
  int rc = tqtest::run(std::string(tqtest::kPython) + " " +
                           shell_quoted(tqtest::script("check_paper_dxf.py")) + " " +
                           shell_quoted(dxf) + " " + shell_quoted(R"({
        "paper": [420, 297], "viewports": [[180, 140, 2]], "texts": ["SCALE 2:1"],
        "model_lines": 8})"),
                       &out);
  EXPECT_EQ(rc, 0) << out;
  if (!tqtest::have_program("librecad")) return;
  rc = tqtest::run("cd " + shell_quoted(dir.path()) +
                       " && QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -t out a3.dxf",
                   &out);
  EXPECT_EQ(rc, 0) << out;
  EXPECT_GT(tqtest::read_file(dir / "out/a3.pdf").size(), 1000u) << out;
}

// A page without marks is written as before: no marks group, no extra layer.
TEST(ExportMarks, PagesWithoutMarksHaveNone) {
  ScratchDir dir;
  tqx::Page page = tqx::drawing_page(tqtest::sample_part());
  const std::string svg = tqtest::read_file(write(dir, page, "p.svg"));
  EXPECT_EQ(svg.find("id=\"marks\""), std::string::npos);
  const std::string dxf = tqtest::read_file(write(dir, page, "p.dxf"));
  EXPECT_EQ(dxf.find("VIEWPORT\n"), std::string::npos);
  EXPECT_EQ(dxf.find("$PLIMMAX"), std::string::npos);
}

}  // namespace
