// The catalogue runs in worker processes. The kernel is one per process (a
// process-wide drawing, trace and reference position), so views are drawn in
// parallel by forking workers, each with a kernel of its own, rather than by
// threads sharing one. The workers take the next view from a counter in
// memory shared with the parent and leave their report there; the parent
// only reads the parameter files before the fork, then watches, shows the
// progress and sums up. A worker that dies is replaced; the view it was
// drawing is reported as failed. Each file appears whole under its name; the
// files reach the disk together at the end (one flush of the file system
// rather than one per file, which would cost more than the drawing).
#include "cli/catalog.h"

#include <fmt/format.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <set>
#include <thread>

#include "cli/entries.h"
#include "cli/output.h"
#include "cli/views.h"
#include "export/export.h"
#include "kernel/kernel.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum State : int { kPending, kRunning, kDone };

// One view's report, written by the worker that drew it.
struct ViewReport {
  std::atomic<int> state{kPending};
  pid_t worker = 0;
  int status = 0;
  int warnings = 0;
  int written = 0;
  bool failed = false;
  double seconds = 0;
  char first_warning[256] = {};
  char error[512] = {};
};

// Memory shared by the parent and the workers (an anonymous shared mapping,
// inherited over fork).
struct Shared {
  std::atomic<int> next{0};  // the next view to take
  std::atomic<int> done{0};  // views reported
};

class SharedBlock {
 public:
  explicit SharedBlock(std::size_t views) : size_(sizeof(Shared) + views * sizeof(ViewReport)) {
    void *p = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    mem_ = static_cast<char *>(p);
    shared = new (mem_) Shared;
    reports = reinterpret_cast<ViewReport *>(mem_ + sizeof(Shared));
    for (std::size_t i = 0; i < views; ++i) new (&reports[i]) ViewReport;
  }
  ~SharedBlock() { ::munmap(mem_, size_); }
  SharedBlock(const SharedBlock &) = delete;
  SharedBlock &operator=(const SharedBlock &) = delete;

  Shared *shared = nullptr;
  ViewReport *reports = nullptr;

 private:
  std::size_t size_;
  char *mem_ = nullptr;
};

void copy_text(char *to, std::size_t size, const std::string &text) {
  const std::size_t n = std::min(size - 1, text.size());
  std::memcpy(to, text.data(), n);
  to[n] = '\0';
}

struct Job {
  const View *view;
  std::vector<std::string> outputs;  // one path per format
  double dpi = 0;                    // of PNG output
};

// Draws one view on a fresh kernel and writes its files; reports into r.
void draw_one(const Job &job, ViewReport &r) {
  const auto t0 = Clock::now();
  try {
    tqk::reset();
    tqk::set_tracing(false);
    r.status = draw_view(*job.view);
    std::fflush(stdout);
    const auto &warnings = tqk::warnings();
    r.warnings = static_cast<int>(warnings.size());
    if (!warnings.empty())
      copy_text(
          r.first_warning, sizeof r.first_warning,
          fmt::format("{}: {}: {}", warnings[0].routine, warnings[0].argument, warnings[0].reason));
    const tqk::Drawing drawing = tqk::drawing();
    for (const std::string &path : job.outputs) {
      std::string error;
      tqx::Page page = tqx::drawing_page(drawing);
      page.png_dpi = job.dpi;
      if (tqx::write_page(page, path, &error, tqx::Flush::Later)) {
        ++r.written;
      } else if (!r.failed) {
        r.failed = true;
        copy_text(r.error, sizeof r.error, error);
      }
    }
  } catch (const std::exception &e) {
    r.failed = true;
    copy_text(r.error, sizeof r.error, fmt::format("not drawn: {}", e.what()));
  }
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
}

[[noreturn]] void work(const std::vector<Job> &jobs, SharedBlock &block) {
  // What the library prints (one entry lists its block) is not part of a
  // catalogue.
  std::fflush(stdout);
  if (std::FILE *null = std::freopen("/dev/null", "w", stdout)) (void)null;
  const int n = static_cast<int>(jobs.size());
  for (;;) {
    const int i = block.shared->next.fetch_add(1);
    if (i >= n) break;
    ViewReport &r = block.reports[i];
    r.worker = ::getpid();
    r.state.store(kRunning);
    draw_one(jobs[static_cast<std::size_t>(i)], r);
    r.state.store(kDone);
    block.shared->done.fetch_add(1);
  }
  std::fflush(nullptr);
  ::_exit(0);
}

