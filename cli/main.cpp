// partdraft: draws a part from a parameter file through the generator library
// and our drafting kernel, and writes the drawing and the call trace.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/entries.h"
#include "cli/output.h"
#include "cli/params.h"
#include "kernel/kernel.h"

namespace {

namespace fs = std::filesystem;

int usage_error(const std::vector<std::string> &errors) {
  for (const auto &e : errors) std::cerr << "partdraft: " << e << "\n";
  return 2;
}

// Runs the call into the library; returns the entry's status (0 for routines
// without one).
int run_call(const cli::Call &call) {
  std::fflush(stdout);
  int status = 0;
  if (call.entry->kind == cli::EntryKind::inputs)
    cli::call_inputs(*call.entry, call.d);
  else
    status = cli::call_selector(*call.entry, call.code, call.text, call.block);
  std::fflush(stdout);
  return status;
}

void report_warnings() {
  const auto &w = tqk::warnings();
  for (const auto &x : w)
    std::cerr << "partdraft: kernel warning: " << x.routine << ": " << x.argument << ": "
              << x.reason << "\n";
}

int draw(const std::string &params, std::optional<int> code, const std::vector<std::string> &outs,
         const std::string &trace_path) {
  std::vector<std::string> errors;
  cli::Call call = cli::read_params(params, code, errors);
  for (const auto &o : outs) cli::check_output_path(o, true, errors);
  if (!trace_path.empty()) cli::check_output_path(trace_path, false, errors);
  if (!errors.empty()) return usage_error(errors);

  tqk::reset();
  tqk::set_tracing(!trace_path.empty());
  const int status = run_call(call);
  report_warnings();

  bool written = true;
  std::string error;
  if (!trace_path.empty() && !cli::write_text_file(trace_path, tqk::trace_text(), &error)) {
    std::cerr << "partdraft: " << error << "\n";
    written = false;
  }
  if (!outs.empty()) {
    const tqk::Drawing drawing = tqk::drawing();
    for (const auto &o : outs) {
      if (!cli::write_drawing(drawing, o, &error)) {
        std::cerr << "partdraft: " << error << "\n";
        written = false;
      }
    }
  }
  if (status != 0)
    std::cerr << fmt::format("partdraft: {} returned status {}: {}\n", call.entry->name, status,
                             cli::status_meaning(status));
  if (!written) return 2;
  return status == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char **argv) {
  CLI::App app{
      "partdraft: parametric drawings of mechanical parts.\n"
      "Draws one view from a parameter file (JSON: entry, code, text, R or d) through the\n"
      "generator library and writes the drawing (DXF, SVG, PNG, PDF) and the kernel call trace.",
      "partdraft"};
  app.require_subcommand(1);

  std::string params, trace_path;
  std::optional<int> code;
  std::vector<std::string> outs;
  CLI::App *draw_cmd = app.add_subcommand(
      "draw",
      "Draw the view of a parameter file. Exit status: 0 drawn, 1 the entry returned a "
      "non-zero status (outputs still written), 2 usage or parameter-file error (nothing "
      "written).");
  draw_cmd->add_option("PARAMS", params, "parameter file (JSON)")->required();
  draw_cmd->add_option("--code", code, "variant code, overrides \"code\" of the file");
  draw_cmd->add_option("-o,--output", outs,
                       "write the drawing; the format follows the extension: .dxf .svg .png .pdf "
                       "(may be given several times)");
  draw_cmd->add_option("--trace", trace_path, "write the trace of every kernel call to this file");

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError &e) {
    const int rc = app.exit(e);
    return rc == 0 ? 0 : 2;
  }
  if (*draw_cmd) return draw(params, code, outs, trace_path);
  return 2;
}
