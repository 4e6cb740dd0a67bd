// Our side of the DXF comparison with ezdxf (bench/ezdxf_compare.py runs it):
// every view of every example is drawn once into our kernel; then, timed, its
// DXF is made from the kernel's drawing (page and text) in memory, made and
// written to a file with a plain write, and written as the command-line tool
// does (atomically, flushed to disk). Each view's file is left in OUTDIR for
// the other side to read its entities from.
//
//   dxf_compare OUTDIR [REPETITIONS]
//
// Prints one line per view: name, entities drawn, bytes, then the fastest
// time in ns of: memory, plain file, atomic file.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/example_views.h"
#include "kernel/export/export.h"
#include "kernel/kernel.h"

namespace {

template <typename F>
double fastest_ns(int reps, F &&f) {
  double best = 1e300;
  for (int i = 0; i < reps; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    best = std::min(best, std::chrono::duration<double, std::nano>(t1 - t0).count());
  }
  return best;
}

}  // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: dxf_compare OUTDIR [REPETITIONS]\n");
    return 2;
  }
  const std::string dir = argv[1];
  const int reps = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  std::FILE *report = stdout;
  tqbench::silence_stdout_of_library();
  const auto writer = tqx::make_writer(tqx::Format::Dxf);
  for (const cli::View &v : tqbench::example_views()) {
    tqk::set_tracing(false);
    tqk::reset();
    cli::draw_view(v);
    const tqk::Drawing d = tqk::drawing();
    const std::string path = dir + "/" + v.name + ".dxf";
    std::string error, bytes;
    if (!tqx::write_drawing(d, path, &error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
    const double memory = fastest_ns(reps, [&] {
      bytes.clear();
      writer->render(tqx::drawing_page(d), &bytes, &error);
    });
    const std::string plain_path = dir + "/plain.dxf";
    const double plain = fastest_ns(reps, [&] {
      bytes.clear();
      writer->render(tqx::drawing_page(d), &bytes, &error);
      std::ofstream(plain_path, std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
    const std::string atomic_path = dir + "/atomic.dxf";
    const double atomic = fastest_ns(reps, [&] { tqx::write_drawing(d, atomic_path, &error); });
    std::fprintf(report, "%s %zu %zu %.0f %.0f %.0f\n", v.name.c_str(), d.entities.size(),
                 bytes.size(), memory, plain, atomic);
  }
  std::remove((dir + "/plain.dxf").c_str());
  std::remove((dir + "/atomic.dxf").c_str());
  return 0;
}
