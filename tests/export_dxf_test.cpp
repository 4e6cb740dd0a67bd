// DXF output: read back by ezdxf (audit clean, entities per layer, blocks per
// set), rendered by LibreCAD, and the numbers in the file itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <map>
#include <numbers>

#include "export/export.h"
#include "support/export_drawings.h"
#include "support/export_tools.h"

namespace {

using tqtest::DrawingBuilder;
using tqtest::ScratchDir;
using tqtest::shell_quoted;

// Runs the ezdxf check on a file; `expected` is the JSON the script takes.
void check_with_ezdxf(const std::string &path, const std::string &expected) {
  if (!tqtest::have_ezdxf()) GTEST_SKIP() << "ezdxf for /usr/bin/python3 not installed";
  std::string out;
  int rc = tqtest::run(std::string(tqtest::kPython) + " " +
                           shell_quoted(tqtest::script("check_dxf.py")) + " " + shell_quoted(path) +
                           " " + shell_quoted(expected),
                       &out);
  EXPECT_EQ(rc, 0) << out;
}

std::string write_dxf(const ScratchDir &dir, const std::string &name, const tqk::Drawing &d) {
  std::string path = dir / name;
  std::string error;
  EXPECT_TRUE(tqx::write_drawing(d, path, &error)) << error;
  return path;
}

// Group code / value pairs of a DXF text.
std::vector<std::pair<int, std::string>> dxf_pairs(const std::string &text) {
  std::vector<std::pair<int, std::string>> pairs;
  std::size_t pos = 0;
  auto next_line = [&] {
    std::size_t end = text.find('\n', pos);
    std::string line = text.substr(pos, end - pos);
    pos = end == std::string::npos ? text.size() : end + 1;
    return line;
  };
  while (pos < text.size()) {
    int code = std::atoi(next_line().c_str());
    pairs.emplace_back(code, next_line());
  }
  return pairs;
}

// The values of group codes 10, 20, 11, 21 of every LINE, in file order.
std::vector<std::array<double, 4>> line_coordinates(const std::string &text) {
  std::vector<std::array<double, 4>> lines;
  bool in_line = false;
  for (const auto &[code, value] : dxf_pairs(text)) {
    if (code == 0) {
      in_line = value == "LINE";
      if (in_line) lines.push_back({});
      continue;
    }
    if (!in_line) continue;
    int slot = code == 10 ? 0 : code == 20 ? 1 : code == 11 ? 2 : code == 21 ? 3 : -1;
    if (slot >= 0) lines.back()[slot] = std::strtod(value.c_str(), nullptr);
  }
  return lines;
}

TEST(ExportDxf, SamplePartPassesTheAuditWithItsLayersAndSets) {
  ScratchDir dir;
  std::string path = write_dxf(dir, "part.dxf", tqtest::sample_part());
  check_with_ezdxf(path, R"({
    "layers": {"VISIBLE-WIDE": 7, "VISIBLE-NARROW": 1, "HIDDEN-NARROW": 2, "CENTER-NARROW": 3},
    "blocks": {"TQ7672": "*Model_Space", "TQ2810": "TQ7672", "TL0510": "TQ2810"}})");
}

TEST(ExportDxf, RepeatedAndOddSetNamesBecomeDistinctBlocks) {
  DrawingBuilder b;
  int place = b.set("TQ7672");
  int first = b.set("TQ0510", place);
  int second = b.set("TQ0510", place);
  int odd = b.set("A/B:C*", place);
  int blank = b.set("      ", place);
  int lower = b.set("tq0510", -1);
  for (int s : {first, second, odd, blank, lower}) {
    b.in(s).style(1, 2);
    b.circle(s, 0, 1);
  }
  b.in(-1).style(4, 1);
  b.line(0, 0, 0, 5);  // outside every set
  ScratchDir dir;
  std::string path = write_dxf(dir, "names.dxf", b.d);
  check_with_ezdxf(path, R"({
    "layers": {"VISIBLE-NARROW": 5, "HIDDEN-WIDE": 1},
    "blocks": {"TQ7672": "*Model_Space", "TQ0510": "TQ7672", "TQ0510-2": "TQ7672",
               "A_B_C_": "TQ7672", "SET": "TQ7672", "tq0510-3": "*Model_Space"}})");
}

