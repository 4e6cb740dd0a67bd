// The generator library allocates nothing on the heap: every view of every
// example, drawn into the null kernel, with every allocation of the process
// counted around the host call.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/null_kernel/null_kernel.h"
#include "cli/views.h"
#include "counting_alloc.h"
#include "include/tqparts.h"

namespace {

std::vector<cli::View> example_views() {
  std::vector<std::string> errors;
  std::vector<cli::View> views = cli::views_in(PARTDRAFT_SOURCE_DIR "/examples", errors);
  for (const auto &e : errors) ADD_FAILURE() << e;
  return views;
}

// The counter sees allocations made anywhere in the process, by new and by
// malloc, so that a zero below means something.
void *volatile g_sink[3];

TEST(LibraryAllocations, CounterSeesNewAndMalloc) {
  tqtest::alloc::start();
  auto *p = new std::vector<int>(100);
  void *q = std::malloc(16);
  std::string s(100, 'x');
  const std::size_t n = tqtest::alloc::stop();
  g_sink[0] = p;
  g_sink[1] = q;
  g_sink[2] = s.data();
  std::free(q);
  delete p;
  EXPECT_EQ(n, 4u);  // the vector object, its elements, the malloc, the string
}

TEST(LibraryAllocations, NoneInAnyViewOfAnyExample) {
  const std::vector<cli::View> views = example_views();
  ASSERT_FALSE(views.empty());
  // the library's diagnostic listing goes through stdio: give stdout its
  // buffer now, outside the counted calls
  std::fflush(stdout);
  for (const cli::View &v : views) {
    for (int round = 0; round < 2; ++round) {  // the first call and a repeated one
      tqnull::reset();
      tqtest::alloc::start();
      const int status = cli::draw_view(v);
      const std::size_t allocations = tqtest::alloc::stop();
      EXPECT_EQ(status, 0) << v.name;
      EXPECT_EQ(allocations, 0u) << v.name << " (call " << round + 1 << ")";
      EXPECT_GT(tqnull::calls(), 10u) << v.name << ": drew (almost) nothing";
    }
  }
}

// The entries that refuse a call (text checks, unknown code) allocate nothing
// either.
TEST(LibraryAllocations, NoneInRefusedCalls) {
  int status = 0;
  double R[125] = {};
  char T[240];
  for (char &c : T) c = ' ';
  T[0] = 'Z', T[1] = '1', T[160] = 'S';
  struct Case {
    int code;
    const char *first;
    int expected;
  };
  const Case cases[] = {{99, "Z1", 3}, {21, "XX", 1}};
  using Entry = int (*)(const int *, const double *, const char *, int *);
  const Entry entries[] = {tq9220_, tq9222_, tq9224_, tq9225_, tq9227_,
                           tq9301_, tq9302_, tq9304_, tq9305_, BRF005};
  for (const Case &c : cases) {
    T[0] = c.first[0], T[1] = c.first[1];
    const int I[2] = {0, c.code};
    for (Entry e : entries) {
      tqtest::alloc::start();
      e(I, R, T, &status);
      const std::size_t allocations = tqtest::alloc::stop();
      EXPECT_EQ(status, c.expected);
      EXPECT_EQ(allocations, 0u) << "code " << c.code << ", T[1] " << c.first;
    }
  }
}

}  // namespace
