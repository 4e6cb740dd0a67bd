// PDF writer: one page, 1 mm of drawing on 1 mm of paper (scaled down only
// beyond 200 inches), the drawing in a content stream compressed with
// libdeflate, y up as in the drawing. Arcs and circles are cubic Bezier
// curves (quarter turns at most: within 0.03 % of the radius). Captions are in
// the standard Helvetica font, which every PDF reader has (no font is embedded).
#include <libdeflate.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <numbers>

#include "export/writers.h"

namespace tqx::detail {

namespace {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kMaxSidePt = 14400;     // 200 inches: larger pages are scaled down
constexpr double kEmPerCapHeight = 1.4;  // as in the SVG writer
constexpr double kPointRadiusMm = 0.25;  // a point: a dot of a wide line's width

// Advance widths of Helvetica (1/1000 em) for the characters 32 ... 126.
constexpr short kHelvetica[95] = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // ' ' ... '/'
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,  // '0' ... '?'
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,  // '@' ... 'O'
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,  // 'P' ... '_'
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,  // '`' ... 'o'
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};      // 'p' ... '~'

// A caption in the font's encoding (WinAnsi, which agrees with Latin-1 from
// 0xA0 on): characters it lacks become '?'.
std::string win_ansi(const std::string &utf8) {
  std::string out;
  for (char32_t cp : utf8_code_points(utf8)) {
    if (cp < 0x20 || cp == 0x7F) continue;
    out += (cp < 0x7F || (cp >= 0xA0 && cp <= 0xFF)) ? static_cast<char>(cp) : '?';
  }
  return out;
}

// Width of a WinAnsi text in em (characters past ASCII counted as a digit's width).
double text_width_em(const std::string &text) {
  double w = 0;
  for (unsigned char ch : text) w += ch >= 32 && ch <= 126 ? kHelvetica[ch - 32] : 556;
  return w / 1000;
}

class PdfDocument {
 public:
  explicit PdfDocument(const Page &page) : page_(page) {}
  bool write(std::string *out, std::string *error);

 private:
  // Numbers to 1/10000 of a unit: far below what any device shows, and
  // without the exponent form, which PDF does not have.
  void num(double v) {
    if (!std::isfinite(v)) v = 0;
    v = std::clamp(v, -1e12, 1e12);
    long long q = std::llround(v * 1e4);
    if (q < 0) {
      s_ += '-';
      q = -q;
    }
    char buf[24];
    s_.append(buf, std::to_chars(buf, buf + sizeof buf, q / 10000).ptr);
    int frac = static_cast<int>(q % 10000);
    if (frac == 0) {
      s_ += ' ';
      return;
    }
    char digits[5] = {'.'};
    int len = 4;
    for (int i = 4; i >= 1; --i, frac /= 10) digits[i] = static_cast<char>('0' + frac % 10);
    while (digits[len] == '0') --len;
    s_.append(digits, len + 1);
    s_ += ' ';
  }
  void pt(Point2 p) {
    num(p.x);
    num(p.y);
  }
  void op(const char *o) {
    s_ += o;
    s_ += '\n';
  }
  void string(const std::string &text) {
    s_ += '(';
    for (char ch : text) {
      if (ch == '(' || ch == ')' || ch == '\\') s_ += '\\';
      s_ += ch;
    }
    s_ += ')';
  }
  void pen(const Prim &p);
  void arc(Point2 c, double r, double from, double sweep, bool move);
  void prim(const Prim &p);
  void path(const Prim &p);
  void text(const Prim &p);
  void marks();
  void captions();

