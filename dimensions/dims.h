// Dimensions of a part's views, from its parameters.
//
// A dimension plan (dimensions/plans/PART.dims, one per part family) lists per
// view the dimensions a draughtsman puts there: the parameter expression whose
// value the dimension states, its kind, the two feature points it spans
// (written with the same formulas the view is constructed from) and the side
// it stands on. The plans are data: the generators never see them.
//
// From a plan and a parameter block, resolve() gives each dimension's value and
// points in the view's coordinates; lay_out() places them by ISO 129-1 around
// the view at the sheet's scale; check() tells whether a dimension honestly
// measures what the view drew.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "export/export.h"

namespace tqd {

enum class Kind {
  Horizontal,  // linear, dimension line parallel to x
  Vertical,    // linear, dimension line parallel to y
  Aligned,     // linear, dimension line parallel to p1-p2
  Radius,      // p1 the centre, p2 a point of the arc
  Angle,       // p1 the vertex, p2 and p3 on the two legs
};

// Where a dimension stands: below/above (horizontal), left/right (vertical and
// aligned: on the left or right of p1 -> p2); radii stand outwards from the
// arc or in, across its centre.
enum class Side { Below, Above, Left, Right, Out, In };

// One dimension of a plan, as written.
struct PlanDim {
  Kind kind = Kind::Horizontal;
  std::string value;               // parameter expression of the stated size
  std::string p1x, p1y, p2x, p2y;  // feature points
  std::string p3x, p3y;            // angles: the second leg's point
  Side side = Side::Below;
  bool diameter = false;  // text with the diameter sign
  std::string count;      // expression of a pattern count ("4 x ...")
  int line = 0;           // line of the plan file, for messages
};

struct Plan {
  std::string part;   // the part's name (the example file's stem)
  std::string entry;  // its selector
  std::vector<std::pair<std::string, std::string>> lets;  // named expressions, in order
  std::map<int, std::vector<PlanDim>> views;              // by variant code
};

// Every plan built into the program, by part name.
const std::map<std::string, Plan> &plans();
// The plan of a selector (nullptr when it has none).
const Plan *plan_for_entry(const std::string &entry);

// Reads a plan; problems (each naming its line) are appended to errors.
Plan parse_plan(const std::string &text, std::vector<std::string> &errors);

// A dimension with its numbers, in the view's coordinates.
struct Dim {
  Kind kind = Kind::Horizontal;
  double value = 0;  // the parameter expression's value
  int count = 0;     // pattern count, 0 for none
  bool diameter = false;
  tqx::Point2 p1, p2, p3;
  Side side = Side::Below;
  std::string expression;  // as the plan writes it
  std::string text;        // what the drawing shows, e.g. "4 × ⌀11"
  int line = 0;
};

// The plan's dimensions of one view for the real block R (block[k] = R[k]).
// Expressions that cannot be evaluated are reported in errors.
std::vector<Dim> resolve(const Plan &plan, int code, const std::vector<double> &block,
                         std::vector<std::string> &errors);

// The value as a drawing states it: millimetres without trailing zeros.
std::string format_value(double v);

// The length a dimension measures between its points (degrees for angles).
double measured(const Dim &d);

// Honesty of a dimension against the picture the view drew: its measurement
// equals its value, and every feature point lies on a drawn entity. Empty when
// sound, else what is wrong.
std::string check(const Dim &d, const tqx::Picture &pic);

// Lays out the dimensions of one view drawn at `scale` (paper mm per drawing
// unit) around the picture, by ISO 129-1; the marks are in the view's own
// coordinates, ready to be drawn with it.
std::vector<tqx::DimensionMark> lay_out(const std::vector<Dim> &dims, const tqx::Picture &pic,
                                        double scale);

}  // namespace tqd
