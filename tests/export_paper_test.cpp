// PNG and PDF as paper: the PNG encoder (lossless, greyscale or RGB), the
// resolution (--dpi), line widths measured on paper, and the PDF file read by
// qpdf and poppler.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <regex>

#include "export/export.h"
#include "export/writers.h"
#include "support/export_drawings.h"
#include "support/export_tools.h"

namespace {

using tqtest::DrawingBuilder;
using tqtest::PngImage;
using tqtest::ScratchDir;
using tqtest::shell_quoted;

std::uint32_t be32(const std::string &s, std::size_t at) {
  auto b = [&](std::size_t i) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(s[i]));
  };
  return b(at) << 24 | b(at + 1) << 16 | b(at + 2) << 8 | b(at + 3);
}

// Encodes an image, reads it back through cairo (libpng) and compares every
// pixel; returns the PNG colour type.
int round_trip(const std::vector<std::uint32_t> &pixels, int width, int height) {
  std::string png, error;
  EXPECT_TRUE(tqx::detail::encode_png(reinterpret_cast<const unsigned char *>(pixels.data()), width,
                                      height, width * 4, 300, &png, &error))
      << error;
  ScratchDir dir;
  const std::string path = dir / "t.png";
  EXPECT_TRUE(tqx::write_file_atomically(path, png, &error)) << error;
  PngImage img(path);
  EXPECT_TRUE(img.ok());
  EXPECT_EQ(img.width(), width);
  EXPECT_EQ(img.height(), height);
  cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
  cairo_surface_flush(s);
  int wrong = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const auto *row = reinterpret_cast<const std::uint32_t *>(
          cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s));
      wrong += (row[x] & 0xFFFFFF) != (pixels[y * width + x] & 0xFFFFFF);
    }
  cairo_surface_destroy(s);
  EXPECT_EQ(wrong, 0);
  // pHYs: 300 dpi is 11811 pixels per metre.
  const std::size_t phys = png.find("pHYs");
  EXPECT_NE(phys, std::string::npos);
  if (phys != std::string::npos) {
    EXPECT_EQ(be32(png, phys + 4), 11811u);
  }
  return static_cast<unsigned char>(png[8 + 8 + 9]);  // IHDR colour type
}

TEST(PngEncoder, GreyImagesAreGreyscaleAndColourImagesRgbBothLossless) {
  // Odd sizes, every grey level, runs and noise.
  const int w = 37, h = 23;
  std::vector<std::uint32_t> grey(w * h), colour(w * h);
  std::uint32_t seed = 12345;
  for (int i = 0; i < w * h; ++i) {
    seed = seed * 1103515245 + 12345;
    const std::uint32_t v = (i % 5 == 0) ? (seed >> 16) & 0xFF : (i / w) * 11 & 0xFF;
    grey[i] = v << 16 | v << 8 | v;
    colour[i] = (seed >> 8) & 0xFFFFFF;
  }
  EXPECT_EQ(round_trip(grey, w, h), 0);
  EXPECT_EQ(round_trip(colour, w, h), 2);
  // A single grey pixel among colour ones and vice versa decide nothing alone.
  grey[w * h - 1] = 0x00FF0000;
  EXPECT_EQ(round_trip(grey, w, h), 2);
  EXPECT_EQ(round_trip(std::vector<std::uint32_t>(1, 0xFFFFFF), 1, 1), 0);
}

tqk::Drawing two_lines(double length) {
  DrawingBuilder b;
  b.style(1, 1);
  b.line(0, 0, length, 0);  // wide
  b.style(1, 2);
  b.line(0, length / 4, length, length / 4);  // narrow
  return b.d;
}