  const Page &page_;
  std::string s_;     // the content stream
  double paper_ = 1;  // mm of paper per page mm
  double unit_ = 1;   // drawing units per page mm in the view being written
  // Graphics state already set in the stream.
  double width_ = -1;
  const std::vector<double> *dashes_ = nullptr;  // in the marks
  bool dashed_ = false;                          // in a view
  bool marks_ = false;
};

void PdfDocument::pen(const Prim &p) {
  const double d = pen_width_mm(p.pen);
  const double width = d / paper_ * unit_;
  if (width != width_) {
    num(width);
    op("w");
    width_ = width;
  }
  if (marks_) {  // the marks' own fixed patterns, square ends
    const std::vector<double> &dashes = dash_pattern_mm(p.pen.type);
    if (&dashes == dashes_) return;
    s_ += '[';
    for (double v : dashes) num(v / paper_ * unit_);
    s_ += "] 0 d\n";
    dashes_ = &dashes;
    return;
  }
  // A view's lines: the pattern fitted to each path.
  const Dashes dashes = dashes_for(p, d, d, paper_ / unit_);
  if (dashes.count == 0 && !dashed_) return;
  s_ += '[';
  for (int i = 0; i < dashes.count; ++i) num(dashes.on_off[i]);
  s_ += "] ";
  num(dashes.offset);
  op("d");
  dashed_ = dashes.count > 0;
}

// Counter-clockwise arc from angle `from`, in pieces of at most a quarter turn.
void PdfDocument::arc(Point2 c, double r, double from, double sweep, bool move) {
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(sweep / (std::numbers::pi / 2) - 1e-9)));
  const double step = sweep / pieces;
  const double k = 4.0 / 3.0 * std::tan(step / 4) * r;
  double a = from;
  Point2 p0{c.x + r * std::cos(a), c.y + r * std::sin(a)};
  if (move) {
    pt(p0);
    op("m");
  }
  for (int i = 0; i < pieces; ++i) {
    const double b = from + step * (i + 1);
    const Point2 p3{c.x + r * std::cos(b), c.y + r * std::sin(b)};
    pt({p0.x - k * std::sin(a), p0.y + k * std::cos(a)});
    pt({p3.x + k * std::sin(b), p3.y - k * std::cos(b)});
    pt(p3);
    op("c");
    a = b;
    p0 = p3;
  }
}

// The path of a line, circle, arc, polyline or filled polygon.
void PdfDocument::path(const Prim &p) {
  switch (p.kind) {
    case Prim::Kind::Line:
      pt(p.a);
      s_ += "m ";
      pt(p.b);
      s_ += "l ";
      return;
    case Prim::Kind::Circle:
      arc(p.c, p.r, 0, 2 * std::numbers::pi, true);
      s_ += "h ";
      return;
    case Prim::Kind::Arc:
      arc(p.c, p.r, p.start, p.sweep, true);
      return;
    case Prim::Kind::Polyline:
    case Prim::Kind::Fill:
      for (std::size_t i = 0; i < p.points.size(); ++i) {
        pt(p.points[i]);
        s_ += i ? "l " : "m ";
      }
      if (p.kind == Prim::Kind::Fill) s_ += "h ";
      return;
    case Prim::Kind::Point:
    case Prim::Kind::Text:
      return;
  }
}

void PdfDocument::prim(const Prim &p) {
  switch (p.kind) {
    case Prim::Kind::Point:
      arc(p.a, kPointRadiusMm / paper_ * unit_, 0, 2 * std::numbers::pi, true);
      op("f");
      return;
    case Prim::Kind::Text:
      text(p);
      return;
    case Prim::Kind::Fill:
      if (p.points.size() < 3) return;
      path(p);
      op("f");
      return;
    default:
      pen(p);
      path(p);
      op("S");
      return;
  }
}

// A text mark: capitals p.height high, turned about its anchor, aligned as asked.
void PdfDocument::text(const Prim &p) {
  const std::string t = win_ansi(p.text);
  if (t.empty()) return;
  const double em = p.height * kEmPerCapHeight;
  const double w = text_width_em(t) * em;
  const double dx = p.halign == HAlign::Center ? -w / 2 : p.halign == HAlign::Right ? -w : 0;
  const double dy = p.valign == VAlign::Top      ? -p.height
                    : p.valign == VAlign::Middle ? -p.height / 2
                                                 : 0;
  const double a = p.rotation * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
  s_ += "BT /F1 ";
  num(em);
  s_ += "Tf ";
  num(c);
  num(s);
  num(-s);
  num(c);
  num(p.a.x + c * dx - s * dy);
  num(p.a.y + s * dx + c * dy);
  s_ += "Tm ";
  string(t);
  op(" Tj ET");
}

// The page's marks, in page mm: square ends and mitred corners, sizes on paper.
void PdfDocument::marks() {
  if (page_.marks.empty()) return;
  op("q 0 J 0 j");
  marks_ = true;
  width_ = -1;
  dashes_ = nullptr;  // set the marks' own dash state on first use
  unit_ = 1;
  for (const MarkGroup &g : page_.marks)
    for (const Prim &p : g.prims) prim(p);
  op("Q");
}

void PdfDocument::captions() {
  bool any = false;
  for (const PlacedView &v : page_.views) {
    if (v.caption.empty()) continue;
    if (!any) op("BT");
    any = true;
    const std::string text = win_ansi(v.caption);
    const double em = v.caption_height * kEmPerCapHeight;
    s_ += "/F1 ";
    num(em);
    op("Tf");
    // Td moves relative to the last line's start: set the matrix instead.
    s_ += "1 0 0 1 ";
    num(v.caption_at.x - text_width_em(text) * em / 2);
    num(v.caption_at.y);
    op("Tm");
    string(text);
    op(" Tj");
  }
  if (any) op("ET");
}

