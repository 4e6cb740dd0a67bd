// partdraft: draws a part from a parameter file through the generator library
// and our drafting kernel, and writes the drawing and the call trace.
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/catalog.h"
#include "cli/entries.h"
#include "cli/named.h"
#include "cli/output.h"
#include "cli/params.h"
#include "cli/schema_commands.h"
#include "cli/serve.h"
#include "cli/sheet_command.h"
#include "dimensions/dims.h"
#include "export/export.h"
#include "export/extents.h"
#include "kernel/kernel.h"

namespace {

int usage_error(const std::vector<std::string> &errors) {
  for (const auto &e : errors) std::cerr << "partdraft: " << e << "\n";
  return 2;
}

// Exit status of a run whose drawing cannot be written (extents beyond what
// any format can place); nothing is written then.
constexpr int kUnwritableDrawing = 3;

// While an output goes to standard output, what the library prints goes to
// standard error instead, so that the output stays whole.
class LibraryPrintsAside {
 public:
  explicit LibraryPrintsAside(bool aside) {
    if (!aside) return;
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    if (saved_ >= 0) ::dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~LibraryPrintsAside() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  LibraryPrintsAside(const LibraryPrintsAside &) = delete;
  LibraryPrintsAside &operator=(const LibraryPrintsAside &) = delete;

 private:
  int saved_ = -1;
};

bool any_to_standard_output(const std::vector<std::string> &outs, const std::string &trace) {
  return trace == cli::kStandardOutput ||
         std::find(outs.begin(), outs.end(), cli::kStandardOutput) != outs.end();
}

// Runs the call into the library on a fresh kernel; returns the entry's status
// (0 for routines without one). Kernel warnings go to standard error, with the
// view and entry they arose in. Quiet: what the library prints is not shown.
int run_call(const cli::Call &call, bool trace, bool prints_aside = false, bool quiet = false) {
  tqk::reset();
  tqk::set_tracing(trace);
  const LibraryPrintsAside aside(prints_aside);
  std::fflush(stdout);
  const int saved = quiet ? ::dup(STDOUT_FILENO) : -1;
  if (saved >= 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO), ::close(null);
  }
  int status = 0;
  if (call.entry->kind == cli::EntryKind::inputs)
    cli::call_inputs(*call.entry, call.d);
  else
    status = cli::call_selector(*call.entry, call.code, call.text, call.block);
  std::fflush(stdout);
  if (saved >= 0) ::dup2(saved, STDOUT_FILENO), ::close(saved);
  for (const auto &w : tqk::warnings())
    std::cerr << "partdraft: kernel warning: " << w.routine << ": " << w.argument << ": "
              << w.reason << " (in " << cli::warning_context(call) << ")\n";
  if (status != 0)
    std::cerr << fmt::format("partdraft: {} with code {} returned status {}: {}\n",
                             call.entry->name, call.code, status, cli::status_meaning(status));
  return status;
}

// Whether what the library printed could not be written to standard output
// (a full disk, a closed pipe); appends a message then.
bool standard_output_failed(std::vector<std::string> &errors) {
  if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return false;
  errors.push_back(fmt::format("cannot write standard output: {}", std::strerror(errno)));
  std::clearerr(stdout);  // reported here, not again on the way out
  return true;
}

// Whether the page cannot be written in any format (its extents beyond what
// the formats can place): says so on standard error.
bool unwritable(const tqx::Page &page) {
  const auto problem = tqx::page_problem(page);
  if (problem) std::cerr << "partdraft: cannot write the drawing: " << *problem << "\n";
  return problem.has_value();
}

// Renders the drawing of a page into the bytes of each output file, in the
// format of its extension (or the one given); appends a message for each that
// cannot be drawn.
void render_outputs(const tqx::Page &page, const std::vector<std::string> &outs,
                    std::optional<tqx::Format> format,
                    std::vector<std::pair<std::string, std::string>> &files,
                    std::vector<std::string> &errors) {
  for (const auto &o : outs) {
    std::string bytes, why;
    if (tqx::make_writer(*cli::output_format(o, format))->render(page, &bytes, &why))
      files.emplace_back(o, std::move(bytes));
    else
      errors.push_back(fmt::format("cannot draw {}: {}", o, why));
  }
}

// Writes the files of a run, all or none; 2 when they could not be written.
int write_outputs(const std::vector<std::pair<std::string, std::string>> &files,
                  std::vector<std::string> &errors, int status) {
  if (errors.empty()) cli::write_all_or_none(files, errors);
  if (!errors.empty()) return usage_error(errors);
  return status;
}

// The plan's dimensions of the view just drawn, laid out round its picture at
// 1:1 (paper mm = drawing units). A dimension that does not measure what the
// view drew is reported on standard error (and still drawn).
std::vector<tqx::DimensionMark> view_dimensions(const tqd::Plan &plan, const cli::Call &call,
                                                const tqx::Picture &pic) {
  std::vector<std::string> problems;
  const std::vector<tqd::Dim> dims = tqd::resolve(plan, call.code, call.block, problems);
  for (const tqd::Dim &d : dims) {
    const std::string why = tqd::check(d, pic);
    if (!why.empty())
      problems.push_back(fmt::format("{} view {}: dimension {} (plan line {}): {}", plan.part,
                                     call.code, d.text, d.line, why));
  }
  for (const auto &p : problems) std::cerr << "partdraft: warning: " << p << "\n";
  return tqd::lay_out(dims, pic, 1);
}

// Adds the dimensions of the plan to the page's only view and grows the page
// to hold them.
void add_dimensions(const tqd::Plan &plan, const cli::Call &call, tqx::Page &page) {
  tqx::PlacedView &view = page.views.front();
  view.dimensions = view_dimensions(plan, call, view.picture);
  tqx::Box b = page.bounds;
  b.add(tqx::dimension_extents(view.dimensions));
  page.bounds = tqx::Box{std::floor(b.x0 - 5), std::floor(b.y0 - 5), std::ceil(b.x1 + 5),
                         std::ceil(b.y1 + 5), false};
}

int draw(const std::string &params, std::optional<int> code, const std::vector<std::string> &outs,
         const std::string &trace_path, std::optional<tqx::Format> format, double dpi,
         bool dimensions, bool force) {
  std::vector<std::string> errors;
  const cli::Call call = cli::read_params(params, code, errors);
  if (errors.empty() && call.part && call.code == 0)
    errors.push_back("the file names no view: give \"view\" (a view name) or \"code\", or --code");
  // the whole part is checked, whichever view is drawn; with the file's other problems
  if (call.part || errors.empty()) cli::check_rules(call, 0, force, "", errors);
  const tqd::Plan *plan = nullptr;
  if (dimensions && call.entry) {
    plan = tqd::plan_for_entry(std::string(call.entry->name));
    if (!plan)
      errors.push_back(fmt::format(
          "--dimensions: {} has no dimension plan (only the ten parts' selectors have one)",
          call.entry->name));
  }
  for (const auto &o : outs) cli::check_output_path(o, true, format, errors);
  if (!trace_path.empty()) cli::check_output_path(trace_path, false, format, errors);
  cli::check_output_clashes(params, outs, trace_path, errors);
  if (!errors.empty()) return usage_error(errors);

  const int status = run_call(call, !trace_path.empty(), any_to_standard_output(outs, trace_path));
  if (standard_output_failed(errors)) return usage_error(errors);
  tqx::Page page = tqx::drawing_page(tqk::drawing());
  page.png_dpi = dpi;
  if (!outs.empty() && unwritable(page)) return kUnwritableDrawing;
  std::vector<std::pair<std::string, std::string>> files;
  if (!trace_path.empty()) files.emplace_back(trace_path, tqk::trace_text());
  if (plan && status == 0) add_dimensions(*plan, call, page);
  render_outputs(page, outs, format, files, errors);
  return write_outputs(files, errors, status == 0 ? 0 : 1);
}

// A hint for an argument that names an existing file but begins with a dash,
// which the parser took for an option.
void hint_dashed_files(int argc, char **argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--") return;
    std::error_code ec;
    if (arg.size() > 1 && arg[0] == '-' && std::filesystem::exists(arg, ec))
      std::cerr << fmt::format(
          "partdraft: {} is taken for an option; put -- before a file name that begins with a "
          "dash (partdraft draw -o OUT -- {})\n",
          arg, arg);
  }
}

