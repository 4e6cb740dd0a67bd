// Every view of every example part, exported in all four formats and read
// back: ezdxf (audit, entities per layer as the kernel drew them, one block
// per set), the SVG check and rsvg, cairo's PNG and PDF.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "entry/registry.h"
#include "export/export.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/export_tools.h"

namespace {

namespace fs = std::filesystem;
using tqtest::PngImage;
using tqtest::ScratchDir;
using tqtest::shell_quoted;

using Entry = int (*)(const int *, const double *, const char *, int *);

const std::map<std::string, Entry> kEntries = {
#define TQ_SELECTOR(name, ...) {#name, name},
#include "include/tqparts_entries.h"
};

struct Example {
  std::string name;
  Entry entry = nullptr;
  std::vector<double> R;
  char T[240];
};

std::vector<Example> examples() {
  std::vector<Example> out;
  fs::path dir = fs::path(PARTDRAFT_SOURCE_DIR) / "examples";
  if (!fs::is_directory(dir)) return out;
  std::vector<fs::path> files;
  for (const auto &e : fs::directory_iterator(dir))
    if (e.path().extension() == ".json") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const fs::path &f : files) {
    nlohmann::json j = nlohmann::json::parse(tqtest::read_file(f));
    auto it = kEntries.find(j.value("entry", ""));
    if (it == kEntries.end()) continue;  // wrappers and generators: one view, drawn elsewhere
    Example ex;
    ex.name = f.stem().string();
    ex.entry = it->second;
    ex.R.assign(1000, 0.0);
    for (const auto &[key, value] : j.at("R").items()) {
      std::size_t k = std::stoul(key);
      if (k >= 1 && k <= ex.R.size()) ex.R[k - 1] = value.get<double>();
    }
    std::memset(ex.T, ' ', sizeof ex.T);
    std::vector<std::string> text = j.value("text", std::vector<std::string>{"Z1", "", "S"});
    for (std::size_t i = 0; i < 3 && i < text.size(); ++i)
      std::memcpy(ex.T + 80 * i, text[i].data(), std::min<std::size_t>(80, text[i].size()));
    out.push_back(std::move(ex));
  }
  return out;
}

// Entities per layer as the kernel drew them, counted here from the drawing
// itself: lines, arcs and circles with length, points; no silhouettes.
std::map<std::string, int> layer_counts(const tqk::Drawing &d) {
  auto layer = [](const tqk::Style &s) {
    std::string type = s.font == 4 ? "HIDDEN" : s.font == 5 ? "CENTER" : "VISIBLE";
    return type + (s.width == 2 ? "-NARROW" : "-WIDE");
  };
  std::map<std::string, int> counts;
  for (const tqk::DrawnEntity &e : d.entities) {
    if (e.silhouette) continue;
    const tqk::Shape &s = e.shape;
    bool has_length =
        s.kind == tqk::Kind::Point ||
        (s.kind == tqk::Kind::Line && std::hypot(s.a.x - s.b.x, s.a.y - s.b.y) > 1e-9) ||
        (s.kind == tqk::Kind::Arc && s.r > 1e-9 &&
         std::hypot(s.a.x - s.b.x, s.a.y - s.b.y) > 1e-9) ||
        (s.kind == tqk::Kind::Circle && s.r > 1e-9);
    if (has_length) ++counts[layer(e.style)];
  }
  return counts;
}

std::string layers_json(const std::map<std::string, int> &counts) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto &[layer, n] : counts) j[layer] = n;
  return j.dump();
}

// Block or group id of each set, as the writers name them: the set name, and
// for repeated names -2, -3 ...
std::vector<std::string> set_ids(const tqk::Drawing &d) {
  std::map<std::string, int> seen;
  std::vector<std::string> ids;
  for (const tqk::SetInfo &s : d.sets) {
    int n = ++seen[s.name];
    ids.push_back(n == 1 ? s.name : s.name + "-" + std::to_string(n));
  }
  return ids;
}

