#include "cli/output.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#if __has_include("kernel/export/export.h")
#include "kernel/export/export.h"
#define PARTDRAFT_HAVE_EXPORT 1
#endif

namespace cli {
namespace fs = std::filesystem;

namespace {
std::string extension(const std::string &path) {
  std::string ext = fs::path(path).extension().string();
  for (char &c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}
}  // namespace

void check_output_path(const std::string &path, bool drawing, std::vector<std::string> &errors) {
  std::error_code ec;
  if (fs::is_directory(path, ec)) {
    errors.push_back(fmt::format("output {} is a directory", path));
    return;
  }
  if (drawing) {
    const std::string ext = extension(path);
    if (ext != ".dxf" && ext != ".svg" && ext != ".png" && ext != ".pdf") {
      errors.push_back(fmt::format(
          "output {}: unknown format \"{}\" (use .dxf, .svg, .png or .pdf)", path, ext));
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

bool write_text_file(const std::string &path, const std::string &text, std::string *error) {
  const std::string tmp = fmt::format("{}.tmp{}", path, ::getpid());
  std::FILE *f = std::fopen(tmp.c_str(), "wb");
  if (!f) {
    *error = fmt::format("cannot write {}", path);
    return false;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  const bool closed = std::fclose(f) == 0;
  if (!ok || !closed || std::rename(tmp.c_str(), path.c_str()) != 0) {
    std::remove(tmp.c_str());
    *error = fmt::format("cannot write {}", path);
    return false;
  }
  return true;
}

bool write_drawing(const tqk::Drawing &drawing, const std::string &path, std::string *error) {
#ifdef PARTDRAFT_HAVE_EXPORT
  return tqx::write_drawing(drawing, path, error);
#else
  (void)drawing;
  *error = fmt::format("output {}: drawing export is not supported yet", path);
  return false;
#endif
}

}  // namespace cli
