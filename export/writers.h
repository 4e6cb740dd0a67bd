// Shared by the format writers (not part of the public interface).
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "export/export.h"

namespace tqx::detail {

std::unique_ptr<Writer> make_dxf_writer();
std::unique_ptr<Writer> make_svg_writer();
std::unique_ptr<Writer> make_png_writer();
std::unique_ptr<Writer> make_pdf_writer();

// Encodes pixels in cairo's RGB24 layout (0x00RRGGBB per pixel, rows
// `stride` bytes apart) as a PNG file that prints at `dpi`.
bool encode_png(const unsigned char *data, int width, int height, int stride, double dpi,
                std::string *out, std::string *error);

// The tree of a picture's sets, with the prims directly in each.
struct SetTree {
  std::vector<int> roots;                  // top-level sets, in opening order
  std::vector<std::vector<int>> children;  // per set, in opening order
  std::vector<std::vector<int>> prims;     // per set, prim indices in drawing order
  std::vector<int> top_prims;              // prims outside every set
};
SetTree set_tree(const Picture &pic);

// Hands out names that are unique on a page: the first set called TQ2810
// keeps that name, later ones become TQ2810-2, TQ2810-3 and so on.
class UniqueNames {
 public:
  // `clean` maps a raw name to the characters the format allows.
  std::string take(const std::string &clean);

 private:
  std::set<std::string> used_;  // compared without letter case
};

// A set name as a DXF block name: printable characters other than
// < > / \ " : ; ? * | = ` and commas, spaces kept; "SET" when nothing is left.
std::string dxf_block_name(const std::string &raw);
// A set name as an XML id: letters, digits, '-', '_' and '.', starting with a
// letter or '_' (other characters become '_').
std::string xml_id(const std::string &raw);

// Decodes UTF-8 into code points; invalid bytes become U+FFFD.
std::vector<char32_t> utf8_code_points(const std::string &text);

}  // namespace tqx::detail
