// DXF R2000 (AC1015) writer.
//
// One layer per line type (VISIBLE, HIDDEN, CENTER) carries the linetype;
// every drawn entity has its own lineweight (0.50 or 0.25 mm) and, on the
// dashed and dash-dot layers, the linetype scale that sizes the pattern to
// its width. Each named set is a block holding its own entities
// and an insert of each set opened inside it; top-level sets are inserted in
// model space (on a sheet: in the block of their view, which is inserted at
// the view's place). Handles are real and unique, every object names its owner.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>

#include "export/numbers.h"
#include "export/writers.h"

namespace tqx::detail {

namespace {

using Handle = unsigned;

struct LayerDef {
  const char *name;
  LineType type;
  LineWeight weight;  // the layer's own: the usual width of its line type
};

// One layer per line type, all present in every file, in LineType order.
constexpr LayerDef kLayers[] = {
    {"VISIBLE", LineType::Continuous, LineWeight::Wide},
    {"HIDDEN", LineType::Hidden, LineWeight::Narrow},
    {"CENTER", LineType::Center, LineWeight::Narrow},
};
constexpr int kLayerCount = sizeof kLayers / sizeof kLayers[0];
constexpr const char *kCaptionLayer = "CAPTION";
constexpr const char *kDimensionLayer = "DIMENSIONS";
constexpr const char *kDimensionStyle = "ISO-129";

const char *layer_of(Pen pen) { return kLayers[static_cast<int>(pen.type)].name; }

// Linetype patterns are those of ISO 128-20 for the narrow width; an entity
// of another width scales them by its width (group 48), so that every line
// shows the pattern of its own width at $LTSCALE 1.
constexpr LineWeight kPatternWeight = LineWeight::Narrow;

const char *linetype_name(LineType t) {
  switch (t) {
    case LineType::Hidden:
      return "HIDDEN";
    case LineType::Center:
      return "CENTER";
    default:
      return "CONTINUOUS";
  }
}

int lineweight(LineWeight w) {  // in 1/100 mm
  return static_cast<int>(std::lround(line_width_mm(w) * 100));
}

double degrees(double rad) { return rad * 180 / std::numbers::pi; }

std::string lower(std::string s) {
  for (char &ch : s)
    if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
  return s;
}

// Group-code/value pairs. Each pair goes into the text in one piece.
class Out {
 public:
  std::string text;

  void str(int c, std::string_view v) {
    if (v.size() > kLongest) {
      char buf[16];
      text.append(buf, static_cast<std::size_t>(code(buf, c) - buf));
      text.append(v);
      text += '\n';
      return;
    }
    char buf[16 + kLongest + 1];
    char *p = code(buf, c);
    p = std::copy(v.begin(), v.end(), p);
    *p++ = '\n';
    put(buf, p);
  }
  void num(int c, double v) {
    char buf[16 + kNumberChars + 1];
    char *p = write_number(code(buf, c), v);
    *p++ = '\n';
    put(buf, p);
  }
  void integer(int c, long v) {
    char buf[16 + 24];
    char *p = code(buf, c);
    p = std::to_chars(p, buf + sizeof buf - 1, v).ptr;
    *p++ = '\n';
    put(buf, p);
  }
  // Handles in upper-case hexadecimal.
  void handle(int c, Handle h) {
    char buf[16 + 24];
    char *digits = code(buf, c);
    char *p = std::to_chars(digits, buf + sizeof buf - 1, h, 16).ptr;
    for (char *q = digits; q < p; ++q)
      if (*q >= 'a' && *q <= 'f') *q = static_cast<char>(*q - 'a' + 'A');
    *p++ = '\n';
    put(buf, p);
  }
  void point(int c, double x, double y, double z = 0) {
    num(c, x);
    num(c + 10, y);
    num(c + 20, z);
  }

 private:
  static constexpr std::size_t kLongest = 256;  // values copied through the line buffer

  // The group code right-aligned in three columns, on a line of its own
  // (at most 16 characters).
  static char *code(char *out, int c) {
    if (c < 10) *out++ = ' ';
    if (c < 100) *out++ = ' ';
    out = std::to_chars(out, out + 12, c).ptr;
    *out++ = '\n';
    return out;
  }
  void put(const char *from, const char *to) {
    text.append(from, static_cast<std::size_t>(to - from));
  }
};

// The geometry of a point, line, circle, arc or polyline, after its entity
// head (head(type) writes it: model-space entities and paper-space marks
// differ only there).
template <class Head>
void geometry(Out &o, const Prim &p, Head &&head) {
  switch (p.kind) {
    case Prim::Kind::Point:
      head("POINT");
      o.str(100, "AcDbPoint");
      o.point(10, p.a.x, p.a.y);
      return;
    case Prim::Kind::Line:
      head("LINE");
      o.str(100, "AcDbLine");
      o.point(10, p.a.x, p.a.y);
      o.point(11, p.b.x, p.b.y);
      return;
    case Prim::Kind::Circle:
      head("CIRCLE");
      o.str(100, "AcDbCircle");
      o.point(10, p.c.x, p.c.y);
      o.num(40, p.r);
      return;
    case Prim::Kind::Arc: {
      head("ARC");
      o.str(100, "AcDbCircle");
      o.point(10, p.c.x, p.c.y);
      o.num(40, p.r);
      o.str(100, "AcDbArc");
      double end = p.start + p.sweep;
      if (end >= 2 * std::numbers::pi) end -= 2 * std::numbers::pi;
      o.num(50, degrees(p.start));
      o.num(51, degrees(end));
      return;
    }
    case Prim::Kind::Polyline:
      head("LWPOLYLINE");
      o.str(100, "AcDbPolyline");
      o.integer(90, static_cast<long>(p.points.size()));
      o.integer(70, 0);
      for (Point2 q : p.points) {
        o.num(10, q.x);
        o.num(20, q.y);
      }
      return;
    case Prim::Kind::Text:
    case Prim::Kind::Fill:
      return;  // not geometry: written as marks
  }
}

// A block to write: its record, its BLOCK and ENDBLK entities, its content.
struct Block {
  std::string name;
  Handle record = 0, begin = 0, end = 0;
  int view = -1;  // the view it belongs to
  int set = -1;   // the set it holds, -1 for the block of a whole view
};

class DxfDocument {
 public:
  explicit DxfDocument(const Page &page) : page_(page) {}
  std::string write();