TEST(ExportDxf, EmptyAndUnsetDrawingsAreValidFiles) {
  ScratchDir dir;
  check_with_ezdxf(write_dxf(dir, "empty.dxf", tqk::Drawing{}), R"({"layers": {}})");

  DrawingBuilder b;
  b.set("TQ2810");  // a set with nothing in it
  b.style(5, 1);
  b.line(0, 0, 10, 0);
  b.point(3, 3);
  double t = 30 * std::numbers::pi / 180;
  b.circle(0, 0, 4, {std::sin(t), 0, std::cos(t)});  // tilted: a polyline
  check_with_ezdxf(write_dxf(dir, "loose.dxf", b.d),
                   R"({"layers": {"CENTER-WIDE": 3}, "blocks": {"TQ2810": "*Model_Space"}})");
}

TEST(ExportDxf, SheetKeepsEachViewAsABlockWithItsCaption) {
  std::vector<tqx::SheetView> views;
  for (int code = 21; code <= 71; code += 10)
    views.push_back({tqtest::sample_part(), "Variant " + std::to_string(code)});
  views[2].caption = "Plan view \xC3\xBC";  // u with diaeresis
  ScratchDir dir;
  std::string path = dir / "sheet.dxf";
  std::string error;
  ASSERT_TRUE(tqx::write_sheet(views, path, &error)) << error;
  // Each view is a block inserted in model space, holding its sets, whose
  // names are made unique on the sheet.
  std::string blocks, texts;
  for (int v = 0; v < 6; ++v) {
    std::string sep = v ? ", " : "";
    std::string caption = v == 2 ? "Plan view \\\\U+00FC" : views[v].caption;
    std::string view = v == 2 ? "VIEW Plan view __" : "VIEW " + caption;
    std::string n = v == 0 ? "" : "-" + std::to_string(v + 1);
    blocks += sep + "\"" + view + "\": \"*Model_Space\", \"TQ7672" + n + "\": \"" + view +
              "\", \"TQ2810" + n + "\": \"TQ7672" + n + "\", \"TL0510" + n + "\": \"TQ2810" + n +
              "\"";
    texts += sep + "\"" + caption + "\"";
  }
  check_with_ezdxf(path, R"({"layers": {"VISIBLE-WIDE": 42, "VISIBLE-NARROW": 6,
      "HIDDEN-NARROW": 12, "CENTER-NARROW": 18}, "blocks": {)" +
                             blocks + "}, \"texts\": [" + texts + "]}");
}

TEST(ExportDxf, NumbersReadBackExactlyAndNeverAsNaN) {
  const double values[][4] = {
      {0.1 + 0.2, 1.0 / 3, -2.0 / 3, 1e-7},
      {123456.78901234567, -0.0, 5e-324, 1e15 + 0.3},
      {std::nextafter(1.0, 2.0), -std::nextafter(100.0, 0.0), 0.5, 2},
  };
  DrawingBuilder b;
  for (const auto &v : values) b.line(v[0], v[1], v[2], v[3]);
  b.line(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1);
  b.line(0, std::numeric_limits<double>::infinity(), 1, 1);
  ScratchDir dir;
  std::string text = tqtest::read_file(write_dxf(dir, "numbers.dxf", b.d));
  auto lines = line_coordinates(text);
  ASSERT_EQ(lines.size(), 3u);
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(lines[i][k], values[i][k] == 0 ? 0.0 : values[i][k]) << i << " " << k;
  for (const auto &[code, value] : dxf_pairs(text)) {
    if (code < 10 || code >= 60) continue;  // coordinates, sizes, angles
    EXPECT_EQ(value.find_first_of("nNiI"), std::string::npos) << code << " " << value;
    EXPECT_NE(value, "-0") << code;
  }
}

TEST(ExportDxf, ArcsRunCounterClockwiseFromStartToEndAngle) {
  DrawingBuilder b;
  b.arc(0, 0, 5, 180, 0, -1);  // clockwise over the top: 0 -> 180
  b.arc(0, 0, 6, 350, 10);     // across angle 0: 350 -> 10
  b.arc(0, 0, 7, 90, 0);       // three quarters: 90 -> 0
  ScratchDir dir;
  std::string text = tqtest::read_file(write_dxf(dir, "arcs.dxf", b.d));
  std::vector<std::pair<double, double>> angles;
  bool in_arc = false;
  for (const auto &[code, value] : dxf_pairs(text)) {
    if (code == 0) in_arc = value == "ARC";
    if (in_arc && code == 50) angles.push_back({std::strtod(value.c_str(), nullptr), 0});
    if (in_arc && code == 51) angles.back().second = std::strtod(value.c_str(), nullptr);
  }
  ASSERT_EQ(angles.size(), 3u);
  EXPECT_NEAR(angles[0].first, 0, 1e-12);
  EXPECT_NEAR(angles[0].second, 180, 1e-12);
  EXPECT_NEAR(angles[1].first, 350, 1e-12);
  EXPECT_NEAR(angles[1].second, 10, 1e-12);
  EXPECT_NEAR(angles[2].first, 90, 1e-12);
  EXPECT_NEAR(angles[2].second, 0, 1e-12);
}

