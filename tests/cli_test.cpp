#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  int exit_code;
  std::string out, err;
};

class Cli : public testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("partdraft-cli-" + std::to_string(::getpid()) + "-" +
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
    auto slurp = [](const std::string &p) {
      std::ifstream in(p);
      return std::string(std::istreambuf_iterator<char>(in), {});
    };
    return {WEXITSTATUS(rc), slurp(out), slurp(err)};
  }
};

// A block for tq9224_ (R[11] ... R[21]).
std::string small_part(int code, const std::string &extra = "") {
  std::string r;
  for (int k = 11; k <= 21; ++k)
    r += (k > 11 ? ", " : "") + ("\"" + std::to_string(k) + "\": " + std::to_string(k));
  return "{\"entry\": \"tq9224_\", \"code\": " + std::to_string(code) + extra + ", \"R\": {" + r +
         "}}";
}

TEST_F(Cli, DrawsAndWritesTheTrace) {
  const auto params = write("p.json", small_part(21));
  const auto r = run("draw " + params.string() + " --trace " + (dir / "t.trace").string());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, "");
  std::ifstream in(dir / "t.trace");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "setbgn 6 \"TQ7628\"");
}

TEST_F(Cli, StatusOfTheEntryGivesExitOneAndStillWritesTheTrace) {
  const auto params = write("p.json", small_part(22));
  const auto r = run("draw " + params.string() + " --trace " + (dir / "t.trace").string());
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("status 3"), std::string::npos) << r.err;
  EXPECT_TRUE(fs::exists(dir / "t.trace"));
}

TEST_F(Cli, CodeOptionOverridesTheFile) {
  const auto params = write("p.json", small_part(22));
  const auto r =
      run("draw " + params.string() + " --code 41 --trace " + (dir / "t.trace").string());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  std::ifstream in(dir / "t.trace");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(first, "setbgn 6 \"TQ7630\"");
}

TEST_F(Cli, ParameterFileErrorsNameTheirKeyAndWriteNothing) {
  struct Case {
    std::string file, message;
  } cases[] = {
      {"{not json", "not valid JSON"},
      {"[1, 2]", "must hold a JSON object"},
      {"{\"code\": 21}", "\"entry\" is missing"},
      {"{\"entry\": \"tq9999_\"}", "\"tq9999_\" is not an exported routine"},
      {small_part(21, ", \"colour\": 1"), "unknown key \"colour\""},
      {small_part(21, ", \"text\": [\"Z1\", \"\"]"), "\"text\" must be an array of three"},
      {"{\"entry\": \"tq9224_\", \"code\": \"21\", \"R\": {}}", "\"code\" must be an integer"},
      {"{\"entry\": \"tq9224_\", \"code\": 21, \"R\": {\"11\": 1}}", "missing: R[12], R[13]"},
      {"{\"entry\": \"tq9224_\", \"code\": 21, \"R\": {\"11\": \"NaN\"}}",
       "R[11] must be a finite number"},
      {"{\"entry\": \"tq9224_\", \"code\": 21, \"R\": {\"x1\": 1}}", "\"x1\" is not an element"},
      {"{\"entry\": \"tq9224_\", \"code\": 21, \"R\": {\"40\": 1}}", "R[40] is beyond"},
      {"{\"entry\": \"tq7672_\", \"d\": [1, 2]}", "\"d\" has 2 values; tq7672_ takes 91"},
      {"{\"entry\": \"tq7672_\", \"R\": {}}", "unknown key \"R\""},
  };
  for (const auto &c : cases) {
    const auto params = write("p.json", c.file);
    const auto r = run("draw " + params.string() + " --trace " + (dir / "t.trace").string() +
                       " -o " + (dir / "x.svg").string());
    EXPECT_EQ(r.exit_code, 2) << c.file;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.file << "\n" << r.err;
    EXPECT_FALSE(fs::exists(dir / "t.trace")) << c.file;
    EXPECT_FALSE(fs::exists(dir / "x.svg")) << c.file;
  }
}

TEST_F(Cli, ReportsEveryProblemOfTheFileAtOnce) {
  const auto params =
      write("p.json", "{\"entry\": \"tq9224_\", \"code\": 1.5, \"bad\": 0, \"R\": {\"11\": null}}");
  const auto r = run("draw " + params.string());
  EXPECT_EQ(r.exit_code, 2);
  for (const char *m :
       {"\"code\" must be an integer", "unknown key \"bad\"", "R[11] must be", "missing: R[12]"})
    EXPECT_NE(r.err.find(m), std::string::npos) << m << "\n" << r.err;
}

TEST_F(Cli, BadOutputPathsAreUsageErrors) {
  const auto params = write("p.json", small_part(21));
  struct Case {
    std::string args, message;
  } cases[] = {
      {"-o " + (dir / "x.bmp").string(), "unknown format"},
      {"-o " + dir.string() + "/", "is a directory"},
      {"-o " + (dir / "missing" / "x.svg").string(), "does not exist"},
      {"--trace " + dir.string(), "is a directory"},
  };
  for (const auto &c : cases) {
    const auto r = run("draw " + params.string() + " " + c.args);
    EXPECT_EQ(r.exit_code, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
  }
}

TEST_F(Cli, UsageErrorsExitTwoAndHelpExitsZero) {
  EXPECT_EQ(run("").exit_code, 2);
  EXPECT_EQ(run("draw").exit_code, 2);
  EXPECT_EQ(run("frobnicate").exit_code, 2);
  const auto help = run("draw --help");
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_NE(help.out.find("--trace"), std::string::npos);
}

}  // namespace

// The ribbed part's selector reads the whole block: an element the file
// leaves out reads as 0 instead of being refused as missing (as the other
// selectors refuse it).
TEST_F(Cli, RibbedPartFileMayLeaveElementsOut) {
  std::ifstream in(PARTDRAFT_SOURCE_DIR "/examples/ribbed-part.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::string last = ",\n    \"73\": 3";  // the example's highest element
  const auto at = text.find(last);
  ASSERT_NE(at, std::string::npos);
  text.erase(at, last.size());
  const auto params = write("ribbed.json", text);
  const auto r = run("draw " + params.string() + " --code 41 -o " + (dir / "r.svg").string());
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.err.find("missing"), std::string::npos) << r.err;
}
