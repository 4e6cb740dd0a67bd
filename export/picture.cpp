// From the kernel's drawing to the page every writer draws: projection onto
// the drawing plane, the entities left out, extents, and the sheet layout.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "export/export.h"
#include "export/vec.h"

namespace tqx {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// Line widths of line group 0.5: wide 0.5 mm, narrow 0.25 mm. Dash patterns
// are those of ISO 128-20 for d = 0.5 mm, the same for both widths, so that
// a line type looks alike on every layer and in every format.
constexpr double kPatternD = 0.5;

Point2 flat(const tqk::Vec3 &p) { return {p.x, p.y}; }
double dist(Point2 p, Point2 q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Length below which an entity counts as zero length, relative to the size
// of its coordinates (the kernel's own rounding stays well below it).
double zero_tol(double scale) { return 1e-9 * std::max(1.0, scale); }

double coord_scale(std::initializer_list<tqk::Vec3> pts) {
  double s = 0;
  for (const auto &p : pts) s = std::max({s, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
  return s;
}

double angle_mod(double a) {
  a = std::fmod(a, kTwoPi);
  if (a < 0) a += kTwoPi;
  if (a >= kTwoPi) a = 0;
  return a;
}

Point2 on_circle(Point2 c, double r, double angle) {
  return {c.x + r * std::cos(angle), c.y + r * std::sin(angle)};
}

// The axis of an arc or circle as a unit vector; +z where it has no direction.
tqk::Vec3 unit_axis(const tqk::Vec3 &n) {
  double len = norm(n);
  if (!std::isfinite(len) || len < 1e-12) return {0, 0, 1};
  return (1 / len) * n;
}

// A direction perpendicular to the unit vector n.
tqk::Vec3 perpendicular(const tqk::Vec3 &n) {
  tqk::Vec3 t = std::fabs(n.x) < 0.9 ? tqk::Vec3{1, 0, 0} : tqk::Vec3{0, 1, 0};
  tqk::Vec3 u = cross(n, t);
  return (1 / norm(u)) * u;
}

// Projection of the arc c + r (u cos t + v sin t), t in [0, sweep], as a polyline.
std::vector<Point2> tilted_points(const tqk::Vec3 &c, double r, const tqk::Vec3 &u,
                                  const tqk::Vec3 &v, double sweep) {
  int segments = std::max(2, static_cast<int>(std::ceil(sweep / kTwoPi * 72)));
  std::vector<Point2> pts;
  pts.reserve(segments + 1);
  for (int i = 0; i <= segments; ++i) {
    double t = sweep * i / segments;
    double cs = std::cos(t), sn = std::sin(t);
    pts.push_back({c.x + r * (u.x * cs + v.x * sn), c.y + r * (u.y * cs + v.y * sn)});
  }
  return pts;
}

double polyline_length(const std::vector<Point2> &pts) {
  double len = 0;
  for (std::size_t i = 1; i < pts.size(); ++i) len += dist(pts[i - 1], pts[i]);
  return len;
}

enum class Outcome { Drawn, Zero, Invalid, Other };

// Projects one entity; fills prim on Outcome::Drawn.
Outcome project(const tqk::DrawnEntity &e, Prim &prim) {
  const tqk::Shape &s = e.shape;
  prim.pen = pen_of(e.style);
  prim.silhouette = e.silhouette;
  switch (s.kind) {
    case tqk::Kind::Point:
      if (!finite(s.a)) return Outcome::Invalid;
      prim.kind = Prim::Kind::Point;
      prim.a = flat(s.a);
      return Outcome::Drawn;

    case tqk::Kind::Line: {
      if (!finite(s.a) || !finite(s.b)) return Outcome::Invalid;
      prim.kind = Prim::Kind::Line;
      prim.a = flat(s.a);
      prim.b = flat(s.b);
      if (dist(prim.a, prim.b) <= zero_tol(coord_scale({s.a, s.b}))) return Outcome::Zero;
      return Outcome::Drawn;
    }

    case tqk::Kind::Arc:
    case tqk::Kind::Circle: {
      bool arc = s.kind == tqk::Kind::Arc;
      if (!finite(s.c) || !std::isfinite(s.r) || !finite(s.n)) return Outcome::Invalid;
      if (arc && (!finite(s.a) || !finite(s.b))) return Outcome::Invalid;
      double tol = zero_tol(std::max(coord_scale({s.a, s.b, s.c}), std::fabs(s.r)));
      if (!(s.r > tol)) return Outcome::Zero;
      tqk::Vec3 n = unit_axis(s.n);
      // In the drawing plane when the projected ellipse differs from the
      // circle by less than the tolerance.
      bool planar = s.r * (1 - std::fabs(n.z)) <= tol;
      prim.c = flat(s.c);
      prim.r = s.r;
      if (planar && !arc) {
        prim.kind = Prim::Kind::Circle;
        return Outcome::Drawn;
      }
      if (planar) {
        double ta = std::atan2(s.a.y - s.c.y, s.a.x - s.c.x);
        double tb = std::atan2(s.b.y - s.c.y, s.b.x - s.c.x);
        // Counter-clockwise about the axis from a to b: about -z that is
        // clockwise in the plane, i.e. counter-clockwise from b to a.
        double from = n.z > 0 ? ta : tb, to = n.z > 0 ? tb : ta;
        prim.kind = Prim::Kind::Arc;
        prim.start = angle_mod(from);
        prim.sweep = angle_mod(to - from);
        prim.a = on_circle(prim.c, s.r, prim.start);
        prim.b = on_circle(prim.c, s.r, prim.start + prim.sweep);
        // Coincident ends: no length (a full turn is a circle in the kernel).
        if (s.r * prim.sweep <= tol || dist(prim.a, prim.b) <= tol) return Outcome::Zero;
        return Outcome::Drawn;
      }
      // Tilted out of the drawing plane: its projection is part of an
      // ellipse, drawn as a polyline.
      tqk::Vec3 u = arc ? s.a - s.c : tqk::Vec3{};
      u = u - dot(u, n) * n;
      if (norm(u) <= tol) {
        if (arc) return Outcome::Zero;
        u = perpendicular(n);
      } else {
        u = (1 / norm(u)) * u;
      }
      tqk::Vec3 v = cross(n, u);
      double sweep = kTwoPi;
      if (arc) {
        tqk::Vec3 w = s.b - s.c;
        sweep = angle_mod(std::atan2(dot(w, v), dot(w, u)));
        if (s.r * sweep <= tol) return Outcome::Zero;
      }
      prim.kind = Prim::Kind::Polyline;
      prim.points = tilted_points(s.c, s.r, u, v, sweep);
      if (polyline_length(prim.points) <= tol) return Outcome::Zero;
      return Outcome::Drawn;
    }

    default:
      return Outcome::Other;  // vectors, empty entities, containers
  }
}

Box prim_box(const Prim &p) {
  Box b;
  switch (p.kind) {
    case Prim::Kind::Point:
      b.add(p.a);
      break;
    case Prim::Kind::Line:
      b.add(p.a);
      b.add(p.b);
      break;
    case Prim::Kind::Circle:
      b.add(Point2{p.c.x - p.r, p.c.y - p.r});
      b.add(Point2{p.c.x + p.r, p.c.y + p.r});
      break;
    case Prim::Kind::Arc:
      b.add(p.a);
      b.add(p.b);
      // The quadrant points the arc passes.
      for (int k = 0; k < 8; ++k) {
        double q = k * std::numbers::pi / 2;
        if (q > p.start && q < p.start + p.sweep) b.add(on_circle(p.c, p.r, q));
      }
      break;
    case Prim::Kind::Polyline:
    case Prim::Kind::Fill:
      for (Point2 q : p.points) b.add(q);
      break;
    case Prim::Kind::Text:
      b.add(p.a);  // a picture holds no text; its extent is the anchor
      break;
  }
  return b;
}

// Characters of a UTF-8 text.
std::size_t detail_chars(const std::string &text) {
  std::size_t chars = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++chars;
  return chars;
}

// Rough advance of a caption in the sans-serif faces the writers use.
double caption_width(const std::string &text, double height) {
  std::size_t chars = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++chars;  // count UTF-8 sequences, not bytes
  return 0.62 * height * static_cast<double>(chars);
}

// The box grown by m on every side, out to whole millimetres so that page
// sizes read as round numbers.
Box with_margin(Box b, double m) {
  b.x0 = std::floor(b.x0 - m);
  b.y0 = std::floor(b.y0 - m);
  b.x1 = std::ceil(b.x1 + m);
  b.y1 = std::ceil(b.y1 + m);
  return b;
}

}  // namespace

void Box::add(Point2 p) {
  if (empty) {
    x0 = x1 = p.x;
    y0 = y1 = p.y;
    empty = false;
    return;
  }
  x0 = std::min(x0, p.x);
  y0 = std::min(y0, p.y);
  x1 = std::max(x1, p.x);
  y1 = std::max(y1, p.y);
}

void Box::add(const Box &b) {
  if (b.empty) return;
  add(Point2{b.x0, b.y0});
  add(Point2{b.x1, b.y1});
}

Pen pen_of(const tqk::Style &style) {
  Pen pen;
  pen.type = style.font == 4   ? LineType::Hidden
             : style.font == 5 ? LineType::Center
                               : LineType::Continuous;
  pen.weight = style.width == 2 ? LineWeight::Narrow : LineWeight::Wide;
  return pen;
}

double line_width_mm(LineWeight weight) { return weight == LineWeight::Narrow ? 0.25 : 0.5; }

double pen_width_mm(Pen pen) { return pen.width > 0 ? pen.width : line_width_mm(pen.weight); }

Prim line_prim(Point2 a, Point2 b, Pen pen) {
  Prim p;
  p.kind = Prim::Kind::Line;
  p.a = a;
  p.b = b;
  p.pen = pen;
  return p;
}

Prim polyline_prim(std::vector<Point2> points, Pen pen) {
  Prim p;
  p.kind = Prim::Kind::Polyline;
  p.points = std::move(points);
  p.pen = pen;
  return p;
}

Prim circle_prim(Point2 c, double r, Pen pen) {
  Prim p;
  p.kind = Prim::Kind::Circle;
  p.c = c;
  p.r = r;
  p.pen = pen;
  return p;
}

Prim fill_prim(std::vector<Point2> corners) {
  Prim p;
  p.kind = Prim::Kind::Fill;
  p.points = std::move(corners);
  return p;
}

Prim text_prim(std::string text, Point2 at, double height, HAlign h, VAlign v, double rotation) {
  Prim p;
  p.kind = Prim::Kind::Text;
  p.text = std::move(text);
  p.a = at;
  p.height = height;
  p.halign = h;
  p.valign = v;
  p.rotation = rotation;
  return p;
}

const std::vector<double> &dash_pattern_mm(LineType type) {
  static const std::vector<double> continuous;
  static const std::vector<double> hidden{12 * kPatternD, 3 * kPatternD};
  static const std::vector<double> center{24 * kPatternD, 3 * kPatternD, 0.5 * kPatternD,
                                          3 * kPatternD};
  switch (type) {
    case LineType::Hidden:
      return hidden;
    case LineType::Center:
      return center;
    default:
      return continuous;
  }
}

Picture make_picture(const tqk::Drawing &drawing) {
  Picture pic;
  const int nsets = static_cast<int>(drawing.sets.size());
  pic.sets.reserve(drawing.sets.size());
  for (int i = 0; i < nsets; ++i) {
    const tqk::SetInfo &s = drawing.sets[i];
    // Sets are listed in opening order, so a parent comes before its child;
    // any other index is taken as top level.
    int parent = s.parent >= 0 && s.parent < i ? s.parent : -1;
    pic.sets.push_back({s.name, parent});
  }

  for (const tqk::DrawnEntity &e : drawing.entities) {
    Prim prim;
    switch (project(e, prim)) {
      case Outcome::Drawn:
        // A silhouette is the contour of a region, laid over outline that is
        // drawn already (and closing half profiles along their axis): it is
        // not an edge of its own.
        if (prim.silhouette) {
          ++pic.skipped_silhouette;
          break;
        }
        prim.set = e.set >= 0 && e.set < nsets ? e.set : -1;
        pic.prims.push_back(std::move(prim));
        break;
      case Outcome::Zero:
        ++pic.skipped_zero;
        break;
      case Outcome::Invalid:
        ++pic.skipped_invalid;
        break;
      case Outcome::Other:
        ++pic.skipped_other;
        break;
    }
  }
  for (const Prim &p : pic.prims) pic.extents.add(prim_box(p));
  return pic;
}

Box dimension_extents(const std::vector<DimensionMark> &marks) {
  Box b;
  for (const DimensionMark &m : marks) {
    for (const auto &[p, q] : m.lines) {
      b.add(p);
      b.add(q);
    }
    for (const auto &f : m.fills)
      for (Point2 p : f) b.add(p);
    // The text: as wide as the layout takes it, along its angle.
    const double w = 0.9 * m.text_height * static_cast<double>(detail_chars(m.text)) / 2;
    const double a = m.text_angle_deg * std::numbers::pi / 180;
    const Point2 u{std::cos(a), std::sin(a)}, up{-u.y, u.x};
    for (double s : {-1.0, 1.0})
      for (double t : {0.0, 1.0})
        b.add(Point2{m.text_at.x + s * w * u.x + t * m.text_height * up.x,
                     m.text_at.y + s * w * u.y + t * m.text_height * up.y});
  }
  return b;
}

Page drawing_page(const tqk::Drawing &drawing) {
  Page page;
  PlacedView view;
  view.picture = make_picture(drawing);
  Box b = view.picture.extents;
  if (b.empty) {
    b.add(Point2{-5, -5});
    b.add(Point2{5, 5});
  }
  double margin = 5 + 0.02 * std::max(b.width(), b.height());
  page.bounds = with_margin(b, margin);
  page.views.push_back(std::move(view));
  return page;
}

Page sheet_page(const std::vector<SheetView> &views) {
  Page page;
  const int n = static_cast<int>(views.size());
  double largest = 0;
  for (const SheetView &v : views) {
    PlacedView pv;
    pv.picture = make_picture(v.drawing);
    pv.caption = v.caption;
    pv.dimensions = v.dimensions;
    pv.picture.extents.add(dimension_extents(pv.dimensions));  // room for them
    largest = std::max({largest, pv.picture.extents.width(), pv.picture.extents.height()});
    page.views.push_back(std::move(pv));
  }
  if (n == 0) {
    page.bounds = with_margin(Box{-5, -5, 5, 5, false}, 5);
    return page;
  }
  const double text = std::max(3.5, 0.035 * largest);  // caption height
  const double gap = 3 * text;                         // between columns and rows
  const double band = 2.5 * text;                      // caption band under a row
  const double margin = 2 * text + 5;

  auto cell_width = [&](const PlacedView &v) {
    return std::max(v.picture.extents.width(), caption_width(v.caption, text));
  };
  // Rows of `cols` views: column widths and row heights of the views in them.
  struct Grid {
    int cols = 1, rows = 1;
    std::vector<double> colw, rowh;
    double width = 0, height = 0;
  };
  auto grid = [&](int cols) {
    Grid g;
    g.cols = cols;
    g.rows = (n + cols - 1) / cols;
    g.colw.assign(cols, 0);
    g.rowh.assign(g.rows, 0);
    for (int i = 0; i < n; ++i) {
      g.colw[i % cols] = std::max(g.colw[i % cols], cell_width(page.views[i]));
      g.rowh[i / cols] = std::max(g.rowh[i / cols], page.views[i].picture.extents.height());
    }
    for (double w : g.colw) g.width += w;
    for (double h : g.rowh) g.height += h + band;
    g.width += gap * (cols - 1) + 2 * margin;
    g.height += gap * (g.rows - 1) + 2 * margin;
    return g;
  };
  // The arrangement closest to a landscape sheet of A-series proportions,
  // smaller sheets preferred.
  Grid best;
  double best_score = 0;
  for (int cols = 1; cols <= n; ++cols) {
    Grid g = grid(cols);
    double aspect = g.width / g.height;
    double score =
        g.width * g.height * std::max(aspect / std::numbers::sqrt2, std::numbers::sqrt2 / aspect);
    if (cols == 1 || score < best_score) {
      best = g;
      best_score = score;
    }
  }

  best.width = std::ceil(best.width);  // whole millimetres
  best.height = std::ceil(best.height);
  double top = best.height - margin;  // the page runs from (0, 0) to (width, height)
  std::vector<double> colx(best.cols, margin);
  for (int c = 1; c < best.cols; ++c) colx[c] = colx[c - 1] + best.colw[c - 1] + gap;
  for (int row = 0; row < best.rows; ++row) {
    double bottom = top - best.rowh[row];  // bottom of the row's views
    for (int col = 0; col < best.cols; ++col) {
      int i = row * best.cols + col;
      if (i >= n) break;
      PlacedView &v = page.views[i];
      const Box &e = v.picture.extents;
      double cx = colx[col] + best.colw[col] / 2;
      if (!e.empty) {
        v.dx = cx - (e.x0 + e.x1) / 2;
        v.dy = bottom - e.y0;  // on the row's base line, right above its caption
      }
      v.caption_at = {cx, bottom - 1.6 * text};
      v.caption_height = text;
    }
    top = bottom - band - gap;
  }
  page.bounds = Box{0, 0, best.width, best.height, false};
  return page;
}

}  // namespace tqx
