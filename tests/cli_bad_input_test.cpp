// The command-line tool on bad input: every problem of a parameter file is
// named at once, bad output paths are refused before drawing, and a run that
// fails leaves no output (complete or partial) behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
  int exit_code;
  std::string out, err;
};

class CliBadInput : public testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("partdraft-bad-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "work");
  }
  void TearDown() override {
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }

  fs::path write(const std::string &name, const std::string &text) {
    const fs::path p = dir / name;
    std::ofstream(p) << text;
    return p;
  }

  static std::string slurp(const fs::path &p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  Result run(const std::string &args) {
    const std::string out = (dir / "stdout").string(), err = (dir / "stderr").string();
    const std::string cmd =
        std::string(PARTDRAFT_BUILD_DIR "/partdraft ") + args + " >" + out + " 2>" + err;
    const int rc = std::system(cmd.c_str());
    return {WEXITSTATUS(rc), slurp(out), slurp(err)};
  }

  // Files the run left in the output directory (outputs and temporaries).
  std::vector<std::string> left_in_work() const {
    std::vector<std::string> names;
    for (const auto &f : fs::directory_iterator(dir / "work"))
      names.push_back(f.path().filename().string());
    return names;
  }
};

// A valid call of the collar journal (R[11] ... R[21]) with extra text spliced
// in before the closing brace, or with its R object replaced.
std::string journal(const std::string &extra = "", const std::string &r = "") {
  const std::string R = r.empty() ? R"({"11": 45, "12": 22.5, "13": 0, "14": 0, "15": 0, "16": 40,
                                     "17": 80, "18": 60, "19": 28, "20": 15, "21": 5})"
                                  : r;
  return R"({"entry": "tq9224_", "code": 21, "R": )" + R + extra + "}";
}

// 91 inputs of an exported wrapper, the last one as written.
std::string wrapper_inputs(const std::string &last) {
  std::string d;
  for (int i = 1; i < 91; ++i) d += "10, ";
  return R"({"entry": "tq7672_", "d": [)" + d + last + "]}";
}