 private:
  Handle next() { return next_++; }
  void header(Out &o);
  void classes(Out &o);
  void tables(Out &o);
  void blocks(Out &o);
  void entities(Out &o);
  void objects(Out &o);
  void table_head(Out &o, const char *name, Handle h, int count);
  void record_head(Out &o, const char *type, Handle h, Handle owner, const char *subclass);
  void entity_head(Out &o, const char *type, Handle owner, const char *layer);
  // A drawn entity: its line type's layer, its lineweight and linetype scale.
  void entity_head(Out &o, const char *type, Handle owner, Pen pen);
  void prim(Out &o, const Prim &p, Handle owner);
  void insert(Out &o, const std::string &name, Handle owner, double dx, double dy);
  void view_content(Out &o, int view, int set, Handle owner);
  void layout(Out &o, Handle h, const char *name, Handle block, int flag, int order);
  // Dimensions: the layer, style and anonymous blocks they need, the blocks'
  // geometry and the DIMENSION entities of a view.
  void plan_dimensions();
  void dimension_style(Out &o);
  void dimension_header(Out &o);
  void dimension_block(Out &o, const Block &bl);
  void dimension_entities(Out &o, int view, Handle owner);
  void mark(Out &o, const Prim &p, const std::string &layer);
  void viewport(Out &o, int id, Box paper, Point2 centre, double height);
  Box model_box() const;
  Handle space() const { return page_.paper ? paper_.record : model_.record; }
  // On a paper page the views stand in model space at their true size, each
  // at its place on the page divided by its scale.
  Point2 model_offset(const PlacedView &v) const {
    if (!page_.paper || !(v.scale > 0)) return {v.dx, v.dy};
    return {v.dx / v.scale, v.dy / v.scale};
  }

  const Page &page_;
  Handle next_ = 1;
  bool captions_ = false;
  // Layers of the mark groups (by name, without letter case) and of the viewports.
  struct MarkLayer {
    std::string key;   // the group name as a layer name, in lower case
    std::string name;  // the layer's name
    Handle handle;
  };
  std::vector<MarkLayer> mark_layers_;
  Handle layer_viewports_ = 0;
  const std::string &mark_layer(const std::string &group) const;

  // Tables and their records.
  Handle t_vport_ = 0, t_ltype_ = 0, t_layer_ = 0, t_style_ = 0, t_view_ = 0, t_ucs_ = 0,
         t_appid_ = 0, t_dimstyle_ = 0, t_block_record_ = 0;
  Handle vport_ = 0, lt_byblock_ = 0, lt_bylayer_ = 0, lt_continuous_ = 0, lt_hidden_ = 0,
         lt_center_ = 0, layer0_ = 0, layers_[kLayerCount] = {}, layer_caption_ = 0, style_ = 0,
         appid_ = 0, dimstyle_ = 0;
  // Objects.
  Handle root_dict_ = 0, group_dict_ = 0, layout_dict_ = 0, plotstyle_dict_ = 0,
         plotstyle_normal_ = 0, layout_model_ = 0, layout_paper_ = 0;

