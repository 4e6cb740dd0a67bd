// The command line with parts by name: named parameter files, validation,
// self-description and size tables.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "schema/schema.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Result {
  int exit_code;
  std::string out, err;
};

std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Named : public testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("partdraft-named-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path write(const std::string &name, const std::string &text) {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    return p;
  }
  Result run(const std::string &args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string cmd =
        std::string(PARTDRAFT_BUILD_DIR "/partdraft ") + args + " >" + out + " 2>" + err;
    const int rc = std::system(cmd.c_str());
    return {WEXITSTATUS(rc), slurp(out), slurp(err)};
  }
  std::string p(const std::string &name) { return (dir / name).string(); }
};

// Every view of every part: a named file with only the part and the code
// draws the trace of the element-numbered example; by view name it draws
// cleanly (exit 0, nothing on standard error).
TEST_F(Named, EveryViewDrawsFromPartAndViewAloneAsTheExampleDoes) {
  for (const pds::Part &part : pds::parts())
    for (const pds::ViewInfo &v : part.views) {
      SCOPED_TRACE(part.name + " " + v.name);
      const auto example = std::string(PARTDRAFT_SOURCE_DIR "/examples/") + part.name + ".json";
      auto r =
          run("draw " + example + " --code " + std::to_string(v.code) + " --trace " + p("r.trace"));
      ASSERT_EQ(r.exit_code, 0) << r.err;
      const auto by_code = write("c.json", json{{"part", part.name}, {"code", v.code}}.dump());
      r = run("draw " + by_code.string() + " --trace " + p("c.trace"));
      ASSERT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(slurp(dir / "c.trace"), slurp(dir / "r.trace"));
      const auto by_name = write("v.json", json{{"part", part.name}, {"view", v.name}}.dump());
      r = run("draw " + by_name.string() + " --trace " + p("v.trace"));
      EXPECT_EQ(r.exit_code, 0);
      EXPECT_EQ(r.err, "");
      EXPECT_EQ(slurp(dir / "v.trace"), slurp(dir / "r.trace"));
    }
}

