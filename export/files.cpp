// Choosing the format by extension and writing files whole or not at all.
#include "export/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <mutex>
#include <random>
#include <set>

#include "export/export.h"
#include "export/extents.h"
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

std::atomic<bool> g_unnamed{true};

const std::string &host_name() {
  static const std::string name = [] {
    char buf[HOST_NAME_MAX + 1] = {};
    if (::gethostname(buf, sizeof buf - 1) != 0 || !buf[0]) return std::string("localhost");
    std::string s = buf;
    for (char &c : s)
      if (c == '/') c = '_';
    return s;
  }();
  return name;
}

constexpr std::string_view kTempMark = ".partdraft-tmp-";

// A name for a temporary file beside path: path.partdraft-tmp-PID-N.HOST.
std::string temporary_name(const std::string &path) {
  static std::atomic<unsigned> counter{0};
  static thread_local std::minstd_rand random{std::random_device{}()};
  return path + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
         std::to_string(counter++) + std::to_string(random() % 1000) + "." + host_name();
}

// Reads digits at s[i...]; false when there are none.
bool digits(std::string_view s, std::size_t &i, long long &value) {
  const std::size_t from = i;
  value = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - from < 18)
    value = value * 10 + (s[i++] - '0');
  return i > from;
}

// The process that wrote a temporary file of ours (by its name), or 0 when
// the name is not one of ours or not from this host.
long long writer_of(std::string_view name) {
  long long pid = 0, n = 0;
  // this version: NAME.partdraft-tmp-PID-N.HOST
  if (auto at = name.rfind(kTempMark); at != std::string_view::npos) {
    std::size_t i = at + kTempMark.size();
    if (digits(name, i, pid) && i < name.size() && name[i] == '-' && digits(name, ++i, n) &&
        i < name.size() && name[i] == '.' && name.substr(i + 1) == host_name())
      return pid;
    return 0;
  }
  // earlier versions: NAME.partdraft-PID-N-N, and NAME.EXT.tmp-PID-N-N for a
  // drawing's extension
  auto three_numbers = [&](std::size_t i) {
    long long a = 0, b = 0;
    return digits(name, i, pid) && i < name.size() && name[i] == '-' && digits(name, ++i, a) &&
           i < name.size() && name[i] == '-' && digits(name, ++i, b) && i == name.size();
  };
  if (auto at = name.rfind(".partdraft-"); at != std::string_view::npos)
    return three_numbers(at + 11) ? pid : 0;
  if (auto at = name.rfind(".tmp-"); at != std::string_view::npos && at > 4) {
    const std::string ext = lower(name.substr(at - 4, 4));
    if (ext == ".dxf" || ext == ".svg" || ext == ".png" || ext == ".pdf")
      return three_numbers(at + 5) ? pid : 0;
  }
  return 0;
}

// Cleans each directory once per process.
void clean_once(const std::string &directory) {
  static std::mutex mutex;
  static std::set<std::string> cleaned;
  {
    std::lock_guard<std::mutex> lock(mutex);
    if (!cleaned.insert(directory).second) return;
  }
  detail::remove_stale_temporaries(directory);
}

// Follows symbolic links from path to the file they name (which need not
// exist); empty after too many links.
std::string follow_links(std::string path) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
    if (n <= 0) return path;
    link.resize(static_cast<std::size_t>(n));
    path = link[0] == '/' ? link : directory_of(path) + "/" + link;
  }
  return {};
}

bool write_all(int fd, std::string_view bytes) {
  const char *p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) {
      errno = EIO;
      return false;
    }
    p += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

std::string why(int err) { return std::strerror(err); }

}  // namespace

namespace detail {

void use_unnamed_temporaries(bool use) { g_unnamed = use; }

int remove_stale_temporaries(const std::string &directory) {
  DIR *d = ::opendir(directory.c_str());
  if (!d) return 0;
  int removed = 0;
  while (const dirent *e = ::readdir(d)) {
    const long long pid = writer_of(e->d_name);
    if (pid <= 0 || pid > INT_MAX || pid == ::getpid()) continue;
    // a process of that number still runs (ours or another's): leave it
    if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
    const std::string path = directory + "/" + e->d_name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
      continue;
    if (::unlink(path.c_str()) == 0) ++removed;
  }
  ::closedir(d);
  return removed;
}

}  // namespace detail

OutputTarget output_target(const std::string &path) {
  OutputTarget t;
  if (path.empty()) {
    t.kind = OutputTarget::Kind::Refused;
    t.problem = "no output file name given";
    return t;
  }
  auto refuse = [&](std::string problem) {
    t.kind = OutputTarget::Kind::Refused;
    t.problem = "output " + path + " " + problem;
    return t;
  };
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    // what the path leads to, as the system opens it (also /proc/self/fd/N)
    if (S_ISDIR(st.st_mode)) return refuse("is a directory");
    if (S_ISBLK(st.st_mode)) return refuse("is a block device: a drawing is not written to a disk");
    if (S_ISSOCK(st.st_mode)) return refuse("is a socket");
    t.kind = OutputTarget::Kind::Stream;
    t.path = path;
    return t;
  }
  t.path = follow_links(path);
  if (t.path.empty()) return refuse("leads through too many symbolic links");
  if (::lstat(t.path.c_str(), &st) != 0) return t;  // a new file
  // An existing file is replaced only where it could be written: a read-only
  // file is refused, as is one of someone else that nobody may write (which
  // the superuser could otherwise replace).
  const bool others = st.st_uid != ::geteuid();
  if (::access(t.path.c_str(), W_OK) != 0) {
    if (errno == EROFS) return refuse("is on a read-only file system");
    if (errno != ENOENT)
      return refuse(others ? "is read-only and belongs to someone else: not replaced"
                           : "is read-only: not replaced");
  } else if (others && (st.st_mode & 0222) == 0) {
    return refuse("is read-only and belongs to someone else: not replaced");
  }
  return t;
}