int cores() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// "[#####-----]  12/54 views  1.3 s", as wide as the terminal allows.
void show_progress(int done, int total, double seconds) {
  winsize ws{};
  const int columns =
      ::ioctl(STDERR_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 ? ws.ws_col : 80;
  const std::string tail =
      fmt::format(" {:>{}}/{} views  {:.1f} s", done, std::to_string(total).size(), total, seconds);
  const int width = std::clamp(columns - 3 - static_cast<int>(tail.size()), 10, 50);
  const int full = total > 0 ? width * done / total : width;
  std::cerr << "\r[" << std::string(static_cast<std::size_t>(full), '#')
            << std::string(static_cast<std::size_t>(width - full), '-') << "]" << tail
            << std::flush;
}

int usage_error(const std::vector<std::string> &errors) {
  for (const auto &e : errors) std::cerr << "partdraft: " << e << "\n";
  return 2;
}

// The formats asked for, as file extensions, each once, in the order given.
std::vector<std::string> formats_of(const std::vector<std::string> &asked,
                                    std::vector<std::string> &errors) {
  std::vector<std::string> out;
  for (std::string f : asked.empty() ? std::vector<std::string>{"png"} : asked) {
    for (char &c : f)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!f.empty() && f[0] == '.') f.erase(0, 1);
    if (!tqx::format_for_path("x." + f))
      errors.push_back(fmt::format("--format: unknown format \"{}\" (use dxf, svg, png, pdf)", f));
    else if (std::find(out.begin(), out.end(), f) == out.end())
      out.push_back(f);
  }
  return out;
}

}  // namespace

CLI::App *add_catalog_command(CLI::App &app, CatalogOptions *o) {
  CLI::App *cmd = app.add_subcommand(
      "catalog",
      "Draw every view (codes 21 ... 71 of a selector or BRF005, the one view of a wrapper or "
      "generator) of every parameter file in DIR to OUTDIR/NAME-CODE.EXT (NAME.EXT for one "
      "view), in parallel worker processes, with a progress bar on a terminal and a summary. "
      "What the library prints is not shown. Exit status: 0 all drawn; 1 an entry returned a "
      "non-zero status (its drawings are still written); 2 usage or parameter-file error "
      "(nothing drawn), or a view not drawn or not written.");
  cmd->add_option("DIR", o->dir,
                  "directory of parameter files (*.json) and size tables (*.csv), or one size "
                  "table (TABLE.csv: OUTDIR/SIZE-VIEW.EXT)")
      ->required();
  cmd->add_flag("--force", o->force, "draw named files and rows that break their part's rules");
  cmd->add_option("-o,--output", o->out, "directory for the drawings (made if missing)")
      ->required();
  cmd->add_option("--format", o->formats,
                  "formats, separated by commas: dxf, svg, png, pdf (default: png)")
      ->delimiter(',');
  cmd->add_option("-j,--jobs", o->jobs, "worker processes (default: one per core)")
      ->check(CLI::PositiveNumber);
  add_dpi_option(cmd, &o->dpi);
  return cmd;
}

