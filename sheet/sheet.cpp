// The sheet: paper and scale, the views in projection, frame, title block,
// projection symbol and parameter table as marks of a paper page.
#include "sheet/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tqs {

using tqx::Box;
using tqx::HAlign;
using tqx::Pen;
using tqx::Point2;
using tqx::Prim;
using tqx::VAlign;

namespace {

// ISO 5457: filing margin on the left, 10 mm elsewhere.
constexpr double kFilingMargin = 20;
constexpr double kMargin = 10;
constexpr double kCentringMarkIn = 5;  // how far centring marks reach into the drawing space
// ISO 128 line widths (line group 0.5) and ISO 3098 lettering.
constexpr double kWide = 0.7;   // frame, title block border
constexpr double kThin = 0.25;  // title block lines, symbol centre lines
constexpr double kSymbolLine = 0.35;
constexpr double kLabelHeight = 3.5;  // view labels
constexpr double kLabelBand = 7;      // label height and the space under it
constexpr double kGap = 12;           // between views
constexpr double kClearance = 5;      // views off the frame and the title block
constexpr double kCharWidth = 0.85;   // rough advance of a letter, per letter height
constexpr double kTitleWidth = 180;   // ISO 7200
constexpr double kTitleHeight = 44;
constexpr double kFieldLabel = 1.8;  // field names in the title block
constexpr double kFieldValue = 3.5;
constexpr double kTableText = 2.5;
constexpr double kTableRow = 4.5;

Pen pen(double width, tqx::LineType type = tqx::LineType::Continuous) {
  Pen p;
  p.type = type;
  p.weight = width >= 0.5 ? tqx::LineWeight::Wide : tqx::LineWeight::Narrow;
  p.width = width;
  return p;
}

double text_width(const std::string &text, double height) {
  std::size_t chars = 0;
  for (unsigned char ch : text)
    if ((ch & 0xC0) != 0x80) ++chars;
  return kCharWidth * height * static_cast<double>(chars);
}

Box box(double x0, double y0, double x1, double y1) { return Box{x0, y0, x1, y1, false}; }

Box grown(Box b, double by) {
  if (b.empty) return b;
  return box(b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by);
}

Box moved(Box b, double dx, double dy) {
  if (b.empty) return b;
  return box(b.x0 + dx, b.y0 + dy, b.x1 + dx, b.y1 + dy);
}

bool overlap(const Box &a, const Box &b) {
  if (a.empty || b.empty) return false;
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

bool inside(const Box &a, const Box &outer) {
  return a.empty || (a.x0 >= outer.x0 && a.x1 <= outer.x1 && a.y0 >= outer.y0 && a.y1 <= outer.y1);
}

void rect(std::vector<Prim> &out, const Box &b, Pen p) {
  out.push_back(tqx::polyline_prim(
      {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}, {b.x0, b.y0}}, p));
}

// The extents of a picture, or a small box about the origin for an empty one.
Box extents_of(const tqx::Picture &pic) {
  if (!pic.extents.empty) return pic.extents;
  return box(-1, -1, 1, 1);
}

// Grid cell (column, row) of a role about the principal view at (1, 1); row
// 0 is the top. First angle: the view from the left stands on the right, the
// view from above below; third angle the other way round.
std::pair<int, int> cell_of(Role role, Projection proj) {
  const bool first = proj == Projection::FirstAngle;
  switch (role) {
    case Role::Principal:
      return {1, 1};
    case Role::FromLeft:
      return {first ? 2 : 0, 1};
    case Role::FromRight:
      return {first ? 0 : 2, 1};
    case Role::Plan:
      return {1, first ? 2 : 0};
    case Role::FromBelow:
      return {1, first ? 0 : 2};
    default:
      return {-1, -1};
  }
}

// The views arranged at one scale, relative to the block's lower left corner.
struct Arrangement {
  struct Item {
    Point2 offset;  // dx, dy of the view
    Box drawing;    // its drawing on the paper
    Box label;
    Point2 label_at;  // label anchor (centre of its baseline)
  };
  std::vector<Item> items;
  double width = 0, height = 0;
};

// How the views that are no projection of the principal view are put: in
// the free corners of the grid, in a column of their own on the right, or
// in a row of their own at the bottom.
enum class Others { Corners, Column, Row };

Arrangement arrange(const std::vector<ViewInput> &views, std::vector<int> cells_col,
                    std::vector<int> cells_row, double s, double room, Others others) {
  const int n = static_cast<int>(views.size());
  Arrangement a;
  a.items.resize(n);
  if (others == Others::Corners) {
    bool used[3][3] = {};
    for (int i = 0; i < n; ++i)
      if (cells_col[i] >= 0) used[cells_col[i]][cells_row[i]] = true;
    // A view apart gets a corner (top right first), or the place above or
    // below the principal view when that is free; the rest stack on the right.
    static constexpr int kCorners[6][2] = {{2, 0}, {0, 0}, {0, 2}, {2, 2}, {1, 0}, {1, 2}};
    for (int i = 0; i < n; ++i) {
      if (cells_col[i] >= 0) continue;
      for (const auto &c : kCorners) {
        if (used[c[0]][c[1]]) continue;
        used[c[0]][c[1]] = true;
        cells_col[i] = c[0] == 1 ? 4 : c[0];  // 4: the principal's column, not sharing x
        cells_row[i] = c[1];
        break;
      }
    }
  }
  // Column 4 stands for column 1 without sharing its x range.
  auto grid_col = [&](int i) { return cells_col[i] == 4 ? 1 : cells_col[i]; };
  // Shared ranges: the principal's column shares x, its row shares y.
  Box col_x, row_y;
  for (int i = 0; i < n; ++i) {
    const Box e = extents_of(views[i].picture);
    if (cells_col[i] == 1) col_x.add(e);
    if (cells_row[i] == 1) row_y.add(e);
  }
  // The part of the model each view is placed by: x range, y range.
  std::vector<Box> range(n);
  for (int i = 0; i < n; ++i) {
    const Box e = extents_of(views[i].picture);
    Box r = e;
    if (cells_col[i] == 1) r.x0 = col_x.x0, r.x1 = col_x.x1;
    if (cells_row[i] == 1) r.y0 = row_y.y0, r.y1 = row_y.y1;
    range[i] = r;
  }
  auto cell_w = [&](int i) {
    return std::max(s * range[i].width() + 2 * room, text_width(views[i].title, kLabelHeight));
  };
  auto cell_h = [&](int i) { return s * range[i].height() + 2 * room + kLabelBand; };

  // The 3 x 3 grid.
  double colw[3] = {0, 0, 0}, rowh[3] = {0, 0, 0};
  bool col_used[3] = {false, false, false}, row_used[3] = {false, false, false};
  for (int i = 0; i < n; ++i) {
    if (cells_col[i] < 0) continue;
    const int c = grid_col(i);
    colw[c] = std::max(colw[c], cell_w(i));
    rowh[cells_row[i]] = std::max(rowh[cells_row[i]], cell_h(i));
    col_used[c] = row_used[cells_row[i]] = true;
  }
  double colx[4];
  double x = 0;
  for (int c = 0; c < 3; ++c) {
    colx[c] = x;
    if (col_used[c]) x += colw[c] + kGap;
  }
  colx[3] = x;  // the column of the other views
  double grid_h = 0;
  for (int r = 0; r < 3; ++r)
    if (row_used[r]) grid_h += rowh[r] + kGap;
  grid_h = std::max(0.0, grid_h - kGap);

  const double grid_w = std::max(0.0, colx[3] - kGap);

  // The other views, stacked in a column of their own on the right, or side
  // by side in a row of their own at the bottom.
  double others_w = 0, others_h = 0;
  const bool row_of_others = others == Others::Row;
  for (int i = 0; i < n; ++i) {
    if (cells_col[i] >= 0) continue;
    if (row_of_others) {
      others_w += cell_w(i) + kGap;
      others_h = std::max(others_h, cell_h(i));
    } else {
      others_w = std::max(others_w, cell_w(i));
      others_h += cell_h(i) + kGap;
    }
  }
  if (row_of_others)
    others_w = std::max(0.0, others_w - kGap);
  else
    others_h = std::max(0.0, others_h - kGap);
  const double band = row_of_others && others_h > 0 ? others_h + kGap : 0;  // under the grid
  if (row_of_others) {
    a.width = std::max(grid_w, others_w);
    a.height = grid_h + band;
  } else {
    a.height = std::max(grid_h, others_h);
    a.width = others_w > 0 ? colx[3] + others_w : grid_w;
  }

  // Row tops, from the block's top down.
  double rowtop[3];
  double y = a.height;  // the grid stands on the row of others, if any
  for (int r = 0; r < 3; ++r) {
    rowtop[r] = y;
    if (row_used[r]) y -= rowh[r] + kGap;
  }
  double other_top = a.height, other_x = 0;
  for (int i = 0; i < n; ++i) {
    Arrangement::Item &it = a.items[i];
    double cx0, cw, ctop, ch;  // the cell
    if (cells_col[i] >= 0) {
      cx0 = colx[grid_col(i)];
      cw = colw[grid_col(i)];
      ctop = rowtop[cells_row[i]];
      ch = rowh[cells_row[i]];
    } else if (row_of_others) {
      cx0 = other_x;
      cw = cell_w(i);
      ctop = others_h;
      ch = cell_h(i);
      other_x += cw + kGap;
    } else {
      cx0 = colx[3];
      cw = others_w;
      ctop = other_top;
      ch = cell_h(i);
      other_top -= ch + kGap;
    }
    // The placed range centred across the cell; down the cell under the
    // label band, centred in what is left.
    const Box &r = range[i];
    const double px0 = cx0 + (cw - s * r.width()) / 2;
    const double free_h = ch - kLabelBand - 2 * room;
    const double py0 = ctop - ch + room + (free_h - s * r.height()) / 2;
    it.offset = {px0 - s * r.x0, py0 - s * r.y0};
    const Box e = extents_of(views[i].picture);
    it.drawing = box(s * e.x0 + it.offset.x, s * e.y0 + it.offset.y, s * e.x1 + it.offset.x,
                     s * e.y1 + it.offset.y);
    const double top = py0 + s * r.height() + room;
    const double lw = text_width(views[i].title, kLabelHeight);
    const double lx = px0 + s * r.width() / 2;
    it.label_at = {lx, top + kLabelBand - kLabelHeight - 0.5};
    it.label = box(lx - lw / 2, it.label_at.y - 0.3 * kLabelHeight, lx + lw / 2,
                   it.label_at.y + kLabelHeight);
  }
  return a;
}

// The title block's height with the table above it, and the table's rows per column.
struct TableShape {
  int columns = 0, rows = 0;
  double height = 0;
};

TableShape table_shape(std::size_t n) {
  TableShape t;
  if (n == 0) return t;
  t.columns = n <= 24 ? 1 : n <= 48 ? 2 : 3;
  t.rows = static_cast<int>((n + t.columns - 1) / t.columns);
  t.height = kTableRow * (t.rows + 1);
  return t;
}

// Where the views may not go on a paper: the title block and the table.
struct Reserved {
  Box frame, title, table;
};

Reserved reserved_on(const Paper &p, std::size_t table_rows) {
  Reserved r;
  r.frame = box(kFilingMargin, kMargin, p.width - kMargin, p.height - kMargin);
  r.title = box(r.frame.x1 - kTitleWidth, r.frame.y0, r.frame.x1, r.frame.y0 + kTitleHeight);
  const TableShape t = table_shape(table_rows);
  if (t.height > 0) r.table = box(r.title.x0, r.title.y1, r.title.x1, r.title.y1 + t.height);
  return r;
}

// The placement of the arrangement on the paper: the lower left corner of
// the block, nearest the middle of the drawing space with every view and
// label inside the frame and clear of the title block and table.
std::optional<Point2> place(const Arrangement &a, const Reserved &r) {
  const Box space = grown(r.frame, -kClearance);
  if (a.width > space.width() || a.height > space.height()) return std::nullopt;
  const Box title = grown(r.title, kClearance), table = grown(r.table, kClearance);
  const Point2 middle{(space.x0 + space.x1) / 2, (space.y0 + space.y1) / 2};
  std::optional<Point2> best;
  double best_d = std::numeric_limits<double>::infinity();
  constexpr int kSteps = 48;
  const double free_x = space.width() - a.width, free_y = space.height() - a.height;
  for (int i = 0; i <= kSteps; ++i) {
    for (int j = 0; j <= kSteps; ++j) {
      const double ox = space.x0 + free_x * i / kSteps, oy = space.y0 + free_y * j / kSteps;
      bool ok = true;
      for (const Arrangement::Item &it : a.items) {
        for (const Box &b : {it.drawing, it.label}) {
          const Box m = moved(b, ox, oy);
          if (!inside(m, space) || overlap(m, title) || overlap(m, table)) ok = false;
        }
        if (!ok) break;
      }
      if (!ok) continue;
      const double d = std::hypot(ox + a.width / 2 - middle.x, oy + a.height / 2 - middle.y);
      if (d < best_d) {
        best_d = d;
        best = Point2{ox, oy};
      }
    }
  }
  return best;
}

// ISO 5457 frame: the frame's border, the trimmed edge's centring marks.
void draw_frame(std::vector<Prim> &out, const Paper &p, const Box &frame) {
  rect(out, frame, pen(kWide));
  const double mx = (frame.x0 + frame.x1) / 2, my = (frame.y0 + frame.y1) / 2;
  out.push_back(tqx::line_prim({mx, 0}, {mx, frame.y0 + kCentringMarkIn}, pen(kWide)));
  out.push_back(tqx::line_prim({mx, p.height}, {mx, frame.y1 - kCentringMarkIn}, pen(kWide)));
  out.push_back(tqx::line_prim({0, my}, {frame.x0 + kCentringMarkIn, my}, pen(kWide)));
  out.push_back(tqx::line_prim({p.width, my}, {frame.x1 - kCentringMarkIn, my}, pen(kWide)));
}

// The projection symbol (ISO 5456-2): a truncated cone, its small end on the
// left, and its view from the small end (two circles), on the right of it in
// first angle, on the left in third angle. h is the large diameter.
void draw_projection_symbol(std::vector<Prim> &out, Point2 centre, double h, Projection proj) {
  const double d = h / 2, len = h, gap = 0.6 * h;
  const double total = len + gap + h;
  const double x0 = centre.x - total / 2;
  const bool first = proj == Projection::FirstAngle;
  const double cone_x = first ? x0 : x0 + h + gap;  // left end of the cone view
  const double circ_x = first ? x0 + len + gap + h / 2 : x0 + h / 2;
  const double cy = centre.y;
  out.push_back(tqx::polyline_prim({{cone_x, cy - d / 2},
                                    {cone_x + len, cy - h / 2},
                                    {cone_x + len, cy + h / 2},
                                    {cone_x, cy + d / 2},
                                    {cone_x, cy - d / 2}},
                                   pen(kSymbolLine)));
  out.push_back(tqx::circle_prim({circ_x, cy}, h / 2, pen(kSymbolLine)));
  out.push_back(tqx::circle_prim({circ_x, cy}, d / 2, pen(kSymbolLine)));
  const Pen centre_line = pen(kThin / 1.4, tqx::LineType::Continuous);
  const double over = 0.2 * h;
  out.push_back(tqx::line_prim({std::min(cone_x, circ_x - h / 2) - over, cy},
                               {std::max(cone_x + len, circ_x + h / 2) + over, cy}, centre_line));
  out.push_back(
      tqx::line_prim({circ_x, cy - h / 2 - over}, {circ_x, cy + h / 2 + over}, centre_line));
}

// One field of the title block: its name small at the top left, its value below.
void field(std::vector<Prim> &out, const Box &cell, const std::string &name,
           const std::string &value, double value_height = kFieldValue) {
  rect(out, cell, pen(kThin));
  out.push_back(tqx::text_prim(name, {cell.x0 + 1, cell.y1 - 1 - kFieldLabel}, kFieldLabel));
  if (value.empty()) return;
  // A value too long for its cell is set smaller to fit.
  double hgt = value_height;
  const double room = cell.width() - 3;
  const double w = text_width(value, hgt);
  if (w > room) hgt = std::max(1.8, hgt * room / w);
  out.push_back(tqx::text_prim(value, {cell.x0 + 1.5, cell.y0 + 1.8}, hgt));
}

// ISO 7200 title block, 180 mm wide, its lower right corner at the frame's.
void draw_title_block(std::vector<Prim> &out, const Box &b, const Sheet &s, const TitleFields &f) {
  const double x = b.x0, y = b.y0;
  auto cell = [&](double x0, double y0, double x1, double y1) {
    return box(x + x0, y + y0, x + x1, y + y1);
  };
  // rows from the top: 10, 14, 12, 8 mm
  field(out, cell(0, 34, 45, 44), "Drawn by", f.drawn_by);
  field(out, cell(45, 34, 90, 44), "Checked by", f.checked_by);
  field(out, cell(90, 34, 125, 44), "Date", f.date);
  field(out, cell(125, 34, 180, 44), "Material", f.material);
  field(out, cell(0, 20, 25, 34), "Scale", s.scale.text(), 5);
  field(out, cell(25, 20, 45, 34), "Paper", s.paper.name, 5);
  field(out, cell(45, 20, 60, 34), "Unit", "mm", 5);
  const Box sym = cell(60, 20, 90, 34);
  rect(out, sym, pen(kThin));
  out.push_back(tqx::text_prim(s.projection == Projection::FirstAngle ? "Projection (first angle)"
                                                                      : "Projection (third angle)",
                               {sym.x0 + 1, sym.y1 - 1 - kFieldLabel}, 1.5));
  draw_projection_symbol(out, {(sym.x0 + sym.x1) / 2, sym.y0 + 5.5}, 7, s.projection);
  field(out, cell(90, 20, 180, 34), "Drawing number", f.drawing_number, 5);
  field(out, cell(0, 8, 125, 20), "Title", f.title, 5);
  field(out, cell(125, 8, 180, 20), "Part", f.part);
  field(out, cell(0, 0, 25, 8), "Sheet", "1/1", 2.5);
  const Box made = cell(25, 0, 180, 8);
  rect(out, made, pen(kThin));
  out.push_back(tqx::text_prim("drawn with " + f.version, {made.x0 + 1.5, made.y0 + 2.5}, 2.5));
  rect(out, b, pen(kWide));
}

void draw_table(std::vector<Prim> &out, const Box &b,
                const std::vector<std::pair<std::string, std::string>> &rows) {
  const TableShape t = table_shape(rows.size());
  rect(out, b, pen(kWide));
  const double colw = b.width() / t.columns;
  const double value_w = 18;
  out.push_back(tqx::line_prim({b.x0, b.y1 - kTableRow}, {b.x1, b.y1 - kTableRow}, pen(kThin)));
  out.push_back(tqx::text_prim("Parameters", {b.x0 + 1.5, b.y1 - kTableRow + 1.2}, kTableText));
  for (int c = 0; c < t.columns; ++c) {
    const double cx = b.x0 + c * colw;
    if (c > 0) out.push_back(tqx::line_prim({cx, b.y0}, {cx, b.y1 - kTableRow}, pen(kThin)));
    out.push_back(tqx::line_prim({cx + colw - value_w, b.y0},
                                 {cx + colw - value_w, b.y1 - kTableRow}, pen(kThin)));
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int c = static_cast<int>(i) / t.rows, r = static_cast<int>(i) % t.rows;
    const double cx = b.x0 + c * colw;
    const double top = b.y1 - kTableRow * (r + 1);
    if (r > 0 || c == 0) out.push_back(tqx::line_prim({cx, top}, {cx + colw, top}, pen(kThin)));
    double hgt = kTableText;
    const double room = colw - value_w - 2.5;
    const double w = text_width(rows[i].first, hgt);
    if (w > room) hgt = std::max(1.5, hgt * room / w);
    out.push_back(tqx::text_prim(rows[i].first, {cx + 1.2, top - kTableRow + 1.2}, hgt));
    out.push_back(tqx::text_prim(rows[i].second, {cx + colw - 1.2, top - kTableRow + 1.2},
                                 kTableText, HAlign::Right));
  }
}

// The canonical text of a prim for comparing geometry.
std::string canonical(const Prim &p, double tol) {
  auto q = [&](double v) { return std::llround(v / tol); };
  std::string s = fmt::format("{} {} {}", static_cast<int>(p.kind), static_cast<int>(p.pen.type),
                              static_cast<int>(p.pen.weight));
  auto pt = [&](Point2 a) { s += fmt::format(" {} {}", q(a.x), q(a.y)); };
  switch (p.kind) {
    case Prim::Kind::Line: {
      // either direction
      Point2 a = p.a, b = p.b;
      if (std::make_pair(q(b.x), q(b.y)) < std::make_pair(q(a.x), q(a.y))) std::swap(a, b);
      pt(a);
      pt(b);
      break;
    }
    case Prim::Kind::Circle:
      pt(p.c);
      s += fmt::format(" {}", q(p.r));
      break;
    case Prim::Kind::Arc:
      pt(p.c);
      pt(p.a);
      pt(p.b);
      s += fmt::format(" {}", q(p.r));
      break;
    default:
      pt(p.a);
      for (Point2 a : p.points) pt(a);
  }
  return s;
}

}  // namespace