StagedOutput::StagedOutput(StagedOutput &&other) noexcept { *this = std::move(other); }

StagedOutput &StagedOutput::operator=(StagedOutput &&other) noexcept {
  if (this == &other) return *this;
  discard();
  name_ = std::move(other.name_);
  target_ = std::move(other.target_);
  temp_ = std::move(other.temp_);
  bytes_ = std::move(other.bytes_);
  fd_ = other.fd_;
  stream_ = other.stream_;
  unnamed_ = other.unnamed_;
  other.fd_ = -1;
  other.temp_.clear();
  return *this;
}

void StagedOutput::discard() {
  if (fd_ >= 0 && fd_ != STDOUT_FILENO) ::close(fd_);
  fd_ = -1;
  if (!temp_.empty()) ::unlink(temp_.c_str());
  temp_.clear();
  bytes_.clear();
}

void StagedOutput::stage_standard_output(std::string_view bytes) {
  discard();
  name_ = "standard output";
  stream_ = true;
  fd_ = STDOUT_FILENO;
  bytes_.assign(bytes);
}

bool StagedOutput::stage(const std::string &path, std::string_view bytes, std::string *error,
                         Flush flush) {
  discard();
  name_ = path;
  const OutputTarget t = output_target(path);
  if (t.kind == OutputTarget::Kind::Refused) {
    fail(error, t.problem);
    return false;
  }
  target_ = t.path;
  stream_ = t.kind == OutputTarget::Kind::Stream;
  if (stream_) {
    // opened now (a FIFO waits here for its reader), written on commit
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
      fail(error, "cannot write " + path + ": " + why(errno));
      return false;
    }
    bytes_.assign(bytes);
    return true;
  }

  const std::string dir = directory_of(target_);
  clean_once(dir);
  unnamed_ = false;
  if (g_unnamed) {
    fd_ = ::open(dir.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    // linked into place through /proc, or by the superuser from the descriptor
    if (fd_ >= 0 && ::access("/proc/self/fd", X_OK) != 0 && ::geteuid() != 0) {
      ::close(fd_);
      fd_ = -1;
    }
    unnamed_ = fd_ >= 0;
  }
  for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
    temp_ = temporary_name(target_);
    fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0) temp_.clear();
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    fail(error, "cannot create a file in " + dir + " for " + path + ": " + why(errno));
    return false;
  }
  // an existing file keeps its permissions, owner and group where allowed
  struct stat st {};
  if (::stat(target_.c_str(), &st) == 0) {
    [[maybe_unused]] int ignored = ::fchown(fd_, st.st_uid, st.st_gid);
    if (ignored != 0) ignored = ::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
    ignored = ::fchmod(fd_, st.st_mode & 0777);
  }
  if (!write_all(fd_, bytes) || (flush == Flush::Each && ::fsync(fd_) != 0)) {
    const int err = errno;
    discard();
    fail(error, "cannot write " + path + ": " + why(err));
    return false;
  }
  return true;
}

bool StagedOutput::commit(std::string *error) {
  if (fd_ < 0) {
    fail(error, "cannot write " + name_ + ": nothing staged");
    return false;
  }
  if (stream_) {
    const bool ok = write_all(fd_, bytes_);
    const int err = errno;
    discard();
    if (!ok) {
      fail(error, "cannot write " + name_ + ": " + why(err));
      return false;
    }
    return true;
  }
  if (unnamed_) {
    // give the finished file a temporary name, then the target's
    const std::string proc = "/proc/self/fd/" + std::to_string(fd_);
    int err = 0;
    for (int attempt = 0; temp_.empty() && attempt < 100; ++attempt) {
      const std::string name = temporary_name(target_);
      if (::linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
          ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0)
        temp_ = name;
      else if ((err = errno) != EEXIST)
        break;
    }
    if (temp_.empty()) {
      discard();
      fail(error, "cannot write " + name_ + ": " + why(err));
      return false;
    }
  }
  if (::close(fd_) != 0) {
    fd_ = -1;
    const int err = errno;
    discard();
    fail(error, "cannot write " + name_ + ": " + why(err));
    return false;
  }
  fd_ = -1;
  if (::rename(temp_.c_str(), target_.c_str()) != 0) {
    const int err = errno;
    discard();
    fail(error, "cannot write " + name_ + ": " + why(err));
    return false;
  }
  temp_.clear();
  return true;
}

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
  StagedOutput out;
  return out.stage(path, bytes, error, flush) && out.commit(error);
}

namespace {

// Every writer checks first that the page can be written at all, so that no
// format draws from numbers it cannot place.
class CheckedWriter : public Writer {
 public:
  explicit CheckedWriter(std::unique_ptr<Writer> writer) : writer_(std::move(writer)) {}
  Format format() const override { return writer_->format(); }
  bool render(const Page &page, std::string *out, std::string *error) const override {
    if (const auto problem = page_problem(page)) {
      out->clear();
      fail(error, "the drawing cannot be written: " + *problem);
      return false;
    }
    return writer_->render(page, out, error);
  }

 private:
  std::unique_ptr<Writer> writer_;
};

std::unique_ptr<Writer> writer_of_format(Format format) {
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

}  // namespace

std::unique_ptr<Writer> make_writer(Format format) {
  auto writer = writer_of_format(format);
  return writer ? std::make_unique<CheckedWriter>(std::move(writer)) : nullptr;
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
