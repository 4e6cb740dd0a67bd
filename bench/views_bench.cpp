// Every view of every example drawn into our kernel with tracing off
// (kernel/...), and drawn and exported to DXF (dxf/...) and SVG (svg/...):
// the kernel's drawing projected onto a page and rendered into the bytes of
// the file (writing them to disk is left out). Each iteration starts from a
// reset kernel, as the command-line tool does.
#include <benchmark/benchmark.h>

#include "bench/example_views.h"
#include "export/export.h"
#include "kernel/kernel.h"

namespace {

void draw(const cli::View &view) {
  tqk::reset();
  cli::draw_view(view);
}

void kernel(benchmark::State &st, const cli::View *view) {
  tqk::set_tracing(false);
  for (auto _ : st) draw(*view);
  st.counters["entities"] = static_cast<double>(tqk::drawing().entities.size());
}

void exported(benchmark::State &st, const cli::View *view, tqx::Format format) {
  tqk::set_tracing(false);
  const auto writer = tqx::make_writer(format);
  std::string bytes, error;
  for (auto _ : st) {
    draw(*view);
    bytes.clear();
    if (!writer->render(tqx::drawing_page(tqk::drawing()), &bytes, &error)) {
      st.SkipWithError(error.c_str());
      break;
    }
  }
  st.counters["bytes"] = static_cast<double>(bytes.size());
}

}  // namespace

int main(int argc, char **argv) {
  tqbench::silence_stdout_of_library();
  static const std::vector<cli::View> views = tqbench::example_views();
  for (const cli::View &v : views)
    benchmark::RegisterBenchmark(("kernel/" + v.name).c_str(), kernel, &v);
  for (const cli::View &v : views)
    benchmark::RegisterBenchmark(("dxf/" + v.name).c_str(), exported, &v, tqx::Format::Dxf);
  for (const cli::View &v : views)
    benchmark::RegisterBenchmark(("svg/" + v.name).c_str(), exported, &v, tqx::Format::Svg);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