  Block model_, paper_;
  std::vector<Block> dim_blocks_;  // *D blocks: view, and the mark's index in place of the set
  std::vector<std::vector<int>> dim_block_of_;  // per view and mark: index into dim_blocks_
  Handle layer_dimensions_ = 0, dimstyle_iso_ = 0;
  std::vector<Block> blocks_;
  std::vector<SetTree> trees_;
  std::vector<int> view_block_;              // per view: index into blocks_, -1 if none
  std::vector<std::vector<int>> set_block_;  // per view and set: index into blocks_
};

void DxfDocument::table_head(Out &o, const char *name, Handle h, int count) {
  o.str(0, "TABLE");
  o.str(2, name);
  o.handle(5, h);
  o.handle(330, 0);
  o.str(100, "AcDbSymbolTable");
  o.integer(70, count);
}

void DxfDocument::record_head(Out &o, const char *type, Handle h, Handle owner,
                              const char *subclass) {
  o.str(0, type);
  o.handle(5, h);
  o.handle(330, owner);
  o.str(100, "AcDbSymbolTableRecord");
  o.str(100, subclass);
}

void DxfDocument::entity_head(Out &o, const char *type, Handle owner, const char *layer) {
  o.str(0, type);
  o.handle(5, next());
  o.handle(330, owner);
  o.str(100, "AcDbEntity");
  o.str(8, layer);
}

void DxfDocument::entity_head(Out &o, const char *type, Handle owner, Pen pen) {
  entity_head(o, type, owner, layer_of(pen));
  o.integer(370, lineweight(pen.weight));
  if (pen.type != LineType::Continuous && pen.weight != kPatternWeight)
    o.num(48, line_width_mm(pen.weight) / line_width_mm(kPatternWeight));
}

std::string DxfDocument::write() {
  for (const PlacedView &v : page_.views) captions_ = captions_ || !v.caption.empty();

  t_vport_ = next();
  t_ltype_ = next();
  t_layer_ = next();
  t_style_ = next();
  t_view_ = next();
  t_ucs_ = next();
  t_appid_ = next();
  t_dimstyle_ = next();
  t_block_record_ = next();
  vport_ = next();
  lt_byblock_ = next();
  lt_bylayer_ = next();
  lt_continuous_ = next();
  lt_hidden_ = next();
  lt_center_ = next();
  layer0_ = next();
  for (Handle &h : layers_) h = next();
  if (captions_) layer_caption_ = next();
  {
    UniqueNames taken;
    for (const LayerDef &l : kLayers) taken.take(l.name);
    taken.take("0");
    if (captions_) taken.take(kCaptionLayer);
    for (const MarkGroup &g : page_.marks) {
      std::string name = dxf_block_name(g.name);
      bool known = false;
      for (const MarkLayer &l : mark_layers_) known = known || l.key == lower(name);
      // a group's name that is one of the drawing's own layers gets a layer apart
      if (!known) mark_layers_.push_back({lower(name), taken.take(name), next()});
    }
    if (page_.paper) layer_viewports_ = next();
  }
  style_ = next();
  appid_ = next();
  dimstyle_ = next();
  root_dict_ = next();
  group_dict_ = next();
  layout_dict_ = next();
  plotstyle_dict_ = next();
  plotstyle_normal_ = next();
  layout_model_ = next();
  layout_paper_ = next();

  auto new_block = [&](std::string name, int view, int set) {
    Block b;
    b.name = std::move(name);
    b.record = next();
    b.begin = next();
    b.end = next();
    b.view = view;
    b.set = set;
    return b;
  };
  model_ = new_block("*Model_Space", -1, -1);
  paper_ = new_block("*Paper_Space", -1, -1);

  // Names of the blocks: views first (named by their captions), then sets.
  UniqueNames names;
  const int nviews = static_cast<int>(page_.views.size());
  trees_.resize(nviews);
  view_block_.assign(nviews, -1);
  set_block_.resize(nviews);
  for (int v = 0; v < nviews; ++v) {
    const PlacedView &pv = page_.views[v];
    trees_[v] = set_tree(pv.picture);
    bool wrapped = nviews > 1 || pv.dx != 0 || pv.dy != 0 || !pv.caption.empty();
    if (wrapped) {
      std::string name = pv.caption.empty() ? "VIEW-" + std::to_string(v + 1)
                                            : dxf_block_name("VIEW " + pv.caption);
      view_block_[v] = static_cast<int>(blocks_.size());
      blocks_.push_back(new_block(names.take(name), v, -1));
    }
  }
  for (int v = 0; v < nviews; ++v) {
    const Picture &pic = page_.views[v].picture;
    for (int s = 0; s < static_cast<int>(pic.sets.size()); ++s) {
      set_block_[v].push_back(static_cast<int>(blocks_.size()));
      blocks_.push_back(new_block(names.take(dxf_block_name(pic.sets[s].name)), v, s));
    }
  }

  plan_dimensions();

  Out body;
  std::size_t prims = 0;
  for (const PlacedView &v : page_.views) prims += v.picture.prims.size();
  body.text.reserve(16384 + 192 * prims);  // the tables, then about that much per entity
  classes(body);
  tables(body);
  blocks(body);
  entities(body);
  objects(body);
  body.str(0, "EOF");

  Out head;
  header(head);  // last, when the handle seed is known
  return head.text + body.text;
}

// What model space holds: the page, or on a paper page the views at their
// true size.
Box DxfDocument::model_box() const {
  if (!page_.paper) return page_.bounds;
  Box m;
  for (const PlacedView &v : page_.views) {
    const Box &e = v.picture.extents;
    if (e.empty) continue;
    const Point2 off = model_offset(v);
    m.add(Point2{e.x0 + off.x, e.y0 + off.y});
    m.add(Point2{e.x1 + off.x, e.y1 + off.y});
  }
  if (m.empty || m.width() <= 0 || m.height() <= 0) return page_.bounds;
  return m;
}

void DxfDocument::header(Out &o) {
  const Box b = model_box();
  o.str(0, "SECTION");
  o.str(2, "HEADER");
  o.str(9, "$ACADVER");
  o.str(1, "AC1015");
  o.str(9, "$DWGCODEPAGE");
  o.str(3, "ANSI_1252");
  o.str(9, "$INSBASE");
  o.point(10, 0, 0, 0);
  o.str(9, "$EXTMIN");
  o.point(10, b.x0, b.y0, 0);
  o.str(9, "$EXTMAX");
  o.point(10, b.x1, b.y1, 0);
  o.str(9, "$LIMMIN");
  o.num(10, b.x0);
  o.num(20, b.y0);
  o.str(9, "$LIMMAX");
  o.num(10, b.x1);
  o.num(20, b.y1);
  if (page_.paper) {
    const Box &p = page_.bounds;
    o.str(9, "$PEXTMIN");
    o.point(10, p.x0, p.y0, 0);
    o.str(9, "$PEXTMAX");
    o.point(10, p.x1, p.y1, 0);
    o.str(9, "$PLIMMIN");
    o.num(10, p.x0);
    o.num(20, p.y0);
    o.str(9, "$PLIMMAX");
    o.num(10, p.x1);
    o.num(20, p.y1);
  }
  o.str(9, "$LTSCALE");
  o.num(40, 1);
  o.str(9, "$CLAYER");
  o.str(8, "0");
  o.str(9, "$CELTYPE");
  o.str(6, "ByLayer");
  o.str(9, "$CECOLOR");
  o.integer(62, 256);
  o.str(9, "$CELWEIGHT");
  o.integer(370, -1);
  o.str(9, "$LWDISPLAY");
  o.integer(290, 1);
  o.str(9, "$MEASUREMENT");
  o.integer(70, 1);
  o.str(9, "$INSUNITS");
  o.integer(70, 4);
  if (dimstyle_iso_) dimension_header(o);
  o.str(9, "$HANDSEED");
  o.handle(5, next_);
  o.str(0, "ENDSEC");
}

// The object types of the OBJECTS section that are classes, not built-in types.
void DxfDocument::classes(Out &o) {
  o.str(0, "SECTION");
  o.str(2, "CLASSES");
  for (auto [dxf, cpp] :
       {std::pair{"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
        std::pair{"ACDBPLACEHOLDER", "AcDbPlaceHolder"}, std::pair{"LAYOUT", "AcDbLayout"}}) {
    o.str(0, "CLASS");
    o.str(1, dxf);
    o.str(2, cpp);
    o.str(3, "ObjectDBX Classes");
    o.integer(90, 0);
    o.integer(280, 0);
    o.integer(281, 0);
  }
  o.str(0, "ENDSEC");
}

void DxfDocument::tables(Out &o) {
  const Box b = model_box();
  o.str(0, "SECTION");
  o.str(2, "TABLES");

  table_head(o, "VPORT", t_vport_, 1);
  record_head(o, "VPORT", vport_, t_vport_, "AcDbViewportTableRecord");
  o.str(2, "*Active");
  o.integer(70, 0);
  o.num(10, 0);
  o.num(20, 0);
  o.num(11, 1);
  o.num(21, 1);
  o.num(12, (b.x0 + b.x1) / 2);
  o.num(22, (b.y0 + b.y1) / 2);
  o.num(13, 0);
  o.num(23, 0);
  o.num(14, 10);
  o.num(24, 10);
  o.num(15, 10);
  o.num(25, 10);
  o.point(16, 0, 0, 1);
  o.point(17, 0, 0, 0);
  o.num(40, b.y1 - b.y0);
  o.num(41, (b.x1 - b.x0) / (b.y1 - b.y0));
  o.num(42, 50);
  o.num(43, 0);
  o.num(44, 0);
  o.num(50, 0);
  o.num(51, 0);
  o.integer(71, 0);
  o.integer(72, 1000);
  o.integer(73, 1);
  o.integer(74, 3);
  o.integer(75, 0);
  o.integer(76, 0);
  o.integer(77, 0);
  o.integer(78, 0);
  o.str(0, "ENDTAB");

  table_head(o, "LTYPE", t_ltype_, 5);
  auto ltype = [&](Handle h, const char *name, const char *description,
                   const std::vector<double> &pattern) {
    record_head(o, "LTYPE", h, t_ltype_, "AcDbLinetypeTableRecord");
    o.str(2, name);
    o.integer(70, 0);
    o.str(3, description);
    o.integer(72, 65);
    o.integer(73, static_cast<long>(pattern.size()));
    double total = 0;
    for (double d : pattern) total += d;
    o.num(40, total);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      o.num(49, i % 2 == 0 ? pattern[i] : -pattern[i]);  // dashes positive, gaps negative
      o.integer(74, 0);
    }
  };
  static const std::vector<double> none;
  ltype(lt_byblock_, "ByBlock", "", none);
  ltype(lt_bylayer_, "ByLayer", "", none);
  ltype(lt_continuous_, "CONTINUOUS", "Solid line", none);
  const double d = line_width_mm(kPatternWeight);
  ltype(lt_hidden_, "HIDDEN", "Dashed (ISO 128-20 type 02) __ __ __",
        iso_pattern_mm(LineType::Hidden, d));
  ltype(lt_center_, "CENTER", "Long-dash dot (ISO 128-20 type 04) ____ . ____ .",
        iso_pattern_mm(LineType::Center, d));
  o.str(0, "ENDTAB");

  table_head(o, "LAYER", t_layer_,
             1 + kLayerCount + (captions_ ? 1 : 0) + static_cast<int>(mark_layers_.size()) +
                 (page_.paper ? 1 : 0) + (layer_dimensions_ ? 1 : 0));
  auto layer = [&](Handle h, const char *name, const char *linetype, int weight) {
    record_head(o, "LAYER", h, t_layer_, "AcDbLayerTableRecord");
    o.str(2, name);
    o.integer(70, 0);
    o.integer(62, 7);
    o.str(6, linetype);
    o.integer(370, weight);
    o.handle(390, plotstyle_normal_);
  };
  layer(layer0_, "0", "CONTINUOUS", lineweight(LineWeight::Narrow));
  for (int i = 0; i < kLayerCount; ++i)
    layer(layers_[i], kLayers[i].name, linetype_name(kLayers[i].type),
          lineweight(kLayers[i].weight));
  if (captions_) layer(layer_caption_, kCaptionLayer, "CONTINUOUS", lineweight(LineWeight::Narrow));
  if (layer_dimensions_)
    layer(layer_dimensions_, kDimensionLayer, "CONTINUOUS", lineweight(LineWeight::Narrow));
  for (const MarkLayer &l : mark_layers_)
    layer(l.handle, l.name.c_str(), "CONTINUOUS", lineweight(LineWeight::Narrow));
  if (page_.paper) {
    layer(layer_viewports_, "VIEWPORTS", "CONTINUOUS", lineweight(LineWeight::Narrow));
    o.integer(290, 0);  // the viewports' borders are not printed
  }
  o.str(0, "ENDTAB");

  table_head(o, "STYLE", t_style_, 1);
  record_head(o, "STYLE", style_, t_style_, "AcDbTextStyleTableRecord");
  o.str(2, "Standard");
  o.integer(70, 0);
  o.num(40, 0);
  o.num(41, 1);
  o.num(50, 0);
  o.integer(71, 0);
  o.num(42, 2.5);
  o.str(3, "txt");
  o.str(4, "");
  o.str(0, "ENDTAB");

  table_head(o, "VIEW", t_view_, 0);
  o.str(0, "ENDTAB");
  table_head(o, "UCS", t_ucs_, 0);
  o.str(0, "ENDTAB");

  table_head(o, "APPID", t_appid_, 1);
  record_head(o, "APPID", appid_, t_appid_, "AcDbRegAppTableRecord");
  o.str(2, "ACAD");
  o.integer(70, 0);
  o.str(0, "ENDTAB");

  table_head(o, "DIMSTYLE", t_dimstyle_, dimstyle_iso_ ? 2 : 1);
  o.str(100, "AcDbDimStyleTable");
  o.str(0, "DIMSTYLE");
  o.handle(105, dimstyle_);
  o.handle(330, t_dimstyle_);
  o.str(100, "AcDbSymbolTableRecord");
  o.str(100, "AcDbDimStyleTableRecord");
  o.str(2, "Standard");
  o.integer(70, 0);
  o.num(40, 1);
  o.num(41, 2.5);
  o.num(140, 2.5);
  o.handle(340, style_);
  dimension_style(o);
  o.str(0, "ENDTAB");

  table_head(o, "BLOCK_RECORD", t_block_record_,
             2 + static_cast<int>(blocks_.size() + dim_blocks_.size()));
  auto record = [&](const Block &bl, Handle layout) {
    record_head(o, "BLOCK_RECORD", bl.record, t_block_record_, "AcDbBlockTableRecord");
    o.str(2, bl.name);
    o.handle(340, layout);
  };
  record(model_, layout_model_);
  record(paper_, layout_paper_);
  for (const Block &bl : blocks_) record(bl, 0);
  for (const Block &bl : dim_blocks_) record(bl, 0);
  o.str(0, "ENDTAB");

  o.str(0, "ENDSEC");
}

void DxfDocument::insert(Out &o, const std::string &name, Handle owner, double dx, double dy) {
  entity_head(o, "INSERT", owner, "0");
  o.str(100, "AcDbBlockReference");
  o.str(2, name);
  o.point(10, dx, dy, 0);
}

void DxfDocument::prim(Out &o, const Prim &p, Handle owner) {
  if (p.kind == Prim::Kind::Text || p.kind == Prim::Kind::Fill) return;  // marks only (see mark())
  geometry(o, p, [&](const char *type) { entity_head(o, type, owner, p.pen); });
}

// The entities directly in a set (set = -1: outside every set) and the
// inserts of the sets opened inside it.
void DxfDocument::view_content(Out &o, int view, int set, Handle owner) {
  const Picture &pic = page_.views[view].picture;
  const SetTree &tree = trees_[view];
  for (int i : set < 0 ? tree.top_prims : tree.prims[set]) prim(o, pic.prims[i], owner);
  for (int child : set < 0 ? tree.roots : tree.children[set])
    insert(o, blocks_[set_block_[view][child]].name, owner, 0, 0);
  if (set < 0) dimension_entities(o, view, owner);
}

void DxfDocument::blocks(Out &o) {
  o.str(0, "SECTION");
  o.str(2, "BLOCKS");
  auto block = [&](const Block &bl, auto &&content, int flags = 0) {
    o.str(0, "BLOCK");
    o.handle(5, bl.begin);
    o.handle(330, bl.record);
    o.str(100, "AcDbEntity");
    o.str(8, "0");
    o.str(100, "AcDbBlockBegin");
    o.str(2, bl.name);
    o.integer(70, flags);
    o.point(10, 0, 0, 0);
    o.str(3, bl.name);
    o.str(1, "");
    content();
    o.str(0, "ENDBLK");
    o.handle(5, bl.end);
    o.handle(330, bl.record);
    o.str(100, "AcDbEntity");
    o.str(8, "0");
    o.str(100, "AcDbBlockEnd");
  };
  block(model_, [] {});
  block(paper_, [] {});
  for (const Block &bl : blocks_) block(bl, [&] { view_content(o, bl.view, bl.set, bl.record); });
  for (const Block &bl : dim_blocks_)  // anonymous (flag 1)
    block(
        bl, [&] { dimension_block(o, bl); }, 1);
  o.str(0, "ENDSEC");
}

// A caption as TEXT content: ASCII as it stands, other characters as \U+XXXX.
std::string dxf_text(const std::string &utf8) {
  std::string out;
  for (char32_t cp : utf8_code_points(utf8)) {
    if (cp < 0x20 || cp == 0x7F) continue;
    if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp <= 0xFFFF) {
      char buf[12];
      std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp));
      out += buf;
    } else {
      out += '?';
    }
  }
  return out;
}

