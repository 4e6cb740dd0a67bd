// Where an output goes and what stays behind: symlinks are followed and the
// file they name is replaced whole; devices and FIFOs are written directly,
// with their errors; read-only files of others are refused; temporary files
// vanish with a killed writer or are removed by the next one; a drawing whose
// extents no format can place is refused with its own message by every
// writer. Device nodes and FIFOs are made in scratch directories only.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "export/export.h"
#include "export/extents.h"
#include "export/files.h"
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

// A character device node with the numbers of a memory device (3: null, 7: full).
bool make_device(const std::string &path, unsigned minor) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, minor)) == 0;
}

// The pid of a process that has ended.
pid_t ended_pid() {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(0);
  ::waitpid(pid, nullptr, 0);
  return pid;
}

TEST(ExportTargets, SymlinksAreFollowedAndStayLinks) {
  ScratchDir dir;
  fs::create_directory(dir / "real");
  put(dir / "real/a.svg", "old");
  fs::create_symlink("real/a.svg", dir / "link.svg");        // relative, to an existing file
  fs::create_symlink(dir / "link.svg", dir / "chain.svg");   // a link to a link
  fs::create_symlink("real/new.svg", dir / "dangling.svg");  // the file does not exist yet
  std::string error;
  ASSERT_TRUE(tqx::write_file_atomically(dir / "chain.svg", "through two links", &error)) << error;
  EXPECT_EQ(tqtest::read_file(dir / "real/a.svg"), "through two links");
  ASSERT_TRUE(tqx::write_file_atomically(dir / "dangling.svg", "made", &error)) << error;
  EXPECT_EQ(tqtest::read_file(dir / "real/new.svg"), "made");
  for (const char *link : {"link.svg", "chain.svg", "dangling.svg"})
    EXPECT_TRUE(fs::is_symlink(dir / link)) << link;
  EXPECT_EQ(files_in(dir / "real"), (std::vector<std::string>{"a.svg", "new.svg"}));

  // a loop of links is refused with a message
  fs::create_symlink("loop2.svg", dir / "loop1.svg");
  fs::create_symlink("loop1.svg", dir / "loop2.svg");
  EXPECT_FALSE(tqx::write_file_atomically(dir / "loop1.svg", "x", &error));
  EXPECT_NE(error.find("loop1.svg"), std::string::npos) << error;
}

TEST(ExportTargets, DevicesAndFifosAreWrittenDirectly) {
  ScratchDir dir;
  std::string error;
  if (!make_device(dir / "full", 7) || !make_device(dir / "null", 3))
    GTEST_SKIP() << "cannot make device nodes (needs root)";
  // a full device fails and says why
  EXPECT_FALSE(tqx::write_file_atomically(dir / "full", "x", &error));
  EXPECT_NE(error.find("No space left on device"), std::string::npos) << error;
  // a device that takes the bytes stays the device, and nothing else appears
  EXPECT_TRUE(tqx::write_file_atomically(dir / "null", std::string(100000, 'x'), &error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat((dir / "null").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(tqx::output_target(dir / "null").kind, tqx::OutputTarget::Kind::Stream);

  // a FIFO hands the bytes to its reader
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
  std::string received;
  std::thread reader([&] { received = tqtest::read_file(dir / "fifo"); });
  EXPECT_TRUE(tqx::write_file_atomically(dir / "fifo", "through the pipe", &error)) << error;
  reader.join();
  EXPECT_EQ(received, "through the pipe");
  EXPECT_TRUE(fs::is_fifo(dir / "fifo"));
  EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"fifo", "full", "null"}));
}

TEST(ExportTargets, RefusedTargets) {
  ScratchDir dir;
  fs::create_directory(dir / "sub");
  struct Case {
    std::string path, message;
  } cases[] = {
      {dir / "sub", "is a directory"},
      {"", "no output file name given"},
  };
  for (const auto &c : cases) {
    const tqx::OutputTarget t = tqx::output_target(c.path);
    EXPECT_EQ(t.kind, tqx::OutputTarget::Kind::Refused) << c.path;
    EXPECT_NE(t.problem.find(c.message), std::string::npos) << t.problem;
  }
}

