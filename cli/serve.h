// partdraft serve: the preview page and its JSON API on a local HTTP server.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace cli {

struct ServeOptions {
  std::string host = "127.0.0.1";
  int port = 8080;        // 0: any free port (the one taken is printed)
  bool open = false;      // open the page in the desktop's browser
  long max_requests = 0;  // stop after this many requests (0: never)
  double idle_exit = 0;   // stop after this many seconds without a request (0: never)
};

// Registers the subcommand; its options land in *options.
CLI::App *add_serve_command(CLI::App &app, ServeOptions *options);

// Serves until ended (Ctrl-C, SIGTERM, or a limit of the options); 0 when it
// ended normally, 2 when it could not start.
int run_serve(const ServeOptions &options);

}  // namespace cli