// The nonsense that used to draw with exit 0 is refused with every problem
// named by parameter and element; nothing is written; --force draws.
TEST_F(Named, BadValuesAreRefusedByNameAndForceDrawsThem) {
  const auto f = write("bad.json", R"({"part": "housed-part", "view": "side",
      "flange_diameter": -120, "foot_bolt_hole_diameter": 500, "flange_diametr": 3})");
  auto r = run("draw " + f.string() + " -o " + p("out.png"));
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("flange_diameter (R[16] = -120) must be greater than 0"), std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("foot_bolt_hole_diameter (R[21] = 500) must be smaller than foot_width"),
            std::string::npos)
      << r.err;
  EXPECT_NE(r.err.find("\"flange_diametr\" (did you mean flange_diameter?)"), std::string::npos);
  EXPECT_NE(r.err.find("--force"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "out.png"));

  const auto g = write("hole.json",
                       R"({"part": "housed-part", "view": "plan", "foot_bolt_hole_diameter": 30})");
  r = run("draw " + g.string() + " -o " + p("out.png"));
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_FALSE(fs::exists(dir / "out.png"));
  r = run("draw " + g.string() + " --force -o " + p("out.png"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(fs::exists(dir / "out.png"));
  EXPECT_NE(r.err.find("warning: foot_bolt_hole_diameter (R[21] = 30)"), std::string::npos);

  // zero is no flange diameter either
  const auto z =
      write("zero.json", R"({"part": "conical-housed-part", "code": 21, "flange_diameter": 0})");
  r = run("draw " + z.string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("flange_diameter (R[11] = 0) must be greater than 0"), std::string::npos)
      << r.err;
}

TEST_F(Named, MisspeltPartsViewsAndKeysGetSuggestions) {
  struct Case {
    const char *file, *message;
  } cases[] = {
      {R"({"part": "housed-prt", "view": "side"})",
       "\"housed-prt\" is not a part (did you mean housed-part?)"},
      {R"({"part": "stepped-pin", "view": "sid"})",
       "stepped-pin has no view \"sid\" (did you mean side"},
      {R"({"part": "stepped-pin", "code": 22})", "\"code\" 22 is not a view of stepped-pin"},
      {R"({"part": "stepped-pin", "view": "side", "R": {"11": 3}})",
       "belongs to a file with \"entry\""},
      {R"({"part": "stepped-pin", "view": "side", "overall_length": "long"})",
       "overall_length (R[11]) must be a finite number"},
      {R"({"part": "stepped-pin"})", "the file names no view"},
      {R"({"part": "stepped-pin", "view": "side", "entry": "tq9224_"})",
       "does not match part stepped-pin"},
  };
  for (const Case &c : cases) {
    const auto f = write("f.json", c.file);
    const auto r = run("draw " + f.string());
    EXPECT_EQ(r.exit_code, 2) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << "\n" << r.err;
  }
}

// A kernel warning names the view, the part and entry, and the parameters of
// the view that break rules.
TEST_F(Named, KernelWarningsNameTheViewAndTheParameters) {
  const auto f =
      write("f.json", R"({"part": "conical-housed-part", "view": "side", "boss_top_height": 70})");
  const auto r = run("draw " + f.string() + " --force");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_NE(r.err.find("kernel warning: arcf2e"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("(in view side (21) of conical-housed-part, entry tq9302_; parameters of "
                       "this view that break rules: boss_top_height (R[31] = 70))"),
            std::string::npos)
      << r.err;
}

TEST_F(Named, PartsParamsJsonSchemaAndVersion) {
  auto r = run("parts");
  ASSERT_EQ(r.exit_code, 0);
  std::istringstream lines(r.out);
  std::string line;
  std::size_t i = 0;
  while (std::getline(lines, line)) {
    ASSERT_LT(i, pds::parts().size());
    EXPECT_EQ(line.substr(0, pds::parts()[i].name.size() + 1), pds::parts()[i].name + " ");
    ++i;
  }
  EXPECT_EQ(i, 10u);

  for (const pds::Part &part : pds::parts()) {
    SCOPED_TRACE(part.name);
    r = run("params " + part.name);
    EXPECT_EQ(r.exit_code, 0);
    for (const auto &prm : part.params) EXPECT_NE(r.out.find(prm.name), std::string::npos);
    r = run("params " + part.name + " --format json");
    ASSERT_EQ(r.exit_code, 0);
    const json arr = json::parse(r.out);
    ASSERT_EQ(arr.size(), part.params.size());
    for (const json &o : arr) {
      EXPECT_TRUE(o["name"].is_string());
      EXPECT_TRUE(o["element"].is_number_integer());
      EXPECT_TRUE(o["default"].is_number());
      EXPECT_TRUE(o["views"].is_array());
      const std::string kind = o["kind"];
      EXPECT_TRUE(kind == "length" || kind == "angle" || kind == "count" || kind == "flag");
    }
    r = run("params " + part.name + " --format json-schema");
    ASSERT_EQ(r.exit_code, 0);
    const json schema = json::parse(r.out);
    EXPECT_EQ(schema["type"], "object");
    EXPECT_EQ(schema["additionalProperties"], false);
    EXPECT_EQ(schema["properties"]["part"]["const"], part.name);
    EXPECT_EQ(schema["properties"]["view"]["enum"].size(), 6u);
    for (const auto &prm : part.params) {
      const json &s = schema["properties"][prm.name];
      EXPECT_EQ(s["default"].get<double>(), prm.default_value);
      if (prm.above) {
        EXPECT_EQ(s["exclusiveMinimum"].get<double>(), *prm.above);
      }
    }
  }
  r = run("params housed-prt");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("did you mean housed-part"), std::string::npos);

  r = run("--version");
  EXPECT_EQ(r.exit_code, 0);
  EXPECT_TRUE(std::regex_match(r.out, std::regex("partdraft [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << r.out;
}

// A sheet does not echo the listing that the ribbed part's entry prints.
TEST_F(Named, SheetIsQuiet) {
  const auto f = write("f.json", R"({"part": "ribbed-part"})");
  const auto r = run("sheet " + f.string() + " -o " + p("s.svg"));
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_TRUE(fs::exists(dir / "s.svg"));
  // draw keeps the library's output
  const auto d = write("d.json", R"({"part": "ribbed-part", "view": "side"})");
  EXPECT_NE(run("draw " + d.string()).out.find("ans = 21"), std::string::npos);
}

// The example size tables draw through the catalogue: one file per row and
// view, SIZE-VIEW.EXT.
TEST_F(Named, SizeTablesDrawEveryRowAndView) {
  const std::string tables = PARTDRAFT_SOURCE_DIR "/examples/tables";
  for (const char *t : {"stepped-pin-sizes.csv", "collar-journal-sizes.csv"}) {
    SCOPED_TRACE(t);
    fs::remove_all(dir / "out");
    const auto r = run("catalog " + tables + "/" + t + " -o " + p("out") + " --format svg -j 2");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    std::ifstream in(tables + "/" + t);
    std::string line;
    int rows = 0;
    while (std::getline(in, line))
      if (!line.empty() && line[0] != '#' && line.find("size") == std::string::npos) ++rows;
    EXPECT_GE(rows, 20);
    int files = 0;
    for (const auto &e : fs::directory_iterator(dir / "out"))
      files += e.path().extension() == ".svg";
    EXPECT_EQ(files, rows * 6);
    EXPECT_EQ(r.err.find("kernel warning"), std::string::npos) << r.err;
  }
  EXPECT_TRUE(fs::exists(dir / "out" / "J20-side.svg"));
  EXPECT_TRUE(fs::exists(dir / "out" / "J62-end.svg"));
}

TEST_F(Named, SizeTableProblemsNameRowAndColumnAndDrawNothing) {
  const auto t = write("t.csv",
                       "part,size,overall_length,large_lenght,small_diameter\n"
                       "stepped-pin,A,100,40,20\n"
                       "stepped-pin,B,abc,,20\n"
                       "stepped-pin,C,70,,20\n"
                       "stepped-pn,D,70,,20\n"
                       "stepped-pin,E,70,,20,9\n");
  const auto r = run("catalog " + t.string() + " -o " + p("out"));
  EXPECT_EQ(r.exit_code, 2);
  for (const char *m :
       {"line 2 (A), column large_lenght: stepped-pin has no parameter "
        "\"large_lenght\" (did you mean large_length?)",
        "line 3 (B), column overall_length: \"abc\" is not a finite number",
        "line 4 (C): large_length (R[12] = 40) must be smaller than overall_length - "
        "small_length (= 35)",
        "line 5: \"stepped-pn\" is not a part (did you mean stepped-pin?)",
        "line 6: 6 cells, the first line names 5 columns"})
    EXPECT_NE(r.err.find(m), std::string::npos) << m << "\n" << r.err;
  EXPECT_FALSE(fs::exists(dir / "out") && !fs::is_empty(dir / "out"));
  // --force draws the rows that break rules; the others are still errors
  const auto ok = write("ok.csv", "# part: stepped-pin\nname,overall_length\nshort,70\n");
  EXPECT_EQ(run("catalog " + ok.string() + " -o " + p("out2")).exit_code, 2);
  EXPECT_EQ(run("catalog " + ok.string() + " -o " + p("out2") + " --force").exit_code, 0);
  EXPECT_TRUE(fs::exists(dir / "out2" / "short-side.png"));
}

// The named files shown in README.md draw as shown.
TEST_F(Named, ReadmeSampleFilesDraw) {
  const std::string readme = slurp(PARTDRAFT_SOURCE_DIR "/README.md");
  const std::regex block("```json\n([^`]*)```");
  int named = 0;
  for (std::sregex_iterator it(readme.begin(), readme.end(), block), end; it != end; ++it) {
    const std::string text = (*it)[1];
    if (text.find("\"part\"") == std::string::npos) continue;
    ++named;
    const auto f = write("readme.json", text);
    const auto r = run("draw " + f.string() + " -o " + p("readme.png"));
    EXPECT_EQ(r.exit_code, 0) << text << r.err;
    EXPECT_EQ(r.err, "") << text;
  }
  EXPECT_GE(named, 1);
}

}  // namespace