int run_catalog(const CatalogOptions &o) {
  std::vector<std::string> errors;
  const std::vector<std::string> formats = formats_of(o.formats, errors);
  const std::size_t files = parameter_files(o.dir, errors).size();
  const std::vector<View> views =
      errors.empty() ? views_in(o.dir, errors, o.force) : std::vector<View>{};
  if (errors.empty() && views.empty())
    errors.push_back(fmt::format("no parameter files (*.json, *.csv) in {}", o.dir));
  if (!errors.empty()) return usage_error(errors);

  std::error_code ec;
  fs::create_directories(o.out, ec);
  if (!fs::is_directory(o.out, ec))
    return usage_error({fmt::format("-o {}: not a directory and cannot be made", o.out)});
  if (::access(o.out.c_str(), W_OK) != 0)
    return usage_error({fmt::format("-o {}: directory is not writable", o.out)});

  std::vector<Job> jobs;
  std::set<std::string> paths;
  for (const View &v : views) {
    Job job{&v, {}, o.dpi};
    for (const std::string &f : formats) {
      const std::string path = (fs::path(o.out) / (v.name + "." + f)).string();
      if (!paths.insert(path).second)
        errors.push_back(
            fmt::format("{} and another view would both be written to {}", v.file, path));
      job.outputs.push_back(path);
    }
    jobs.push_back(std::move(job));
  }
  if (!errors.empty()) return usage_error(errors);

  const int n = static_cast<int>(jobs.size());
  const int workers = std::min(n, o.jobs > 0 ? o.jobs : cores());
  const bool progress = ::isatty(STDERR_FILENO) == 1;
  SharedBlock block(jobs.size());

  std::fflush(nullptr);  // nothing buffered may be written twice after the fork
  std::cerr << std::flush;
  const auto t0 = Clock::now();
  std::set<pid_t> live;
  auto spawn = [&] {
    const pid_t pid = ::fork();
    if (pid == 0) work(jobs, block);
    if (pid > 0) live.insert(pid);
    return pid > 0;
  };
  for (int k = 0; k < workers; ++k)
    if (!spawn() && live.empty()) return usage_error({"cannot start a worker process"});

  int replaced = 0;
  auto last_shown = Clock::now() - std::chrono::seconds(1);
  while (!live.empty()) {
    int wstatus = 0;
    const pid_t pid = ::waitpid(-1, &wstatus, progress ? WNOHANG : 0);
    if (pid < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (pid > 0) {
      live.erase(pid);
      const bool clean = WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0;
      if (!clean) {
        // the view it was drawing is lost; another worker takes the rest
        const std::string why = WIFSIGNALED(wstatus)
                                    ? fmt::format("signal {}", WTERMSIG(wstatus))
                                    : fmt::format("exit status {}", WEXITSTATUS(wstatus));
        for (int i = 0; i < n; ++i) {
          ViewReport &r = block.reports[i];
          if (r.worker != pid || r.state.load() != kRunning) continue;
          r.failed = true;
          copy_text(r.error, sizeof r.error, "not drawn: the worker process ended by " + why);
          r.state.store(kDone);
          block.shared->done.fetch_add(1);
        }
        if (block.shared->next.load() < n && replaced++ < n) spawn();
      }
      continue;
    }
    // no worker ended yet (only with the progress bar)
    if (Clock::now() - last_shown >= std::chrono::milliseconds(100)) {
      show_progress(block.shared->done.load(), n,
                    std::chrono::duration<double>(Clock::now() - t0).count());
      last_shown = Clock::now();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // the workers leave their files to the system; they reach the disk here,
  // together, before the tool says they are written
  std::string flush_error;
  const bool flushed = tqx::flush_directory(o.out, &flush_error);
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  if (progress) {
    show_progress(block.shared->done.load(), n, seconds);
    std::cerr << "\n";
  }

  int warnings = 0, failed = 0, refused = 0, written = 0;
  const ViewReport *slowest = nullptr;
  for (int i = 0; i < n; ++i) {
    ViewReport &r = block.reports[i];
    const View &v = views[static_cast<std::size_t>(i)];
    if (r.state.load() != kDone) {  // never taken: every worker failed
      r.failed = true;
      copy_text(r.error, sizeof r.error, "not drawn: no worker process took it");
    }
    warnings += r.warnings;
    written += r.written;
    if (!slowest || r.seconds > slowest->seconds) slowest = &r;
    if (r.failed) {
      ++failed;
      std::cerr << fmt::format("partdraft: {}: {}\n", v.name, r.error);
    }
    if (r.status != 0) {
      ++refused;
      std::cerr << fmt::format("partdraft: {}: {} with code {} returned status {}: {}\n", v.name,
                               v.call.entry->name, v.call.code, r.status, status_meaning(r.status));
    }
    if (r.warnings > 0)
      std::cerr << fmt::format("partdraft: {}: {} kernel warning{}, the first: {}\n", v.name,
                               r.warnings, r.warnings == 1 ? "" : "s", r.first_warning);
  }
  std::string format_list;
  for (const std::string &f : formats) format_list += (format_list.empty() ? "" : ",") + f;
  std::cout << fmt::format(
      "catalog: {} views of {} parameter files in {:.2f} s on {} worker process{} ({:.0f} views/s, "
      "slowest {} {:.0f} ms); {} {} files written to {}; {} kernel warning{}; {} failed\n",
      n, files, seconds, workers, workers == 1 ? "" : "es", n / std::max(seconds, 1e-9),
      views[static_cast<std::size_t>(slowest - block.reports)].name, slowest->seconds * 1e3,
      written, format_list, o.out, warnings, warnings == 1 ? "" : "s", failed);
  std::cout << std::flush;
  if (!flushed) {
    std::cerr << "partdraft: " << flush_error << "\n";
    return 2;
  }
  if (failed > 0) return 2;
  return refused > 0 ? 1 : 0;
}

}  // namespace cli