void DxfDocument::entities(Out &o) {
  o.str(0, "SECTION");
  o.str(2, "ENTITIES");
  for (int v = 0; v < static_cast<int>(page_.views.size()); ++v) {
    const PlacedView &pv = page_.views[v];
    const Point2 at = model_offset(pv);
    if (view_block_[v] >= 0)
      insert(o, blocks_[view_block_[v]].name, model_.record, at.x, at.y);
    else
      view_content(o, v, -1, model_.record);
    if (!pv.caption.empty()) {
      entity_head(o, "TEXT", space(), kCaptionLayer);
      o.str(100, "AcDbText");
      o.point(10, pv.caption_at.x, pv.caption_at.y);
      o.num(40, pv.caption_height);
      o.str(1, dxf_text(pv.caption));
      o.str(7, "Standard");
      o.integer(72, 1);  // centred on the alignment point
      o.point(11, pv.caption_at.x, pv.caption_at.y);
      o.str(100, "AcDbText");
      o.integer(73, 0);
    }
  }
  if (page_.paper) {
    // The sheet as a whole first (the layout's own viewport), then one
    // viewport per view showing the model space around it at its scale.
    const Box &b = page_.bounds;
    viewport(o, 1, b, {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}, b.height());
    int id = 2;
    for (const PlacedView &pv : page_.views) {
      const Box &e = pv.picture.extents;
      if (e.empty || !(pv.scale > 0)) continue;
      const double pad = 2;  // mm on paper around the view
      Box frame;
      frame.add(Point2{pv.to_page({e.x0, e.y0}).x - pad, pv.to_page({e.x0, e.y0}).y - pad});
      frame.add(Point2{pv.to_page({e.x1, e.y1}).x + pad, pv.to_page({e.x1, e.y1}).y + pad});
      const Point2 off = model_offset(pv);
      const Point2 centre{(e.x0 + e.x1) / 2 + off.x, (e.y0 + e.y1) / 2 + off.y};
      viewport(o, id++, frame, centre, frame.height() / pv.scale);
    }
  }
  for (const MarkGroup &g : page_.marks)
    for (const Prim &p : g.prims) mark(o, p, mark_layer(g.name));
  o.str(0, "ENDSEC");
}

