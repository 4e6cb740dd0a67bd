// The command-line tool against hostile inputs and outputs: parameter files
// too large or not text, numbers beyond the range of reals, long values in
// messages, full devices, FIFOs and symlinks as outputs, names that begin
// with a dash. Device nodes are made in a scratch directory (never the
// machine's own /dev): they need root, and the cases that use them are
// skipped without it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "cli/params.h"

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

struct Result {
  int exit_code;
  std::string out, err;
};

class CliRobust : public testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("partdraft-robust-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir / "work");
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path write(const std::string &name, const std::string &text) {
    const fs::path p = dir / name;
    std::ofstream(p, std::ios::binary) << text;
    return p;
  }

  static std::string slurp(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Runs the tool through the shell; `out` names where standard output goes
  // (default: a file the result holds), `prefix` runs before it (ulimit).
  Result run(const std::string &args, const std::string &out = "", const std::string &prefix = "") {
    const std::string out_file = (dir / "stdout").string(), err = (dir / "stderr").string();
    fs::remove(out_file);
    const std::string cmd = prefix + " " + PARTDRAFT_BUILD_DIR "/partdraft " + args + " >" +
                            (out.empty() ? out_file : out) + " 2>" + err;
    const int rc = std::system(("sh -c '" + cmd + "'").c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : 128 + WTERMSIG(rc), slurp(out_file), slurp(err)};
  }

  // A character device node in the scratch directory with the numbers of a
  // memory device (1, 5: zero; 1, 7: full); false when not permitted.
  bool make_device(const fs::path &path, unsigned minor) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
  }

  std::vector<std::string> left_in_work() const {
    std::vector<std::string> names;
    for (const auto &f : fs::directory_iterator(dir / "work"))
      names.push_back(f.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

const std::string kJournal = R"({"entry": "tq9224_", "code": 21, "R": {"11": 45, "12": 22.5,
  "13": 0, "14": 0, "15": 0, "16": 40, "17": 80, "18": 60, "19": 28, "20": 15, "21": 5}})";

// The collar journal with R[11] written as given.
std::string journal_with(const std::string &r11) {
  std::string text = kJournal;
  text.replace(text.find("45"), 2, r11);
  return text;
}