// LibreCAD, a CAD program that reads DXF, renders our files to PDF.
TEST(ExportDxf, LibreCadRendersDrawingAndSheet) {
  if (!tqtest::have_program("librecad")) GTEST_SKIP() << "librecad not installed";
  ScratchDir dir;
  write_dxf(dir, "part.dxf", tqtest::sample_part());
  std::vector<tqx::SheetView> views(6, {tqtest::sample_part(), "view"});
  std::string error;
  ASSERT_TRUE(tqx::write_sheet(views, dir / "sheet.dxf", &error)) << error;
  std::string out;
  int rc = tqtest::run("cd " + shell_quoted(dir.path()) +
                           " && QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -t out "
                           "part.dxf sheet.dxf",
                       &out);
  EXPECT_EQ(rc, 0) << out;
  for (const char *name : {"part", "sheet"}) {
    std::string pdf = tqtest::read_file(dir / ("out/" + std::string(name) + ".pdf"));
    EXPECT_GT(pdf.size(), 1000u) << name << "\n" << out;
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u) << name;
    if (!tqtest::have_program("pdftoppm")) continue;
    // Something is drawn on the page.
    ASSERT_EQ(tqtest::run("cd " + shell_quoted(dir.path()) +
                              " && pdftoppm -png -r 50 -singlefile out/" + name + ".pdf " + name,
                          &out),
              0)
        << out;
    tqtest::PngImage img(dir / (std::string(name) + ".png"));
    ASSERT_TRUE(img.ok()) << name;
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) dark += img.brightness(x, y) < 128;
    EXPECT_GT(dark, 500) << name;
  }
}

// Runs of dark pixels along a row (gaps of one pixel bridged).
std::vector<int> dark_runs(const tqtest::PngImage &img, int y) {
  std::vector<int> runs;
  int gap = 2;  // white pixels since the last dark one
  for (int x = 0; x < img.width(); ++x) {
    if (img.brightness(x, y) >= 128) {
      ++gap;
      continue;
    }
    if (gap > 1)
      runs.push_back(1);
    else
      runs.back() += gap + 1;
    gap = 0;
  }
  return runs;
}

// LibreCAD shows the hidden layer dashed and the centre layer dash-dotted: three
// long lines (centre on top, hidden, visible) rendered and scanned along.
TEST(ExportDxf, LibreCadShowsDashedAndDashDotLines) {
  if (!tqtest::have_program("librecad")) GTEST_SKIP() << "librecad not installed";
  if (!tqtest::have_program("pdftoppm")) GTEST_SKIP() << "pdftoppm (poppler-utils) not installed";
  DrawingBuilder b;
  b.style(1, 1);
  b.line(0, 0, 200, 0);
  b.style(4, 2);
  b.line(0, 20, 200, 20);
  b.style(5, 2);
  b.line(0, 40, 200, 40);
  ScratchDir dir;
  write_dxf(dir, "lines.dxf", b.d);
  std::string out;
  ASSERT_EQ(
      tqtest::run("cd " + shell_quoted(dir.path()) +
                      " && QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -t out "
                      "lines.dxf && pdftoppm -png -gray -r 100 -singlefile out/lines.pdf lines",
                  &out),
      0)
      << out;
  tqtest::PngImage img(dir / "lines.png");
  ASSERT_TRUE(img.ok());
  // Bands of rows with many dark pixels; in each, the row with the most.
  std::vector<int> rows;
  int best = -1, best_count = 0;
  for (int y = 0; y <= img.height(); ++y) {
    int count = 0;
    for (int x = 0; y < img.height() && x < img.width(); ++x) count += img.brightness(x, y) < 128;
    if (count > img.width() / 4) {
      if (count > best_count) best = y, best_count = count;
    } else if (best >= 0) {
      rows.push_back(best);
      best = -1;
      best_count = 0;
    }
  }
  ASSERT_EQ(rows.size(), 3u) << "expected three lines";
  std::vector<int> center = dark_runs(img, rows[0]), hidden = dark_runs(img, rows[1]),
                   visible = dark_runs(img, rows[2]);
  EXPECT_EQ(visible.size(), 1u) << "the visible line is continuous";
  EXPECT_GE(hidden.size(), 6u) << "the hidden line is dashed";
  ASSERT_GE(center.size(), 6u) << "the centre line is broken";
  auto [shortest, longest] = std::minmax_element(center.begin() + 1, center.end() - 1);
  EXPECT_GT(*longest, 2 * *shortest) << "the centre line has long dashes and short marks";
}

}  // namespace