TEST_F(CliBadInput, ParameterFileProblemsAreAllNamedAndNothingIsWritten) {
  struct Case {
    const char *what;
    std::string file;
    std::vector<std::string> messages;  // each must appear on standard error
  } cases[] = {
      {"empty file", "", {"is not valid JSON: parse error at line 1, column 1"}},
      {"malformed", R"({"entry": "tq9224_",)", {"is not valid JSON: parse error at line 1"}},
      {"trailing text", journal() + " x", {"is not valid JSON", "expected end of input"}},
      {"NaN literal", journal(", \"x\": NaN"), {"is not valid JSON"}},
      {"not an object", "[1, 2]", {"must hold a JSON object, not array"}},
      {"no entry, unknown key",
       R"({"code": 21, "colour": 1})",
       {"\"entry\" is missing", "unknown key \"colour\""}},
      {"entry not a string", R"({"entry": 9301})", {"\"entry\" must be a string, not number"}},
      {"unknown entry", R"({"entry": "tq9999_"})", {"\"tq9999_\" is not an exported routine"}},
      {"code missing",
       R"({"entry": "tq9224_", "R": {}})",
       {"\"code\" is missing", "missing: R[11], R[12]"}},
      {"code a string",
       R"({"entry": "tq9224_", "code": "21", "R": {}})",
       {"\"code\" must be an integer, not string"}},
      {"key given twice", journal(", \"code\": 31"), {"key \"code\" is given twice"}},
      {"code a real",
       R"({"entry": "tq9224_", "code": 21.5, "R": {}})",
       {"\"code\" must be an integer, not number"}},
      {"code beyond int",
       R"({"entry": "tq9224_", "code": 4294967317, "R": {}})",
       {"\"code\" 4294967317 is out of the integer range"}},
      {"code beyond the reals",
       R"({"entry": "tq9224_", "code": 1e999, "R": {}})",
       {"\"code\" must be an integer, not 1e999 (beyond the range of reals)"}},
      {"text not an array", journal(", \"text\": \"Z1\""), {"\"text\" must be an array of three"}},
      {"text of two",
       journal(", \"text\": [\"Z1\", \"\"]"),
       {"\"text\" must be an array of three"}},
      {"text element a number",
       journal(", \"text\": [\"Z1\", 7, \"S\"]"),
       {"\"text\"[1] (T[2]) must be a string, not number"}},
      {"text too long",
       journal(", \"text\": [\"Z1\", \"" + std::string(81, 'x') + "\", \"S\"]"),
       {"\"text\"[1] (T[2]) is longer than 80 characters"}},
      {"R missing", R"({"entry": "tq9224_", "code": 21})", {"\"R\" is missing"}},
      {"R an array",
       journal("", "[1, 2]"),
       {"\"R\" must be an object of element numbers, not array"}},
      {"R key not a number", journal("", R"({"x1": 1})"), {"\"R\" key \"x1\" is not an element"}},
      {"R key with a leading zero",
       journal("", R"({"011": 1})"),
       {"key \"011\" is not an element"}},
      {"R key zero", journal("", R"({"0": 1})"), {"key \"0\" is not an element"}},
      {"R key beyond the block", journal("", R"({"40": 1})"), {"R[40] is beyond the block"}},
      {"R elements missing", journal("", R"({"11": 1, "21": 2})"), {"missing: R[12], R[13]"}},
      {"R value a string",
       journal("", R"({"11": "NaN"})"),
       {"R[11] must be a finite number, not string"}},
      {"R value null", journal("", R"({"11": null})"), {"R[11] must be a finite number, not null"}},
      {"R value true",
       journal("", R"({"11": true})"),
       {"R[11] must be a finite number, not boolean"}},
      {"R value beyond the reals",
       journal("", R"({"11": 1e999, "12": -2E+400})"),
       {"R[11] must be a finite number, not 1e999 (beyond the range of reals)",
        "R[12] must be a finite number, not -2E+400 (beyond the range of reals)"}},
      {"R element given twice",
       journal("", R"({"11": 1, "11": 2})"),
       {"key \"11\" is given twice in \"R\""}},
      {"d missing", R"({"entry": "tq7672_"})", {"\"d\" is missing: tq7672_ takes 91 inputs"}},
      {"d an object", R"({"entry": "tq7672_", "d": {"1": 2}})", {"\"d\" must be an array of 91"}},
      {"d too short",
       R"({"entry": "tq7672_", "d": [1, 2]})",
       {"\"d\" has 2 values; tq7672_ takes 91"}},
      {"d value a string",
       wrapper_inputs("\"inf\""),
       {"d91 (\"d\"[90]) must be a finite number, not string"}},
      {"d value beyond the reals",
       wrapper_inputs("-1e999"),
       {"d91 (\"d\"[90]) must be a finite number, not -1e999 (beyond the range of reals)"}},
      {"selector keys for a wrapper",
       R"({"entry": "tq7672_", "code": 21, "R": {}, "d": []})",
       {"unknown key \"code\" for entry tq7672_", "unknown key \"R\" for entry tq7672_",
        "\"d\" has 0 values"}},
      {"every problem at once",
       R"({"entry": "tq9224_", "code": "x", "text": [1, "", "S"], "shade": 2,
           "R": {"11": "a", "12": 1e400, "99": 1, "q": 0, "13": 1, "13": 2}})",
       {"\"code\" must be an integer, not string", "\"text\"[0] (T[1]) must be a string",
        "unknown key \"shade\"", "R[11] must be a finite number, not string",
        "R[12] must be a finite number, not 1e400", "R[99] is beyond the block",
        "\"R\" key \"q\" is not an element", "key \"13\" is given twice in \"R\"",
        "missing: R[14], R[15]"}},
  };
  for (const auto &c : cases) {
    const auto params = write("p.json", c.file);
    const auto r = run("draw " + params.string() + " --trace " + (dir / "work/t.trace").string() +
                       " -o " + (dir / "work/x.svg").string());
    EXPECT_EQ(r.exit_code, 2) << c.what;
    for (const auto &m : c.messages)
      EXPECT_NE(r.err.find(m), std::string::npos) << c.what << ": no \"" << m << "\" in\n" << r.err;
    EXPECT_EQ(r.out, "") << c.what;
    EXPECT_TRUE(left_in_work().empty()) << c.what;
  }
}