int python_check(const std::string &script, const std::string &file, const std::string &expected,
                 std::string *out) {
  return tqtest::run(std::string(tqtest::kPython) + " " + shell_quoted(tqtest::script(script)) +
                         " " + shell_quoted(file) + " " + shell_quoted(expected),
                     out);
}

// One case per view of every example, so that they run in parallel.
struct ViewCase {
  std::string example;
  int code;
};

std::vector<ViewCase> view_cases() {
  std::vector<ViewCase> out;
  for (const Example &ex : examples())
    for (int code : tq::kViewCodes) out.push_back({ex.name, code});
  return out;
}

// Shown in test listings instead of the bytes of the case.
void PrintTo(const ViewCase &c, std::ostream *os) { *os << c.example << " " << c.code; }

class ExportViews : public testing::TestWithParam<ViewCase> {};

TEST_P(ExportViews, ExportsAndReadsBack) {
  const ViewCase &view = GetParam();
  Example ex;
  for (Example &e : examples())
    if (e.name == view.example) ex = std::move(e);
  ASSERT_NE(ex.entry, nullptr) << view.example;
  const bool ezdxf = tqtest::have_ezdxf(), rsvg = tqtest::have_program("rsvg-convert");
  if (!ezdxf) std::printf("ezdxf for /usr/bin/python3 not installed: DXF and SVG not read back\n");
  if (!rsvg) std::printf("rsvg-convert not installed: SVG not rendered\n");
  ScratchDir dir;
  const int code = view.code;
  {
    {
      SCOPED_TRACE(ex.name + " code " + std::to_string(code));
      tqk::reset();
      int I[2] = {0, code};
      int status = -1;
      ex.entry(I, ex.R.data(), ex.T, &status);
      ASSERT_EQ(status, 0);
      tqk::Drawing d = tqk::drawing();
      ASSERT_FALSE(d.entities.empty());
      std::string base = dir / (ex.name + "-" + std::to_string(code));
      std::string error;
      for (const char *ext : {".dxf", ".svg", ".png", ".pdf"})
        ASSERT_TRUE(tqx::write_drawing(d, base + ext, &error)) << error;

      std::vector<std::string> ids = set_ids(d);
      nlohmann::json blocks = nlohmann::json::object(), sets = nlohmann::json::object();
      for (std::size_t i = 0; i < d.sets.size(); ++i) {
        int p = d.sets[i].parent;
        blocks[ids[i]] = p < 0 ? "*Model_Space" : ids[p];
        sets[ids[i]] = p < 0 ? "" : ids[p];
      }
      std::map<std::string, int> counts = layer_counts(d);
      std::string out;
      if (ezdxf) {
        EXPECT_EQ(python_check("check_dxf.py", base + ".dxf",
                               R"({"layers": )" + layers_json(counts) + R"(, "blocks": )" +
                                   blocks.dump() + "}",
                               &out),
                  0)
            << out;
        nlohmann::json classes = nlohmann::json::object();
        for (const auto &[layer, n] : counts) {
          std::string cls = layer;
          for (char &ch : cls) ch = ch == '-' ? ' ' : static_cast<char>(std::tolower(ch));
          classes[cls] = n;
        }
        EXPECT_EQ(
            python_check("check_svg.py", base + ".svg",
                         R"({"sets": )" + sets.dump() + R"(, "classes": )" + classes.dump() + "}",
                         &out),
            0)
            << out;
      }
      if (rsvg) {
        EXPECT_EQ(tqtest::run("rsvg-convert -o " + shell_quoted(base + "-svg.png") + " " +
                                  shell_quoted(base + ".svg"),
                              &out),
                  0)
            << out;
        EXPECT_TRUE(PngImage(base + "-svg.png").ok());
      }
      PngImage png(base + ".png");
      EXPECT_TRUE(png.ok());
      EXPECT_GT(png.width(), 100);
      EXPECT_EQ(tqtest::read_file(base + ".pdf").rfind("%PDF-", 0), 0u);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, ExportViews, testing::ValuesIn(view_cases()),
                         [](const testing::TestParamInfo<ViewCase> &info) {
                           std::string n =
                               info.param.example + "_" + std::to_string(info.param.code);
                           for (char &ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