std::string Scale::text() const { return fmt::format("{}:{}", paper, model); }

std::optional<Scale> parse_scale(std::string_view text) {
  const auto colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  auto whole = [](std::string_view t) -> int {
    if (t.empty() || t.size() > 5) return 0;
    int v = 0;
    for (char ch : t) {
      if (ch < '0' || ch > '9') return 0;
      v = v * 10 + (ch - '0');
    }
    return v >= 1 && v <= 10000 ? v : 0;
  };
  const long long a = whole(text.substr(0, colon)), b = whole(text.substr(colon + 1));
  if (a == 0 || b == 0 || (a != 1 && b != 1)) return std::nullopt;
  return Scale{a, b};
}

const std::vector<Scale> &standard_scales() {
  static const std::vector<Scale> scales{{50, 1}, {20, 1},  {10, 1},  {5, 1},   {2, 1},
                                         {1, 1},  {1, 2},   {1, 5},   {1, 10},  {1, 20},
                                         {1, 50}, {1, 100}, {1, 200}, {1, 500}, {1, 1000}};
  return scales;
}

const std::vector<Paper> &papers() {
  static const std::vector<Paper> list{{"A4", 210, 297}, {"A4", 297, 210}, {"A3", 420, 297},
                                       {"A2", 594, 420}, {"A1", 841, 594}, {"A0", 1189, 841}};
  return list;
}