const std::string &DxfDocument::mark_layer(const std::string &group) const {
  const std::string key = lower(dxf_block_name(group));
  for (const MarkLayer &l : mark_layers_)
    if (l.key == key) return l.name;
  return mark_layers_.front().name;
}

// A viewport of the paper-space layout: the rectangle `paper` of the sheet
// shows the model space around `centre`, `height` model units high.
void DxfDocument::viewport(Out &o, int id, Box paper, Point2 centre, double height) {
  o.str(0, "VIEWPORT");
  o.handle(5, next());
  o.handle(330, paper_.record);
  o.str(100, "AcDbEntity");
  o.integer(67, 1);
  o.str(8, "VIEWPORTS");
  o.str(100, "AcDbViewport");
  o.point(10, (paper.x0 + paper.x1) / 2, (paper.y0 + paper.y1) / 2, 0);
  o.num(40, paper.width());
  o.num(41, paper.height());
  o.integer(68, id);  // stacking order, 1 for the sheet
  o.integer(69, id);
  o.num(12, centre.x);
  o.num(22, centre.y);
  o.num(13, 0);
  o.num(23, 0);
  o.num(14, 10);
  o.num(24, 10);
  o.num(15, 10);
  o.num(25, 10);
  o.point(16, 0, 0, 1);
  o.point(17, 0, 0, 0);
  o.num(42, 50);
  o.num(43, 0);
  o.num(44, 0);
  o.num(45, height);
  o.num(50, 0);
  o.num(51, 0);
  o.integer(72, 1000);
  o.integer(90, 0);
  o.str(1, "");
  o.integer(281, 0);
  o.integer(71, 1);
  o.integer(74, 0);
  o.point(110, 0, 0, 0);
  o.point(111, 1, 0, 0);
  o.point(112, 0, 1, 0);
  o.integer(79, 0);
  o.num(146, 0);
  o.integer(170, 0);
}

