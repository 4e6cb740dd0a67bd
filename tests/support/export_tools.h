// Running the outside tools that read our exported files, a scratch
// directory per test, and pixel probes into rendered PNG files.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace tqtest {

// Runs a shell command; returns its exit status (-1 if it could not run) and
// its standard output and error in *output.
inline int run(const std::string &command, std::string *output = nullptr) {
  std::string text;
  FILE *pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return -1;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, pipe)) > 0) text.append(buf, n);
  int status = ::pclose(pipe);
  if (output) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string shell_quoted(const std::string &s) {
  std::string out = "'";
  for (char ch : s) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return out + "'";
}

inline bool have_program(const std::string &name) {
  return run("command -v " + shell_quoted(name) + " >/dev/null") == 0;
}

// The Debian python with ezdxf, which the DXF checks run on.
inline const char *kPython = "/usr/bin/python3";
inline bool have_ezdxf() { return run(std::string(kPython) + " -c 'import ezdxf'") == 0; }

inline std::string script(const std::string &name) {
  return std::string(PARTDRAFT_SOURCE_DIR) + "/tests/export/" + name;
}

inline std::string read_file(const std::filesystem::path &p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// A fresh directory for one test's files; removed afterwards unless the test
// failed (then its path is printed) or PARTDRAFT_KEEP_EXPORTS is set.
class ScratchDir {
 public:
  ScratchDir() {
    std::string tmpl =
        (std::filesystem::temp_directory_path() / "partdraft-export-XXXXXX").string();
    path_ = ::mkdtemp(tmpl.data()) ? tmpl : std::string();
  }
  ~ScratchDir() {
    if (path_.empty()) return;
    if (::testing::Test::HasFailure() || std::getenv("PARTDRAFT_KEEP_EXPORTS")) {
      std::printf("exported files kept in %s\n", path_.c_str());
      return;
    }
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir &) = delete;
  ScratchDir &operator=(const ScratchDir &) = delete;
  std::string operator/(const std::string &name) const { return path_ + "/" + name; }
  const std::string &path() const { return path_; }

 private:
  std::string path_;
};

// A PNG file loaded for probing; (0, 0) is its top-left pixel.
class PngImage {
 public:
  explicit PngImage(const std::string &path)
      : surface_(cairo_image_surface_create_from_png(path.c_str())) {}
  ~PngImage() { cairo_surface_destroy(surface_); }
  PngImage(const PngImage &) = delete;
  PngImage &operator=(const PngImage &) = delete;

  bool ok() const { return cairo_surface_status(surface_) == CAIRO_STATUS_SUCCESS; }
  int width() const { return cairo_image_surface_get_width(surface_); }
  int height() const { return cairo_image_surface_get_height(surface_); }

  // Brightness 0 (black) ... 255 (white) of a pixel; pixels with alpha count
  // as drawn over white.
  int brightness(int x, int y) const {
    if (x < 0 || y < 0 || x >= width() || y >= height()) return 255;
    cairo_surface_flush(surface_);
    const unsigned char *row =
        cairo_image_surface_get_data(surface_) + y * cairo_image_surface_get_stride(surface_);
    std::uint32_t px = reinterpret_cast<const std::uint32_t *>(row)[x];
    bool alpha = cairo_image_surface_get_format(surface_) == CAIRO_FORMAT_ARGB32;
    int a = alpha ? static_cast<int>(px >> 24) : 255;
    int r = (px >> 16) & 0xFF, g = (px >> 8) & 0xFF, b = px & 0xFF;
    int premultiplied = (r + g + b) / 3;  // cairo keeps colour premultiplied by alpha
    return premultiplied + (255 - a);
  }
  // The darkest pixel within `radius` pixels of (x, y).
  int darkest_near(double x, double y, int radius) const {
    int best = 255;
    int cx = static_cast<int>(x), cy = static_cast<int>(y);
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx)
        best = std::min(best, brightness(cx + dx, cy + dy));
    return best;
  }

 private:
  cairo_surface_t *surface_;
};

}  // namespace tqtest
