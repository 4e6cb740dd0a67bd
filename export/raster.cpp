// PNG: the page rasterised by cairo on a white background, y up, the same
// line widths and dash patterns as the other formats, encoded by encode_png.
#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "export/writers.h"

namespace tqx::detail {

namespace {

constexpr double kEmPerCapHeight = 1.4;  // as in the SVG writer
// A PNG at a resolution asked for holds at most this many pixels.
constexpr double kPngMaxPixels = 1.5e8;

void draw_dimensions(cairo_t *cr, const Page &page, double scale, double min_px);
// The path of a line, circle, arc or polyline (in the current user space).
void trace_path(cairo_t *cr, const Prim &p) {
  switch (p.kind) {
    case Prim::Kind::Line:
      cairo_move_to(cr, p.a.x, p.a.y);
      cairo_line_to(cr, p.b.x, p.b.y);
      break;
    case Prim::Kind::Circle:
      cairo_arc(cr, p.c.x, p.c.y, p.r, 0, 2 * M_PI);
      cairo_close_path(cr);
      break;
    case Prim::Kind::Arc:
      // Increasing angles run counter-clockwise with y up.
      cairo_arc(cr, p.c.x, p.c.y, p.r, p.start, p.start + p.sweep);
      break;
    case Prim::Kind::Polyline:
    case Prim::Kind::Fill:
      for (std::size_t i = 0; i < p.points.size(); ++i)
        (i ? cairo_line_to : cairo_move_to)(cr, p.points[i].x, p.points[i].y);
      if (p.kind == Prim::Kind::Fill) cairo_close_path(cr);
      break;
    case Prim::Kind::Point:
    case Prim::Kind::Text:
      break;
  }
}

// The page's marks, in page mm with y up; text set in the sans-serif face
// with its capitals p.height high. `paper` is mm of paper per page mm.
void draw_marks(cairo_t *cr, const Page &page, double scale, double paper, double min_px) {
  const Box &b = page.bounds;
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  for (const MarkGroup &g : page.marks) {
    for (const Prim &p : g.prims) {
      cairo_save(cr);
      cairo_translate(cr, -b.x0 * scale, b.y1 * scale);
      cairo_scale(cr, scale, -scale);  // y up, in mm
      cairo_new_path(cr);
      switch (p.kind) {
        case Prim::Kind::Text: {
          cairo_translate(cr, p.a.x, p.a.y);
          cairo_rotate(cr, p.rotation * M_PI / 180);
          cairo_scale(cr, 1, -1);  // text runs y down
          cairo_set_font_size(cr, p.height * kEmPerCapHeight);
          cairo_text_extents_t ext;
          cairo_text_extents(cr, p.text.c_str(), &ext);
          double x = p.halign == HAlign::Center  ? -ext.x_advance / 2
                     : p.halign == HAlign::Right ? -ext.x_advance
                                                 : 0;
          double y = p.valign == VAlign::Top      ? p.height
                     : p.valign == VAlign::Middle ? p.height / 2
                                                  : 0;
          cairo_move_to(cr, x, y);
          cairo_show_text(cr, p.text.c_str());
          break;
        }
        case Prim::Kind::Fill:
          trace_path(cr, p);
          cairo_fill(cr);
          break;
        case Prim::Kind::Point:
          cairo_arc(cr, p.a.x, p.a.y, std::max(0.25 / paper, min_px / scale), 0, 2 * M_PI);
          cairo_fill(cr);
          break;
        default: {
          cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
          cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);  // marks keep square ends
          cairo_set_line_width(cr, std::max(pen_width_mm(p.pen) / paper, min_px / scale));
          std::vector<double> dashes = dash_pattern_mm(p.pen.type);
          for (double &d : dashes) d /= paper;
          cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
          trace_path(cr, p);
          cairo_stroke(cr);
        }
      }
      cairo_restore(cr);
    }
  }
}

// Draws the page with `scale` pixels per page mm and `paper` mm of paper per
// page mm (line widths and dashes are paper sizes); pixel (0, 0) is the
// page's top-left corner. Lines are at least 1 (narrow) or 2 (wide) pixels.
void draw_page(cairo_t *cr, const Page &page, double scale, double paper) {
  const double min_px = 1;
  const Box &b = page.bounds;
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  for (const PlacedView &view : page.views) {
    cairo_save(cr);
    cairo_translate(cr, -b.x0 * scale, b.y1 * scale);
    cairo_scale(cr, scale, -scale);  // y up, in mm
    cairo_translate(cr, view.dx, view.dy);
    const double unit = view.scale > 0 ? 1 / view.scale : 1;  // drawing mm per paper mm
    if (view.scale > 0) cairo_scale(cr, view.scale, view.scale);
    for (const Prim &p : view.picture.prims) {
      if (p.kind == Prim::Kind::Text || p.kind == Prim::Kind::Fill) continue;  // marks only
      const double d = line_width_mm(p.pen.weight);                            // on paper
      const double thinnest = (p.pen.weight == LineWeight::Wide ? 2 : 1) * min_px / scale;
      const double width = std::max(d / paper, thinnest);  // page mm
      cairo_set_line_width(cr, width * unit);
      const Dashes dashes = dashes_for(p, d, width * paper, paper / unit);
      cairo_set_dash(cr, dashes.on_off, dashes.count, dashes.offset);
      cairo_new_path(cr);
      if (p.kind == Prim::Kind::Point) {
        cairo_arc(cr, p.a.x, p.a.y, std::max(0.25 / paper, min_px / scale) * unit, 0, 2 * M_PI);
        cairo_fill(cr);
        continue;
      }
      trace_path(cr, p);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  draw_marks(cr, page, scale, paper, min_px);

  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  draw_dimensions(cr, page, scale, min_px);
  for (const PlacedView &view : page.views) {
    if (view.caption.empty()) continue;
    cairo_set_font_size(cr, view.caption_height * kEmPerCapHeight * scale);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, view.caption.c_str(), &ext);
    double x = (view.caption_at.x - b.x0) * scale;
    double y = (b.y1 - view.caption_at.y) * scale;
    cairo_move_to(cr, x - ext.x_bearing - ext.width / 2, y);
    cairo_show_text(cr, view.caption.c_str());
  }
}

// The dimensions of every view: thin lines, filled arrowheads, upright texts
// read from the bottom or the right.
void draw_dimensions(cairo_t *cr, const Page &page, double scale, double min_px) {
  const Box &b = page.bounds;
  auto dev = [&](Point2 p) { return Point2{(p.x - b.x0) * scale, (b.y1 - p.y) * scale}; };
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_set_line_width(cr, std::max(line_width_mm(LineWeight::Narrow) * scale, min_px));
  for (const PlacedView &view : page.views) {
    for (const DimensionMark &m : view.dimensions) {
      for (const auto &[p, q] : m.lines) {
        Point2 a = dev(dimension_on_page(view, p)), c = dev(dimension_on_page(view, q));
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, c.x, c.y);
        cairo_stroke(cr);
      }
      for (const auto &f : m.fills) {
        for (std::size_t i = 0; i < f.size(); ++i) {
          Point2 a = dev(dimension_on_page(view, f[i]));
          (i ? cairo_line_to : cairo_move_to)(cr, a.x, a.y);
        }
        cairo_close_path(cr);
        cairo_fill(cr);
      }
      cairo_save(cr);
      Point2 t = dev(dimension_on_page(view, m.text_at));
      cairo_set_font_size(cr,
                          dimension_length_on_page(view, m.text_height) * kEmPerCapHeight * scale);
      cairo_text_extents_t ext;
      cairo_text_extents(cr, m.text.c_str(), &ext);
      cairo_translate(cr, t.x, t.y);
      cairo_rotate(cr, -m.text_angle_deg * M_PI / 180);
      cairo_move_to(cr, -ext.x_bearing - ext.width / 2, 0);
      cairo_show_text(cr, m.text.c_str());
      cairo_restore(cr);
    }
  }
}

bool cairo_failed(cairo_status_t status, std::string *error) {
  if (status == CAIRO_STATUS_SUCCESS) return false;
  if (error) *error = cairo_status_to_string(status);
  return true;
}

class PngWriter : public Writer {
 public:
  Format format() const override { return Format::Png; }
  bool render(const Page &page, std::string *out, std::string *error) const override {
    const double dpi = page.png_dpi > 0 ? page.png_dpi : kDefaultDpi;
    if (!(dpi >= kMinDpi && dpi <= kMaxDpi)) {
      if (error) *error = "resolution out of range";
      return false;
    }
    double w = page.bounds.width(), h = page.bounds.height();
    // A sheet of paper is drawn at its size; any other page goes on paper at
    // full size, reduced to kRasterPaperSideMm when larger.
    double paper = page.paper ? 1 : std::min(1.0, kRasterPaperSideMm / std::max(w, h));
    double scale = dpi / 25.4 * paper;  // pixels per page mm
    if (w * scale * h * scale > kPngMaxPixels) {
      if (error) *error = "the picture would exceed 150 million pixels: choose a lower resolution";
      return false;
    }
    int width = std::max(1, static_cast<int>(std::ceil(w * scale)));
    int height = std::max(1, static_cast<int>(std::ceil(h * scale)));
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t *cr = cairo_create(surface);
    draw_page(cr, page, scale, paper);
    bool ok = !cairo_failed(cairo_status(cr), error);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (ok)
      ok = encode_png(cairo_image_surface_get_data(surface), width, height,
                      cairo_image_surface_get_stride(surface), dpi, out, error);
    cairo_surface_destroy(surface);
    return ok;
  }
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Leak checking in sanitizer builds: fontconfig, which cairo asks for the
// caption font, loses a few hundred bytes of its own once per process. The
// loss is inside fontconfig, not ours, so it is not reported.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char *__lsan_default_options() { return "print_suppressions=0"; }
#endif

std::unique_ptr<Writer> make_png_writer() { return std::make_unique<PngWriter>(); }

}  // namespace tqx::detail
