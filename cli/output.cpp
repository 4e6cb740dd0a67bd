#include "cli/output.h"

#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "export/files.h"

namespace cli {
namespace fs = std::filesystem;

void add_dpi_option(CLI::App *command, double *dpi) {
  command
      ->add_option("--dpi", *dpi,
                   fmt::format("PNG resolution in pixels per inch of paper (default {0:g}: 10 "
                               "pixels per mm); the drawing goes on paper at full size, reduced "
                               "to {1:g} mm on its longer side when larger",
                               tqx::kDefaultDpi, tqx::kRasterPaperSideMm))
      ->type_name("DPI")
      ->check(CLI::Validator(
          [](std::string &text) {
            double v = 0;
            try {
              v = std::stod(text);
            } catch (const std::exception &) {
              return fmt::format("\"{}\" is not a number", text);
            }
            if (v >= tqx::kMinDpi && v <= tqx::kMaxDpi) return std::string();
            return fmt::format("{} is out of range: give {:g} ... {:g}", text, tqx::kMinDpi,
                               tqx::kMaxDpi);
          },
          "", "dpi"));
}

std::optional<tqx::Format> output_format(const std::string &path,
                                         std::optional<tqx::Format> given) {
  if (path != kStandardOutput)
    if (auto format = tqx::format_for_path(path)) return format;
  return given;
}

void check_output_path(const std::string &path, bool drawing, std::optional<tqx::Format> format,
                       std::vector<std::string> &errors) {
  if (path == kStandardOutput) {
    if (drawing && !format)
      errors.push_back(
          "-o - writes the drawing to standard output: give its format with "
          "--format (dxf, svg, png or pdf)");
    return;
  }
  const tqx::OutputTarget target = tqx::output_target(path);
  if (target.kind == tqx::OutputTarget::Kind::Refused) {
    errors.push_back(target.problem);
    return;
  }
  if (drawing && !output_format(path, format)) {
    errors.push_back(
        fmt::format("output {}: unknown format \"{}\" (use .dxf, .svg, .png or .pdf, or --format)",
                    path, fs::path(path).extension().string()));
    return;
  }
  if (target.kind == tqx::OutputTarget::Kind::Stream) return;  // written directly
  // a regular file: replaced through a temporary file in its real directory
  std::error_code ec;
  fs::path dir = fs::path(target.path).parent_path();
  if (dir.empty()) dir = ".";
  if (!fs::exists(dir, ec)) {
    errors.push_back(fmt::format("output {}: directory {} does not exist", path, dir.string()));
    return;
  }
  if (!fs::is_directory(dir, ec)) {
    errors.push_back(fmt::format("output {}: {} is not a directory", path, dir.string()));
    return;
  }
  if (::access(dir.c_str(), W_OK) != 0)
    errors.push_back(fmt::format("output {}: directory {} is not writable", path, dir.string()));
}

namespace {

// The file a path names, also when it does not exist yet.
fs::path file_of(const std::string &path) {
  std::error_code ec;
  fs::path p = fs::weakly_canonical(fs::absolute(path, ec), ec);
  return ec ? fs::path(path) : p;
}

}  // namespace

void check_output_clashes(const std::string &params, const std::vector<std::string> &drawings,
                          const std::string &trace, std::vector<std::string> &errors) {
  const fs::path source = file_of(params);
  std::vector<std::string> all = drawings;
  if (!trace.empty()) all.push_back(trace);
  int to_standard_output = 0;
  for (const std::string &o : all) {
    if (o == kStandardOutput) {
      ++to_standard_output;
      continue;
    }
    if (file_of(o) == source)
      errors.push_back(fmt::format("output {} would overwrite the parameter file", o));
  }
  if (to_standard_output > 1)
    errors.push_back("standard output (-) can take one output only; give files for the others");
  if (trace.empty() || trace == kStandardOutput) return;
  for (const std::string &o : drawings)
    if (o != kStandardOutput && file_of(o) == file_of(trace))
      errors.push_back(fmt::format("output {} is also the trace file", o));
}

bool write_all_or_none(const std::vector<std::pair<std::string, std::string>> &files,
                       std::vector<std::string> &errors) {
  // an output not committed is discarded when it goes out of scope
  std::vector<tqx::StagedOutput> staged(files.size());
  std::string why;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const auto &[path, bytes] = files[i];
    if (path == kStandardOutput) {
      staged[i].stage_standard_output(bytes);
    } else if (!staged[i].stage(path, bytes, &why)) {
      errors.push_back(why);
      return false;
    }
  }
  // the direct targets first: one that fails leaves every file as it was
  for (const bool streams : {true, false})
    for (tqx::StagedOutput &s : staged)
      if (s.is_stream() == streams && !s.commit(&why)) {
        errors.push_back(why);
        return false;
      }
  return true;
}

}  // namespace cli
