// Dimensioned sheets and views through the command-line tool: every example's
// sheet carries its plan's dimensions as real DIMENSION entities that ezdxf
// audits clean and measures as the parameters state; the SVG draws the same;
// LibreCAD renders them; a view without a plan is refused with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dimensions/dims.h"
#include "support/example_block.h"
#include "support/export_tools.h"

namespace {

using tqtest::ScratchDir;
using tqtest::shell_quoted;

const std::string kTool = std::string(PARTDRAFT_BUILD_DIR) + "/partdraft";

std::string example_path(const std::string &part) {
  return std::string(PARTDRAFT_SOURCE_DIR) + "/examples/" + part + ".json";
}

// What the plan states on the example's sheet, as ezdxf measures it:
// lengths, diameters and radii, angles in degrees.
std::vector<double> planned_values(const tqd::Plan &plan) {
  const std::vector<double> block = tqtest::example_block(plan.part, 130);
  std::vector<double> values;
  for (const auto &[code, planned] : plan.views) {
    std::vector<std::string> errors;
    for (const tqd::Dim &d : tqd::resolve(plan, code, block, errors))
      values.push_back(std::fabs(d.value));
  }
  std::sort(values.begin(), values.end());
  return values;
}

TEST(DimensionsCli, SheetDxfHoldsRealDimensionsWithTheParametersValues) {
  if (!tqtest::have_ezdxf()) GTEST_SKIP() << "ezdxf not installed";
  ScratchDir dir;
  for (const auto &[name, plan] : tqd::plans()) {
    const auto dxf = dir / (name + ".dxf"), svg = dir / (name + ".svg");
    std::string out;
    ASSERT_EQ(tqtest::run(kTool + " sheet --dimensions " + shell_quoted(example_path(name)) +
                              " -o " + shell_quoted(dxf) + " -o " + shell_quoted(svg),
                          &out),
              0)
        << name << "\n"
        << out;
    EXPECT_EQ(out.find("warning"), std::string::npos) << name << ": " << out;
    ASSERT_EQ(tqtest::run(std::string(tqtest::kPython) + " " +
                              tqtest::script("check_dimensions.py") + " " + shell_quoted(dxf),
                          &out),
              0)
        << out;
    std::istringstream lines(out);
    std::string word, layer, style;
    int errors = -1, fixes = -1;
    lines >> word >> errors >> fixes;
    EXPECT_EQ(errors, 0) << name << "\n" << out;
    std::vector<double> measured;
    int type = 0, entities = 0;
    double value = 0;
    while (lines >> word >> type >> layer >> value >> entities >> style) {
      EXPECT_EQ(word, "dimension");
      EXPECT_EQ(layer, "DIMENSIONS");
      EXPECT_EQ(style, "ISO-129");
      EXPECT_GE(entities, 4) << name << ": lines, arrowheads and text in its block";
      measured.push_back(value);
    }
    std::sort(measured.begin(), measured.end());
    const std::vector<double> want = planned_values(plan);
    ASSERT_EQ(measured.size(), want.size()) << name << "\n" << out;
    for (std::size_t i = 0; i < want.size(); ++i)
      EXPECT_NEAR(measured[i], want[i], 1e-6 * std::max(1.0, want[i])) << name;
    // The SVG draws one group per dimension.
    const std::string text = tqtest::read_file(svg);
    std::size_t groups = 0;
    for (std::size_t at = 0; (at = text.find("class=\"dimension\"", at)) != std::string::npos; ++at)
      ++groups;
    EXPECT_EQ(groups, want.size()) << name;
  }
}

// Dimensions only where asked for: the plain drawing stays as it was.
TEST(DimensionsCli, DrawWithDimensionsAddsThemAndOnlyThem) {
  ScratchDir dir;
  const std::string params = example_path("stepped-pin");
  ASSERT_EQ(tqtest::run(kTool + " draw " + shell_quoted(params) + " -o " +
                        shell_quoted(dir / "plain.svg")),
            0);
  std::string out;
  ASSERT_EQ(tqtest::run(kTool + " draw --dimensions " + shell_quoted(params) + " -o " +
                            shell_quoted(dir / "dims.svg") + " --trace " +
                            shell_quoted(dir / "dims.trace"),
                        &out),
            0)
      << out;
  const std::string plain = tqtest::read_file(dir / "plain.svg");
  const std::string dims = tqtest::read_file(dir / "dims.svg");
  EXPECT_EQ(plain.find("class=\"dimension\""), std::string::npos);
  for (const char *text :
       {">100<", ">40<", ">35<", "&#x2300;20<", "&#x2300;30<", "&#x2300;40<", ">R3<"})
    EXPECT_NE(dims.find(text), std::string::npos) << text;
  // The view itself is drawn by the same calls.
  ASSERT_EQ(tqtest::run(kTool + " draw " + shell_quoted(params) + " --trace " +
                        shell_quoted(dir / "plain.trace")),
            0);
  EXPECT_EQ(tqtest::read_file(dir / "dims.trace"), tqtest::read_file(dir / "plain.trace"));
}

TEST(DimensionsCli, EntryWithoutAPlanIsAUsageError) {
  ScratchDir dir;
  const auto params = dir / "wrapper.json";
  {
    // The housed part's side view through its exported wrapper: d1 ... d91.
    const std::vector<double> R = tqtest::example_block("housed-part", 101);
    std::ofstream f(params);
    f << "{\"entry\": \"tq7672_\", \"d\": [";
    for (int k = 11; k <= 101; ++k) f << (k > 11 ? ", " : "") << R[k];
    f << "]}";
  }
  std::string out;
  EXPECT_EQ(tqtest::run(kTool + " draw --dimensions " + shell_quoted(params) + " -o " +
                            shell_quoted(dir / "x.svg"),
                        &out),
            2);
  EXPECT_NE(out.find("tq7672_ has no dimension plan"), std::string::npos) << out;
  EXPECT_FALSE(std::filesystem::exists(dir / "x.svg"));
}

// LibreCAD draws the DIMENSION entities: the dimensioned view with every
// other entity taken out still renders ink.
TEST(DimensionsCli, LibreCadRendersTheDimensions) {
  if (!tqtest::have_program("librecad")) GTEST_SKIP() << "librecad not installed";
  if (!tqtest::have_program("pdftoppm")) GTEST_SKIP() << "pdftoppm not installed";
  if (!tqtest::have_ezdxf()) GTEST_SKIP() << "ezdxf not installed";
  ScratchDir dir;
  ASSERT_EQ(tqtest::run(kTool + " draw --dimensions --code 21 " +
                        shell_quoted(example_path("collar-journal")) + " -o " +
                        shell_quoted(dir / "full.dxf")),
            0);
  const std::string strip =
      "import ezdxf\n"
      "doc = ezdxf.readfile('full.dxf')\n"
      "for b in doc.blocks:\n"
      "    if b.name.startswith('*D'): continue\n"
      "    for e in list(b):\n"
      "        if e.dxftype() != 'DIMENSION': b.delete_entity(e)\n"
      "doc.saveas('dims.dxf')\n";
  {
    std::ofstream f(dir / "strip.py");
    f << strip;
  }
  std::string out;
  ASSERT_EQ(tqtest::run("cd " + shell_quoted(dir.path()) + " && " + tqtest::kPython +
                            " strip.py && QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf "
                            "-a -t out dims.dxf && pdftoppm -png -r 50 -singlefile out/dims.pdf "
                            "dims",
                        &out),
            0)
      << out;
  tqtest::PngImage img(dir / "dims.png");
  ASSERT_TRUE(img.ok()) << out;
  int dark = 0;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) dark += img.brightness(x, y) < 160;
  EXPECT_GT(dark, 300) << out;
}

}  // namespace
