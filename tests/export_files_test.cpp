// Choosing the format by extension and writing files atomically: a failed
// export never leaves a partial file nor a temporary one behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "export/export.h"
#include "support/export_drawings.h"
#include "support/export_tools.h"

namespace {

namespace fs = std::filesystem;
using tqtest::ScratchDir;

std::vector<std::string> files_in(const std::string &dir) {
  std::vector<std::string> names;
  for (const auto &e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

void put(const std::string &path, const std::string &text) { std::ofstream(path) << text; }

TEST(ExportFiles, FormatComesFromTheExtension) {
  struct Case {
    const char *path;
    std::optional<tqx::Format> format;
  } cases[] = {
      {"out.dxf", tqx::Format::Dxf},
      {"dir/out.SVG", tqx::Format::Svg},
      {"/tmp/a.b/c.Png", tqx::Format::Png},
      {"x.pdf", tqx::Format::Pdf},
      {"x.pdf.tmp", std::nullopt},
      {"dxf", std::nullopt},
      {".dxf", std::nullopt},  // a hidden file without extension
      {"dir.dxf/out", std::nullopt},
      {"out.", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case &c : cases) EXPECT_EQ(tqx::format_for_path(c.path), c.format) << c.path;
}

TEST(ExportFiles, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
  ScratchDir dir;
  std::string path = dir / "out.txt";
  std::string error;
  ASSERT_TRUE(tqx::write_file_atomically(path, "first", &error)) << error;
  EXPECT_EQ(tqtest::read_file(path), "first");
  ASSERT_TRUE(tqx::write_file_atomically(path, std::string(100000, 'x'), &error)) << error;
  EXPECT_EQ(tqtest::read_file(path), std::string(100000, 'x'));
  ASSERT_TRUE(tqx::write_file_atomically(path, "", &error)) << error;
  EXPECT_EQ(tqtest::read_file(path), "");
  EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"out.txt"});

  // A new file gets the usual permissions: 0666 less the umask.
  mode_t old = ::umask(022);
  ASSERT_TRUE(tqx::write_file_atomically(dir / "new.txt", "x", &error)) << error;
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "new.txt").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(ExportFiles, FailuresSayWhyAndLeaveTheOldFile) {
  ScratchDir dir;
  std::string error;
  // No such directory.
  EXPECT_FALSE(tqx::write_file_atomically(dir / "missing/out.dxf", "x", &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
  // The target is a directory: the rename fails, the temporary file goes.
  fs::create_directory(dir / "taken.svg");
  error.clear();
  EXPECT_FALSE(tqx::write_drawing(tqtest::sample_part(), dir / "taken.svg", &error));
  EXPECT_NE(error.find("taken.svg"), std::string::npos) << error;
  EXPECT_TRUE(fs::is_directory(dir / "taken.svg"));
  // An unknown extension writes nothing.
  error.clear();
  EXPECT_FALSE(tqx::write_drawing(tqtest::sample_part(), dir / "out.dwg", &error));
  EXPECT_NE(error.find("out.dwg"), std::string::npos) << error;
  EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"taken.svg"});
  // A null error pointer is allowed.
  EXPECT_FALSE(tqx::write_drawing(tqtest::sample_part(), dir / "out.dwg", nullptr));
}

// A write that fails half way (here: the file size limit) leaves the old
// content in place and no temporary file.
TEST(ExportFiles, WriteFailingHalfWayLeavesNoPartialFile) {
  ScratchDir dir;
  std::string path = dir / "part.png";
  put(path, "old content");
  pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);  // write() then fails with EFBIG
    struct rlimit lim {
      4096, 4096
    };
    ::setrlimit(RLIMIT_FSIZE, &lim);
    std::string error;
    bool ok = tqx::write_file_atomically(path, std::string(100000, 'x'), &error);
    ::_exit(!ok && error.find("cannot write") != std::string::npos ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the write did not report its failure";
  EXPECT_EQ(tqtest::read_file(path), "old content");
  EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"part.png"});
}

TEST(ExportFiles, EveryFormatWritesThroughWriteDrawing) {
  ScratchDir dir;
  std::string error;
  for (const char *name : {"p.dxf", "p.svg", "p.png", "p.pdf", "P.DXF"}) {
    ASSERT_TRUE(tqx::write_drawing(tqtest::sample_part(), dir / name, &error)) << error;
    EXPECT_GT(tqtest::read_file(dir / name).size(), 500u) << name;
  }
  EXPECT_EQ(tqtest::read_file(dir / "p.dxf"), tqtest::read_file(dir / "P.DXF"));
  EXPECT_EQ(files_in(dir.path()).size(), 5u);
}

}  // namespace
