// Checks on the output paths of the command-line tool, made before drawing,
// and the writing of all outputs of a run.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace CLI {
class App;
}

namespace cli {

// Adds --dpi (resolution of PNG output, pixels per inch of paper) to a command.
void add_dpi_option(CLI::App *command, double *dpi);

// Appends a message to errors when path cannot take an output (a directory, a
// missing or unwritable directory, or, for a drawing, an unknown extension).
void check_output_path(const std::string &path, bool drawing, std::vector<std::string> &errors);

// Appends a message for an output that would overwrite the parameter file, and
// for the trace and a drawing given the same file (one would replace the other).
void check_output_clashes(const std::string &params, const std::vector<std::string> &drawings,
                          const std::string &trace, std::vector<std::string> &errors);

// Writes every file (path, bytes) or none: each goes to a temporary file beside
// its target first, and only when all are complete are they renamed into place.
// On failure appends a message naming the file to errors; no target changes
// (short of a rename failing within one directory after all were written).
bool write_all_or_none(const std::vector<std::pair<std::string, std::string>> &files,
                       std::vector<std::string> &errors);

}  // namespace cli
