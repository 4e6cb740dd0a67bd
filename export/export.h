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

#include "export/dimension.h"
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
  std::vector<DimensionMark> dimensions = {};  // laid out round the drawing at 1:1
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
  double width = 0;  // line width in mm on paper; 0: that of the weight (see pen_width_mm)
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
// The width a pen draws with: its own width when it has one, else that of its weight.
double pen_width_mm(Pen pen);

struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty = true;
  void add(Point2 p);
  void add(const Box &b);
  double width() const { return empty ? 0 : x1 - x0; }
  double height() const { return empty ? 0 : y1 - y0; }
};

// Where a text stands relative to its anchor point: horizontally its left
// end, centre or right end; vertically its baseline, the middle or the top of
// its capital letters.
enum class HAlign { Left, Center, Right };
enum class VAlign { Baseline, Middle, Top };

// One drawn element in the drawing plane (x right, y up, drawing units = mm).
// Text and Fill occur only among a page's marks (below), never in a picture.
struct Prim {
  enum class Kind { Line, Arc, Circle, Point, Polyline, Text, Fill };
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
                               // out of the drawing plane; Fill: the corners of a
                               // polygon filled black (closed by itself, not stroked)
  // Text: one line of text (UTF-8) standing at a with its capital letters
  // `height` mm high, turned by `rotation` degrees counter-clockwise about a.
  std::string text;
  double height = 0;
  double rotation = 0;
  HAlign halign = HAlign::Left;
  VAlign valign = VAlign::Baseline;
};

// Makers of the annotation prims.
Prim line_prim(Point2 a, Point2 b, Pen pen);
Prim polyline_prim(std::vector<Point2> points, Pen pen);  // open; repeat the first point to close
Prim circle_prim(Point2 c, double r, Pen pen);
Prim fill_prim(std::vector<Point2> corners);
Prim text_prim(std::string text, Point2 at, double height, HAlign h = HAlign::Left,
               VAlign v = VAlign::Baseline, double rotation = 0);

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

// A picture placed on the page: drawn scaled by `scale` about the drawing's
// origin, then moved by (dx, dy), with an optional caption (text of height
// caption_height, centred on caption_at, baseline there). Line widths and dash
// lengths stay those on paper whatever the scale.
struct PlacedView {
  Picture picture;
  double dx = 0, dy = 0;
  double scale = 1;  // page mm per drawing mm (0.5 for a view at 1:2)
  std::string caption;
  Point2 caption_at;
  double caption_height = 0;
  std::vector<DimensionMark> dimensions;  // in the picture's coordinates, placed with it

  // Where a point of the drawing lands on the page, and back.
  Point2 to_page(Point2 p) const { return {scale * p.x + dx, scale * p.y + dy}; }
  Point2 to_drawing(Point2 p) const { return {(p.x - dx) / scale, (p.y - dy) / scale}; }
};

// Marks drawn on the page itself, in page coordinates (mm on paper): a frame,
// a title block, view labels, dimensions. Each group is an SVG group and a
// DXF layer of its name (groups of one name share the layer); `view` names
// the view a group annotates (an index into Page::views), -1 for the sheet.
// Drawn after the views, in order; on a paper page the DXF writer puts them
// in the paper-space layout.
struct MarkGroup {
  std::string name;
  int view = -1;
  std::vector<Prim> prims;
};

// Raster resolution: PNG output has `png_dpi` pixels per inch of paper. The page
// goes on paper at full size when its longer side is at most
// kRasterPaperSideMm, reduced to that otherwise; line widths and dash lengths
// are those of paper, so a line looks alike on every part.
constexpr double kDefaultDpi = 254;  // 10 pixels per millimetre
constexpr double kMinDpi = 10, kMaxDpi = 600;
constexpr double kRasterPaperSideMm = 240;

struct Page {
  std::vector<PlacedView> views;
  std::vector<MarkGroup> marks;
  Box bounds;  // the page in drawing units, margin included; never empty
  // The page is a sheet of paper of exactly bounds' size (bounds from (0, 0)):
  // SVG and PDF keep that size, the PNG too (never reduced to
  // kRasterPaperSideMm), and the DXF writer puts the views at their true size
  // in model space and shows them at scale through viewports of a paper-space
  // layout holding the marks.
  bool paper = false;
  double png_dpi = 0;  // PNG resolution in dots per inch; 0: kDefaultDpi
};

// What a view's dimension marks cover (lines, arrowheads and texts).
Box dimension_extents(const std::vector<DimensionMark> &marks);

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
