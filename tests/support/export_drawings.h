// Kernel drawings built by hand for the exporter tests.
#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "kernel/kernel.h"

namespace tqtest {

// Builds a tqk::Drawing entity by entity, in the kernel's terms.
class DrawingBuilder {
 public:
  // Opens a set inside `parent` (-1: top level); returns its index.
  int set(const std::string &name, int parent = -1) {
    int depth = parent < 0 ? 0 : d.sets[parent].depth + 1;
    d.sets.push_back({name, parent, depth});
    return static_cast<int>(d.sets.size()) - 1;
  }
  // Style for the entities added afterwards.
  DrawingBuilder &style(int font, int width) {
    style_ = {font, width, 0, 0};
    return *this;
  }
  DrawingBuilder &in(int set) {
    set_ = set;
    return *this;
  }
  DrawingBuilder &silhouette(bool on) {
    silhouette_ = on;
    return *this;
  }
  void line(double x0, double y0, double x1, double y1, double z = 0) {
    tqk::Shape s;
    s.kind = tqk::Kind::Line;
    s.a = {x0, y0, z};
    s.b = {x1, y1, z};
    add(s);
  }
  // Arc about (cx, cy) from angle a0 to angle a1 (degrees), counter-clockwise
  // about the axis (0, 0, nz).
  void arc(double cx, double cy, double r, double a0, double a1, double nz = 1) {
    tqk::Shape s;
    s.kind = tqk::Kind::Arc;
    s.c = {cx, cy, 0};
    s.r = r;
    s.n = {0, 0, nz};
    s.a = on(cx, cy, r, a0);
    s.b = on(cx, cy, r, a1);
    add(s);
  }
  void circle(double cx, double cy, double r, tqk::Vec3 n = {0, 0, 1}) {
    tqk::Shape s;
    s.kind = tqk::Kind::Circle;
    s.c = {cx, cy, 0};
    s.r = r;
    s.n = n;
    s.a = {cx + r, cy, 0};
    add(s);
  }
  void point(double x, double y) {
    tqk::Shape s;
    s.kind = tqk::Kind::Point;
    s.a = {x, y, 0};
    add(s);
  }
  void shape(const tqk::Shape &s) { add(s); }

  tqk::Drawing d;

 private:
  static tqk::Vec3 on(double cx, double cy, double r, double deg) {
    double t = deg * M_PI / 180;
    return {cx + r * std::cos(t), cy + r * std::sin(t), 0};
  }
  void add(const tqk::Shape &s) {
    tqk::DrawnEntity e;
    e.handle = next_++;
    e.set = set_;
    e.silhouette = silhouette_;
    e.shape = s;
    e.style = style_;
    d.entities.push_back(e);
  }
  tqk::Style style_;
  int set_ = -1;
  bool silhouette_ = false;
  int next_ = 1;
};

// A small part in three nested sets with every kind, line type and width the
// exporters handle, plus entities they must leave out. Drawn entities per
// layer: VISIBLE-WIDE 8, VISIBLE-NARROW 1, HIDDEN-WIDE 0, HIDDEN-NARROW 2,
// CENTER-WIDE 0, CENTER-NARROW 3.
inline tqk::Drawing sample_part() {
  DrawingBuilder b;
  int place = b.set("TQ7672");
  int view = b.set("TQ2810", place);
  int symbol = b.set("TL0510", view);
  b.in(view).style(1, 1);
  // Outline: a rectangle 80 x 40 with a rounded corner (clockwise arc).
  b.line(0, 0, 80, 0);
  b.line(80, 0, 80, 30);
  b.arc(70, 30, 10, 0, 90);  // counter-clockwise quarter
  b.line(70, 40, 0, 40);
  b.line(0, 40, 0, 0);
  b.circle(20, 20, 8);
  b.arc(55, 20, 6, 180, 0, -1);  // about -z: clockwise over the top
  // Hidden bore and centre lines.
  b.style(4, 2);
  b.line(40, 0, 40, 40);
  b.line(48, 0, 48, 40);
  b.style(5, 2);
  b.line(20, 8, 20, 32);
  b.line(12, 20, 28, 20);
  // A thread mark: three-quarter circle, narrow.
  b.in(symbol).style(1, 2);
  b.arc(20, 20, 4, 90, 0);
  // A centre-line circle of a bolt pattern, at top level.
  b.in(-1).style(5, 2);
  b.circle(20, 20, 14);
  // Silhouette: copies of two outline lines and a circle, none of them drawn.
  b.in(view).style(1, 1).silhouette(true);
  b.line(0, 0, 80, 0);
  b.line(0, 40, 70, 40);
  b.circle(60, 32, 3);
  b.silhouette(false);
  // Left out: a zero-length line, a line with a NaN end, a point-sized arc.
  b.line(5, 5, 5, 5);
  b.line(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1);
  b.arc(10, 10, 0, 0, 90);
  return b.d;
}

}  // namespace tqtest