std::vector<Paper> papers_named(std::string_view name) {
  std::vector<Paper> out;
  std::string upper(name);
  for (char &ch : upper)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  for (const Paper &p : papers())
    if (p.name == upper) out.push_back(p);
  return out;
}

bool same_geometry(const tqx::Picture &a, const tqx::Picture &b) {
  if (a.prims.size() != b.prims.size()) return false;
  if (a.prims.empty()) return true;
  const double size = std::max({1.0, a.extents.width(), a.extents.height()});
  const double tol = 1e-6 * size;
  auto texts = [&](const tqx::Picture &p) {
    std::vector<std::string> t;
    t.reserve(p.prims.size());
    for (const Prim &q : p.prims) t.push_back(canonical(q, tol));
    std::sort(t.begin(), t.end());
    return t;
  };
  return texts(a) == texts(b);
}

tqx::MarkGroup &Sheet::annotate(int view, const std::string &group) {
  for (tqx::MarkGroup &g : page.marks)
    if (g.view == view && g.name == group) return g;
  page.marks.push_back({group, view, {}});
  return page.marks.back();
}

bool Sheet::is_free(const Box &b, int except) const {
  if (!inside(b, frame) || overlap(b, title_block) || overlap(b, table)) return false;
  for (int i = 0; i < static_cast<int>(views.size()); ++i) {
    if (i == except) continue;
    if (overlap(b, views[i].box) || overlap(b, views[i].label)) return false;
  }
  return true;
}