// A mark of the page: in paper space on a paper page, else in model space;
// its own line width as the entity's lineweight.
void DxfDocument::mark(Out &o, const Prim &p, const std::string &layer) {
  auto head = [&](const char *type) {
    o.str(0, type);
    o.handle(5, next());
    o.handle(330, space());
    o.str(100, "AcDbEntity");
    if (page_.paper) o.integer(67, 1);
    o.str(8, layer);
    if (p.kind != Prim::Kind::Text && p.kind != Prim::Kind::Fill) {
      if (p.pen.type != LineType::Continuous) o.str(6, linetype_name(p.pen.type));
      o.integer(370, static_cast<long>(std::lround(pen_width_mm(p.pen) * 100)));
    }
  };
  switch (p.kind) {
    case Prim::Kind::Text:
      head("TEXT");
      o.str(100, "AcDbText");
      o.point(10, p.a.x, p.a.y);
      o.num(40, p.height);
      o.str(1, dxf_text(p.text));
      if (p.rotation != 0) o.num(50, p.rotation);
      o.str(7, "Standard");
      o.integer(72, static_cast<int>(p.halign));  // 0 left, 1 centre, 2 right
      o.point(11, p.a.x, p.a.y);
      o.str(100, "AcDbText");
      // 0 baseline, 2 middle, 3 top
      o.integer(73, p.valign == VAlign::Top ? 3 : p.valign == VAlign::Middle ? 2 : 0);
      return;
    case Prim::Kind::Fill: {
      // Filled triangles and quadrilaterals (SOLID); a polygon of more
      // corners as a fan of them about its first corner (convex polygons).
      const std::vector<Point2> &q = p.points;
      for (std::size_t i = 1; i + 1 < q.size(); i += 2) {
        head("SOLID");
        o.str(100, "AcDbTrace");
        const Point2 &c = i + 2 < q.size() ? q[i + 2] : q[i + 1];
        o.point(10, q[0].x, q[0].y);
        o.point(11, q[i].x, q[i].y);
        o.point(12, c.x, c.y);  // corners 3 and 4 in the order of a Z
        o.point(13, q[i + 1].x, q[i + 1].y);
      }
      return;
    }
    default:
      geometry(o, p, head);
      return;
  }
}

void DxfDocument::layout(Out &o, Handle h, const char *name, Handle block, int flag, int order) {
  // The paper-space layout of a paper page is the sheet, printed at 1:1 on
  // paper of its size; everything else is the model space.
  const bool sheet = page_.paper && block == paper_.record;
  const Box b = sheet ? page_.bounds : model_box();
  o.str(0, "LAYOUT");
  o.handle(5, h);
  o.str(102, "{ACAD_REACTORS");
  o.handle(330, layout_dict_);
  o.str(102, "}");
  o.handle(330, layout_dict_);
  o.str(100, "AcDbPlotSettings");
  o.str(1, "");
  o.str(2, "none_device");
  o.str(4, "");
  o.str(6, "");
  for (int c = 40; c <= 49; ++c)
    o.num(c, !sheet ? 0 : c == 44 ? b.width() : c == 45 ? b.height() : 0);
  o.num(140, 0);
  o.num(141, 0);
  o.num(142, 1);
  o.num(143, 1);
  o.integer(70, 688);
  o.integer(72, 1);
  o.integer(73, 0);
  o.integer(74, 5);
  o.str(7, "");
  o.integer(75, 16);
  o.num(147, 1);
  o.num(148, 0);
  o.num(149, 0);
  o.str(100, "AcDbLayout");
  o.str(1, name);
  o.integer(70, flag);
  o.integer(71, order);
  o.num(10, b.x0);
  o.num(20, b.y0);
  o.num(11, b.x1);
  o.num(21, b.y1);
  o.point(12, 0, 0, 0);
  o.point(14, b.x0, b.y0, 0);
  o.point(15, b.x1, b.y1, 0);
  o.num(146, 0);
  o.point(13, 0, 0, 0);
  o.point(16, 1, 0, 0);
  o.point(17, 0, 1, 0);
  o.integer(76, 0);
  o.handle(330, block);
}