TEST_F(CliBadInput, BadOutputPathsAreRefusedAndNothingIsWritten) {
  const auto params = write("p.json", journal());
  write("work/plain", "a file, not a directory");
  const std::string work = (dir / "work").string(), trace = " --trace " + work + "/t.trace";
  struct Case {
    const char *what;
    std::string args, message;
  } cases[] = {
      {"output is a directory", "-o " + work + trace, "output " + work + " is a directory"},
      {"trace is a directory", "-o " + work + "/x.svg --trace " + work, "is a directory"},
      {"unknown format", "-o " + work + "/x.bmp" + trace, "unknown format \".bmp\""},
      {"no extension", "-o " + work + "/drawing" + trace, "unknown format \"\""},
      {"missing directory", "-o " + work + "/none/x.svg" + trace,
       "directory " + work + "/none does not exist"},
      {"directory is a file", "-o " + work + "/plain/x.svg" + trace,
       work + "/plain is not a directory"},
      // a directory no one can create files in, not even root: the check
      // passes or not, the write fails, and the trace already drawn stays out
      {"file system refuses the file", "-o /proc/partdraft-x.svg" + trace, "/proc/partdraft-x.svg"},
      {"output is the parameter file", "--trace " + params.string() + " -o " + work + "/x.svg",
       "would overwrite the parameter file"},
      {"trace and drawing are one file", "-o " + work + "/x.svg --trace " + work + "/x.svg",
       "output " + work + "/x.svg is also the trace file"},
  };
  for (const auto &c : cases) {
    const auto r = run("draw " + params.string() + " " + c.args);
    EXPECT_EQ(r.exit_code, 2) << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << "\n" << r.err;
    EXPECT_EQ(left_in_work(), std::vector<std::string>{"plain"}) << c.what;
    EXPECT_EQ(slurp(params), journal()) << c.what;
  }
}

TEST_F(CliBadInput, ReadOnlyDirectoryIsRefused) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only directories";
  const auto params = write("p.json", journal());
  fs::permissions(dir / "work", fs::perms::owner_read | fs::perms::owner_exec);
  const auto r = run("draw " + params.string() + " -o " + (dir / "work/x.svg").string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("is not writable"), std::string::npos) << r.err;
}

TEST_F(CliBadInput, ParameterFileThatCannotBeRead) {
  struct Case {
    std::string path, message;
  } cases[] = {
      {(dir / "none.json").string(), "cannot read parameter file " + (dir / "none.json").string() +
                                         ": No such file or directory"},
      {(dir / "work").string(), "parameter file " + (dir / "work").string() + " is a directory"},
  };
  for (const auto &c : cases) {
    const auto r = run("draw " + c.path + " -o " + (dir / "x.svg").string());
    EXPECT_EQ(r.exit_code, 2) << c.path;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.path << "\n" << r.err;
    EXPECT_FALSE(fs::exists(dir / "x.svg"));
  }
}

TEST_F(CliBadInput, CommandLineProblems) {
  const auto params = write("p.json", journal());
  const auto wrapper = write("w.json", wrapper_inputs("10"));
  struct Case {
    std::string args, message;
  } cases[] = {
      {"draw " + params.string() + " --code x", "--code"},
      {"draw " + params.string() + " --code 99999999999", "--code"},
      {"draw " + wrapper.string() + " --code 21", "--code is not used by tq7672_"},
      {"draw " + params.string() + " --colour red", "--colour"},
      {"sheet " + wrapper.string() + " -o " + (dir / "work/s.svg").string(),
       "tq7672_ draws only one view"},
  };
  for (const auto &c : cases) {
    const auto r = run(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.args;
    EXPECT_NE((r.err + r.out).find(c.message), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_TRUE(left_in_work().empty()) << c.args;
  }
}

// A refused call is the entry's own answer: exit 1, its status named, and the
// trace and drawing still written (an empty drawing).
TEST_F(CliBadInput, StatusOfTheEntryGivesExitOneWithItsMeaning) {
  struct Case {
    std::string extra;
    int code;
    std::string message;
  } cases[] = {
      {", \"text\": [\"z1\", \"\", \"S\"]", 21, "status 1: the first text field does not begin"},
      {", \"text\": [\"Z1\", \"\", \"s\"]", 21, "status 2: the third text field does not begin"},
      {"", 20, "status 3: the variant code is none of"},
  };
  for (const auto &c : cases) {
    const auto params = write("p.json", journal(c.extra));
    const auto r =
        run("draw " + params.string() + " --code " + std::to_string(c.code) + " --trace " +
            (dir / "work/t.trace").string() + " -o " + (dir / "work/x.svg").string());
    EXPECT_EQ(r.exit_code, 1) << c.message;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(dir / "work/t.trace"));
    EXPECT_TRUE(fs::exists(dir / "work/x.svg"));
    fs::remove(dir / "work/t.trace");
    fs::remove(dir / "work/x.svg");
  }
}

}  // namespace