TEST_F(CliRobust, ParameterFileSizeIsLimited) {
  const std::size_t limit = cli::kMaxParamsBytes;
  // padded with blanks to the limit exactly: read and drawn
  std::string at_limit = kJournal;
  at_limit.append(limit - at_limit.size(), ' ');
  write("at-limit.json", at_limit);
  Result r = run("draw " + (dir / "at-limit.json").string());
  EXPECT_EQ(r.exit_code, 0) << r.err;

  write("beyond.json", at_limit + " ");
  r = run("draw " + (dir / "beyond.json").string() + " -o " + (dir / "work/x.svg").string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("beyond.json is larger than 1 MiB, the most a parameter file may hold"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(left_in_work().empty());

  // the help tells the limit
  r = run("draw --help");
  EXPECT_NE(r.out.find("at most 1 MiB"), std::string::npos) << r.out;
}

TEST_F(CliRobust, EndlessParameterFileIsRefused) {
  if (!make_device(dir / "zero", 5)) GTEST_SKIP() << "cannot make a device node (needs root)";
  const Result r = run("draw " + (dir / "zero").string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("is larger than 1 MiB"), std::string::npos) << r.err;
}

// Under a memory limit a large (though allowed) file ends the run with a
// message and exit 2, never an abort. The limits step through the range
// where the tool starts but cannot hold the document.
TEST_F(CliRobust, MemoryRunningOutIsReported) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves more address space than any limit here";
#else
  const std::size_t n = cli::kMaxParamsBytes / 2 - 16;  // nested arrays, 1 MiB
  write("deep.json", std::string(n, '[') + std::string(n, ']'));
  int reported = 0;
  for (int mb = 16; mb <= 64; mb += 8) {
    const Result r = run("draw " + (dir / "deep.json").string(), "",
                         "ulimit -v " + std::to_string(mb * 1024) + ";");
    if (r.exit_code == 127) continue;  // too little to load the libraries
    EXPECT_EQ(r.exit_code, 2) << mb << " MB:\n" << r.err;
    if (r.err.find("partdraft: out of memory") != std::string::npos) ++reported;
  }
  EXPECT_GT(reported, 0);
#endif
}

TEST_F(CliRobust, NumbersStringsAndBytesOutOfRangeSayWhat) {
  struct Case {
    const char *what;
    std::string file, message;
  } cases[] = {
      {"too close to 0", journal_with("1e-400"),
       "R[11] must be a finite number, not 1e-400 (beyond the range of reals: too close to 0)"},
      {"too large", journal_with("-1E+999"),
       "R[11] must be a finite number, not -1E+999 (beyond the range of reals)"},
      {"code as a real beyond int", R"({"entry": "tq9224_", "code": 1e10, "R": {}})",
       "\"code\" 10000000000.0 is out of the integer range (-2147483648 ... 2147483647)"},
      {"code beyond 64 bits signed",
       R"({"entry": "tq9224_", "code": 9223372036854775808, "R": {}})",
       "\"code\" 9223372036854775808 is out of the integer range"},
      {"code beyond 64 bits", R"({"entry": "tq9224_", "code": -99999999999999999999, "R": {}})",
       "\"code\" -1e+20 is out of the integer range"},
      {"code not whole", R"({"entry": "tq9224_", "code": 21.5, "R": {}})",
       "\"code\" must be an integer, not number 21.5"},
      {"NUL inside", "{\"entry\": \"tq9224_\",\n  \"co\0de\": 21}"s,
       "holds a NUL byte at line 2, column 6 (byte 27): a parameter file is JSON text"},
      {"NUL after a complete object", kJournal + "\0 trailing"s, "holds a NUL byte at line 2"},
      {"long key", R"({"entry": "tq9224_", ")" + std::string(5000, 'k') + R"(": 1})",
       "unknown key \"" + std::string(60, 'k') + "... (5000 characters)\" for entry tq9224_"},
      {"control characters in a key", "{\"entry\": \"tq9224_\", \"a\\u001b[31m\": 1}",
       "unknown key \"a\\u001b[31m\""},
      {"long entry", R"({"entry": ")" + std::string(200000, 'x') + R"("})",
       "\"entry\" \"" + std::string(60, 'x') + "... (200000 characters)\" is not an exported"},
      {"long number", journal_with(std::string(100000, '9') + "e999"),
       "R[11] must be a finite number, not " + std::string(60, '9') + "... (100004 characters)"},
      {"long literal in a syntax error", R"({"entry": 1)" + std::string(100000, '2') + "x}",
       "characters)"},
  };
  for (const auto &c : cases) {
    write("p.json", c.file);
    const Result r = run("draw " + (dir / "p.json").string());
    EXPECT_EQ(r.exit_code, 2) << c.what;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.what << ":\n" << r.err;
    EXPECT_LT(r.err.size(), 1000u) << c.what;  // every value echoed at a readable length
  }
  // zeros and numbers that are merely small are values, not errors
  for (const std::string small : {"0e-400", "0.000e-999", "1e-300", "4.9e-324"}) {
    write("p.json", journal_with(small));
    const Result r = run("draw " + (dir / "p.json").string());
    EXPECT_EQ(r.err.find("R[11]"), std::string::npos) << small << ":\n" << r.err;
  }
}

TEST_F(CliRobust, FileNameBeginningWithADash) {
  write("-p.json", kJournal);
  const std::string trace = (dir / "work/t.trace").string(), svg = (dir / "work/x.svg").string();
  struct Case {
    std::string args;
    int exit_code;
    std::string message;
  } cases[] = {
      {"draw -o " + svg + " --trace " + trace + " -- -p.json", 0, ""},
      {"draw -- -p.json", 0, ""},
      {"sheet -o " + svg + " -- -p.json", 0, ""},
      {"draw -o " + svg + " -p.json", 2, "-p.json is taken for an option; put -- before"},
  };
  for (const auto &c : cases) {
    const std::string cmd = "cd " + dir.string() + " && " PARTDRAFT_BUILD_DIR "/partdraft ";
    const int rc = std::system((cmd + c.args + " >/dev/null 2>" + (dir / "err").string()).c_str());
    EXPECT_EQ(WEXITSTATUS(rc), c.exit_code) << c.args;
    EXPECT_NE(slurp(dir / "err").find(c.message), std::string::npos)
        << c.args << slurp(dir / "err");
  }
  EXPECT_EQ(left_in_work(), (std::vector<std::string>{"t.trace", "x.svg"}));
}

// The ribbed part's entry lists its block on standard output: a standard
// output that cannot take it is an error, and nothing is written then.
TEST_F(CliRobust, FullStandardOutputIsAnError) {
  if (!make_device(dir / "full", 7)) GTEST_SKIP() << "cannot make a device node (needs root)";
  const std::string ribbed = PARTDRAFT_SOURCE_DIR "/examples/ribbed-part.json";
  Result r =
      run("draw " + ribbed + " -o " + (dir / "work/r.svg").string(), (dir / "full").string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("cannot write standard output: No space left on device"), std::string::npos)
      << r.err;
  EXPECT_TRUE(left_in_work().empty());
  r = run("--help", (dir / "full").string());
  EXPECT_EQ(r.exit_code, 2) << r.err;
  EXPECT_NE(r.err.find("cannot write standard output"), std::string::npos) << r.err;
  // the same run into a file succeeds
  r = run("draw " + ribbed);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("dfeld[11]="), std::string::npos);
}

