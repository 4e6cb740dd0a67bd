// Drawing output: DXF, SVG, PNG and PDF files of the kernel's drawing, and a
// sheet that lays several drawings out side by side with a caption under each.
//
// The drawing is projected along z onto the drawing plane. Every format is
// produced from the same page description (Page below) by one Writer per
// format; files are written atomically (a temporary file in the target's
// directory, then a rename), so a failed export never leaves a partial file.
// docs/exports.md describes what each format contains.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/drawing.h"

namespace tqx {

enum class Format { Dxf, Svg, Png, Pdf };

// The format named by a path's extension (.dxf, .svg, .png, .pdf, any letter
// case); nothing for any other extension.
std::optional<Format> format_for_path(std::string_view path);

// When a written file reaches the disk: before it takes its name (Each, the
// default), or whenever the system writes it back (Later): for many files
// written at once, which flush_directory() then puts on disk together, much
// faster than one by one. Either way the file appears whole under its name.
enum class Flush { Each, Later };

// Writes the drawing to path in the format of its extension. On failure
// returns false, sets *error (when error is not null) and leaves any existing
// file at path untouched.
bool write_drawing(const tqk::Drawing &drawing, const std::string &path, std::string *error,
                   Flush flush = Flush::Each);

// One view of a sheet: a drawing and the caption written under it.
struct SheetView {
  tqk::Drawing drawing;
  std::string caption;
};

// Lays the views out on one sheet (in rows, in the order given, each caption
// centred under its view) and writes it to path like write_drawing.
bool write_sheet(const std::vector<SheetView> &views, const std::string &path, std::string *error);

// Writes bytes to path through a temporary file in the same directory and a
// rename: either the whole new content is there afterwards, or the old file
// (or none) is. The new file gets the usual permissions (0666 less umask).
bool write_file_atomically(const std::string &path, std::string_view bytes, std::string *error,
                           Flush flush = Flush::Each);

// Puts every file written (with Flush::Later) on the file system that holds
// directory onto the disk; false with *error set when that fails.
bool flush_directory(const std::string &directory, std::string *error);

// ---------------------------------------------------------------------------
// The page description every writer draws.

// Line style: type by the entity's font, weight by its width.
enum class LineType { Continuous, Hidden, Center };  // fonts 1 (and others), 4, 5
enum class LineWeight { Wide, Narrow };              // widths 1 (and others), 2

struct Pen {
  LineType type = LineType::Continuous;
  LineWeight weight = LineWeight::Wide;
  bool operator==(const Pen &) const = default;
};

// Pen of a kernel style: font 4 hidden, 5 centre line, anything else
// continuous; width 2 narrow, anything else wide.
Pen pen_of(const tqk::Style &style);

// Nominal line widths and dash patterns in mm (ISO 128-20 with d = 0.5 mm:
// dashed line 12d dash, 3d gap; long-dash-dot 24d dash, 3d gap, 0.5d dot, 3d gap).
double line_width_mm(LineWeight weight);
// Alternating dash and gap lengths; empty for a continuous line.
const std::vector<double> &dash_pattern_mm(LineType type);

struct Point2 {
  double x = 0, y = 0;
};

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void add(Point2 p);
  void add(const Box &b);
  double width() const { return empty ? 0 : x1 - x0; }
  double height() const { return empty ? 0 : y1 - y0; }
};

// One drawn element in the drawing plane (x right, y up, drawing units = mm).
struct Prim {
  enum class Kind { Line, Arc, Circle, Point, Polyline };
  Kind kind = Kind::Line;
  Pen pen;
  int set = -1;                // index into Picture::sets, -1 at top level
  bool silhouette = false;     // came from a silhouette (never drawn; see make_picture)
  Point2 a, b;                 // Line: from a to b; Arc: begin and end; Point: a
  Point2 c;                    // Arc, Circle: centre
  double r = 0;                // Arc, Circle: radius
  double start = 0;            // Arc: start angle in radians (from +x towards +y)
  double sweep = 0;            // Arc: counter-clockwise sweep in radians, 0 < sweep < 2 pi
  std::vector<Point2> points;  // Polyline: projection of an arc or circle tilted
                               // out of the drawing plane
};

struct PictureSet {
  std::string name;
  int parent = -1;  // index of the enclosing set, always below the set's own index
};

// A drawing projected onto the drawing plane, ready for the writers.
struct Picture {
  std::vector<PictureSet> sets;
  std::vector<Prim> prims;
  Box extents;                 // of all prims
  int skipped_zero = 0;        // zero-length entities left out
  int skipped_invalid = 0;     // entities with non-finite numbers left out
  int skipped_silhouette = 0;  // silhouette geometry (a region's contour, not an edge)
  int skipped_other = 0;       // vectors and entities without geometry
};

// Projects a kernel drawing: zero-length entities, entities with non-finite
// numbers, vectors, empty entities and silhouettes (the contours of regions,
// which repeat the outline and close half profiles along their axis) are left
// out.
Picture make_picture(const tqk::Drawing &drawing);

// A picture placed on the page: drawn moved by (dx, dy), with an optional
// caption (text of height caption_height, centred on caption_at, baseline there).
struct PlacedView {
  Picture picture;
  double dx = 0, dy = 0;
  std::string caption;
  Point2 caption_at;
  double caption_height = 0;
};

struct Page {
  std::vector<PlacedView> views;
  Box bounds;  // the page in drawing units, margin included; never empty
};

// A page holding one drawing, fitted to its extents with a margin.
Page drawing_page(const tqk::Drawing &drawing);
// A page with the views laid out in rows, captions under them.
Page sheet_page(const std::vector<SheetView> &views);

// One writer per format: renders a page into the bytes of a file.
class Writer {
 public:
  virtual ~Writer() = default;
  virtual Format format() const = 0;
  virtual bool render(const Page &page, std::string *out, std::string *error) const = 0;
};

std::unique_ptr<Writer> make_writer(Format format);

// Renders a page and writes it atomically to path, in the format of its extension.
bool write_page(const Page &page, const std::string &path, std::string *error,
                Flush flush = Flush::Each);

}  // namespace tqx
