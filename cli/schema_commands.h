// partdraft parts, partdraft params: the part schemas on the command line.
#pragma once

#include <CLI/CLI.hpp>
#include <string>

namespace cli {

struct SchemaCommands {
  CLI::App *parts = nullptr;
  CLI::App *params = nullptr;
  std::string part;              // params PART
  std::string format = "table";  // table, json, json-schema
};

// Registers `parts` and `params` (and --version on the app).
void add_schema_commands(CLI::App &app, SchemaCommands *c);

// Runs the one that was given; -1 when neither was.
int run_schema_commands(const SchemaCommands &c);

}  // namespace cli
