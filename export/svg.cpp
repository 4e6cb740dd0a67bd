// SVG writer: size in mm with a viewBox in drawing units (1 unit = 1 mm), the
// drawing in a group flipped so that y points up, one nested <g id=...> per set.
#include <cmath>
#include <numbers>

#include "export/numbers.h"
#include "export/writers.h"

namespace tqx::detail {

namespace {

// Font size (em) of a caption whose capital letters are caption_height high.
constexpr double kEmPerCapHeight = 1.4;

const char *pen_class(Pen pen) {
  static const char *names[3][2] = {{"visible wide", "visible narrow"},
                                    {"hidden wide", "hidden narrow"},
                                    {"center wide", "center narrow"}};
  return names[static_cast<int>(pen.type)][static_cast<int>(pen.weight)];
}

std::string xml_escape(const std::string &utf8) {
  std::string out;
  for (char32_t cp : utf8_code_points(utf8)) {
    switch (cp) {
      case '<':
        out += "&lt;";
        continue;
      case '>':
        out += "&gt;";
        continue;
      case '&':
        out += "&amp;";
        continue;
      case '"':
        out += "&quot;";
        continue;
      default:
        break;
    }
    // Characters XML does not allow are left out.
    if ((cp < 0x20 && cp != '\t') || (cp >= 0xFFFE && cp <= 0xFFFF)) continue;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else {
      char buf[16];
      std::snprintf(buf, sizeof buf, "&#x%X;", static_cast<unsigned>(cp));
      out += buf;
    }
  }
  return out;
}

class SvgDocument {
 public:
  explicit SvgDocument(const Page &page) : page_(page) {}
  std::string write();

 private:
  void num(double v) { append_number(out_, v); }
  void attr(const char *name, double v) {
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    num(v);
    out_ += '"';
  }
  void indent() { out_.append(2 * depth_, ' '); }
  void style(const Prim &p);
  void prim(const Prim &p);
  void set(int view, int s);
  void dimensions();
  void text(const Prim &p);
  void marks();

