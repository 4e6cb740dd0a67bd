// Instruction counts per view for callgrind: for every view of every example,
// one dump with the instructions of a steady-state call (the view is drawn
// once before, untimed). Built twice: against the null kernel (the library's
// own instructions) and against our kernel (drawing with tracing off, then
// the export to DXF and to SVG, each in a dump of its own).
//
//   valgrind --tool=callgrind --collect-atstart=no build/callgrind_views
//
// bench/callgrind.sh runs both and prints the table of bench/README.md. The
// null-kernel build also prints the kernel calls of each view on standard
// output ("calls NAME N").
#include <valgrind/callgrind.h>

#include <iostream>
#include <string>

#include "bench/example_views.h"

#ifdef CALLGRIND_NULL_KERNEL
#include "bench/null_kernel/null_kernel.h"
#else
#include "export/export.h"
#include "kernel/kernel.h"
#endif

namespace {

template <typename F>
void measure(const std::string &name, F &&f) {
  f();  // first call: lazy binding, first-time allocations
  CALLGRIND_ZERO_STATS;
  CALLGRIND_TOGGLE_COLLECT;
  f();
  CALLGRIND_TOGGLE_COLLECT;
  CALLGRIND_DUMP_STATS_AT(name.c_str());
}

}  // namespace

int main() {
  tqbench::silence_stdout_of_library();
  for (const cli::View &v : tqbench::example_views()) {
#ifdef CALLGRIND_NULL_KERNEL
    measure("library " + v.name, [&] { cli::draw_view(v); });
    tqnull::reset();
    cli::draw_view(v);
    std::cout << "calls " << v.name << " " << tqnull::calls() << "\n";
#else
    tqk::set_tracing(false);
    auto draw = [&] {
      tqk::reset();
      cli::draw_view(v);
    };
    measure("kernel " + v.name, draw);
    draw();
    const tqk::Drawing d = tqk::drawing();
    for (tqx::Format f : {tqx::Format::Dxf, tqx::Format::Svg}) {
      const auto writer = tqx::make_writer(f);
      std::string bytes, error;
      measure((f == tqx::Format::Dxf ? "dxf " : "svg ") + v.name, [&] {
        bytes.clear();
        writer->render(tqx::drawing_page(d), &bytes, &error);
      });
    }
#endif
  }
  return 0;
}
