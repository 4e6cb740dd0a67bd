// The HTTP side of the preview page. The page's files are carried inside the
// tool (web/page, docs/parameters/*.png) and served from that fixed table only:
// no request reaches the file system. Requests are read with time limits and a
// capped body; drawing goes through the API (cli/serve_api), one kernel at a
// time.
#include "cli/serve.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string_view>
#include <thread>
#include <utility>

#include "cli/serve_api.h"

extern const std::pair<std::string_view, std::string_view> web_page_files[];
extern const int web_page_files_count;
extern char **environ;

namespace cli {
namespace {

using Clock = std::chrono::steady_clock;

constexpr std::size_t kMaxBody = 64 * 1024;  // a parameter set is a few kB at most
constexpr int kTimeoutSeconds = 5;           // reading a request, writing a reply, idle keep-alive
constexpr int kWorkers = 8;

std::string_view type_of(std::string_view path) {
  static const std::pair<std::string_view, std::string_view> kTypes[] = {
      {".html", "text/html; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".css", "text/css; charset=utf-8"},
      {".png", "image/png"},
      {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},
  };
  for (const auto &[ext, type] : kTypes)
    if (path.ends_with(ext)) return type;
  return "application/octet-stream";
}

const std::string_view *page_file(const std::string &path) {
  for (int i = 0; i < web_page_files_count; ++i)
    if (web_page_files[i].first == path) return &web_page_files[i].second;
  return nullptr;
}

void send(httplib::Response &res, const web::Reply &r) {
  res.status = r.status;
  if (!r.filename.empty())
    res.set_header("Content-Disposition", fmt::format("attachment; filename=\"{}\"", r.filename));
  res.set_header("Cache-Control", "no-store");
  res.set_content(r.body, r.type.c_str());
}

// The parameter set of an API request: the body of a POST, the "set" query
// parameter of a GET (for links that download).
std::string set_of(const httplib::Request &req) {
  if (req.method == "POST") return req.body;
  return req.has_param("set") ? req.get_param_value("set") : std::string("{}");
}

// A loopback server answers only requests addressed to a loopback name, so
// that a web site cannot reach it through a name of its own (DNS rebinding).
bool host_allowed(const httplib::Request &req, const std::string &bound) {
  if (bound != "127.0.0.1" && bound != "::1" && bound != "localhost") return true;
  std::string host = req.get_header_value("Host");
  if (host.starts_with("["))
    host = host.substr(0, host.find(']') + 1);
  else
    host = host.substr(0, host.find(':'));
  return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

bool open_browser(const std::string &url) {
  const char *argv[] = {"xdg-open", url.c_str(), nullptr};
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
  pid_t pid = 0;
  const int rc =
      ::posix_spawnp(&pid, "xdg-open", nullptr, &attr, const_cast<char **>(argv), environ);
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return false;
  std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace

CLI::App *add_serve_command(CLI::App &app, ServeOptions *o) {
  CLI::App *cmd = app.add_subcommand(
      "serve",
      "Serve the preview page on this machine: choose a part, type its dimensions and see the "
      "drawing; download it as DXF, SVG, PNG, PDF or the parameter file. Ends with Ctrl-C.");
  cmd->add_option("--port", o->port, "port to listen on (0: any free port; the address is printed)")
      ->check(CLI::Range(0, 65535))
      ->capture_default_str();
  cmd->add_option("--host", o->host,
                  "address to listen on; other than 127.0.0.1 the page is open to the network")
      ->capture_default_str();
  cmd->add_flag("--open", o->open, "open the page in the desktop's web browser");
  cmd->add_option("--max-requests", o->max_requests, "end after answering this many requests")
      ->check(CLI::NonNegativeNumber);
  cmd->add_option("--idle-exit", o->idle_exit, "end after this many seconds without a request")
      ->check(CLI::NonNegativeNumber);
  return cmd;
}

int run_serve(const ServeOptions &o) {
  // SIGINT and SIGTERM end the server through the control loop below: blocked
  // here, before any thread starts, so that every thread inherits the mask.
  sigset_t ending;
  sigemptyset(&ending);
  sigaddset(&ending, SIGINT);
  sigaddset(&ending, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &ending, nullptr);
  ::signal(SIGPIPE, SIG_IGN);

  httplib::Server server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkers); };
  server.set_payload_max_length(kMaxBody);
  server.set_read_timeout(kTimeoutSeconds, 0);
  server.set_write_timeout(kTimeoutSeconds, 0);
  server.set_keep_alive_timeout(kTimeoutSeconds);
  server.set_keep_alive_max_count(1000);
  server.set_tcp_nodelay(true);  // a reply goes out whole at once, not after a delayed ack

  std::atomic<long> answered{0};
  std::atomic<Clock::rep> last_request{Clock::now().time_since_epoch().count()};

  server.set_pre_routing_handler([&](const httplib::Request &req, httplib::Response &res) {
    last_request = Clock::now().time_since_epoch().count();
    if (host_allowed(req, o.host)) return httplib::Server::HandlerResponse::Unhandled;
    res.status = 403;
    res.set_content("{\"error\":\"requests must be addressed to 127.0.0.1 or localhost\"}",
                    "application/json");
    return httplib::Server::HandlerResponse::Handled;
  });
  server.set_post_routing_handler([&](const httplib::Request &, httplib::Response &res) {
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Content-Security-Policy",
                   "default-src 'self'; img-src 'self' data: blob:; style-src 'self' "
                   "'unsafe-inline'; frame-ancestors 'none'");
    ++answered;
  });
  server.set_logger([](const httplib::Request &req, const httplib::Response &res) {
    if (res.status >= 500 || res.status == 403)
      std::cerr << fmt::format("partdraft: {} {} -> {}\n", req.method, req.path, res.status);
  });
  server.set_error_handler([](const httplib::Request &req, httplib::Response &res) {
    if (!res.body.empty()) return;
    std::string why = fmt::format("the request failed (HTTP status {})", res.status);
    if (res.status == 413) why = fmt::format("the request is larger than {} bytes", kMaxBody);
    if (res.status == 404) why = fmt::format("{} is not here", req.path);
    if (res.status == 400) why = "the request is malformed";
    res.set_content(nlohmann::json{{"error", why}}.dump(), "application/json");
  });
  server.set_exception_handler(
      [](const httplib::Request &, httplib::Response &res, std::exception_ptr ep) {
        std::string why = "unknown error";
        try {
          std::rethrow_exception(ep);
        } catch (const std::exception &e) {
          why = e.what();
        } catch (...) {
        }
        res.status = 500;
        res.set_content(nlohmann::json{{"error", "the server failed: " + why}}.dump(),
                        "application/json");
      });

  server.Get("/api/parts", [](const httplib::Request &, httplib::Response &res) {
    send(res, web::list_parts());
  });
  server.Get(R"(/api/parts/([^/]+))", [](const httplib::Request &req, httplib::Response &res) {
    send(res, web::describe_part(req.matches[1]));
  });
  auto validate = [](const httplib::Request &req, httplib::Response &res) {
    send(res, web::validate(set_of(req)));
  };
  auto draw = [](const httplib::Request &req, httplib::Response &res) {
    send(res, web::draw(set_of(req), req.get_param_value("sheet") == "1"));
  };
  auto download = [](const httplib::Request &req, httplib::Response &res) {
    send(res, web::export_file(set_of(req), req.get_param_value("format"),
                               req.get_param_value("sheet") == "1"));
  };
  server.Get("/api/validate", validate).Post("/api/validate", validate);
  server.Get("/api/draw", draw).Post("/api/draw", draw);
  server.Get("/api/export", download).Post("/api/export", download);
  server.Get(R"(/.*)", [](const httplib::Request &req, httplib::Response &res) {
    const std::string path = req.path == "/" ? "/index.html" : req.path;
    const std::string_view *file = page_file(path);
    if (!file) {
      res.status = 404;
      return;
    }
    res.set_content(file->data(), file->size(), std::string(type_of(path)).c_str());
  });

  int port = o.port;
  if (port == 0) {
    port = server.bind_to_any_port(o.host);
    if (port < 0) port = 0;
  } else if (!server.bind_to_port(o.host, port)) {
    port = 0;
  }
  if (port == 0) {
    std::cerr << fmt::format("partdraft: cannot listen on {} port {}: {}\n", o.host, o.port,
                             o.port ? "the port is taken or not allowed" : "no free port");
    return 2;
  }
  const std::string url = fmt::format(
      "http://{}:{}/", o.host.find(':') != std::string::npos ? "[" + o.host + "]" : o.host, port);
  std::cout << "partdraft: serving the preview page at " << url << " (Ctrl-C ends)" << std::endl;
  // what the library prints while drawing is of no use here
  const int null_fd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd >= 0) {
    ::dup2(null_fd, STDOUT_FILENO);
    ::close(null_fd);
  }
  if (o.open && !open_browser(url))
    std::cerr << "partdraft: cannot start a browser (xdg-open); open " << url << " yourself\n";

  // The control loop: ends the server on a signal, after the last request
  // allowed or when idle too long.
  std::atomic<bool> listening{true};
  std::thread control([&] {
    const timespec tick{0, 100'000'000};
    while (listening) {
      siginfo_t info;
      if (::sigtimedwait(&ending, &info, &tick) > 0) break;
      if (o.max_requests > 0 && answered >= o.max_requests) break;
      const auto idle = Clock::now() - Clock::time_point(Clock::duration(last_request.load()));
      if (o.idle_exit > 0 && idle > std::chrono::duration<double>(o.idle_exit)) break;
    }
    server.stop();
  });
  const bool ok = server.listen_after_bind();
  listening = false;
  control.join();
  if (!ok) {
    std::cerr << "partdraft: the server stopped on an error\n";
    return 2;
  }
  return 0;
}

}  // namespace cli
