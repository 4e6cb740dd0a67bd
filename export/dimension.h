// A dimension as the page carries it: what it measures (for formats that keep
// dimensions as objects) and how it is drawn (thin lines, filled arrowheads
// and one text), all in the coordinates of the view it belongs to.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tqx {

struct Point2 {
  double x = 0, y = 0;
};

struct DimensionMark {
  enum class Kind { Linear, Radius, Angular };
  Kind kind = Kind::Linear;
  Point2 p1, p2;           // Linear: the feature points; Radius: centre, point on the arc;
                           // Angular: the vertex and a point of the first leg
  Point2 p3;               // Angular: a point of the second leg
  Point2 line_at;          // a point of the dimension line (Angular: of its arc)
  bool diameter = false;   // Radius: states the diameter (a leader to the circle)
  double angle_deg = 0;    // Linear: direction of the dimension line
  double measurement = 0;  // the size stated, in drawing units (degrees for angles)
  std::string text;        // as shown, e.g. "4 × ⌀11"
  Point2 text_at;          // middle of the text's base line
  double text_angle_deg = 0;
  double text_height = 0;                        // capital height, drawing units
  double scale = 1;                              // paper mm per drawing unit of the view
  std::vector<std::pair<Point2, Point2>> lines;  // dimension and extension lines
  std::vector<std::vector<Point2>> fills;        // closed filled arrowheads
};

}  // namespace tqx