bool PdfDocument::write(std::string *out, std::string *error) {
  const Box &b = page_.bounds;
  const double w = b.width(), h = b.height();
  const double scale = std::min(kPointsPerMm, kMaxSidePt / std::max(w, h));  // pt per mm
  paper_ = scale / kPointsPerMm;

  // Drawing millimetres, y up, the page's corner at the origin.
  num(scale);
  s_ += "0 0 ";
  num(scale);
  num(-b.x0 * scale);
  num(-b.y0 * scale);
  op("cm");
  op("0 G 0 g 1 J 1 j");
  for (const PlacedView &v : page_.views) {
    const bool moved = v.dx != 0 || v.dy != 0 || v.scale != 1;
    unit_ = v.scale > 0 ? 1 / v.scale : 1;
    width_ = -1;
    dashed_ = true;
    if (moved) {
      s_ += "q ";
      num(v.scale > 0 ? v.scale : 1);
      s_ += "0 0 ";
      num(v.scale > 0 ? v.scale : 1);
      num(v.dx);
      num(v.dy);
      op("cm");
    }
    for (const Prim &p : v.picture.prims)
      if (p.kind != Prim::Kind::Text && p.kind != Prim::Kind::Fill) prim(p);  // marks only
    if (moved) {
      op("Q");
      width_ = -1;  // Q restores the width and dashes from before
      dashed_ = true;
    }
  }
  marks();
  captions();

  // The compressor is kept from one page to the next (per thread).
  struct Free {
    void operator()(libdeflate_compressor *c) const { libdeflate_free_compressor(c); }
  };
  thread_local std::unique_ptr<libdeflate_compressor, Free> compressor;
  if (!compressor) compressor.reset(libdeflate_alloc_compressor(6));
  libdeflate_compressor *c = compressor.get();
  if (!c) {
    if (error) *error = "out of memory for the PDF compressor";
    return false;
  }
  std::string packed(libdeflate_zlib_compress_bound(c, s_.size()), '\0');
  packed.resize(libdeflate_zlib_compress(c, s_.data(), s_.size(), packed.data(), packed.size()));
  if (packed.empty()) {
    if (error) *error = "PDF compression failed";
    return false;
  }

  bool text = false;
  for (const PlacedView &v : page_.views) text = text || !v.caption.empty();
  for (const MarkGroup &g : page_.marks)
    for (const Prim &p : g.prims) text = text || p.kind == Prim::Kind::Text;
  std::string &o = *out;
  o.clear();
  o.reserve(packed.size() + 1024);
  o += "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
  std::vector<std::size_t> offsets;
  auto object = [&](const std::string &body) {
    offsets.push_back(o.size());
    o += std::to_string(offsets.size()) + " 0 obj\n" + body + "\nendobj\n";
  };
  std::string size_pt;
  std::swap(s_, size_pt);
  num(w * scale);
  num(h * scale);
  std::swap(s_, size_pt);
  size_pt.pop_back();
  object("<< /Type /Catalog /Pages 2 0 R >>");
  object("<< /Type /Pages /Kids [3 0 R] /Count 1 >>");
  object("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + size_pt + "] /Resources << " +
         (text ? "/Font << /F1 5 0 R >> " : "") + ">> /Contents 4 0 R >>");
  object("<< /Length " + std::to_string(packed.size()) + " /Filter /FlateDecode >>\nstream\n" +
         packed + "\nendstream");
  object(text ? "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>"
              : "<< >>");
  object("<< /Creator (partdraft) /Producer (partdraft) >>");
  const std::size_t xref = o.size();
  o += "xref\n0 " + std::to_string(offsets.size() + 1) + "\n0000000000 65535 f \n";
  for (std::size_t off : offsets) {
    char line[24];
    std::snprintf(line, sizeof line, "%010zu 00000 n \n", off);
    o += line;
  }
  o += "trailer\n<< /Size " + std::to_string(offsets.size() + 1) +
       " /Root 1 0 R /Info 6 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
  return true;
}

class PdfWriter : public Writer {
 public:
  Format format() const override { return Format::Pdf; }
  bool render(const Page &page, std::string *out, std::string *error) const override {
    return PdfDocument(page).write(out, error);
  }
};

}  // namespace

std::unique_ptr<Writer> make_pdf_writer() { return std::make_unique<PdfWriter>(); }

}  // namespace tqx::detail