int run(int argc, char **argv) {
  CLI::App app{
      "partdraft: parametric drawings of mechanical parts.\n"
      "Draws views from a parameter file (JSON: a part and its parameters by name, or\n"
      "entry, code, text, R or d) through the\n"
      "generator library and writes the drawing (DXF, SVG, PNG, PDF) and the kernel call trace.",
      "partdraft"};
  app.require_subcommand(1);

  std::string params, trace_path;
  std::optional<int> code;
  std::vector<std::string> outs;
  CLI::App *draw_cmd = app.add_subcommand(
      "draw",
      "Draw the view of a parameter file. Exit status: 0 drawn; 1 the entry returned a "
      "non-zero status (outputs still written); 2 usage or parameter-file error, or an output "
      "that could not be written (nothing written); 3 the drawing's extents are beyond what "
      "can be written (coordinates within +-9e15 mm; nothing written). An output that is a "
      "symbolic link replaces the file it names; a device or FIFO is written directly; - is "
      "standard output (then what the library prints goes to standard error).");
  const std::string params_help =
      fmt::format("parameter file (JSON, at most {} MiB)", cli::kMaxParamsBytes >> 20);
  draw_cmd->add_option("PARAMS", params, params_help)->required();
  draw_cmd->add_option("--code", code, "variant code, overrides \"code\" of the file");
  draw_cmd
      ->add_option("-o,--output", outs,
                   "write the drawing; the format follows the extension: .dxf .svg .png .pdf "
                   "(may be given several times; - for standard output, with --format)")
      ->allow_extra_args(false);  // one file each time: what follows is the next argument
  draw_cmd->add_option("--trace", trace_path,
                       "write the trace of every kernel call to this file (- for standard output)");
  bool force = false;
  draw_cmd->add_flag("--force", force,
                     "draw a named file that breaks its part's ranges or rules (they become "
                     "warnings)");
  std::string format_name;
  double dpi = tqx::kDefaultDpi;
  const auto add_format = [&format_name, &dpi](CLI::App *cmd) {
    cli::add_dpi_option(cmd, &dpi);
    cmd->add_option("--format", format_name,
                    "format of an output whose name has no extension that tells it (standard "
                    "output, a device, a FIFO)")
        ->check(CLI::IsMember({"dxf", "svg", "png", "pdf"}, CLI::ignore_case));
  };
  add_format(draw_cmd);
  bool dimensions = false;
  draw_cmd->add_flag("--dimensions", dimensions,
                     "dimension the view from its parameters (ISO 129-1, drawn at 1:1); DXF "
                     "files get DIMENSION entities on layer DIMENSIONS");

  cli::SheetCommandOptions sheet_options;
  CLI::App *sheet_cmd = cli::add_sheet_command(app, &sheet_options);
  add_format(sheet_cmd);

  cli::CatalogOptions catalog_options;
  CLI::App *catalog_cmd = cli::add_catalog_command(app, &catalog_options);
  cli::SchemaCommands schema_commands;
  cli::add_schema_commands(app, &schema_commands);

  cli::ServeOptions serve_options;
  CLI::App *serve_cmd = cli::add_serve_command(app, &serve_options);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError &e) {
    const int rc = app.exit(e);
    if (rc != 0) hint_dashed_files(argc, argv);
    return rc == 0 ? 0 : 2;
  }
  const std::optional<tqx::Format> format =
      format_name.empty() ? std::nullopt : tqx::format_for_path("x." + format_name);
  if (*draw_cmd) return draw(params, code, outs, trace_path, format, dpi, dimensions, force);
  if (*sheet_cmd) return cli::run_sheet(sheet_options, format, dpi);
  if (const int rc = cli::run_schema_commands(schema_commands); rc >= 0) return rc;
  if (*catalog_cmd) return cli::run_catalog(catalog_options);
  if (*serve_cmd) return cli::run_serve(serve_options);
  return 2;
}

}  // namespace

int main(int argc, char **argv) {
  // Memory running out anywhere (also where no exception may pass, as in the
  // parser's clean-up of a large document) ends the run with a message and
  // exit status 2; the message itself needs no memory. Temporary files of
  // outputs not yet in place vanish with the process.
  std::set_new_handler([] {
    constexpr char message[] =
        "partdraft: out of memory: the input needs more memory than the system grants\n";
    [[maybe_unused]] const ssize_t n = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(2);
  });
  const int status = run(argc, argv);
  // What reached standard output (the library's own lines, a help text) must
  // have been written: a full disk or a closed pipe is an error, not success.
  std::cout.flush();
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
    const int err = errno;
    std::cerr << "partdraft: cannot write standard output: " << std::strerror(err ? err : EIO)
              << "\n";
    return status == 0 || status == 1 ? 2 : status;
  }
  return status;
}
