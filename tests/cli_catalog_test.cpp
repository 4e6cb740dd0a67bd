// partdraft catalog: every view of every parameter file, drawn by worker
// processes to the chosen formats, with the same files `draw` writes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  int exit_code;
  std::string out, err;
};

std::string slurp(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class Catalog : public testing::Test {
 protected:
  fs::path dir, params, out;
  void SetUp() override {
    dir =
        fs::temp_directory_path() / ("partdraft-catalog-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    params = dir / "params";
    out = dir / "out";
    fs::create_directories(params);
  }
  void TearDown() override { fs::remove_all(dir); }

  void write(const std::string &name, const std::string &text) {
    std::ofstream(params / name) << text;
  }

  Result run(const std::string &args) {
    const std::string o = (dir / "stdout").string(), e = (dir / "stderr").string();
    const std::string cmd =
        std::string(PARTDRAFT_BUILD_DIR "/partdraft ") + args + " >" + o + " 2>" + e;
    const int rc = std::system(cmd.c_str());
    return {WEXITSTATUS(rc), slurp(o), slurp(e)};
  }

  std::set<std::string> written() {
    std::set<std::string> names;
    if (fs::is_directory(out))
      for (const auto &e : fs::directory_iterator(out)) names.insert(e.path().filename().string());
    return names;
  }
};

// The stepped pin example (tq9225_) with the first text field given.
std::string pin(const std::string &first_text = "Z1") {
  auto doc = nlohmann::json::parse(slurp(PARTDRAFT_SOURCE_DIR "/examples/stepped-pin.json"));
  doc["text"][0] = first_text;
  return doc.dump();
}

// A placement wrapper with the dimensions of the conical housed part example
// (tq7682_ takes R[11] ... R[67] of tq9302_ as d1 ... d57).
std::string wrapper() {
  const auto doc =
      nlohmann::json::parse(slurp(PARTDRAFT_SOURCE_DIR "/examples/conical-housed-part.json"));
  nlohmann::json d = nlohmann::json::array();
  for (int k = 11; k <= 67; ++k) d.push_back(doc["R"][std::to_string(k)]);
  return nlohmann::json{{"entry", "tq7682_"}, {"d", d}}.dump();
}

TEST_F(Catalog, DrawsEveryViewToEveryFormatAsDrawDoes) {
  write("pin.json", pin());
  write("housing.json", wrapper());
  write("notes.txt", "not a parameter file");
  const Result r =
      run("catalog " + params.string() + " -o " + out.string() + " --format png,DXF,svg,dxf");
  ASSERT_EQ(r.exit_code, 0) << r.err;

  // six views of the selector, one of the wrapper; each format once
  std::set<std::string> expected;
  for (const char *ext : {"png", "dxf", "svg"}) {
    expected.insert(std::string("housing.") + ext);
    for (int code : {21, 31, 41, 51, 61, 71})
      expected.insert("pin-" + std::to_string(code) + "." + ext);
  }
  EXPECT_EQ(written(), expected);

  // the same files as `draw` writes for the view
  for (const auto &[view, code] :
       {std::pair{"pin-41", " --code 41"}, {"pin-71", " --code 71"}, {"housing", ""}}) {
    const std::string file = std::string(view) == "housing" ? "housing.json" : "pin.json";
    const fs::path dxf = dir / "draw.dxf", svg = dir / "draw.svg";
    const Result d = run("draw " + (params / file).string() + code + " -o " + dxf.string() +
                         " -o " + svg.string());
    ASSERT_EQ(d.exit_code, 0) << d.err;
    EXPECT_EQ(slurp(out / (std::string(view) + ".dxf")), slurp(dxf)) << view;
    EXPECT_EQ(slurp(out / (std::string(view) + ".svg")), slurp(svg)) << view;
    EXPECT_GT(fs::file_size(out / (std::string(view) + ".png")), 1000u) << view;
  }

  // one summary line; no progress bar when standard error is not a terminal
  const std::regex summary(
      "catalog: 7 views of 2 parameter files in [0-9.]+ s on [0-9]+ worker threads? "
      "\\([0-9]+ views/s, slowest [a-z0-9-]+ [0-9]+ ms\\); 21 png,dxf,svg files written to " +
      out.string() + "; 0 kernel warnings; 0 failed\n");
  EXPECT_TRUE(std::regex_match(r.out, summary)) << r.out;
  EXPECT_EQ(r.err, "");
}

TEST_F(Catalog, OneWorkerDrawsTheSame) {
  write("pin.json", pin());
  const Result r = run("catalog " + params.string() + " -o " + out.string() + " -j 1 --format dxf");
  ASSERT_EQ(r.exit_code, 0) << r.err;
  EXPECT_NE(r.out.find("6 views of 1 parameter files"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("on 1 worker thread ("), std::string::npos) << r.out;
  EXPECT_EQ(written().size(), 6u);
}

TEST_F(Catalog, RefusedViewsGiveExitOneAndStillAreWritten) {
  write("pin.json", pin("XX"));  // T[1] must begin with Z1: status 1 for every view
  const Result r = run("catalog " + params.string() + " -o " + out.string() + " --format svg");
  EXPECT_EQ(r.exit_code, 1);
  EXPECT_NE(r.err.find("pin-31: tq9225_ with code 31 returned status 1"), std::string::npos)
      << r.err;
  EXPECT_EQ(written().size(), 6u);
}

TEST_F(Catalog, UsageAndParameterErrorsGiveExitTwoAndWriteNothing) {
  write("pin.json", pin());
  struct Case {
    std::string args, message;
  };
  const Case cases[] = {
      {"catalog " + (dir / "missing").string() + " -o " + out.string(), "is not a directory"},
      {"catalog " + (params / "pin.json").string() + " -o " + out.string(), "is not a directory"},
      {"catalog " + params.string() + " -o " + out.string() + " --format png,gif",
       "unknown format \"gif\""},
      {"catalog " + params.string(), "--output is required"},
      {"catalog " + params.string() + " -o " + out.string() + " -j 0", "-j"},
  };
  for (const Case &c : cases) {
    const Result r = run(c.args);
    EXPECT_EQ(r.exit_code, 2) << c.args;
    EXPECT_NE(r.err.find(c.message), std::string::npos) << c.args << "\n" << r.err;
    EXPECT_FALSE(fs::exists(out)) << c.args;
  }

  // a bad file among good ones: every problem named, nothing drawn
  write("broken.json", "{\"entry\": \"tq9225_\", \"R\": {\"11\": 1}}");
  Result r = run("catalog " + params.string() + " -o " + out.string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("broken.json: tq9225_ reads R[11] ... R[18]; missing: R[12]"),
            std::string::npos)
      << r.err;
  EXPECT_FALSE(fs::exists(out));

  // a directory without parameter files
  fs::remove(params / "broken.json");
  fs::remove(params / "pin.json");
  r = run("catalog " + params.string() + " -o " + out.string());
  EXPECT_EQ(r.exit_code, 2);
  EXPECT_NE(r.err.find("no parameter files"), std::string::npos) << r.err;
}

TEST_F(Catalog, ShowsProgressOnATerminal) {
  write("pin.json", pin());
  // standard error on a pseudo-terminal, standard output into a file
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const std::string slave = ::ptsname(master);
  const std::string stdout_path = (dir / "stdout").string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int s = ::open(slave.c_str(), O_RDWR);
    const int o = ::open(stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (s < 0 || o < 0) ::_exit(127);
    ::dup2(s, 2);
    ::dup2(o, 1);
    ::execl(PARTDRAFT_BUILD_DIR "/partdraft", "partdraft", "catalog", params.c_str(), "-o",
            out.c_str(), "--format", "svg", static_cast<char *>(nullptr));
    ::_exit(127);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // what the terminal received (the child has ended: read what is left)
  std::string terminal;
  ::fcntl(master, F_SETFL, O_NONBLOCK);
  char buf[4096];
  for (ssize_t n; (n = ::read(master, buf, sizeof buf)) > 0;) terminal.append(buf, n);
  ::close(master);
  EXPECT_NE(terminal.find("\r["), std::string::npos) << terminal;
  EXPECT_NE(terminal.find("] 6/6 views"), std::string::npos) << terminal;
  EXPECT_EQ(terminal.find("catalog:"), std::string::npos);  // the summary goes to stdout
  EXPECT_NE(slurp(stdout_path).find("catalog: 6 views"), std::string::npos);
}

}  // namespace
