// `partdraft sheet` on every example and on perturbed parts: a standard sheet
// at the largest standard scale that fits, no view over another, views in
// projection sharing their axes, the PDF page of the paper's size, the DXF
// read back by ezdxf (layout and viewports) and printed by LibreCAD.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "sheet/sheet.h"
#include "support/export_tools.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using tqtest::shell_quoted;

const char *kParts[] = {"housed-part",    "conical-housed-part",   "slotted-housing",
                        "second-housing", "stepped-shaft-housing", "flanged-housing",
                        "collar-journal", "stepped-pin",           "ribbed-part",
                        "brf005"};

std::string tool() { return std::string(PARTDRAFT_BUILD_DIR) + "/partdraft"; }
std::string example(const std::string &name) {
  return std::string(PARTDRAFT_SOURCE_DIR) + "/examples/" + name + ".json";
}

// The example with every real of its block multiplied by f.
std::string perturbed(const tqtest::ScratchDir &dir, const std::string &name, double f) {
  json doc = json::parse(tqtest::read_file(example(name)));
  for (auto &[k, v] : doc["R"].items())
    if (v.is_number()) v = v.get<double>() * f;
  const std::string path = dir / (name + "-x" + std::to_string(f) + ".json");
  std::ofstream(path) << doc.dump();
  return path;
}

int sheet(const std::string &args, std::string *out = nullptr) {
  return tqtest::run("SOURCE_DATE_EPOCH=0 " + tool() + " sheet " + args, out);
}

