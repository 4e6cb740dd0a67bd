// Production drawing sheets: the views of a part on an ISO 5457 sheet (A4 ...
// A0 with frame and centring marks) at one ISO 5455 scale, arranged in
// first-angle (or third-angle) projection about the principal view, each view
// labelled with its name, an ISO 7200 title block with the drawn projection
// symbol, and an optional parameter table.
//
// The sheet is a tqx::Page of paper size (page.paper set), which every writer
// draws: the views as PlacedViews at the sheet's scale, everything else as
// marks in page coordinates (mm on paper). Nothing here calls the library:
// the caller draws the views and hands over their pictures.
//
// Adding annotations to the views (the hand-off point for dimensions):
//   1. Ask for room around each view before the sheet is made
//      (Options::annotation_room, mm on paper on every side of every view);
//      the paper and scale are chosen with that room kept free.
//   2. After make_sheet, each SheetView gives the view's index in page.views;
//      page.views[i].to_page(p) maps a point of the view's drawing (model mm)
//      onto the paper (paper = scale * model + (dx, dy)), to_drawing() back.
//   3. Sheet::annotate(view, "DIMENSIONS") returns a mark group of that view
//      to append prims to (text heights and line widths in mm on paper);
//      Sheet::is_free(box) tells whether a box on the paper is clear of the
//      other views, their labels, the title block, the table and the frame.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "export/export.h"

namespace tqs {

// ISO 5455 scale: `paper` mm on paper show `model` mm of the part (1:2, 5:1).
struct Scale {
  long long paper = 1, model = 1;
  double factor() const { return static_cast<double>(paper) / model; }
  std::string text() const;  // "1:2", "1:1", "5:1"
  bool operator==(const Scale &) const = default;
};

// "1:N" or "N:1" with N a whole number from 1 to 10000; nothing otherwise.
std::optional<Scale> parse_scale(std::string_view text);

// The standard scales, largest first: 50:1, 20:1, 10:1, 5:1, 2:1, 1:1, 1:2,
// 1:5, 1:10, 1:20, 1:50, 1:100, 1:200, 1:500, 1:1000. A sheet chosen
// automatically for views too large for 1:1000 on A0 goes on down the series
// (1:2000, 1:5000, 1:10000 ...), as ISO 5455 extends it by powers of ten.
const std::vector<Scale> &standard_scales();

// An ISO 216 A-series sheet as drawn: landscape, except A4 also upright.
struct Paper {
  std::string name;  // "A4", "A3" ...
  double width = 0, height = 0;
  bool portrait() const { return height > width; }
};

// The sheets tried in turn when none is given: A4 upright, A4 landscape, A3,
// A2, A1, A0 (landscape).
const std::vector<Paper> &papers();

// The sheets of a size name (A4 ... A0, any letter case): both A4 orientations
// for A4; empty for another name.
std::vector<Paper> papers_named(std::string_view name);

enum class Projection { FirstAngle, ThirdAngle };

// What a view shows, by the direction it is seen from: the principal view
// (front), from above (plan), from the left, from the right, from below; Other
// for views that are not projections of the principal view (sections,
// profiles, turned or mirrored views), placed apart and labelled.
enum class Role { Principal, Plan, FromLeft, FromRight, FromBelow, Other };

// One view to place: its name, the label shown above it, its code and role,
// and the picture the library drew.
struct ViewInput {
  std::string name;   // "side"
  std::string title;  // "side view"
  int code = 0;
  Role role = Role::Other;
  tqx::Picture picture;
};

// The fields of the title block; empty fields are printed empty.
struct TitleFields {
  std::string title;           // the part family's name
  std::string part;            // the part or size name
  std::string drawing_number;  // default: the parameter file's name
  std::string drawn_by;
  std::string checked_by;
  std::string date;  // ISO 8601
  std::string material;
  std::string version;  // "partdraft 0.1.0"
};

struct Options {
  std::optional<std::string> paper;  // "A3"; chosen when not given
  std::optional<Scale> scale;        // chosen when not given
  Projection projection = Projection::FirstAngle;
  TitleFields fields;
  // Rows of the parameter table (name, value); no table when empty.
  std::vector<std::pair<std::string, std::string>> table;
  // Paper mm kept free on every side of every view for its annotations.
  double annotation_room = 0;
};

// A view as placed on the sheet.
struct SheetView {
  std::string name, title;
  int code = 0;
  Role role = Role::Other;
  int page_view = -1;  // index into Sheet::page.views
  tqx::Box box;        // the view's drawing on the paper
  tqx::Box label;      // its label
};

struct Sheet {
  tqx::Page page;
  Paper paper;
  Scale scale;
  Projection projection = Projection::FirstAngle;
  tqx::Box frame;        // the inner border of the frame (the drawing space)
  tqx::Box title_block;  // on the paper
  tqx::Box table;        // empty when there is none
  std::vector<SheetView> views;
  // Views left out for drawing nothing new: (code, code of the view they repeat).
  std::vector<std::pair<int, int>> left_out;

  // The mark group `group` of a view (index into views), made on first use;
  // the reference holds until the next call (a new group may move the others).
  tqx::MarkGroup &annotate(int view, const std::string &group);
  // True when the box on the paper lies inside the frame, clear of the title
  // block, the table and every view and label other than view `except`.
  bool is_free(const tqx::Box &box, int except = -1) const;
};

// True when two pictures draw the same geometry (the same prims, in any
// order, within a millionth of the drawing's size).
bool same_geometry(const tqx::Picture &a, const tqx::Picture &b);

// Makes the sheet. Views of identical geometry to one placed before are left
// out (listed in left_out). False with *error when the views do not fit:
// the paper given is too small at the scale given (or at 1:1000), or no
// paper holds them at the scale given.
bool make_sheet(std::vector<ViewInput> views, const Options &options, Sheet *sheet,
                std::string *error);

}  // namespace tqs
