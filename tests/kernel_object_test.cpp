// Kernels as objects: several in one process, the calling thread's current
// kernel, the sealed export table of the shared kernel, new sheets in a host
// loop, overlapping calls, deep host frames and warning codes.
#include <gtest/gtest.h>
#include <malloc.h>

#include <array>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "include/tqkernel.h"
#include "include/tqparts.h"
#include "kernel/kernel.h"
#include "kernel/vdaps.h"
#include "support/example_block.h"

namespace {

std::string slurp(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string run(const std::string &cmd) {
  std::string out;
  FILE *p = popen(cmd.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  for (size_t n; (n = fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  pclose(p);
  return out;
}

// The six views of the stepped pin drawn into the calling thread's current kernel.
int draw_stepped_pin() {
  auto R = tqtest::example_block_array<125>("stepped-pin");
  char T[240];
  std::memset(T, ' ', sizeof T);
  T[0] = 'Z', T[1] = '1', T[160] = 'S';
  int status = 0;
  for (int code : {21, 31, 41, 51, 61, 71}) {
    int I[2] = {0, code};
    tq9225_(I, R.data(), T, &status);
    if (status != 0) return status;
  }
  return 0;
}

std::string trace_of(tqk_kernel *k) {
  std::size_t n = 0;
  const char *t = tqk_trace_text(k, &n);
  return std::string(t, n);
}

// A trace with its handles renumbered in order of first appearance (handles
// count on over a kernel's life).
std::string renumber(const std::string &t) {
  std::map<std::string, int> ids;
  std::string out;
  const std::regex h(R"(#\d+)");
  std::size_t last = 0;
  for (std::sregex_iterator it(t.begin(), t.end(), h), end; it != end; ++it) {
    out.append(t, last, static_cast<std::size_t>(it->position()) - last);
    auto [pos, fresh] = ids.try_emplace(it->str(), static_cast<int>(ids.size()) + 1);
    out += "#" + std::to_string(pos->second);
    last = static_cast<std::size_t>(it->position() + it->length());
  }
  out.append(t, last);
  return out;
}

// Restores the thread's kernel as the tests found it.
struct KernelScope {
  tqk_kernel *k = tqk_create();
  tqk_kernel *before = tqk_make_current(k);
  ~KernelScope() {
    tqk_make_current(before);
    tqk_destroy(k);
  }
};

TEST(KernelObject, TheSharedKernelExportsTheRoutinesAndTheCInterfaceOnly) {
  std::set<std::string> want;
  const std::regex routine(R"(^int (\w+)\()"), api(R"(\b(tqk_\w+)\()");
  std::istringstream inc(slurp(PARTDRAFT_SOURCE_DIR "/kernel/vdaps.inc"));
  for (std::string line; std::getline(inc, line);) {
    std::smatch m;
    if (std::regex_search(line, m, routine)) want.insert(m[1]);
  }
  ASSERT_EQ(want.size(), 35u);
  const std::string header = slurp(PARTDRAFT_SOURCE_DIR "/include/tqkernel.h");
  for (std::sregex_iterator it(header.begin(), header.end(), api), end; it != end; ++it)
    want.insert((*it)[1]);
  ASSERT_GT(want.size(), 55u);

  const std::string table = run("nm -D --defined-only " PARTDRAFT_BUILD_DIR "/libtqvdaps.so 2>&1");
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

// Two kernels drawing the same views at the same time, each in its own
// thread, record the same trace as one kernel drawing them alone.
TEST(KernelObject, TwoKernelsSideBySideGiveIdenticalTraces) {
  std::string alone;
  {
    KernelScope scope;
    tqk_trace_memory(scope.k);
    ASSERT_EQ(draw_stepped_pin(), 0);
    alone = trace_of(scope.k);
  }
  ASSERT_GT(alone.size(), 1000u);
  std::array<std::string, 2> traces;
  std::array<std::size_t, 2> entities{};
  std::array<std::thread, 2> threads;
  for (int t = 0; t < 2; ++t)
    threads[t] = std::thread([&, t] {
      KernelScope scope;
      tqk_trace_memory(scope.k);
      for (int round = 0; round < 3; ++round) {
        tqk_clear(scope.k);
        draw_stepped_pin();
      }
      traces[t] = trace_of(scope.k);
      entities[t] = tqk_entity_count(scope.k);
    });
  for (auto &th : threads) th.join();
  EXPECT_EQ(entities[0], entities[1]);
  EXPECT_EQ(traces[0], traces[1]);
  // the third sheet of a kernel numbers its handles on from the first two
  EXPECT_EQ(renumber(traces[0]), renumber(alone));
}

// The C++ interface and the routines follow the thread's current kernel.
TEST(KernelObject, RoutinesAndTheCppInterfaceWorkOnTheCurrentKernel) {
  tqk::reset();
  KernelScope a;
  const double x = 1, y = 2, z = 0;
  const int one = 1;
  const int p = pntcab(&x, &y, &z, &one);
  EXPECT_EQ(tqk::drawing().entities.size(), 1u);
  EXPECT_EQ(tqk_entity_count(a.k), 1u);
  EXPECT_EQ(tqk_entity_count(a.before), 0u);
  tqk_entity e{};
  ASSERT_EQ(tqk_get_entity(a.k, 0, &e), 0);
  EXPECT_EQ(e.handle, p);
  EXPECT_EQ(e.kind, TQK_POINT);
  EXPECT_EQ(e.a[1], 2);
  EXPECT_EQ(tqk_get_entity(a.k, 1, &e), -1);
  tqk_make_current(a.before);
  EXPECT_TRUE(tqk::drawing().entities.empty());
  EXPECT_EQ(tqk::kind_of(p), tqk::Kind::Empty);
  tqk_make_current(a.k);
  EXPECT_EQ(tqk::kind_of(p), tqk::Kind::Point);
}

// A host loop that starts a new sheet before each part keeps its memory flat.
TEST(KernelObject, ClearingBetweenPartsKeepsMemoryFlat) {
  KernelScope scope;
  auto round = [&] {
    tqk_clear(scope.k);
    ASSERT_EQ(draw_stepped_pin(), 0);
  };
  for (int i = 0; i < 50; ++i) round();
  const std::size_t entities = tqk_entity_count(scope.k);
  const std::size_t before = mallinfo2().uordblks;
  for (int i = 0; i < 1000; ++i) round();
  const std::size_t after = mallinfo2().uordblks;
  EXPECT_EQ(tqk_entity_count(scope.k), entities);
  EXPECT_LE(after, before + 4096) << before << " -> " << after;
  tqk_status s{};
  tqk_get_status(scope.k, &s);
  EXPECT_EQ(s.frame_depth, 0u);
  EXPECT_EQ(s.open_sets, 0);
  tqk_clear(scope.k);
  EXPECT_EQ(tqk_entity_count(scope.k), 0u);
  EXPECT_EQ(tqk_set_count(scope.k), 0u);
  tqk_get_status(scope.k, &s);
  EXPECT_EQ(s.live_entities, 0u);
}

// A call on a kernel that another thread is inside is refused and reported
// to the owner as one warning; the owner's drawing is untouched.
TEST(KernelObject, OverlappingCallsAreRefusedWithAWarning) {
  KernelScope scope;
  std::mutex m;
  std::condition_variable cv;
  bool inside = false, refused_done = false;
  struct Ctx {
    std::mutex *m;
    std::condition_variable *cv;
    bool *inside, *done;
  } ctx{&m, &cv, &inside, &refused_done};
  // the owner's trace callback runs inside its call: the other thread calls then
  tqk_trace_callback(
      scope.k,
      [](void *user, const char *, size_t) {
        auto *c = static_cast<Ctx *>(user);
        std::unique_lock lock(*c->m);
        *c->inside = true;
        c->cv->notify_all();
        c->cv->wait(lock, [&] { return *c->done; });
      },
      &ctx);
  int intruder_handle = -1, intruder_hid = -1;
  std::thread intruder([&] {
    tqk_make_current(scope.k);
    {
      std::unique_lock lock(m);
      cv.wait(lock, [&] { return inside; });
    }
    const double x = 5, y = 5, z = 0;
    const int zero = 0;
    intruder_handle = pntcab(&x, &y, &z, &zero);
    gethid(&intruder_hid);
    {
      std::lock_guard lock(m);
      refused_done = true;
    }
    cv.notify_all();
    tqk_make_current(nullptr);
  });
  const double x = 1, y = 2, z = 0;
  const int one = 1;
  const int p = pntcab(&x, &y, &z, &one);
  intruder.join();
  tqk_trace_off(scope.k);
  EXPECT_EQ(intruder_handle, 0);
  EXPECT_EQ(intruder_hid, 0);
  EXPECT_GT(p, 0);
  EXPECT_EQ(tqk_warning_count(scope.k), 0u);  // reported at the owner's next call
  int hid = -1;
  gethid(&hid);
  ASSERT_EQ(tqk_warning_count(scope.k), 1u);
  tqk_warning w{};
  tqk_get_warning(scope.k, 0, &w);
  EXPECT_EQ(w.code, TQK_WARN_OVERLAP);
  EXPECT_NE(std::string(w.text).find("2 calls"), std::string::npos) << w.text;
  EXPECT_EQ(tqk_entity_count(scope.k), 1u);
}

// A host nested deep in its own reference positions gets its frame back bit
// for bit after an entry; far beyond real use a warning says so.
TEST(KernelObject, DeepHostFramesComeBackBitForBit) {
  KernelScope scope;
  const int zero = 0;
  auto probe = [&] {
    const double x = 1, y = 2, z = 3;
    const int h = pntcab(&x, &y, &z, &zero);
    double lx, ly, lz;
    carpnt(&h, &lx, &ly, &lz);
    const tqk::Shape s = tqk::shape_of(h);
    return std::array<double, 6>{s.a.x, s.a.y, s.a.z, lx, ly, lz};
  };
  for (int depth : {255, 256, 1000}) {
    tqk_clear(scope.k);
    for (int k = 0; k < depth; ++k) {
      const double d[6] = {0.1 * (k % 7), -0.3, 0.01 * k, 7.5 * (k % 5), 0, 0};
      refpos(&zero, &zero, &zero, &d[0], &d[1], &d[2], &d[3], &d[4], &d[5]);
    }
    const auto before = probe();
    ASSERT_EQ(draw_stepped_pin(), 0);
    const auto after = probe();
    EXPECT_EQ(tqk::frame_depth(), depth);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(std::bit_cast<std::uint64_t>(after[i]), std::bit_cast<std::uint64_t>(before[i]))
          << depth << " " << i;
  }
  // a warning every 65536 levels, none before
  tqk_clear(scope.k);
  const double one = 1, nil = 0;
  for (int k = 0; k < 65535; ++k) refpos(&zero, &zero, &zero, &one, &nil, &nil, &nil, &nil, &nil);
  EXPECT_EQ(tqk_warning_count(scope.k), 0u);
  refpos(&zero, &zero, &zero, &one, &nil, &nil, &nil, &nil, &nil);
  ASSERT_EQ(tqk_warning_count(scope.k), 1u);
  tqk_warning w{};
  tqk_get_warning(scope.k, 0, &w);
  EXPECT_EQ(w.code, TQK_WARN_DEEP_FRAMES);
  EXPECT_STREQ(w.routine, "refpos");
  EXPECT_EQ(tqk::frame_depth(), 65536);
}

// Warnings carry a code for the kind of problem beside their text.
TEST(KernelObject, WarningsCarryCodes) {
  KernelScope scope;
  const int zero = 0, stale = 987654, neg = -1;
  const double nan = std::nan(""), one = 1, two = 2;
  struct Case {
    const char *what;
    std::function<void()> call;
    int code;
  } cases[] = {
      {"stale handle", [&] { pntben(&stale, &zero); }, TQK_WARN_UNKNOWN_ENTITY},
      {"not finite", [&] { pntcab(&nan, &one, &one, &zero); }, TQK_WARN_NOT_FINITE},
      {"negative count", [&] { fixent(&neg, nullptr); }, TQK_WARN_COUNT},
      {"set not open", [&] { setend(&zero, "", 0); }, TQK_WARN_SETS},
      {"group not open", [&] { grpend(&stale); }, TQK_WARN_GROUPS},
      {"no intersection",
       [&] {  // two parallel lines
         const int a = pntcab(&one, &one, &one, &zero), b = pntcab(&two, &one, &one, &zero);
         const int c = pntcab(&one, &two, &one, &zero), d = pntcab(&two, &two, &one, &zero);
         const int l1 = lin2pt(&a, &b, &zero), l2 = lin2pt(&c, &d, &zero);
         pnti2e(&l1, &l2, &zero);
       },
       TQK_WARN_NO_CONSTRUCTION},
  };
  for (const Case &c : cases) {
    tqk_clear(scope.k);
    c.call();
    ASSERT_GE(tqk_warning_count(scope.k), 1u) << c.what;
    tqk_warning w{};
    tqk_get_warning(scope.k, 0, &w);
    EXPECT_EQ(w.code, c.code) << c.what << ": " << w.text;
    EXPECT_STRNE(tqk_warning_name(w.code), "") << c.what;
    EXPECT_EQ(tqk::warnings()[0].code, c.code) << c.what;
  }
}

// The trace written to a file or handed to a callback is the trace kept in memory.
TEST(KernelObject, TraceGoesToMemoryFileOrCallback) {
  KernelScope scope;
  tqk_trace_memory(scope.k);
  ASSERT_EQ(draw_stepped_pin(), 0);
  const std::string memory = trace_of(scope.k);

  const std::string path = ::testing::TempDir() + "kernel_object_trace.txt";
  tqk_clear(scope.k);
  ASSERT_EQ(tqk_trace_file(scope.k, path.c_str()), 0);
  ASSERT_EQ(draw_stepped_pin(), 0);
  EXPECT_EQ(tqk_trace_off(scope.k), 0);
  std::string file = slurp(path);
  std::remove(path.c_str());

  std::string lines;
  int calls = 0;
  tqk_clear(scope.k);
  tqk_trace_callback(
      scope.k,
      [](void *user, const char *line, size_t n) {
        static_cast<std::string *>(user)->append(line, n);
      },
      &lines);
  ASSERT_EQ(draw_stepped_pin(), 0);
  tqk_trace_off(scope.k);
  for (char c : lines) calls += c == '\n';
  // handles count on between the runs: compare with handles renumbered
  EXPECT_EQ(renumber(file), renumber(memory));
  EXPECT_EQ(renumber(lines), renumber(memory));
  EXPECT_GT(calls, 100);
  EXPECT_EQ(tqk_trace_file(scope.k, "/nonexistent-dir/trace"), -1);
  EXPECT_EQ(tqk_tracing(scope.k), 0);
}

}  // namespace
