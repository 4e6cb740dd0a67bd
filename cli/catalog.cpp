// The catalogue draws with threads in one process, each with a kernel of its
// own (tqkernel.h): the threads first read the parameter files, then take the
// next view from a shared counter and report into its slot; the main thread
// shows the progress and sums up. Threads rather than worker processes: a
// kernel is an object now, so nothing needs a process of its own; views
// start faster (no fork, no shared mapping), and the run ends as a whole when
// the tool does. A view that throws is reported as failed; a crash ends the
// run (the library is checked for that by the fuzzers and sanitizers). Each
// file appears whole under its name; the files reach the disk together at the
// end (one flush of the file system rather than one per file, which would
// cost more than the drawing).
#include "cli/catalog.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "cli/entries.h"
#include "cli/output.h"
#include "cli/views.h"
#include "export/export.h"
#include "include/tqkernel.h"
#include "kernel/kernel.h"

namespace cli {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

enum State : int { kPending, kRunning, kDone };

// One view's report, written by the thread that drew it.
struct ViewReport {
  std::atomic<int> state{kPending};
  int status = 0;
  int warnings = 0;
  int written = 0;
  bool failed = false;
  double seconds = 0;
  char first_warning[256] = {};
  char error[512] = {};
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

// A kernel of the thread's own, current while it lives.
class ThreadKernel {
 public:
  ThreadKernel() : k_(tqk_create()), before_(tqk_make_current(k_)) {}
  ~ThreadKernel() {
    tqk_make_current(before_);
    tqk_destroy(k_);
  }
  ThreadKernel(const ThreadKernel &) = delete;
  ThreadKernel &operator=(const ThreadKernel &) = delete;
  bool ok() const { return k_ != nullptr; }

 private:
  tqk_kernel *k_;
  tqk_kernel *before_;
};

// Runs fn(i) for i = 0 ... n - 1 on `threads` threads, each i once, each
// thread with a kernel of its own; tick() runs on the calling thread about
// every 20 ms until all are done.
template <class Fn, class Tick>
void in_parallel(int n, int threads, Fn &&fn, Tick &&tick) {
  std::atomic<int> next{0};
  std::mutex m;
  std::condition_variable cv;
  int finished = 0;  // threads out of work
  auto worker = [&] {
    {
      ThreadKernel kernel;
      if (kernel.ok())  // without memory for it the other threads go on
        for (int i; (i = next.fetch_add(1)) < n;) fn(i);
    }
    std::lock_guard lock(m);
    ++finished;
    cv.notify_all();
  };
  std::vector<std::thread> pool;
  try {
    for (int t = 0; t < threads; ++t) pool.emplace_back(worker);
  } catch (const std::system_error &) {
    // as many as the system gives
  }
  if (pool.empty()) {
    worker();
    return;
  }
  std::unique_lock lock(m);
  while (!cv.wait_for(lock, std::chrono::milliseconds(20),
                      [&] { return finished == static_cast<int>(pool.size()); }))
    tick();
  lock.unlock();
  for (std::thread &t : pool) t.join();
}

// What the library prints (one entry lists its block) is not part of a
// catalogue: standard output goes to /dev/null while the views are drawn.
class QuietStdout {
 public:
  QuietStdout() {
    std::fflush(stdout);
    std::cout << std::flush;
    saved_ = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) ::dup2(null, STDOUT_FILENO);
    if (null >= 0) ::close(null);
  }
  ~QuietStdout() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      ::dup2(saved_, STDOUT_FILENO);
      ::close(saved_);
    }
  }
  QuietStdout(const QuietStdout &) = delete;
  QuietStdout &operator=(const QuietStdout &) = delete;

 private:
  int saved_ = -1;
};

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
      "view), in parallel threads, with a progress bar on a terminal and a summary. "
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
  cmd->add_option("-j,--jobs", o->jobs, "threads drawing at once (default: one per core)")
      ->check(CLI::PositiveNumber);
  add_dpi_option(cmd, &o->dpi);
  return cmd;
}

int run_catalog(const CatalogOptions &o) {
  // the whole run is timed: reading the files, drawing, writing, flushing
  const auto t0 = Clock::now();
  std::vector<std::string> errors;
  const std::vector<std::string> formats = formats_of(o.formats, errors);
  const std::vector<std::string> files = parameter_files(o.dir, errors);
  if (errors.empty() && files.empty())
    errors.push_back(fmt::format("no parameter files (*.json, *.csv) in {}", o.dir));
  if (!errors.empty()) return usage_error(errors);
  const int threads_wanted = o.jobs > 0 ? o.jobs : cores();

  // the threads read the parameter files; their views and problems are put
  // together in file order
  std::vector<std::vector<View>> views_by_file(files.size());
  std::vector<std::vector<std::string>> errors_by_file(files.size());
  const int nfiles = static_cast<int>(files.size());
  in_parallel(
      nfiles, std::min(nfiles, threads_wanted),
      [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        try {
          views_by_file[k] = views_of(files[k], errors_by_file[k], o.force);
        } catch (const std::exception &e) {
          errors_by_file[k].push_back(fmt::format("{}: not read: {}", files[k], e.what()));
        }
      },
      [] {});
  std::vector<View> views;
  for (std::size_t k = 0; k < files.size(); ++k) {
    errors.insert(errors.end(), errors_by_file[k].begin(), errors_by_file[k].end());
    for (View &v : views_by_file[k]) views.push_back(std::move(v));
  }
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
  const int workers = std::min(n, threads_wanted);
  const bool progress = ::isatty(STDERR_FILENO) == 1;
  std::vector<ViewReport> reports(jobs.size());
  std::atomic<int> done{0};
  auto last_shown = Clock::now() - std::chrono::seconds(1);
  {
    QuietStdout quiet;
    in_parallel(
        n, workers,
        [&](int i) {
          ViewReport &r = reports[static_cast<std::size_t>(i)];
          r.state.store(kRunning);
          draw_one(jobs[static_cast<std::size_t>(i)], r);
          r.state.store(kDone);
          done.fetch_add(1);
        },
        [&] {
          if (!progress || Clock::now() - last_shown < std::chrono::milliseconds(100)) return;
          show_progress(done.load(), n, std::chrono::duration<double>(Clock::now() - t0).count());
          last_shown = Clock::now();
        });
  }
  // the threads leave their files to the system; they reach the disk here,
  // together, before the tool says they are written
  std::string flush_error;
  const bool flushed = tqx::flush_directory(o.out, &flush_error);
  const double seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  if (progress) {
    show_progress(done.load(), n, seconds);
    std::cerr << "\n";
  }

  int warnings = 0, failed = 0, refused = 0, written = 0;
  const ViewReport *slowest = nullptr;
  for (int i = 0; i < n; ++i) {
    ViewReport &r = reports[static_cast<std::size_t>(i)];
    const View &v = views[static_cast<std::size_t>(i)];
    if (r.state.load() != kDone) {  // never taken: no thread could be started
      r.failed = true;
      copy_text(r.error, sizeof r.error, "not drawn: no thread took it");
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
      "catalog: {} views of {} parameter files in {:.2f} s on {} worker thread{} ({:.0f} views/s, "
      "slowest {} {:.0f} ms); {} {} files written to {}; {} kernel warning{}; {} failed\n",
      n, files.size(), seconds, workers, workers == 1 ? "" : "s", n / std::max(seconds, 1e-9),
      views[static_cast<std::size_t>(slowest - reports.data())].name, slowest->seconds * 1e3,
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
