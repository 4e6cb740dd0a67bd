// The `sheet` command: a production drawing sheet of a part (see sheet/sheet.h).
#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/export.h"

namespace cli {

struct SheetCommandOptions {
  std::string params;
  std::vector<std::string> outs;
  std::string paper, scale, projection = "first";
  std::vector<std::string> views;  // names or codes; "all"
  bool table = false;
  bool dimensions = false;  // dimension the views from the part's plan
  bool force = false;       // draw a named file that breaks its part's rules
  std::string layout;       // JSON description of the placed sheet, for tools and tests
  // Title block fields given on the command line (over the parameter file's).
  std::string title, part, drawing_number, drawn_by, checked_by, material, date;
};

CLI::App *add_sheet_command(CLI::App &app, SheetCommandOptions *options);
// format: that of outputs whose name does not tell it (--format); dpi: of a
// PNG sheet (--dpi).
int run_sheet(const SheetCommandOptions &options, std::optional<tqx::Format> format, double dpi);

}  // namespace cli
