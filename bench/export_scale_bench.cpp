// Export cost per entity of large drawings: every example view drawn once,
// its drawing repeated (sets and entities, set names and all) until it holds
// about N entities, then exported to DXF and SVG. A cost per entity that
// stays flat from 23 thousand to a million entities shows the export linear.
//
//   build-bench/export_scale_bench --benchmark_counters_tabular=true
#include <benchmark/benchmark.h>

#include "bench/example_views.h"
#include "export/export.h"
#include "kernel/kernel.h"

namespace {

// All example views in one drawing, repeated to at least n entities.
tqk::Drawing large_drawing(std::size_t n) {
  tqk::Drawing one;
  tqk::set_tracing(false);
  for (const cli::View &v : tqbench::example_views()) {
    tqk::reset();
    cli::draw_view(v);
    const tqk::Drawing &d = tqk::drawing();
    const int base = static_cast<int>(one.sets.size());
    for (tqk::SetInfo s : d.sets) {
      if (s.parent >= 0) s.parent += base;
      one.sets.push_back(s);
    }
    for (tqk::DrawnEntity e : d.entities) {
      if (e.set >= 0) e.set += base;
      one.entities.push_back(e);
    }
  }
  tqk::Drawing big;
  while (big.entities.size() < n) {
    const int base = static_cast<int>(big.sets.size());
    for (tqk::SetInfo s : one.sets) {
      if (s.parent >= 0) s.parent += base;
      big.sets.push_back(s);
    }
    for (tqk::DrawnEntity e : one.entities) {
      if (e.set >= 0) e.set += base;
      big.entities.push_back(e);
    }
  }
  return big;
}

void exported(benchmark::State &st, tqx::Format format) {
  const tqk::Drawing d = large_drawing(static_cast<std::size_t>(st.range(0)));
  const tqx::Page page = tqx::drawing_page(d);
  const auto writer = tqx::make_writer(format);
  std::string bytes, error;
  for (auto _ : st) {
    bytes.clear();
    if (!writer->render(page, &bytes, &error)) {
      st.SkipWithError(error.c_str());
      break;
    }
  }
  const double n = static_cast<double>(d.entities.size());
  st.counters["entities"] = n;
  st.counters["sets"] = static_cast<double>(d.sets.size());
  st.counters["per_entity"] = benchmark::Counter(
      n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

int main(int argc, char **argv) {
  tqbench::silence_stdout_of_library();
  for (auto [name, format] : {std::pair{"dxf", tqx::Format::Dxf}, {"svg", tqx::Format::Svg}})
    benchmark::RegisterBenchmark((std::string("export/") + name).c_str(), exported, format)
        ->Arg(23000)
        ->Arg(187000)
        ->Arg(1000000)
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