void DxfDocument::objects(Out &o) {
  o.str(0, "SECTION");
  o.str(2, "OBJECTS");
  auto dictionary = [&](Handle h, Handle owner,
                        std::initializer_list<std::pair<const char *, Handle>> entries) {
    o.str(0, "DICTIONARY");
    o.handle(5, h);
    if (owner != 0) {
      o.str(102, "{ACAD_REACTORS");
      o.handle(330, owner);
      o.str(102, "}");
    }
    o.handle(330, owner);
    o.str(100, "AcDbDictionary");
    o.integer(281, 1);
    for (const auto &[key, value] : entries) {
      o.str(3, key);
      o.handle(350, value);
    }
  };
  dictionary(root_dict_, 0,
             {{"ACAD_GROUP", group_dict_},
              {"ACAD_LAYOUT", layout_dict_},
              {"ACAD_PLOTSTYLENAME", plotstyle_dict_}});
  dictionary(group_dict_, root_dict_, {});
  dictionary(layout_dict_, root_dict_, {{"Layout1", layout_paper_}, {"Model", layout_model_}});

  o.str(0, "ACDBDICTIONARYWDFLT");
  o.handle(5, plotstyle_dict_);
  o.str(102, "{ACAD_REACTORS");
  o.handle(330, root_dict_);
  o.str(102, "}");
  o.handle(330, root_dict_);
  o.str(100, "AcDbDictionary");
  o.integer(281, 1);
  o.str(3, "Normal");
  o.handle(350, plotstyle_normal_);
  o.str(100, "AcDbDictionaryWithDefault");
  o.handle(340, plotstyle_normal_);

  o.str(0, "ACDBPLACEHOLDER");
  o.handle(5, plotstyle_normal_);
  o.str(102, "{ACAD_REACTORS");
  o.handle(330, plotstyle_dict_);
  o.str(102, "}");
  o.handle(330, plotstyle_dict_);

  layout(o, layout_model_, "Model", model_.record, 1, 0);
  layout(o, layout_paper_, "Layout1", paper_.record, 0, 1);
  o.str(0, "ENDSEC");
}

// ---------------------------------------------------------------------------
// Dimensions: one DIMENSION entity per mark, in the coordinates of its view
// (so it measures in drawing units, whatever the view's place on the page),
// each with an anonymous block *Dn holding the lines, arrowheads and text it
// is drawn with, all on layer DIMENSIONS. The style ISO-129 carries the same
// sizes (on paper, through DIMSCALE) for a CAD program that redraws them.

void DxfDocument::plan_dimensions() {
  const int nviews = static_cast<int>(page_.views.size());
  dim_block_of_.assign(nviews, {});
  for (int v = 0; v < nviews; ++v) {
    for (std::size_t i = 0; i < page_.views[v].dimensions.size(); ++i) {
      dim_block_of_[v].push_back(static_cast<int>(dim_blocks_.size()));
      Block b;
      b.name = "*D" + std::to_string(dim_blocks_.size() + 1);
      b.record = next();
      b.begin = next();
      b.end = next();
      b.view = v;
      b.set = static_cast<int>(i);
      dim_blocks_.push_back(std::move(b));
    }
  }
  if (!dim_blocks_.empty()) {
    layer_dimensions_ = next();
    dimstyle_iso_ = next();
  }
}

void DxfDocument::dimension_style(Out &o) {
  if (!dimstyle_iso_) return;
  double scale = 1;  // paper mm per drawing unit, of the first view with dimensions
  for (const PlacedView &pv : page_.views)
    if (!pv.dimensions.empty()) {
      scale = pv.dimensions.front().scale;
      break;
    }
  o.str(0, "DIMSTYLE");
  o.handle(105, dimstyle_iso_);
  o.handle(330, t_dimstyle_);
  o.str(100, "AcDbSymbolTableRecord");
  o.str(100, "AcDbDimStyleTableRecord");
  o.str(2, kDimensionStyle);
  o.integer(70, 0);
  o.num(40, scale > 0 ? 1 / scale : 1);            // DIMSCALE: the sizes below are on paper
  o.num(41, 3);                                    // DIMASZ arrowhead
  o.num(42, 1);                                    // DIMEXO extension line offset
  o.num(43, 8);                                    // DIMDLI spacing of stacked dimensions
  o.num(44, 2);                                    // DIMEXE extension past the dimension line
  o.integer(73, 0);                                // DIMTIH text aligned inside
  o.integer(74, 0);                                // DIMTOH text aligned outside
  o.integer(77, 1);                                // DIMTAD text above the line
  o.integer(78, 8);                                // DIMZIN no trailing zeros
  o.num(140, 3.5);                                 // DIMTXT
  o.num(147, 1);                                   // DIMGAP
  o.integer(271, 3);                               // DIMDEC
  o.integer(278, 46);                              // DIMDSEP '.'
  o.handle(340, style_);                           // DIMTXSTY
  o.integer(371, lineweight(LineWeight::Narrow));  // DIMLWD
  o.integer(372, lineweight(LineWeight::Narrow));  // DIMLWE
}

