#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>

#include "entry/registry.h"

namespace {

std::string run(const std::string &cmd) {
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

// The generator library exports exactly the routines hosts call.
TEST(ExportTable, ExactlyTheHostRoutines) {
  std::set<std::string> want;
  for (const auto &row : tq::kSelectorRows) want.insert(std::string(row.name));
  for (const auto &row : tq::kInputsRows) want.insert(std::string(row.name));
  ASSERT_EQ(want.size(), 58u);

  const std::string table = run("nm -D --defined-only " PARTDRAFT_BUILD_DIR "/libtqparts.so 2>&1");
  std::set<std::string> have;
  std::istringstream lines(table);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream f(line);
    std::string addr, type, name;
    f >> addr >> type >> name;
    if (!name.empty()) have.insert(name);
  }
  EXPECT_EQ(have, want) << table;
}

// It reaches the kernel and the tool library by their library names.
TEST(ExportTable, LinksTheKernelAndToolLibraryByName) {
  const std::string dyn = run("readelf -d " PARTDRAFT_BUILD_DIR "/libtqparts.so 2>&1");
  EXPECT_NE(dyn.find("[libtqvdaps.so]"), std::string::npos) << dyn;
  EXPECT_NE(dyn.find("[libtqf_tl.so]"), std::string::npos) << dyn;
}

}  // namespace