TEST(PngResolution, LineWidthsAreMillimetresOnPaperAtEveryDpiAndPartSize) {
  ScratchDir dir;
  struct Case {
    double length;  // of the part, mm
    double dpi;
  };
  for (Case c : {Case{60, 254}, Case{60, 100}, Case{60, 600}, Case{2000, 254}, Case{2000, 100}}) {
    tqx::Page page = tqx::drawing_page(two_lines(c.length));
    page.png_dpi = c.dpi;
    const std::string path = dir / "w.png";
    std::string error;
    ASSERT_TRUE(tqx::write_page(page, path, &error)) << error;
    PngImage img(path);
    ASSERT_TRUE(img.ok());
    // Full size up to 240 mm of paper, reduced beyond.
    const double paper = std::min(1.0, tqx::kRasterPaperSideMm / page.bounds.width());
    const double px_per_mm = c.dpi / 25.4;
    EXPECT_EQ(img.width(), static_cast<int>(std::ceil(page.bounds.width() * paper * px_per_mm)))
        << c.length << " mm at " << c.dpi << " dpi";
    // The wide line 0.5 mm and the narrow 0.25 mm of paper, whatever the part's size.
    const int x = img.width() / 2;
    int wide = 0, narrow = 0, run = 0;
    bool first = true;
    for (int y = img.height() - 1; y >= 0; --y) {  // the wide line is the lower one
      if (img.brightness(x, y) < 160) {
        ++run;
      } else if (run) {
        (first ? wide : narrow) = run;
        first = false;
        run = 0;
      }
    }
    EXPECT_NEAR(wide, std::max(2.0, 0.5 * px_per_mm), 1.01) << c.length << " mm at " << c.dpi;
    EXPECT_NEAR(narrow, std::max(1.0, 0.25 * px_per_mm), 1.01) << c.length << " mm at " << c.dpi;
  }
}

