// Our side of the DXF comparison with ezdxf (bench/ezdxf_compare.py runs it):
// every view of every example is drawn once into our kernel; then, timed, its
// DXF is made from the kernel's drawing (page and text) in memory, made and
// written to a file with a plain write, and written as the command-line tool
// does (atomically, flushed to disk), each time to a new file. Each view's
// file is left in OUTDIR for the other side to read its entities from.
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
#include <vector>

#include "bench/example_views.h"
#include "export/export.h"
#include "kernel/kernel.h"

namespace {

template <typename F>
double fastest_ns(int reps, F &&f) {
  double best = 1e300;
  for (int i = 0; i < reps; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    f(i);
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

  struct Row {
    std::string name;
    tqk::Drawing drawing;
    std::size_t bytes = 0;
    double memory = 0, plain = 0, atomic = 0;
  };
  std::vector<Row> rows;
  std::string error, bytes;
  for (const cli::View &v : tqbench::example_views()) {
    tqk::set_tracing(false);
    tqk::reset();
    cli::draw_view(v);
    rows.push_back({v.name, tqk::drawing()});
    if (!tqx::write_drawing(rows.back().drawing, dir + "/" + v.name + ".dxf", &error,
                            tqx::Flush::Later)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  }
  // a new file each time, as a catalogue writes them
  auto scratch = [&](const char *what, int i) {
    return dir + "/" + what + "-" + std::to_string(i) + ".dxf";
  };
  for (Row &r : rows) {
    r.memory = fastest_ns(reps, [&](int) {
      bytes.clear();
      writer->render(tqx::drawing_page(r.drawing), &bytes, &error);
    });
    r.bytes = bytes.size();
    r.plain = fastest_ns(reps, [&](int i) {
      bytes.clear();
      writer->render(tqx::drawing_page(r.drawing), &bytes, &error);
      std::ofstream(scratch("plain", i), std::ios::binary)
          .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
    for (int i = 0; i < reps; ++i) std::remove(scratch("plain", i).c_str());
  }
  // last, so that their flushes to disk slow no other measurement
  for (Row &r : rows) {
    r.atomic = fastest_ns(
        reps, [&](int i) { tqx::write_drawing(r.drawing, scratch("atomic", i), &error); });
    for (int i = 0; i < reps; ++i) std::remove(scratch("atomic", i).c_str());
  }
  for (const Row &r : rows)
    std::fprintf(report, "%s %zu %zu %.0f %.0f %.0f\n", r.name.c_str(), r.drawing.entities.size(),
                 r.bytes, r.memory, r.plain, r.atomic);
  return 0;
}
