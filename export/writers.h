// Shared by the format writers (not part of the public interface).
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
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

// Line types to ISO 128-20 (strokes.cpp). Dash lengths are multiples of the
// line width d; every writer that draws patterns itself fits them to each path.
//
// The nominal pattern of a line type for width d (mm): dash and gap lengths,
// the dot as 0 (as DXF writes it); empty for a continuous line.
std::vector<double> iso_pattern_mm(LineType type, double d);
// Length of a prim's path in drawing units (0 for a point).
double path_length(const Prim &p);
// True for paths that close on themselves (circles, tilted full circles).
bool closed_path(const Prim &p);
// The dash pattern of one path drawn with round caps, in drawing units:
// on and off lengths (count 0: continuous) and the offset into the pattern
// where the path begins. d is the nominal line width on paper (mm) that sizes
// the pattern, width the width the line is drawn with on paper, paper the mm
// of paper per drawing unit. An open path begins and ends with a dash and a
// centre line has an odd number of long dashes (crossing centre lines meet on
// dashes); a closed path has a dash centred on its start point; a path too
// short for two dashes of 3d is continuous.
struct Dashes {
  int count = 0;
  double on_off[4] = {};
  double offset = 0;
};
Dashes dashes_for(const Prim &p, double d, double width, double paper);

// The tree of a picture's sets, with the prims directly in each.
struct SetTree {
  std::vector<int> roots;                  // top-level sets, in opening order
  std::vector<std::vector<int>> children;  // per set, in opening order
  std::vector<std::vector<int>> prims;     // per set, prim indices in drawing order
  std::vector<int> top_prims;              // prims outside every set
};
SetTree set_tree(const Picture &pic);

// Hands out names that are unique on a page: the first set called TQ2810
// keeps that name, later ones become TQ2810-2, TQ2810-3 and so on (the
// first suffix not taken, letter case ignored). Constant time per name.
class UniqueNames {
 public:
  // `clean` maps a raw name to the characters the format allows.
  std::string take(const std::string &clean);

 private:
  std::unordered_set<std::string> used_;       // in upper case
  std::unordered_map<std::string, int> next_;  // per name: the next suffix to try
};

// A set name as a DXF block name: printable characters other than
// < > / \ " : ; ? * | = ` and commas, spaces kept; "SET" when nothing is left.
std::string dxf_block_name(const std::string &raw);
// A set name as an XML id: letters, digits, '-', '_' and '.', starting with a
// letter or '_' (other characters become '_').
std::string xml_id(const std::string &raw);

// A point of a view's dimension marks on the page, and a length of them.
Point2 dimension_on_page(const PlacedView &view, Point2 p);
double dimension_length_on_page(const PlacedView &view, double length);

// Decodes UTF-8 into code points; invalid bytes become U+FFFD.
std::vector<char32_t> utf8_code_points(const std::string &text);

}  // namespace tqx::detail
