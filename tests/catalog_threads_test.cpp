// The catalogue draws with threads in one process: killing the tool ends the
// whole run at once, with nothing left drawing into the output directory.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

// Processes whose parent is pid.
std::set<int> children_of(pid_t pid) {
  std::set<int> out;
  for (const auto &e : fs::directory_iterator("/proc")) {
    const std::string name = e.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(e.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state;
    int ppid = 0;
    rest >> state >> ppid;
    if (ppid == pid) out.insert(std::stoi(name));
  }
  return out;
}

std::set<std::string> listing(const fs::path &dir) {
  std::set<std::string> out;
  std::error_code ec;
  for (const auto &e : fs::directory_iterator(dir, ec))
    out.insert(e.path().filename().string() + ":" + std::to_string(e.file_size(ec)));
  return out;
}

TEST(CatalogThreads, KillingTheToolLeavesNoWorkerBehind) {
  const fs::path dir = fs::path(::testing::TempDir()) / "catalog_threads_kill";
  fs::remove_all(dir);
  fs::create_directories(dir / "params");
  // a table big enough to be drawing when the tool is killed
  for (int k = 0; k < 60; ++k)
    fs::copy_file(PARTDRAFT_SOURCE_DIR "/examples/housed-part.json",
                  dir / "params" / ("housed-part-" + std::to_string(k) + ".json"));
  const std::string params = (dir / "params").string(), out = (dir / "out").string();
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    std::freopen("/dev/null", "w", stdout);
    std::freopen("/dev/null", "w", stderr);
    ::execl(PARTDRAFT_BUILD_DIR "/partdraft", "partdraft", "catalog", params.c_str(), "-o",
            out.c_str(), "--format", "png,pdf", "-j", "4", static_cast<char *>(nullptr));
    ::_exit(127);
  }
  // wait until it draws: the first files appear
  for (int i = 0; i < 400 && listing(dir / "out").empty(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_TRUE(children_of(pid).empty()) << "the catalogue starts no processes";
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFSIGNALED(status));
  // nothing goes on writing once the tool is gone
  const auto after_kill = listing(dir / "out");
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(listing(dir / "out"), after_kill);
  fs::remove_all(dir);
}

}  // namespace
