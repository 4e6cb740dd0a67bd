// The generator library's own cost: every view of every example drawn into
// the null kernel, which only counts calls and hands out handles. Reports the
// kernel calls per view and the library's time per kernel call.
#include <benchmark/benchmark.h>

#include "bench/example_views.h"
#include "bench/null_kernel/null_kernel.h"

namespace {

void draw(benchmark::State &st, const cli::View *view) {
  tqnull::reset();
  cli::draw_view(*view);
  const double calls = static_cast<double>(tqnull::calls());
  for (auto _ : st) benchmark::DoNotOptimize(cli::draw_view(*view));
  st.counters["calls"] = calls;
  st.counters["per_call"] = benchmark::Counter(
      calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char **argv) {
  tqbench::silence_stdout_of_library();
  static const std::vector<cli::View> views = tqbench::example_views();
  for (const cli::View &v : views)
    benchmark::RegisterBenchmark(("library/" + v.name).c_str(), draw, &v);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
