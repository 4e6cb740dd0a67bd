#include "cli/output.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "kernel/export/export.h"

namespace cli {
namespace fs = std::filesystem;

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
  if (!fs::is_directory(dir, ec)) {
    errors.push_back(fmt::format("output {}: directory {} does not exist", path, dir.string()));
    return;
  }
  if (::access(dir.c_str(), W_OK) != 0)
    errors.push_back(fmt::format("output {}: directory {} is not writable", path, dir.string()));
}

}  // namespace cli