bool make_sheet(std::vector<ViewInput> views, const Options &options, Sheet *sheet,
                std::string *error) {
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return false;
  };
  *sheet = Sheet{};
  sheet->projection = options.projection;

  // Leave out views that repeat one before them.
  std::vector<ViewInput> kept;
  for (ViewInput &v : views) {
    const ViewInput *same = nullptr;
    for (const ViewInput &k : kept)
      if (same_geometry(k.picture, v.picture)) same = &k;
    if (same) {
      sheet->left_out.emplace_back(v.code, same->code);
      continue;
    }
    kept.push_back(std::move(v));
  }
  if (kept.empty()) return fail("there is no view to put on the sheet");

  // Cells: the first view of each projection role in its place about the
  // principal view; the rest (and every view when there is no principal
  // one) apart.
  const int n = static_cast<int>(kept.size());
  std::vector<int> col(n, -1), row(n, -1);
  bool principal = false;
  for (const ViewInput &v : kept) principal = principal || v.role == Role::Principal;
  bool taken[3][3] = {};
  for (int i = 0; i < n; ++i) {
    if (!principal) break;
    auto [c, r] = cell_of(kept[i].role, options.projection);
    if (c < 0 || taken[c][r]) continue;
    taken[c][r] = true;
    col[i] = c;
    row[i] = r;
  }

  const double room = std::max(0.0, options.annotation_room);
  std::vector<Paper> candidates;
  if (options.paper) {
    candidates = papers_named(*options.paper);
    if (candidates.empty())
      return fail(fmt::format("unknown paper \"{}\": use A4, A3, A2, A1 or A0", *options.paper));
  } else {
    candidates = papers();
  }
  std::vector<Scale> scales;
  if (options.scale) {
    scales.push_back(*options.scale);
  } else {
    scales = standard_scales();
    if (!options.paper)  // the series on down, for views of any size
      for (long long decade = 1000; decade <= 100000000000000000LL; decade *= 10)
        for (long long step : {2, 5, 10}) scales.push_back(Scale{1, decade * step});
  }

  // Whether the views fit a paper at a scale, and where.
  struct Fit {
    Paper paper;
    Scale scale;
    Arrangement arrangement;
    Point2 origin;
  };
  auto try_fit = [&](const Paper &p, const Scale &s) -> std::optional<Fit> {
    for (Others o : {Others::Corners, Others::Column, Others::Row}) {
      Arrangement a = arrange(kept, col, row, s.factor(), room, o);
      if (auto origin = place(a, reserved_on(p, options.table.size())))
        return Fit{p, s, std::move(a), *origin};
    }
    return std::nullopt;
  };
  // The largest scale of the list at which the views fit the paper.
  auto largest_on = [&](const Paper &p) -> std::optional<Fit> {
    for (const Scale &s : scales)
      if (auto f = try_fit(p, s)) return f;
    return std::nullopt;
  };

  std::optional<Fit> fit;
  if (options.paper) {
    // The orientation that takes the larger scale (upright on a tie).
    for (const Paper &p : candidates) {
      auto f = largest_on(p);
      if (f && (!fit || f->scale.factor() > fit->scale.factor())) fit = std::move(f);
    }
    if (!fit)
      return fail(options.scale ? fmt::format("the views do not fit on {} at {}: choose a smaller "
                                              "scale or a larger paper",
                                              candidates.front().name, options.scale->text())
                                : fmt::format("the views do not fit on {} at any standard scale",
                                              candidates.front().name));
  } else if (options.scale) {
    for (const Paper &p : candidates)
      if ((fit = try_fit(p, *options.scale))) break;
    if (!fit)
      return fail(fmt::format(
          "the views do not fit on A0 at {}: choose a smaller scale (or let it be chosen)",
          options.scale->text()));
  } else {
    // The smallest paper up to A2 that holds the views at 1:1, or else at
    // the largest reduction that fits one; A1 and A0 only for views that
    // A2 does not hold even at 1:1000. Then the largest scale on that paper.
    for (bool large : {false, true}) {
      for (const Scale &s : scales) {
        if (s.factor() > 1) continue;
        for (const Paper &p : candidates) {
          if ((p.name == "A1" || p.name == "A0") != large) continue;
          if (try_fit(p, s)) {
            // of A4, the orientation that takes the larger scale
            for (const Paper &q : papers_named(p.name)) {
              auto f = largest_on(q);
              if (f && (!fit || f->scale.factor() > fit->scale.factor())) fit = std::move(f);
            }
            break;
          }
        }
        if (fit) break;
      }
      if (fit) break;
    }
    if (!fit) {
      const ViewInput *largest = &kept.front();
      auto area = [](const ViewInput &v) {
        return extents_of(v.picture).width() * extents_of(v.picture).height();
      };
      for (const ViewInput &v : kept)
        if (area(v) > area(*largest)) largest = &v;
      const Box e = extents_of(largest->picture);
      return fail(
          fmt::format("the views do not fit on any paper at any scale (the largest, {}, measures "
                      "{:.6g} x {:.6g} mm)",
                      largest->title, e.width(), e.height()));
    }
  }

  Sheet &sh = *sheet;
  sh.paper = fit->paper;
  sh.scale = fit->scale;
  const Reserved res = reserved_on(sh.paper, options.table.size());
  sh.frame = res.frame;
  sh.title_block = res.title;
  sh.table = res.table;
  sh.page.paper = true;
  sh.page.bounds = box(0, 0, sh.paper.width, sh.paper.height);

  std::vector<Prim> labels;
  for (int i = 0; i < n; ++i) {
    const Arrangement::Item &it = fit->arrangement.items[i];
    tqx::PlacedView pv;
    pv.picture = std::move(kept[i].picture);
    pv.scale = sh.scale.factor();
    pv.dx = it.offset.x + fit->origin.x;
    pv.dy = it.offset.y + fit->origin.y;
    SheetView sv;
    sv.name = kept[i].name;
    sv.title = kept[i].title;
    sv.code = kept[i].code;
    sv.role = kept[i].role;
    sv.page_view = static_cast<int>(sh.page.views.size());
    sv.box = moved(it.drawing, fit->origin.x, fit->origin.y);
    sv.label = moved(it.label, fit->origin.x, fit->origin.y);
    sh.page.views.push_back(std::move(pv));
    sh.views.push_back(sv);
    const Point2 at{it.label_at.x + fit->origin.x, it.label_at.y + fit->origin.y};
    labels.push_back(tqx::text_prim(sv.title, at, kLabelHeight, HAlign::Center));
  }

  std::vector<Prim> frame, title, table;
  draw_frame(frame, sh.paper, sh.frame);
  draw_title_block(title, sh.title_block, sh, options.fields);
  sh.page.marks.push_back({"FRAME", -1, std::move(frame)});
  sh.page.marks.push_back({"TITLE", -1, std::move(title)});
  if (!sh.table.empty) {
    draw_table(table, sh.table, options.table);
    sh.page.marks.push_back({"TABLE", -1, std::move(table)});
  }
  sh.page.marks.push_back({"LABELS", -1, std::move(labels)});
  return true;
}

}  // namespace tqs