// Someone else's read-only file is not replaced; one they let us write keeps
// its owner, group and permissions. Needs root to hand files to another user.
TEST(ExportTargets, FilesOfOthersKeepTheirOwnerOrAreRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to give a file another owner";
  ScratchDir dir;
  std::string error;
  put(dir / "theirs.dxf", "theirs");
  ASSERT_EQ(::chown((dir / "theirs.dxf").c_str(), 12345, 12345), 0);
  ::chmod((dir / "theirs.dxf").c_str(), 0444);
  EXPECT_FALSE(tqx::write_file_atomically(dir / "theirs.dxf", "mine", &error));
  EXPECT_NE(error.find("is read-only and belongs to someone else: not replaced"), std::string::npos)
      << error;
  EXPECT_EQ(tqtest::read_file(dir / "theirs.dxf"), "theirs");

  put(dir / "shared.dxf", "theirs");
  ASSERT_EQ(::chown((dir / "shared.dxf").c_str(), 12345, 12346), 0);
  ::chmod((dir / "shared.dxf").c_str(), 0640);
  ASSERT_TRUE(tqx::write_file_atomically(dir / "shared.dxf", "new", &error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat((dir / "shared.dxf").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 12345u);
  EXPECT_EQ(st.st_gid, 12346u);
  EXPECT_EQ(st.st_mode & 0777, 0640u);
  EXPECT_EQ(tqtest::read_file(dir / "shared.dxf"), "new");
}

// The documented choice for hard links: the name written gets the new file,
// the other names keep the old content.
TEST(ExportTargets, HardLinksKeepTheOldContent) {
  ScratchDir dir;
  put(dir / "a.svg", "old");
  fs::create_hard_link(dir / "a.svg", dir / "b.svg");
  std::string error;
  ASSERT_TRUE(tqx::write_file_atomically(dir / "a.svg", "new", &error)) << error;
  EXPECT_EQ(tqtest::read_file(dir / "a.svg"), "new");
  EXPECT_EQ(tqtest::read_file(dir / "b.svg"), "old");
}

// A writer killed half way (file size limit: SIGXFSZ) leaves nothing behind
// with unnamed temporaries; with named ones, the next write into the
// directory removes what the dead writer left.
TEST(ExportTargets, KilledWritersLeaveNoTemporaries) {
  for (const bool unnamed : {true, false}) {
    ScratchDir dir;
    const std::string path = dir / "part.png";
    put(path, "old content");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      tqx::detail::use_unnamed_temporaries(unnamed);
      struct rlimit lim {
        4096, 4096
      };
      ::setrlimit(RLIMIT_FSIZE, &lim);
      tqx::write_file_atomically(path, std::string(100000, 'x'), nullptr);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer was not killed";
    EXPECT_EQ(tqtest::read_file(path), "old content");
    if (unnamed) {
      EXPECT_EQ(files_in(dir.path()), std::vector<std::string>{"part.png"});
      continue;
    }
    ASSERT_EQ(files_in(dir.path()).size(), 2u) << "no named temporary was left to clean";
    std::string error;
    ASSERT_TRUE(tqx::write_file_atomically(dir / "other.svg", "x", &error)) << error;
    EXPECT_EQ(files_in(dir.path()), (std::vector<std::string>{"other.svg", "part.png"}));
  }
}

TEST(ExportTargets, OnlyStaleTemporariesOfOursAreRemoved) {
  ScratchDir dir;
  char host[256] = {};
  ::gethostname(host, sizeof host - 1);
  const std::string dead = std::to_string(ended_pid()), alive = "1";
  const std::vector<std::string> stale = {
      "a.dxf.partdraft-tmp-" + dead + "-0." + host,
      "b.svg.partdraft-" + dead + "-0-1",  // earlier versions' names
      "c.png.tmp-" + dead + "-3-123456",
  };
  const std::vector<std::string> kept = {
      "d.dxf.partdraft-tmp-" + alive + "-0." + host,           // its writer runs
      "e.dxf.partdraft-tmp-" + dead + "-0.another-host",       // another host's
      "f.txt.tmp-" + dead + "-3-123456",                       // not a drawing's
      "g.dxf.partdraft-tmp-" + dead + "-0." + host + ".keep",  // not our name
      "h.svg",
  };
  for (const auto &n : stale) put(dir / n, "x");
  for (const auto &n : kept) put(dir / n, "x");
  EXPECT_EQ(tqx::detail::remove_stale_temporaries(dir.path()), 3);
  std::vector<std::string> expected = kept;
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(files_in(dir.path()), expected);
}

// Drawings whose extents no format can place, and one just inside the range.
TEST(ExportTargets, ExtremeExtentsAreRefusedBeforeAnyWriter) {
  struct Case {
    const char *what;
    double x0, x1, y;
    bool writable;
  } cases[] = {
      {"a part", 0, 120, 40, true},
      {"a hundred thousand kilometres", -1e11, 1e11, 0, true},
      {"overflowing width", -1e308, 1e308, 0, false},
      {"1e170 wide", 0, 1e170, 0, false},
      {"a million million kilometres", 0, 1e15, 0, true},
      {"narrow but far out", 1e17, 1e17 + 1e10, 0, false},
  };
  ScratchDir dir;
  for (const Case &c : cases) {
    tqtest::DrawingBuilder b;
    b.line(c.x0, c.y, c.x1, c.y);
    b.line(c.x0, c.y, c.x0, c.y + 10);
    const tqx::Page page = tqx::drawing_page(b.d);
    EXPECT_EQ(!tqx::page_problem(page).has_value(), c.writable) << c.what;
    const tqx::Page sheet = tqx::sheet_page({{b.d, "caption"}});
    EXPECT_EQ(!tqx::page_problem(sheet).has_value(), c.writable) << c.what << " on a sheet";
    for (tqx::Format f : {tqx::Format::Dxf, tqx::Format::Svg, tqx::Format::Png, tqx::Format::Pdf}) {
      std::string bytes = "stale", error;
      const bool ok = tqx::make_writer(f)->render(page, &bytes, &error);
      EXPECT_EQ(ok, c.writable) << c.what << ": " << error;
      if (c.writable) {
        EXPECT_GT(bytes.size(), 100u) << c.what;
      } else {
        EXPECT_TRUE(bytes.empty()) << c.what;
        EXPECT_NE(error.find("the drawing cannot be written: its extents"), std::string::npos)
            << error;
      }
    }
    std::string error;
    EXPECT_EQ(tqx::write_drawing(b.d, dir / "x.svg", &error), c.writable) << c.what;
    EXPECT_EQ(fs::exists(dir / "x.svg"), c.writable) << c.what;
    fs::remove(dir / "x.svg");
  }
}

}  // namespace