tqx::Box box(const json &j) { return tqx::Box{j[0], j[1], j[2], j[3], false}; }
bool overlap(const tqx::Box &a, const tqx::Box &b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
bool inside(const tqx::Box &a, const tqx::Box &o) {
  return a.x0 >= o.x0 && a.x1 <= o.x1 && a.y0 >= o.y0 && a.y1 <= o.y1;
}

// Checks the layout of a sheet drawn from params; returns it.
json check_sheet(const tqtest::ScratchDir &dir, const std::string &params,
                 const std::string &what) {
  SCOPED_TRACE(what);
  std::string out;
  const std::string pdf = dir / "s.pdf", layout = dir / "l.json";
  EXPECT_EQ(
      sheet(shell_quoted(params) + " -o " + shell_quoted(pdf) + " --layout " + shell_quoted(layout),
            &out),
      0)
      << out;
  const json l = json::parse(tqtest::read_file(layout));
  const auto papers = tqs::papers_named(l["paper"].get<std::string>());
  EXPECT_FALSE(papers.empty());
  bool known = false;
  for (const auto &p : papers) known = known || (p.width == l["width"] && p.height == l["height"]);
  EXPECT_TRUE(known) << l.dump();
  const auto scale = tqs::parse_scale(l["scale"].get<std::string>());
  EXPECT_TRUE(scale);
  const auto &standard = tqs::standard_scales();
  EXPECT_NE(std::find(standard.begin(), standard.end(), *scale), standard.end());
  // no view or label over another, the frame or the title block
  std::vector<tqx::Box> boxes;
  for (const auto &v : l["views"]) {
    boxes.push_back(box(v["box"]));
    boxes.push_back(box(v["label"]));
    EXPECT_EQ(v["scale"], l["factor"]);
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_TRUE(inside(boxes[i], box(l["frame"]))) << i;
    EXPECT_FALSE(overlap(boxes[i], box(l["title_block"]))) << i;
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " " << j;
  }
  // views in projection share the principal view's axes exactly
  const json *principal = nullptr;
  for (const auto &v : l["views"])
    if (v["role"] == "principal") principal = &v;
  EXPECT_NE(principal, nullptr);
  if (principal) {
    for (const auto &v : l["views"]) {
      if (v["role"] == "from-left" || v["role"] == "from-right") {
        EXPECT_EQ(v["dy"].get<double>(), (*principal)["dy"].get<double>()) << v["name"];
      }
      if (v["role"] == "plan" || v["role"] == "from-below") {
        EXPECT_EQ(v["dx"].get<double>(), (*principal)["dx"].get<double>()) << v["name"];
      }
    }
  }
  // the next larger standard scale does not fit the paper
  for (std::size_t i = 1; i < standard.size(); ++i) {
    if (!(standard[i] == *scale)) continue;
    EXPECT_EQ(sheet(shell_quoted(params) + " -o " + shell_quoted(dir / "up.svg") + " --paper " +
                        l["paper"].get<std::string>() + " --scale " + standard[i - 1].text(),
                    &out),
              2)
        << "fits at " << standard[i - 1].text() << ": " << out;
  }
  // the PDF page is the paper
  if (tqtest::have_program("pdfinfo")) {
    EXPECT_EQ(tqtest::run("pdfinfo " + shell_quoted(pdf), &out), 0);
    char size[64];
    // the size in points as pdfinfo prints it
    std::snprintf(size, sizeof size, " %g x %g pts", l["width"].get<double>() * 72 / 25.4,
                  l["height"].get<double>() * 72 / 25.4);
    EXPECT_NE(out.find(size), std::string::npos) << size << "\n" << out;
    EXPECT_EQ(tqtest::run("pdftotext " + shell_quoted(pdf) + " -", &out), 0);
    EXPECT_NE(out.find(l["scale"].get<std::string>()), std::string::npos) << out;
  }
  return l;
}

TEST(CliSheet, EveryExampleAndPerturbedPartsGetAStandardSheet) {
  tqtest::ScratchDir dir;
  for (const char *name : kParts) check_sheet(dir, example(name), name);
  const std::pair<const char *, double> variants[] = {
      {"stepped-pin", 0.3},       {"collar-journal", 6},   {"brf005", 3},
      {"housed-part", 1.6},       {"housed-part", 0.25},   {"flanged-housing", 0.1},
      {"conical-housed-part", 4}, {"slotted-housing", 0.5}};
  for (const auto &[name, f] : variants)
    check_sheet(dir, perturbed(dir, name, f), std::string(name) + " x" + std::to_string(f));
}

TEST(CliSheet, TurnedPartsLeaveOutRepeatedViewsAndTheTurnedOneUnlessAsked) {
  tqtest::ScratchDir dir;
  std::string out;
  const json pin = check_sheet(dir, example("stepped-pin"), "pin");
  std::vector<int> codes;
  for (const auto &v : pin["views"]) codes.push_back(v["code"]);
  EXPECT_EQ(codes, (std::vector<int>{21, 41}));
  EXPECT_EQ(pin["left_out"].size(), 3u);
  ASSERT_EQ(sheet(shell_quoted(example("stepped-pin")) + " --views all -o " +
                      shell_quoted(dir / "a.svg") + " --layout " + shell_quoted(dir / "a.json"),
                  &out),
            0)
      << out;
  codes.clear();
  const json all = json::parse(tqtest::read_file(dir / "a.json"));
  for (const auto &v : all["views"]) codes.push_back(v["code"]);
  EXPECT_EQ(codes, (std::vector<int>{21, 41, 71}));
  EXPECT_EQ(sheet(shell_quoted(example("stepped-pin")) + " --views side,nosuch -o " +
                      shell_quoted(dir / "b.svg"),
                  &out),
            2);
  EXPECT_NE(out.find("no view \"nosuch\""), std::string::npos) << out;
  EXPECT_FALSE(fs::exists(dir / "b.svg"));
}

TEST(CliSheet, BadPaperOrScaleIsRefusedAndNothingIsWritten) {
  tqtest::ScratchDir dir;
  std::string out;
  struct Case {
    const char *args, *message;
  };
  for (Case c : {Case{"--scale 1:0", "--scale 1:0"}, Case{"--scale 2:3", "--scale 2:3"},
                 Case{"--paper B4", "--paper B4"},
                 Case{"--paper A4 --scale 10:1", "do not fit on A4 at 10:1"}}) {
    EXPECT_EQ(sheet(shell_quoted(example("housed-part")) + " " + c.args + " -o " +
                        shell_quoted(dir / "x.pdf"),
                    &out),
              2)
        << c.args;
    EXPECT_NE(out.find(c.message), std::string::npos) << c.args << ": " << out;
    EXPECT_FALSE(fs::exists(dir / "x.pdf")) << c.args;
  }
}

TEST(CliSheet, TitleBlockFieldsComeFromTheFileAndTheCommandLine) {
  if (!tqtest::have_program("pdftotext")) GTEST_SKIP() << "poppler-utils not installed";
  tqtest::ScratchDir dir;
  json doc = json::parse(tqtest::read_file(example("collar-journal")));
  doc["drawn_by"] = "J. Draughtsman";
  doc["drawing_number"] = "CJ-0042";
  doc["material"] = "C45";
  const std::string params = dir / "cj.json";
  std::ofstream(params) << doc.dump();
  std::string out;
  ASSERT_EQ(sheet(shell_quoted(params) + " --checked-by Inspector --date 2026-12-24 --table -o " +
                      shell_quoted(dir / "cj.pdf"),
                  &out),
            0)
      << out;
  ASSERT_EQ(tqtest::run("pdftotext " + shell_quoted(dir / "cj.pdf") + " -", &out), 0);
  for (const char *text : {"J. Draughtsman", "CJ-0042", "C45", "Inspector", "2026-12-24",
                           "Parameters", "drawn with partdraft", "1/1", "mm"})
    EXPECT_NE(out.find(text), std::string::npos) << text << "\n" << out;
  // the same file still draws
  EXPECT_EQ(
      tqtest::run(tool() + " draw " + shell_quoted(params) + " -o " + shell_quoted(dir / "cj.svg"),
                  &out),
      0)
      << out;
  // a field that is not text is refused
  doc["drawn_by"] = 12;
  std::ofstream(params) << doc.dump();
  EXPECT_EQ(sheet(shell_quoted(params) + " -o " + shell_quoted(dir / "x.pdf"), &out), 2);
  EXPECT_NE(out.find("\"drawn_by\" must be a string"), std::string::npos) << out;
}

TEST(CliSheet, DxfHoldsThePartAtTrueSizeAndTheSheetInAPaperSpaceLayout) {
  if (!tqtest::have_ezdxf()) GTEST_SKIP() << "ezdxf for /usr/bin/python3 not installed";
  tqtest::ScratchDir dir;
  for (const char *name : {"housed-part", "stepped-pin"}) {
    SCOPED_TRACE(name);
    std::string out;
    ASSERT_EQ(sheet(shell_quoted(example(name)) + " -o " +
                        shell_quoted(dir / (std::string(name) + ".dxf")) + " --layout " +
                        shell_quoted(dir / "l.json"),
                    &out),
              0)
        << out;
    const json l = json::parse(tqtest::read_file(dir / "l.json"));
    json expected;
    expected["paper"] = {l["width"], l["height"]};
    expected["texts"] = {l["scale"], l["paper"]};
    expected["viewports"] = json::array();
    for (const auto &v : l["views"]) {
      const tqx::Box b = box(v["box"]);
      expected["viewports"].push_back({(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, l["factor"]});
      expected["texts"].push_back(v["title"]);
    }
    expected["model_lines"] = 10;
    EXPECT_EQ(tqtest::run(std::string(tqtest::kPython) + " " +
                              shell_quoted(tqtest::script("check_paper_dxf.py")) + " " +
                              shell_quoted(dir / (std::string(name) + ".dxf")) + " " +
                              shell_quoted(expected.dump()),
                          &out),
              0)
        << out;
  }
  if (!tqtest::have_program("librecad")) return;
  std::string out;
  EXPECT_EQ(tqtest::run("cd " + shell_quoted(dir.path()) +
                            " && QT_QPA_PLATFORM=offscreen timeout 60 librecad dxf2pdf -a -t out "
                            "housed-part.dxf",
                        &out),
            0)
      << out;
  EXPECT_GT(tqtest::read_file(dir / "out/housed-part.pdf").size(), 1000u) << out;
}

}  // namespace
