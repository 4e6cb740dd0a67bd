#include "cli/output.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "export/export.h"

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

void check_output_path(const std::string &path, bool drawing, std::vector<std::string> &errors) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    errors.push_back(fmt::format("output {} is a directory", path));
    return;
  }
  if (drawing) {
    if (!tqx::format_for_path(path)) {
      errors.push_back(
          fmt::format("output {}: unknown format \"{}\" (use .dxf, .svg, .png or .pdf)", path,
                      fs::path(path).extension().string()));
      return;
    }
  }
  fs::path dir = fs::path(path).parent_path();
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
  for (const std::string &o : all)
    if (file_of(o) == source)
      errors.push_back(fmt::format("output {} would overwrite the parameter file", o));
  if (trace.empty()) return;
  for (const std::string &o : drawings)
    if (file_of(o) == file_of(trace))
      errors.push_back(fmt::format("output {} is also the trace file", o));
}

bool write_all_or_none(const std::vector<std::pair<std::string, std::string>> &files,
                       std::vector<std::string> &errors) {
  std::vector<std::string> staged;  // temporary file of each target written so far
  auto discard = [&] {
    for (const std::string &t : staged) ::unlink(t.c_str());
  };
  for (const auto &[path, bytes] : files) {
    // a new file beside the target (a name left by an earlier run is passed over)
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
      tmp = path + ".partdraft-" + std::to_string(::getpid()) + "-" +
            std::to_string(staged.size()) + "-" + std::to_string(attempt);
      fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
      errors.push_back(fmt::format("cannot write {}: {}", path, std::strerror(errno)));
      discard();
      return false;
    }
    staged.push_back(tmp);
    const char *p = bytes.data();
    std::size_t left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
      const ssize_t n = ::write(fd, p, left);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0)
        ok = false;
      else
        p += n, left -= static_cast<std::size_t>(n);
    }
    const int err = ok ? 0 : errno;
    if (ok && ::fsync(fd) != 0) ok = false;
    if (::close(fd) != 0) ok = false;
    if (!ok) {
      errors.push_back(fmt::format("cannot write {}: {}", path, std::strerror(err ? err : errno)));
      discard();
      return false;
    }
  }
  // every file is complete: put them in place
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (::rename(staged[i].c_str(), files[i].first.c_str()) != 0) {
      errors.push_back(fmt::format("cannot write {}: {}", files[i].first, std::strerror(errno)));
      for (std::size_t j = i; j < staged.size(); ++j) ::unlink(staged[j].c_str());
      return false;
    }
  }
  return true;
}

}  // namespace cli
