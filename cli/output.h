// Checks on the output paths of the command-line tool, made before drawing.
#pragma once

#include <string>
#include <vector>

namespace cli {

// Appends a message to errors when path cannot take an output (a directory, a
// missing or unwritable directory, or, for a drawing, an unknown extension).
void check_output_path(const std::string &path, bool drawing, std::vector<std::string> &errors);

}  // namespace cli
