// Output files of the command-line tool, written whole or not at all.
#pragma once

#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace cli {

// Appends a message to errors when path cannot take an output (a directory, a
// missing or unwritable directory, or, for a drawing, an unknown extension).
void check_output_path(const std::string &path, bool drawing, std::vector<std::string> &errors);

// Writes through a temporary file in the same directory, then renames it.
bool write_text_file(const std::string &path, const std::string &text, std::string *error);

// Writes the drawing in the format of the path's extension.
bool write_drawing(const tqk::Drawing &drawing, const std::string &path, std::string *error);

}  // namespace cli
