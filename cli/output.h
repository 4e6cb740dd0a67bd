// Checks on the output paths of the command-line tool, made before drawing,
// and the writing of all outputs of a run.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/export.h"

namespace CLI {
class App;
}

namespace cli {

// Adds --dpi (resolution of PNG output, pixels per inch of paper) to a command.
void add_dpi_option(CLI::App *command, double *dpi);

// The name that stands for standard output where one output is given.
inline constexpr const char *kStandardOutput = "-";

// The format an output is written in: that of its extension, else the one
// given with --format (for standard output, a device, a FIFO).
std::optional<tqx::Format> output_format(const std::string &path, std::optional<tqx::Format> given);

// Appends a message to errors when path cannot take an output (a directory, a
// block device, a read-only file, a missing or unwritable directory, or, for a
// drawing, no format to write it in). Symbolic links are followed.
void check_output_path(const std::string &path, bool drawing, std::optional<tqx::Format> format,
                       std::vector<std::string> &errors);

// Appends a message for an output that would overwrite the parameter file, for
// the trace and a drawing given the same file (one would replace the other),
// and for more than one output to standard output.
void check_output_clashes(const std::string &params, const std::vector<std::string> &drawings,
                          const std::string &trace, std::vector<std::string> &errors);

// Writes every file (path, bytes) or none: each regular file goes to a
// temporary file beside its real target first (symlinks followed), devices,
// FIFOs and standard output ("-") are opened; then the direct targets are
// written (a full device fails here, and no file is replaced), and only then
// are the files put in place. On failure appends a message naming the file to
// errors (short of a rename failing within one directory after all were
// written, no file changes).
bool write_all_or_none(const std::vector<std::pair<std::string, std::string>> &files,
                       std::vector<std::string> &errors);

}  // namespace cli