TEST(PngResolution, CommandLineTakesDpiAndRefusesNonsense) {
  ScratchDir dir;
  const std::string tool = std::string(PARTDRAFT_BUILD_DIR) + "/partdraft";
  const std::string params = std::string(PARTDRAFT_SOURCE_DIR) + "/examples/brf005.json";
  std::string out;
  for (const char *cmd : {"draw", "sheet"}) {
    const std::string png = dir / (std::string(cmd) + ".png");
    ASSERT_EQ(tqtest::run(tool + " " + cmd + " " + params + " --dpi 100 -o " + png, &out), 0)
        << out;
    const std::string bytes = tqtest::read_file(png);
    const std::size_t phys = bytes.find("pHYs");
    ASSERT_NE(phys, std::string::npos);
    EXPECT_EQ(be32(bytes, phys + 4), 3937u) << cmd;  // 100 dpi in pixels per metre
  }
  for (const char *bad : {"0", "5", "601", "-254", "abc", "nan"}) {
    const std::string png = dir / "bad.png";
    EXPECT_EQ(tqtest::run(tool + " draw " + params + " --dpi " + bad + " -o " + png, &out), 2)
        << bad;
    EXPECT_NE(out.find("--dpi"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(png)) << bad;
  }
  ASSERT_EQ(tqtest::run(tool + " catalog " + std::string(PARTDRAFT_SOURCE_DIR) +
                            "/examples -j 2 --dpi 50 -o " + dir.path() + "/cat",
                        &out),
            0)
      << out;
  const std::string bytes = tqtest::read_file(dir / "cat/brf005-41.png");
  EXPECT_EQ(be32(bytes, bytes.find("pHYs") + 4), 1969u);  // 50 dpi
}

TEST(PdfWriter, PassesQpdfAndPopplerWithCaptionsWhereTheLayoutPutsThem) {
  if (!tqtest::have_program("qpdf") || !tqtest::have_program("pdftotext"))
    GTEST_SKIP() << "qpdf or poppler-utils not installed";
  ScratchDir dir;
  std::string error, out;
  // A sheet: captions (with characters to escape and one outside the font),
  // views moved into place, all kinds of entity.
  DrawingBuilder b;
  b.style(1, 1);
  b.line(0, 0, 40, 0);
  b.arc(0, 0, 20, 0, 270);
  b.circle(50, 50, 5);
  b.circle(0, 0, 10, {0, 1, 1});  // tilted: a polyline
  b.style(4, 2);
  b.line(0, 10, 40, 10);
  b.style(5, 2);
  b.line(-10, 0, 50, 0);
  tqk::DrawnEntity point;
  point.shape.kind = tqk::Kind::Point;
  point.shape.a = {5, 5, 0};
  b.d.entities.push_back(point);
  std::vector<tqx::SheetView> views{{b.d, "Side (a) \\ b"}, {b.d, "End \xE2\x8C\x80 view"}};
  tqx::Page page = tqx::sheet_page(views);
  const std::string path = dir / "s.pdf";
  ASSERT_TRUE(tqx::write_page(page, path, &error)) << error;
  EXPECT_EQ(tqtest::run("qpdf --check " + shell_quoted(path), &out), 0) << out;
  EXPECT_NE(out.find("No syntax or stream encoding errors"), std::string::npos) << out;
  ASSERT_EQ(tqtest::run("pdftotext -bbox " + shell_quoted(path) + " -", &out), 0) << out;
  // Each caption centred on its place (pdftotext measures in points from the top).
  const double pt = 72 / 25.4;
  for (int v = 0; v < 2; ++v) {
    const std::string first = v == 0 ? "Side" : "End";
    const std::string last = v == 0 ? "b" : "view";
    std::smatch m1, m2;
    ASSERT_TRUE(std::regex_search(
        out, m1,
        std::regex("xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"[\\d.]+\" yMax=\"([\\d.]+)\">" +
                   first + "<")))
        << out;
    ASSERT_TRUE(std::regex_search(
        out, m2, std::regex("xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">" + last + "</word>")))
        << out;
    const double centre = (std::stod(m1[1]) + std::stod(m2[1])) / 2 / pt;
    EXPECT_NEAR(centre + page.bounds.x0, page.views[v].caption_at.x, 0.5) << first;
  }
  EXPECT_NE(out.find(">(a)<"), std::string::npos) << out;
  EXPECT_NE(out.find(">?<"), std::string::npos) << out;  // the diameter sign is not in the font

  // poppler draws the lines where they are: the wide line along y = 0 of the first view.
  ASSERT_EQ(tqtest::run("pdftoppm -png -r 254 -singlefile " + shell_quoted(path) + " " +
                            shell_quoted(dir / "s"),
                        &out),
            0)
      << out;
  PngImage img(dir / "s.png");
  ASSERT_TRUE(img.ok());
  const double scale = img.width() / page.bounds.width();
  const tqx::PlacedView &v0 = page.views[0];
  auto px = [&](double x, double y) {
    return std::pair{(x + v0.dx - page.bounds.x0) * scale, (page.bounds.y1 - y - v0.dy) * scale};
  };
  for (auto [x, y] : {std::pair{20.0, 0.0}, {50.0, 45.0}, {0.0, 20.0}, {-20.0, 0.0}}) {
    auto [ix, iy] = px(x, y);
    EXPECT_LT(img.darkest_near(ix, iy, 2), 100) << x << "," << y;
  }
  // The arc runs counter-clockwise from 0 to 270 degrees: nothing at 315.
  auto [ix, iy] = px(20 * std::cos(-M_PI / 4), 20 * std::sin(-M_PI / 4));
  EXPECT_GT(img.darkest_near(ix, iy, 2), 200);
}

TEST(PdfWriter, ScalesPagesBeyondTwoHundredInchesWithLinesKeptOnPaper) {
  if (!tqtest::have_program("pdfinfo")) GTEST_SKIP() << "poppler-utils not installed";
  ScratchDir dir;
  std::string error, out;
  ASSERT_TRUE(tqx::write_drawing(two_lines(10000), dir / "big.pdf", &error)) << error;
  ASSERT_EQ(tqtest::run("pdfinfo " + shell_quoted(dir / "big.pdf"), &out), 0) << out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex(R"(Page size:\s+([\d.]+) x)"))) << out;
  EXPECT_NEAR(std::stod(m[1]), 14400, 0.01);
  EXPECT_EQ(tqtest::run("qpdf --check " + shell_quoted(dir / "big.pdf"), &out), 0) << out;
}

}  // namespace