// The dimension variables of the drawing, as the style has them, for
// programs that draw dimensions from the header's settings.
void DxfDocument::dimension_header(Out &o) {
  double scale = 1;
  for (const PlacedView &pv : page_.views)
    if (!pv.dimensions.empty()) {
      scale = pv.dimensions.front().scale;
      break;
    }
  auto real = [&](const char *name, double v) {
    o.str(9, name);
    o.num(40, v);
  };
  auto whole = [&](const char *name, int v) {
    o.str(9, name);
    o.integer(70, v);
  };
  o.str(9, "$DIMSTYLE");
  o.str(2, kDimensionStyle);
  real("$DIMSCALE", scale > 0 ? 1 / scale : 1);
  real("$DIMASZ", 3);
  real("$DIMEXO", 1);
  real("$DIMDLI", 8);
  real("$DIMEXE", 2);
  real("$DIMTXT", 3.5);
  real("$DIMGAP", 1);
  whole("$DIMTIH", 0);
  whole("$DIMTOH", 0);
  whole("$DIMTAD", 1);
  whole("$DIMZIN", 8);
  whole("$DIMDEC", 3);
  whole("$DIMDSEP", 46);
}

void DxfDocument::dimension_block(Out &o, const Block &bl) {
  const DimensionMark &m = page_.views[bl.view].dimensions[bl.set];
  for (const auto &[a, b] : m.lines) {
    entity_head(o, "LINE", bl.record, kDimensionLayer);
    o.str(100, "AcDbLine");
    o.point(10, a.x, a.y);
    o.point(11, b.x, b.y);
  }
  for (const auto &f : m.fills) {
    if (f.size() < 3) continue;
    entity_head(o, "SOLID", bl.record, kDimensionLayer);
    o.str(100, "AcDbTrace");
    o.point(10, f[0].x, f[0].y);
    o.point(11, f[1].x, f[1].y);
    o.point(12, f[2].x, f[2].y);
    const Point2 &last = f.size() > 3 ? f[3] : f[2];
    o.point(13, last.x, last.y);
  }
  entity_head(o, "TEXT", bl.record, kDimensionLayer);
  o.str(100, "AcDbText");
  o.point(10, m.text_at.x, m.text_at.y);
  o.num(40, m.text_height);
  o.str(1, dxf_text(m.text));
  o.num(50, m.text_angle_deg);
  o.str(7, "Standard");
  o.integer(72, 1);  // centred on the alignment point
  o.point(11, m.text_at.x, m.text_at.y);
  o.str(100, "AcDbText");
  o.integer(73, 0);
}

// The text of a mark as a DIMENSION's text: "<>" stands for the measurement,
// so that the text follows the geometry when a CAD user edits it.
std::string dimension_text(const DimensionMark &m) {
  std::string t = dxf_text(m.text);
  std::string value;
  {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.3f", m.measurement);
    value = buf;
    while (value.back() == '0') value.pop_back();
    if (value.back() == '.') value.pop_back();
  }
  std::size_t at = t.rfind(value);
  if (m.kind == DimensionMark::Kind::Angular || at == std::string::npos) return t;
  t.replace(at, value.size(), "<>");
  const std::string diameter = "\\U+2300";
  if (std::size_t d = t.find(diameter); d != std::string::npos)
    t.replace(d, diameter.size(), "%%c");
  return t;
}

void DxfDocument::dimension_entities(Out &o, int view, Handle owner) {
  const std::vector<DimensionMark> &marks = page_.views[view].dimensions;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    const DimensionMark &m = marks[i];
    const Block &bl = dim_blocks_[dim_block_of_[view][i]];
    entity_head(o, "DIMENSION", owner, kDimensionLayer);
    o.str(100, "AcDbDimension");
    o.integer(280, 0);
    o.str(2, bl.name);
    int type = 0;
    switch (m.kind) {
      case DimensionMark::Kind::Linear:
        o.point(10, m.line_at.x, m.line_at.y);
        type = 0;
        break;
      case DimensionMark::Kind::Radius:
        if (m.diameter) {  // the point across the circle from the one on the leader
          o.point(10, 2 * m.p1.x - m.p2.x, 2 * m.p1.y - m.p2.y);
          type = 3;
        } else {
          o.point(10, m.p1.x, m.p1.y);  // the centre
          type = 4;
        }
        break;
      case DimensionMark::Kind::Angular:
        o.point(10, m.line_at.x, m.line_at.y);  // on the dimension arc
        type = 5;
        break;
    }
    Point2 mid = m.text_at;
    o.point(11, mid.x, mid.y);
    o.integer(70, type | 32 | 128);  // own block, text where we placed it
    o.integer(71, 8);                // attached at the middle of its base line
    o.str(1, dimension_text(m));
    o.num(42, m.measurement);
    o.num(53, m.text_angle_deg);
    o.str(3, kDimensionStyle);
    switch (m.kind) {
      case DimensionMark::Kind::Linear:
        o.str(100, "AcDbAlignedDimension");
        o.point(13, m.p1.x, m.p1.y);
        o.point(14, m.p2.x, m.p2.y);
        o.num(50, m.angle_deg);
        o.str(100, "AcDbRotatedDimension");
        break;
      case DimensionMark::Kind::Radius:
        o.str(100, m.diameter ? "AcDbDiametricDimension" : "AcDbRadialDimension");
        o.point(15, m.p2.x, m.p2.y);
        o.num(40, 0);
        break;
      case DimensionMark::Kind::Angular:
        o.str(100, "AcDb3PointAngularDimension");
        o.point(13, m.p2.x, m.p2.y);
        o.point(14, m.p3.x, m.p3.y);
        o.point(15, m.p1.x, m.p1.y);
        break;
    }
  }
}

class DxfWriter : public Writer {
 public:
  Format format() const override { return Format::Dxf; }
  bool render(const Page &page, std::string *out, std::string *) const override {
    *out = DxfDocument(page).write();
    return true;
  }
};

}  // namespace

std::unique_ptr<Writer> make_dxf_writer() { return std::make_unique<DxfWriter>(); }

}  // namespace tqx::detail