// Outputs that are not regular files: standard output ("-"), a device, a
// FIFO, a symlink to the tool's own standard output.
TEST_F(CliRobust, OutputsThatAreNotRegularFiles) {
  const auto params = write("p.json", kJournal);
  const std::string p = params.string(), work = (dir / "work").string();
  // - is standard output: the drawing, or the trace
  Result r = run("draw " + p + " -o - --format svg");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("<?xml")) << r.out.substr(0, 100);
  EXPECT_NE(r.out.find("</svg>"), std::string::npos);
  r = run("draw " + p + " --trace -");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("setbgn 6 \"TQ")) << r.out.substr(0, 100);
  // what the library prints goes to standard error then
  r = run("draw " PARTDRAFT_SOURCE_DIR "/examples/ribbed-part.json -o - --format dxf");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("  0\nSECTION")) << r.out.substr(0, 100);
  EXPECT_NE(r.err.find("dfeld[11]="), std::string::npos);
  EXPECT_EQ(r.out.find("dfeld"), std::string::npos);
  for (const std::string args : {"-o -", "-o - -o - --format svg", "-o - --trace - --format svg"}) {
    r = run("draw " + p + " " + args);
    EXPECT_EQ(r.exit_code, 2) << args;
    EXPECT_TRUE(r.out.empty()) << args;
  }
  EXPECT_NE(run("draw " + p + " -o -").err.find("give its format with --format"),
            std::string::npos);

  // a symlink to the tool's standard output stays a link; the drawing goes there
  fs::create_symlink("/proc/self/fd/1", dir / "work/out.svg");
  r = run("draw " + p + " -o " + work + "/out.svg");
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(r.out.starts_with("<?xml")) << r.out.substr(0, 100);
  EXPECT_TRUE(fs::is_symlink(dir / "work/out.svg"));

  // a FIFO: the reader gets the drawing, the FIFO stays
  ASSERT_EQ(::mkfifo((dir / "work/pipe").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = slurp(dir / "work/pipe"); });
  r = run("draw " + p + " -o " + work + "/pipe --format svg");
  reader.join();
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(received.starts_with("<?xml")) << received.substr(0, 100);
  EXPECT_TRUE(fs::is_fifo(dir / "work/pipe"));
}

// A full device fails the run, and the other outputs of the run are not written.
TEST_F(CliRobust, FullDeviceFailsTheRunAndWritesNothing) {
  if (!make_device(dir / "work/full", 7)) GTEST_SKIP() << "cannot make a device node (needs root)";
  const auto params = write("p.json", kJournal);
  const std::string work = (dir / "work").string();
  write("work/old.svg", "old");
  const Result r = run("draw " + params.string() + " -o " + work + "/old.svg -o " + work +
                       "/full --format dxf --trace " + work + "/t.trace");
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("cannot write " + work + "/full: No space left on device"),
            std::string::npos)
      << r.err;
  EXPECT_EQ(slurp(dir / "work/old.svg"), "old");
  EXPECT_EQ(left_in_work(), (std::vector<std::string>{"full", "old.svg"}));
  struct stat st {};
  ASSERT_EQ(::stat((dir / "work/full").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A part scaled until its extents leave the range the formats can place:
// exit 3 with its own message, nothing written, in every format and on a
// sheet; a part at a large but writable size is drawn.
TEST_F(CliRobust, ExtremeExtentsHaveTheirOwnExitStatus) {
  const std::string work = (dir / "work").string();
  const std::string outs =
      " -o " + work + "/x.svg -o " + work + "/x.dxf -o " + work + "/x.png -o " + work + "/x.pdf";
  // the collar journal with every dimension times 10^exponent
  auto scaled = [](const std::string &exponent) {
    std::string r;
    const char *values[] = {"45", "22.5", "0", "0", "0", "40", "80", "60", "28", "15", "5"};
    for (int k = 0; k < 11; ++k)
      r += (k ? ", \"" : "\"") + std::to_string(11 + k) + "\": " + values[k] + "e" + exponent;
    return R"({"entry": "tq9224_", "code": 21, "R": {)" + r + "}}";
  };
  struct Case {
    std::string exponent;
    int exit_code;
  } cases[] = {{"170", 3}, {"15", 3}, {"13", 0}};
  for (const auto &c : cases) {
    write("big.json", scaled(c.exponent));
    for (const std::string cmd : {"draw", "sheet"}) {
      const Result r = run(cmd + " " + (dir / "big.json").string() + outs);
      EXPECT_EQ(r.exit_code, c.exit_code) << cmd << " 1e" << c.exponent << "\n" << r.err;
      if (c.exit_code == 3) {
        EXPECT_NE(r.err.find("partdraft: cannot write the drawing: its extents"), std::string::npos)
            << r.err;
        EXPECT_TRUE(left_in_work().empty()) << cmd;
      } else {
        EXPECT_EQ(left_in_work().size(), 4u) << cmd;
        for (const auto &f : fs::directory_iterator(dir / "work"))
          EXPECT_GT(fs::file_size(f.path()), 100u) << f.path();
        for (const auto &f : left_in_work()) fs::remove(dir / "work" / f);
      }
    }
  }
  // no drawing asked for: only the trace, whatever the extents
  write("big.json", scaled("170"));
  const Result r = run("draw " + (dir / "big.json").string() + " --trace " + work + "/t.trace");
  EXPECT_EQ(r.exit_code, 0) << r.err;
}
}  // namespace
