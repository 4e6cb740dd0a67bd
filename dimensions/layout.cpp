// Placement and drawing of dimensions by ISO 129-1, worked out in paper
// millimetres and handed back in the view's coordinates.
//
// Linear dimensions stand outside the view's outline on their side: the first
// dimension line 10 mm off the outline, further ones stacked every 8 mm, the
// shorter ones nearer the outline so that extension lines never cross a
// dimension line. Each goes to the innermost row where its text and its line
// keep clear of the ones placed already. Extension lines start 1 mm off the
// feature and run 2 mm past the dimension line; texts are 3.5 mm high and
// stand 1 mm above their line, read from the bottom or from the right. Where
// the text does not fit between the arrowheads, the arrowheads point in from
// outside and the text stands beyond the second one. Radii have a leader from
// the arc outwards with a horizontal shoulder under the text; angles an arc
// about the vertex.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dimensions/dims.h"

namespace tqd {

namespace {

using tqx::Point2;

constexpr double kPi = std::numbers::pi;
constexpr double kText = 3.5;        // capital height
constexpr double kCharWidth = 0.9;   // advance per character, in text heights (generous)
constexpr double kTextGap = 1.0;     // text above its line
constexpr double kArrow = 3.0;       // arrowhead length
constexpr double kArrowHalf = 0.55;  // arrowhead half width
constexpr double kExtGap = 1.0;      // extension line off the feature
constexpr double kExtPast = 2.0;     // extension line past the dimension line
constexpr double kFirstRow = 10.0;   // first dimension line off the outline
constexpr double kRowStep = 8.0;     // between stacked dimension lines
constexpr double kClear = 1.0;       // clearance kept around texts

Point2 add(Point2 a, Point2 b) { return {a.x + b.x, a.y + b.y}; }
Point2 sub(Point2 a, Point2 b) { return {a.x - b.x, a.y - b.y}; }
Point2 mul(Point2 a, double s) { return {a.x * s, a.y * s}; }
double dot(Point2 a, Point2 b) { return a.x * b.x + a.y * b.y; }
double len(Point2 a) { return std::hypot(a.x, a.y); }
Point2 unit(Point2 a) {
  double l = len(a);
  return l > 0 ? mul(a, 1 / l) : Point2{1, 0};
}
Point2 perp(Point2 a) { return {-a.y, a.x}; }

double text_width(const std::string &utf8) {
  int chars = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++chars;
  return kCharWidth * kText * chars;
}

// An oriented rectangle: centre, unit axis u, half extents.
struct Rect {
  Point2 c, u;
  double hu = 0, hv = 0;
};

// Separating-axis test of two oriented rectangles.
bool overlap(const Rect &a, const Rect &b) {
  Point2 axes[4] = {a.u, perp(a.u), b.u, perp(b.u)};
  Point2 d = sub(b.c, a.c);
  for (Point2 ax : axes) {
    auto radius = [&](const Rect &r) {
      return r.hu * std::fabs(dot(r.u, ax)) + r.hv * std::fabs(dot(perp(r.u), ax));
    };
    if (std::fabs(dot(d, ax)) > radius(a) + radius(b)) return false;
  }
  return true;
}

bool segment_hits(const Rect &r, Point2 a, Point2 b) {
  // In the rectangle's frame: a clip of the segment against the box.
  Point2 v = perp(r.u);
  Point2 pa = sub(a, r.c), pb = sub(b, r.c);
  double ax = dot(pa, r.u), ay = dot(pa, v), bx = dot(pb, r.u), by = dot(pb, v);
  double t0 = 0, t1 = 1;
  auto clip = [&](double p, double q) {  // p t <= q
    if (p == 0) return q >= 0;
    double t = q / p;
    if (p < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    return t0 <= t1;
  };
  double dx = bx - ax, dy = by - ay;
  return clip(-dx, ax + r.hu) && clip(dx, r.hu - ax) && clip(-dy, ay + r.hv) && clip(dy, r.hv - ay);
}

// The view's drawn elements as segments in paper mm (arcs and circles as
// chords), for the clearance of texts.
std::vector<std::pair<Point2, Point2>> outline_segments(const tqx::Picture &pic, double s) {
  std::vector<std::pair<Point2, Point2>> out;
  auto arc = [&](Point2 c, double r, double a0, double sweep) {
    int n = std::max(4, static_cast<int>(std::ceil(sweep / (2 * kPi) * 48)));
    Point2 prev{};
    for (int i = 0; i <= n; ++i) {
      double t = a0 + sweep * i / n;
      Point2 q{(c.x + r * std::cos(t)) * s, (c.y + r * std::sin(t)) * s};
      if (i) out.push_back({prev, q});
      prev = q;
    }
  };
  for (const tqx::Prim &p : pic.prims) {
    switch (p.kind) {
      case tqx::Prim::Kind::Line:
        out.push_back({mul(p.a, s), mul(p.b, s)});
        break;
      case tqx::Prim::Kind::Circle:
        arc(p.c, p.r, 0, 2 * kPi);
        break;
      case tqx::Prim::Kind::Arc:
        arc(p.c, p.r, p.start, p.sweep);
        break;
      case tqx::Prim::Kind::Polyline:
        for (std::size_t i = 1; i < p.points.size(); ++i)
          out.push_back({mul(p.points[i - 1], s), mul(p.points[i], s)});
        break;
      case tqx::Prim::Kind::Point:
      case tqx::Prim::Kind::Fill:
      case tqx::Prim::Kind::Text:
        break;
    }
  }
  return out;
}

std::vector<Point2> arrowhead(Point2 tip, Point2 toward_tip) {
  Point2 u = unit(toward_tip);
  Point2 back = sub(tip, mul(u, kArrow));
  Point2 w = mul(perp(u), kArrowHalf);
  return {tip, add(back, w), sub(back, w)};
}

// The text of a dimension: direction u (readable), its base line's middle.
Rect text_rect(Point2 base_mid, Point2 u, double width) {
  Point2 up = perp(u);
  return {add(base_mid, mul(up, kText / 2)), u, width / 2 + kClear, kText / 2 + kClear};
}

// Reading direction of a text along direction d: from the bottom or from the
// right (angles in (-90, 90]).
Point2 readable(Point2 d) {
  double a = std::atan2(d.y, d.x);
  if (a > kPi / 2 + 1e-9 || a <= -kPi / 2 + 1e-9) return mul(d, -1);
  return d;
}

class Layout {
 public:
  Layout(const tqx::Picture &pic, double s) : pic_(pic), s_(s), segs_(outline_segments(pic, s)) {}

  std::vector<tqx::DimensionMark> run(const std::vector<Dim> &dims) {
    // Linear dimensions per side, shortest first.
    std::vector<int> order(dims.size());
    for (std::size_t i = 0; i < dims.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
      return measured(dims[a]) * (dims[a].kind == Kind::Angle ? 0 : 1) <
             measured(dims[b]) * (dims[b].kind == Kind::Angle ? 0 : 1);
    });
    std::vector<tqx::DimensionMark> marks(dims.size());
    for (int i : order) {
      const Dim &d = dims[i];
      switch (d.kind) {
        case Kind::Horizontal:
        case Kind::Vertical:
        case Kind::Aligned:
          marks[i] = linear(d);
          break;
        case Kind::Radius:
          marks[i] = radius(d);
          break;
        case Kind::Angle:
          marks[i] = angle(d);
          break;
      }
    }
    // Back into the view's coordinates.
    for (tqx::DimensionMark &m : marks) {
      auto back = [&](Point2 &p) { p = mul(p, 1 / s_); };
      back(m.line_at);
      back(m.text_at);
      for (auto &[a, b] : m.lines) {
        back(a);
        back(b);
      }
      for (auto &f : m.fills)
        for (auto &p : f) back(p);
      m.text_height = kText / s_;
      m.scale = s_;
    }
    return marks;
  }

 private:
  bool texts_clear(const Rect &r) const {
    for (const Rect &t : texts_)
      if (overlap(r, t)) return false;
    return true;
  }
  static bool along(Point2 a, Point2 b, Point2 u) {
    Point2 d = sub(b, a);
    return std::fabs(d.x * u.y - d.y * u.x) <= 1e-9 * std::max(1.0, len(d));
  }

  bool text_clear(const Rect &r) const {
    for (const Rect &t : texts_)
      if (overlap(r, t)) return false;
    for (const auto &[a, b] : segs_)
      if (segment_hits(r, a, b)) return false;
    for (const auto &[a, b] : lines_)
      if (segment_hits(r, a, b)) return false;
    return true;
  }

  void keep(const tqx::DimensionMark &m, const Rect &r) {
    texts_.push_back(r);
    for (const auto &l : m.lines) lines_.push_back(l);
  }

  tqx::DimensionMark linear(const Dim &d) {
    Point2 p1 = mul(d.p1, s_), p2 = mul(d.p2, s_);
    Point2 u = d.kind == Kind::Horizontal ? Point2{1, 0}
               : d.kind == Kind::Vertical ? Point2{0, 1}
                                          : unit(sub(p2, p1));
    Point2 n;
    switch (d.side) {
      case Side::Below:
        n = {0, -1};
        break;
      case Side::Above:
        n = {0, 1};
        break;
      case Side::Left:
        n = d.kind == Kind::Aligned ? perp(u) : Point2{-1, 0};
        break;
      default:
        n = d.kind == Kind::Aligned ? mul(perp(u), -1) : Point2{1, 0};
        break;
    }
    if (d.kind == Kind::Horizontal && std::fabs(n.y) < 0.5) n = {0, -1};
    if (d.kind == Kind::Vertical && std::fabs(n.x) < 0.5) n = {1, 0};
    // Horizontal and vertical dimensions start outside the outline; aligned
    // ones (across the view) next to their points, moving out until clear.
    const tqx::Box &e = pic_.extents;
    double edge = std::max(dot(p1, n), dot(p2, n));
    if (d.kind != Kind::Aligned)
      for (Point2 c :
           {Point2{e.x0, e.y0}, Point2{e.x1, e.y0}, Point2{e.x0, e.y1}, Point2{e.x1, e.y1}})
        edge = std::max(edge, dot(mul(c, s_), n));

    const Point2 tu = readable(u);
    const double w = text_width(d.text);
    tqx::DimensionMark best;
    // First the innermost row clear of everything; failing that, the
    // innermost whose text and dimension line are clear of the other texts
    // (an extension line or the outline may then cross it).
    for (int pass = 0; pass < 2; ++pass)
      for (int row = 0; row < (pass == 0 ? 12 : 60); ++row) {
        double t = edge + kFirstRow + kRowStep * row;
        Point2 f1 = add(p1, mul(n, t - dot(p1, n)));
        Point2 f2 = add(p2, mul(n, t - dot(p2, n)));
        tqx::DimensionMark m;
        m.kind = tqx::DimensionMark::Kind::Linear;
        m.p1 = d.p1;
        m.p2 = d.p2;
        m.line_at = f1;
        m.angle_deg = std::atan2(u.y, u.x) * 180 / kPi;
        m.measurement = measured(d);
        m.text = d.text;
        // Extension lines (none where the feature touches the line).
        for (auto [p, f] : {std::pair{p1, f1}, std::pair{p2, f2}}) {
          if (len(sub(f, p)) > kExtGap + 0.1)
            m.lines.push_back({add(p, mul(n, kExtGap)), add(f, mul(n, kExtPast))});
        }
        // Along the line from a to b (a before b in u).
        Point2 a = dot(f1, u) <= dot(f2, u) ? f1 : f2, b = dot(f1, u) <= dot(f2, u) ? f2 : f1;
        double span = len(sub(b, a));
        bool inside = span >= w + 2 * kArrow + 2;
        Point2 base;
        if (inside) {
          m.lines.push_back({a, b});
          m.fills.push_back(arrowhead(a, mul(u, -1)));
          m.fills.push_back(arrowhead(b, u));
          base = mul(add(a, b), 0.5);
        } else {
          // Arrowheads from outside; the text beyond the end the reader meets last.
          Point2 a_out = sub(a, mul(u, kArrow + 3)), b_out = add(b, mul(u, kArrow + 3));
          m.fills.push_back(arrowhead(a, u));
          m.fills.push_back(arrowhead(b, mul(u, -1)));
          bool after = dot(tu, u) > 0;
          Point2 end = after ? b : a;
          Point2 dir = after ? u : mul(u, -1);
          Point2 far = add(end, mul(dir, kArrow + 2 + w + 1));
          m.lines.push_back({after ? a_out : far, after ? far : b_out});
          base = add(end, mul(dir, kArrow + 2 + w / 2));
        }
        Point2 up = perp(tu);
        m.text_at = add(base, mul(up, kTextGap));
        m.text_angle_deg = std::atan2(tu.y, tu.x) * 180 / kPi;
        Rect r = text_rect(m.text_at, tu, w);
        bool clear = pass == 0 ? text_clear(r) : texts_clear(r);
        // The dimension line must not run through a text placed already (nor,
        // at first, its extension lines).
        for (const Rect &t : texts_)
          for (const auto &[la, lb] : m.lines)
            if ((pass == 0 || along(la, lb, u)) && segment_hits(t, la, lb)) clear = false;
        // Nor share its row with another dimension's line.
        double lo = INFINITY, hi = -INFINITY;
        for (const auto &[la, lb] : m.lines)
          if (std::fabs(dot(la, n) - t) < 1e-6 && std::fabs(dot(lb, n) - t) < 1e-6) {
            lo = std::min({lo, dot(la, u), dot(lb, u)});
            hi = std::max({hi, dot(la, u), dot(lb, u)});
          }
        for (const Row &o : rows_)
          if (std::fabs(dot(o.n, n) - 1) < 1e-9 && std::fabs(o.u.x * u.y - o.u.y * u.x) < 1e-9 &&
              std::fabs(o.t - t) < 1e-6 && lo < o.hi + 2 && o.lo < hi + 2)
            clear = false;
        if (clear) {
          keep(m, r);
          rows_.push_back({n, u, t, lo, hi});
          return m;
        }
        if (row == 0 && pass == 0) best = m;
      }
    return best;
  }

  tqx::DimensionMark radius(const Dim &d) {
    Point2 c = mul(d.p1, s_), q = mul(d.p2, s_);
    Point2 dir = d.side == Side::In ? unit(sub(c, q)) : unit(sub(q, c));
    const double w = text_width(d.text);
    tqx::DimensionMark m;
    for (int k = 0; k < 30; ++k) {
      double leg = (d.side == Side::In ? len(sub(c, q)) : 0) + 6 + 4 * k;
      m = {};
      m.kind = tqx::DimensionMark::Kind::Radius;
      m.diameter = d.diameter;
      m.p1 = d.p1;
      m.p2 = d.p2;
      m.measurement = (d.diameter ? 2 : 1) * measured(d);
      m.text = d.text;
      Point2 knee = add(q, mul(dir, leg));
      Point2 side = {dir.x >= 0 ? 1.0 : -1.0, 0};
      Point2 end = add(knee, mul(side, w + 2));
      m.line_at = knee;
      m.lines.push_back({q, knee});
      m.lines.push_back({knee, end});
      m.fills.push_back(arrowhead(q, mul(dir, -1)));
      m.text_at = add(mul(add(knee, end), 0.5), Point2{0, kTextGap});
      m.text_angle_deg = 0;
      Rect r = text_rect(m.text_at, {1, 0}, w);
      if (text_clear(r) || k == 29) {
        keep(m, r);
        return m;
      }
    }
    return m;
  }

  tqx::DimensionMark angle(const Dim &d) {
    Point2 v = mul(d.p1, s_), a = mul(d.p2, s_), b = mul(d.p3, s_);
    double ta = std::atan2(a.y - v.y, a.x - v.x), tb = std::atan2(b.y - v.y, b.x - v.x);
    double sweep = std::fmod(tb - ta + 4 * kPi, 2 * kPi);
    if (sweep > kPi) {  // the smaller angle, counter-clockwise from ta
      std::swap(ta, tb);
      sweep = 2 * kPi - sweep;
    }
    const double w = text_width(d.text);
    double base_r = std::max(len(sub(a, v)), len(sub(b, v)));
    tqx::DimensionMark m;
    for (int k = 0; k < 30; ++k) {
      double r = base_r + 8 + 6 * k;
      m = {};
      m.kind = tqx::DimensionMark::Kind::Angular;
      m.p1 = d.p1;
      m.p2 = d.p2;
      m.p3 = d.p3;
      m.measurement = measured(d);
      m.text = d.text;
      auto at = [&](double t, double rr) {
        return add(v, Point2{rr * std::cos(t), rr * std::sin(t)});
      };
      for (auto [p, t] : {std::pair{a, ta}, std::pair{b, tb}}) {
        (void)p;
        double from = std::min(len(sub(p, v)), r) + kExtGap;
        if (from < r) m.lines.push_back({at(t, from), at(t, r + kExtPast)});
      }
      int n = std::max(4, static_cast<int>(std::ceil(sweep / (2 * kPi) * 72)));
      for (int i = 0; i < n; ++i)
        m.lines.push_back({at(ta + sweep * i / n, r), at(ta + sweep * (i + 1) / n, r)});
      m.fills.push_back(arrowhead(at(ta, r), Point2{std::sin(ta), -std::cos(ta)}));
      m.fills.push_back(arrowhead(at(tb, r), Point2{-std::sin(tb), std::cos(tb)}));
      double mid = ta + sweep / 2;
      m.line_at = at(mid, r);
      Point2 tu = readable(Point2{-std::sin(mid), std::cos(mid)});
      Point2 out = {std::cos(mid), std::sin(mid)};
      // The text's base line on the outside of the arc.
      Point2 up = perp(tu);
      double lift = dot(up, out) >= 0 ? kTextGap : -(kTextGap + kText);
      m.text_at = add(m.line_at, mul(up, lift));
      m.text_angle_deg = std::atan2(tu.y, tu.x) * 180 / kPi;
      Rect rect = text_rect(m.text_at, tu, w);
      if (text_clear(rect) || k == 29) {
        keep(m, rect);
        return m;
      }
    }
    return m;
  }

  struct Row {
    Point2 n, u;
    double t, lo, hi;
  };

  const tqx::Picture &pic_;
  double s_;
  std::vector<Row> rows_;
  std::vector<std::pair<Point2, Point2>> segs_;
  std::vector<Rect> texts_;
  std::vector<std::pair<Point2, Point2>> lines_;
};

}  // namespace

std::vector<tqx::DimensionMark> lay_out(const std::vector<Dim> &dims, const tqx::Picture &pic,
                                        double scale) {
  if (!(scale > 0) || !std::isfinite(scale)) scale = 1;
  return Layout(pic, scale).run(dims);
}

}  // namespace tqd