  const Page &page_;
  std::string out_;
  int depth_ = 0;
  UniqueNames names_;   // ids on the page
  double unit_ = 1;     // drawing units per mm on paper, in the view being written
  bool marks_ = false;  // writing the page's marks
  std::vector<SetTree> trees_;
  std::vector<std::vector<std::string>> ids_;  // per view and set
};

void SvgDocument::style(const Prim &p) {
  const Pen pen = p.pen;
  out_ += " class=\"";
  out_ += pen_class(pen);
  out_ += '"';
  attr("stroke-width", pen_width_mm(pen) * unit_);
  if (marks_) {  // the marks' own fixed patterns, square ends
    const std::vector<double> &dashes = dash_pattern_mm(pen.type);
    if (!dashes.empty()) {
      out_ += " stroke-dasharray=\"";
      for (std::size_t i = 0; i < dashes.size(); ++i) {
        if (i) out_ += ' ';
        num(dashes[i] * unit_);
      }
      out_ += '"';
    }
    return;
  }
  // A view's lines: the pattern fitted to each path, to 0.0001 mm (it still
  // ends within a micrometre of the path's end).
  const double d = pen_width_mm(pen);
  const Dashes dashes = dashes_for(p, d, d, 1 / unit_);
  if (dashes.count == 0) return;
  auto tenth_micron = [](double v) { return std::round(v * 1e4) / 1e4; };
  out_ += " stroke-dasharray=\"";
  for (int i = 0; i < dashes.count; ++i) {
    if (i) out_ += ' ';
    num(tenth_micron(dashes.on_off[i]));
  }
  out_ += '"';
  if (dashes.offset != 0) attr("stroke-dashoffset", tenth_micron(dashes.offset));
}

void SvgDocument::prim(const Prim &p) {
  indent();
  switch (p.kind) {
    case Prim::Kind::Point:
      // A dot as wide as a wide line.
      out_ += "<circle";
      attr("cx", p.a.x);
      attr("cy", p.a.y);
      attr("r", line_width_mm(LineWeight::Wide) / 2 * unit_);
      out_ += " class=\"";
      out_ += pen_class(p.pen);
      out_ += " point\" fill=\"#000\" stroke=\"none\"/>\n";
      return;
    case Prim::Kind::Line:
      out_ += "<line";
      attr("x1", p.a.x);
      attr("y1", p.a.y);
      attr("x2", p.b.x);
      attr("y2", p.b.y);
      break;
    case Prim::Kind::Circle:
      out_ += "<circle";
      attr("cx", p.c.x);
      attr("cy", p.c.y);
      attr("r", p.r);
      break;
    case Prim::Kind::Arc: {
      // Counter-clockwise in y-up coordinates is the positive sweep; arcs
      // longer than a half turn are drawn in two halves so that neither end
      // point pair is ambiguous.
      int pieces = p.sweep > std::numbers::pi ? 2 : 1;
      out_ += "<path d=\"M";
      num(p.a.x);
      out_ += ' ';
      num(p.a.y);
      for (int k = 1; k <= pieces; ++k) {
        double t = p.start + p.sweep * k / pieces;
        Point2 q = k == pieces ? p.b : Point2{p.c.x + p.r * std::cos(t), p.c.y + p.r * std::sin(t)};
        out_ += " A";
        num(p.r);
        out_ += ' ';
        num(p.r);
        out_ += " 0 0 1 ";
        num(q.x);
        out_ += ' ';
        num(q.y);
      }
      out_ += '"';
      break;
    }
    case Prim::Kind::Text:
      text(p);
      return;
    case Prim::Kind::Fill:
      out_ += "<polygon points=\"";
      for (std::size_t i = 0; i < p.points.size(); ++i) {
        if (i) out_ += ' ';
        num(p.points[i].x);
        out_ += ',';
        num(p.points[i].y);
      }
      out_ += "\" fill=\"#000\" stroke=\"none\"/>\n";
      return;
    case Prim::Kind::Polyline:
      out_ += "<polyline points=\"";
      for (std::size_t i = 0; i < p.points.size(); ++i) {
        if (i) out_ += ' ';
        num(p.points[i].x);
        out_ += ',';
        num(p.points[i].y);
      }
      out_ += '"';
      break;
  }
  style(p);
  out_ += "/>\n";
}

// A text inside the flipped group: turned back upright at its anchor, its
// baseline moved down from the anchor by what its vertical alignment asks.
void SvgDocument::text(const Prim &p) {
  out_ += "<text transform=\"translate(";
  num(p.a.x);
  out_ += ',';
  num(p.a.y);
  out_ += ") scale(1,-1)";
  if (p.rotation != 0) {
    out_ += " rotate(";
    num(-p.rotation);
    out_ += ')';
  }
  out_ += '"';
  attr("x", 0);
  attr("y", p.valign == VAlign::Top ? p.height : p.valign == VAlign::Middle ? p.height / 2 : 0);
  attr("font-size", p.height * kEmPerCapHeight);
  out_ += p.halign == HAlign::Center  ? " text-anchor=\"middle\""
          : p.halign == HAlign::Right ? " text-anchor=\"end\""
                                      : "";
  out_ += " font-family=\"sans-serif\" fill=\"#000\" stroke=\"none\">";
  out_ += xml_escape(p.text);
  out_ += "</text>\n";
}

void SvgDocument::marks() {
  if (page_.marks.empty()) return;
  UniqueNames &names = names_;
  indent();
  out_ +=
      "<g id=\"marks\" transform=\"scale(1,-1)\" fill=\"none\" stroke=\"#000\" "
      "stroke-linecap=\"butt\" stroke-linejoin=\"miter\">\n";
  ++depth_;
  unit_ = 1;
  marks_ = true;
  for (const MarkGroup &g : page_.marks) {
    indent();
    out_ += "<g id=\"" + names.take("marks-" + xml_id(g.name)) + "\" class=\"marks\" data-name=\"" +
            xml_escape(g.name) + "\"";
    if (g.view >= 0) out_ += " data-view=\"" + std::to_string(g.view + 1) + "\"";
    out_ += ">\n";
    ++depth_;
    for (const Prim &p : g.prims) prim(p);
    --depth_;
    indent();
    out_ += "</g>\n";
  }
  --depth_;
  indent();
  out_ += "</g>\n";
}

void SvgDocument::set(int view, int s) {
  const Picture &pic = page_.views[view].picture;
  const SetTree &tree = trees_[view];
  indent();
  out_ += "<g id=\"" + ids_[view][s] + "\" class=\"set\" data-name=\"" +
          xml_escape(pic.sets[s].name) + "\">\n";
  ++depth_;
  for (int i : tree.prims[s]) prim(pic.prims[i]);
  for (int child : tree.children[s]) set(view, child);
  --depth_;
  indent();
  out_ += "</g>\n";
}

std::string SvgDocument::write() {
  const Box &b = page_.bounds;
  const int nviews = static_cast<int>(page_.views.size());
  UniqueNames &names = names_;
  names.take("drawing");
  names.take("captions");
  names.take("dimensions");
  names.take("marks");
  std::vector<std::string> view_ids(nviews);
  bool wrapped = nviews > 1;
  for (int v = 0; v < nviews; ++v) {
    const PlacedView &pv = page_.views[v];
    wrapped = wrapped || pv.dx != 0 || pv.dy != 0 || pv.scale != 1 || !pv.caption.empty();
    view_ids[v] = names.take("view-" + std::to_string(v + 1));
  }
  trees_.resize(nviews);
  ids_.resize(nviews);
  for (int v = 0; v < nviews; ++v) {
    const Picture &pic = page_.views[v].picture;
    trees_[v] = set_tree(pic);
    for (const PictureSet &s : pic.sets) ids_[v].push_back(names.take(xml_id(s.name)));
  }

  out_ += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  out_ += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\"";
  out_ += " width=\"";
  num(b.width());
  out_ += "mm\" height=\"";
  num(b.height());
  out_ += "mm\" viewBox=\"";
  num(b.x0);
  out_ += ' ';
  num(-b.y1);
  out_ += ' ';
  num(b.width());
  out_ += ' ';
  num(b.height());
  out_ += "\">\n";
  depth_ = 1;
  indent();
  out_ +=
      "<g id=\"drawing\" transform=\"scale(1,-1)\" fill=\"none\" stroke=\"#000\" "
      "stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
  ++depth_;
  for (int v = 0; v < nviews; ++v) {
    const PlacedView &pv = page_.views[v];
    if (wrapped) {
      indent();
      out_ += "<g id=\"" + view_ids[v] + "\" class=\"view\" transform=\"translate(";
      num(pv.dx);
      out_ += ',';
      num(pv.dy);
      out_ += ')';
      if (pv.scale != 1) {
        out_ += " scale(";
        num(pv.scale);
        out_ += ')';
      }
      out_ += "\">\n";
      ++depth_;
    }
    unit_ = pv.scale > 0 ? 1 / pv.scale : 1;
    for (int i : trees_[v].top_prims) prim(pv.picture.prims[i]);
    for (int s : trees_[v].roots) set(v, s);
    if (wrapped) {
      --depth_;
      indent();
      out_ += "</g>\n";
    }
  }
  --depth_;
  indent();
  out_ += "</g>\n";
  marks();

  dimensions();

  bool captions = false;
  for (const PlacedView &pv : page_.views) captions = captions || !pv.caption.empty();
  if (captions) {
    indent();
    out_ += "<g id=\"captions\" font-family=\"sans-serif\" text-anchor=\"middle\" fill=\"#000\">\n";
    ++depth_;
    for (const PlacedView &pv : page_.views) {
      if (pv.caption.empty()) continue;
      indent();
      out_ += "<text";
      attr("x", pv.caption_at.x);
      attr("y", -pv.caption_at.y);  // outside the flipped group
      attr("font-size", pv.caption_height * kEmPerCapHeight);
      out_ += ">" + xml_escape(pv.caption) + "</text>\n";
    }
    --depth_;
    indent();
    out_ += "</g>\n";
  }
  out_ += "</svg>\n";
  return out_;
}

// The dimensions of every view, in page coordinates (outside the flipped
// group, so that their texts stand upright): thin lines, filled arrowheads
// and texts, one group per dimension.
void SvgDocument::dimensions() {
  bool any = false;
  for (const PlacedView &pv : page_.views) any = any || !pv.dimensions.empty();
  if (!any) return;
  indent();
  out_ +=
      "<g id=\"dimensions\" class=\"dimensions\" stroke=\"#000\" fill=\"#000\" "
      "font-family=\"sans-serif\" text-anchor=\"middle\"";
  attr("stroke-width", line_width_mm(LineWeight::Narrow));
  out_ += ">\n";
  ++depth_;
  auto point = [&](Point2 p) {
    num(p.x);
    out_ += ',';
    num(-p.y);
  };
  for (const PlacedView &pv : page_.views) {
    for (const DimensionMark &m : pv.dimensions) {
      indent();
      out_ += "<g class=\"dimension\" data-text=\"" + xml_escape(m.text) + "\"";
      attr("data-measurement", m.measurement);
      out_ += ">\n";
      ++depth_;
      for (const auto &[a, b] : m.lines) {
        Point2 pa = dimension_on_page(pv, a), pb = dimension_on_page(pv, b);
        indent();
        out_ += "<line";
        attr("x1", pa.x);
        attr("y1", -pa.y);
        attr("x2", pb.x);
        attr("y2", -pb.y);
        out_ += "/>\n";
      }
      for (const auto &f : m.fills) {
        indent();
        out_ += "<polygon stroke=\"none\" points=\"";
        for (std::size_t i = 0; i < f.size(); ++i) {
          if (i) out_ += ' ';
          point(dimension_on_page(pv, f[i]));
        }
        out_ += "\"/>\n";
      }
      Point2 t = dimension_on_page(pv, m.text_at);
      indent();
      out_ += "<text stroke=\"none\"";
      attr("x", t.x);
      attr("y", -t.y);
      attr("font-size", dimension_length_on_page(pv, m.text_height) * kEmPerCapHeight);
      if (m.text_angle_deg != 0) {
        out_ += " transform=\"rotate(";
        num(-m.text_angle_deg);
        out_ += ' ';
        point(t);
        out_ += ")\"";
      }
      out_ += ">" + xml_escape(m.text) + "</text>\n";
      --depth_;
      indent();
      out_ += "</g>\n";
    }
  }
  --depth_;
  indent();
  out_ += "</g>\n";
}

class SvgWriter : public Writer {
 public:
  Format format() const override { return Format::Svg; }
  bool render(const Page &page, std::string *out, std::string *) const override {
    *out = SvgDocument(page).write();
    return true;
  }
};

}  // namespace

std::unique_ptr<Writer> make_svg_writer() { return std::make_unique<SvgWriter>(); }

}  // namespace tqx::detail
