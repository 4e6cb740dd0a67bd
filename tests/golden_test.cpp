// Golden traces: every view of every example part, and the branches the
// examples do not take, drawn through the host entry and compared call by call
// with tests/golden/NAME.trace (handles renamed in order of appearance). The
// cases are listed in tests/golden/cases.txt; tests/golden/README.md says how
// the files were checked and how to write them again.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "support/example_block.h"
#include "support/trace.h"

namespace {

namespace fs = std::filesystem;

const fs::path kGoldenDir = fs::path(PARTDRAFT_SOURCE_DIR) / "tests" / "golden";
const fs::path kActualDir = fs::path(PARTDRAFT_BUILD_DIR) / "golden-actual";

struct Case {
  std::string name;                               // the golden file's stem
  std::string example;                            // examples/EXAMPLE.json
  int code = 0;                                   // the variant code
  std::vector<std::pair<int, double>> overrides;  // R[k] = v on top of the example
};

// tests/golden/cases.txt: "NAME EXAMPLE CODE [Rk=v ...]" per line, # comments.
std::vector<Case> read_cases() {
  std::vector<Case> cases;
  std::ifstream in(kGoldenDir / "cases.txt");
  for (std::string line; std::getline(in, line);) {
    if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    Case c;
    if (!(words >> c.name >> c.example >> c.code)) continue;
    for (std::string o; words >> o;) {
      const auto eq = o.find('=');
      if (o[0] != 'R' || eq == std::string::npos) throw std::runtime_error("bad override " + o);
      c.overrides.emplace_back(std::stoi(o.substr(1, eq - 1)), std::stod(o.substr(eq + 1)));
    }
    cases.push_back(std::move(c));
  }
  return cases;
}

using Selector = int (*)(const int *, const double *, const char *, int *);
struct SelectorCall {
  std::string_view name;
  Selector fn;
};
constexpr SelectorCall kSelectorCalls[] = {
#define TQ_SELECTOR(name, ...) {#name, &name},
#include "include/tqparts_entries.h"
};

// The trace of the case's host call, handles renamed.
std::string draw(const Case &c) {
  std::ifstream file(fs::path(PARTDRAFT_SOURCE_DIR) / "examples" / (c.example + ".json"));
  const std::string entry = nlohmann::json::parse(file).at("entry").get<std::string>();
  Selector fn = nullptr;
  for (const auto &s : kSelectorCalls)
    if (s.name == entry) fn = s.fn;
  if (!fn) throw std::runtime_error(c.example + ": " + entry + " is not a selector");
  std::vector<double> R = tqtest::example_block(c.example, 130);
  for (const auto &[k, v] : c.overrides) R.at(static_cast<std::size_t>(k)) = v;
  int I[2] = {0, c.code};
  char T[240];
  std::memset(T, ' ', sizeof T);
  std::memcpy(T, "Z1", 2);
  T[160] = 'S';
  int status = -1;
  tqk::reset();
  tqk::set_tracing(true);
  testing::internal::CaptureStdout();  // the ribbed part's listing
  fn(I, R.data() + 1, T, &status);
  std::fflush(stdout);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 0);
  std::string trace = tqtest::normalize_handles(tqk::trace_text());
  tqk::set_tracing(false);
  tqk::reset();
  return trace;
}

std::string read_file(const fs::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string run(const std::string &cmd) {
  std::string out;
  if (FILE *p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    pclose(p);
  }
  return out;
}

// Shown in test listings instead of the bytes of the case.
void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }

class Golden : public testing::TestWithParam<Case> {};

TEST_P(Golden, TraceIsTheCheckedOne) {
  const Case &c = GetParam();
  const std::string actual = draw(c);
  const fs::path golden = kGoldenDir / (c.name + ".trace");
  if (std::getenv("PARTDRAFT_UPDATE_GOLDENS")) {
    std::ofstream(golden, std::ios::binary) << actual;
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " is missing (tools/update-goldens.sh writes it)";
  const std::string expected = read_file(golden);
  if (actual == expected) return;
  fs::create_directories(kActualDir);
  const fs::path written = kActualDir / (c.name + ".trace");
  std::ofstream(written, std::ios::binary) << actual;
  const std::string diff =
      run("diff -u '" + golden.string() + "' '" + written.string() + "' | head -n 60");
  ADD_FAILURE() << c.name << ": the trace differs from its golden file (first 60 lines of the "
                << "diff; the whole trace is in " << written << "):\n"
                << diff;
}

INSTANTIATE_TEST_SUITE_P(Traces, Golden, testing::ValuesIn(read_cases()),
                         [](const testing::TestParamInfo<Case> &info) {
                           std::string n = info.param.name;
                           for (char &ch : n)
                             if (ch == '-') ch = '_';
                           return n;
                         });

}  // namespace
