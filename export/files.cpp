// Choosing the format by extension and writing files atomically.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <random>

#include "export/export.h"
#include "export/writers.h"

namespace tqx {

namespace {

void fail(std::string *error, std::string message) {
  if (error) *error = std::move(message);
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char &ch : out)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return out;
}

std::string directory_of(const std::string &path) {
  auto slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Creates a new file next to path, readable like any new file (0666 less
// umask); returns its descriptor and name, or -1.
int create_temporary(const std::string &path, std::string *name) {
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *name = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(rd() % 1000000);
    int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

std::optional<Format> format_for_path(std::string_view path) {
  auto slash = path.rfind('/');
  std::string_view base = slash == std::string_view::npos ? path : path.substr(slash + 1);
  auto dot = base.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::nullopt;
  std::string ext = lower(base.substr(dot + 1));
  if (ext == "dxf") return Format::Dxf;
  if (ext == "svg") return Format::Svg;
  if (ext == "png") return Format::Png;
  if (ext == "pdf") return Format::Pdf;
  return std::nullopt;
}

bool write_file_atomically(const std::string &path, std::string_view bytes, std::string *error,
                           Flush flush) {
  if (path.empty()) {
    fail(error, "no output file name given");
    return false;
  }
  std::string tmp;
  int fd = create_temporary(path, &tmp);
  if (fd < 0) {
    fail(error, "cannot create a file in " + directory_of(path) + ": " + std::strerror(errno));
    return false;
  }
  auto give_up = [&](const char *what) {
    int err = errno;
    ::close(fd);
    ::unlink(tmp.c_str());
    fail(error, std::string(what) + " " + path + ": " + std::strerror(err));
    return false;
  };
  const char *p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return give_up("cannot write");
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  if (flush == Flush::Each && ::fsync(fd) != 0) return give_up("cannot write");
  if (::close(fd) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    fail(error, "cannot write " + path + ": " + std::strerror(err));
    return false;
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(tmp.c_str());
    fail(error, "cannot write " + path + ": " + std::strerror(err));
    return false;
  }
  return true;
}

std::unique_ptr<Writer> make_writer(Format format) {
  switch (format) {
    case Format::Dxf:
      return detail::make_dxf_writer();
    case Format::Svg:
      return detail::make_svg_writer();
    case Format::Png:
      return detail::make_png_writer();
    case Format::Pdf:
      return detail::make_pdf_writer();
  }
  return nullptr;
}

bool flush_directory(const std::string &directory, std::string *error) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::syncfs(fd) != 0) {
    const int err = errno;
    if (fd >= 0) ::close(fd);
    fail(error, "cannot put the files in " + directory + " on disk: " + std::strerror(err));
    return false;
  }
  ::close(fd);
  return true;
}

bool write_page(const Page &page, const std::string &path, std::string *error, Flush flush) {
  auto format = format_for_path(path);
  if (!format) {
    fail(error, "cannot tell the format of " + path + " (use .dxf, .svg, .png or .pdf)");
    return false;
  }
  std::string bytes;
  std::string why;
  if (!make_writer(*format)->render(page, &bytes, &why)) {
    fail(error, "cannot draw " + path + ": " + why);
    return false;
  }
  return write_file_atomically(path, bytes, error, flush);
}

bool write_drawing(const tqk::Drawing &drawing, const std::string &path, std::string *error,
                   Flush flush) {
  return write_page(drawing_page(drawing), path, error, flush);
}

bool write_sheet(const std::vector<SheetView> &views, const std::string &path, std::string *error) {
  return write_page(sheet_page(views), path, error);
}

}  // namespace tqx
