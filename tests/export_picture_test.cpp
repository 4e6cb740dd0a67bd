// The projection of the kernel's drawing that every exporter draws: what is
// drawn, what is left out, arc direction, silhouettes, sets and extents.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "export/export.h"
#include "support/export_drawings.h"

namespace {

using tqtest::DrawingBuilder;
using tqx::Prim;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = std::numbers::pi;

tqk::Shape shape(tqk::Kind kind, tqk::Vec3 a, tqk::Vec3 b, tqk::Vec3 c, double r,
                 tqk::Vec3 n = {0, 0, 1}) {
  tqk::Shape s;
  s.kind = kind;
  s.a = a;
  s.b = b;
  s.c = c;
  s.r = r;
  s.n = n;
  return s;
}

enum class Expect { Line, Arc, Circle, Point, Polyline, Zero, Invalid, Other };

struct EntityCase {
  const char *what;
  tqk::Shape shape;
  Expect expect;
};

TEST(ExportPicture, EachEntityIsDrawnOrLeftOutForItsReason) {
  using K = tqk::Kind;
  const EntityCase cases[] = {
      {"line", shape(K::Line, {0, 0, 0}, {10, 0, 0}, {}, 0), Expect::Line},
      {"line of zero length", shape(K::Line, {3, 4, 0}, {3, 4, 0}, {}, 0), Expect::Zero},
      {"line shorter than rounding", shape(K::Line, {100, 0, 0}, {100 + 1e-12, 0, 0}, {}, 0),
       Expect::Zero},
      {"line along z (a point in the plane)", shape(K::Line, {1, 1, 0}, {1, 1, 5}, {}, 0),
       Expect::Zero},
      {"line at z = 1 (discs)", shape(K::Line, {0, 0, 1}, {5, 0, 1}, {}, 0), Expect::Line},
      {"line with a NaN end", shape(K::Line, {kNaN, 0, 0}, {1, 0, 0}, {}, 0), Expect::Invalid},
      {"line with an infinite end", shape(K::Line, {0, 0, 0}, {kInf, 0, 0}, {}, 0),
       Expect::Invalid},
      {"arc", shape(K::Arc, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, 1), Expect::Arc},
      {"arc with coincident ends", shape(K::Arc, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1), Expect::Zero},
      {"arc of radius 0", shape(K::Arc, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, 0), Expect::Zero},
      {"arc of negative radius", shape(K::Arc, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, -1), Expect::Zero},
      {"arc with a NaN radius", shape(K::Arc, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, kNaN),
       Expect::Invalid},
      {"arc with a NaN axis", shape(K::Arc, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, 1, {kNaN, 0, 1}),
       Expect::Invalid},
      {"arc with a zero axis (taken as +z)",
       shape(K::Arc, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, 1, {0, 0, 0}), Expect::Arc},
      {"arc tilted out of the plane", shape(K::Arc, {1, 0, 0}, {0, 0, 1}, {0, 0, 0}, 1, {0, -1, 0}),
       Expect::Polyline},
      {"circle", shape(K::Circle, {2, 0, 0}, {}, {0, 0, 0}, 2), Expect::Circle},
      {"circle about -z", shape(K::Circle, {2, 0, 0}, {}, {0, 0, 0}, 2, {0, 0, -1}),
       Expect::Circle},
      {"circle of radius 0", shape(K::Circle, {}, {}, {5, 5, 0}, 0), Expect::Zero},
      {"circle seen edge-on", shape(K::Circle, {}, {}, {0, 0, 0}, 2, {1, 0, 0}), Expect::Polyline},
      {"circle with an infinite centre", shape(K::Circle, {}, {}, {kInf, 0, 0}, 2),
       Expect::Invalid},
      {"point", shape(K::Point, {1, 2, 0}, {}, {}, 0), Expect::Point},
      {"point with a NaN", shape(K::Point, {1, kNaN, 0}, {}, {}, 0), Expect::Invalid},
      {"vector", shape(K::Vector, {0, 0, 0}, {1, 0, 0}, {}, 0), Expect::Other},
      {"empty entity", shape(K::Empty, {}, {}, {}, 0), Expect::Other},
  };
  for (const EntityCase &c : cases) {
    SCOPED_TRACE(c.what);
    DrawingBuilder b;
    b.shape(c.shape);
    tqx::Picture pic = tqx::make_picture(b.d);
    int drawn = static_cast<int>(pic.prims.size());
    switch (c.expect) {
      case Expect::Zero:
        EXPECT_EQ(drawn, 0);
        EXPECT_EQ(pic.skipped_zero, 1);
        break;
      case Expect::Invalid:
        EXPECT_EQ(drawn, 0);
        EXPECT_EQ(pic.skipped_invalid, 1);
        break;
      case Expect::Other:
        EXPECT_EQ(drawn, 0);
        EXPECT_EQ(pic.skipped_other, 1);
        break;
      default: {
        ASSERT_EQ(drawn, 1);
        static const Prim::Kind kinds[] = {Prim::Kind::Line, Prim::Kind::Arc, Prim::Kind::Circle,
                                           Prim::Kind::Point, Prim::Kind::Polyline};
        EXPECT_EQ(pic.prims[0].kind, kinds[static_cast<int>(c.expect)]);
        EXPECT_FALSE(pic.extents.empty);
        EXPECT_TRUE(std::isfinite(pic.extents.x0) && std::isfinite(pic.extents.y1));
      }
    }
  }
}

// An arc runs counter-clockwise about its axis from begin to end; about -z
// that is clockwise in the drawing plane. The prim always runs
// counter-clockwise in the plane.
TEST(ExportPicture, ArcDirectionFollowsTheAxis) {
  struct Case {
    const char *what;
    double a0, a1, nz;
    double start, sweep;  // degrees
  } cases[] = {
      {"quarter about +z", 0, 90, 1, 0, 90},
      {"three quarters about +z (thread mark)", 90, 0, 1, 90, 270},
      {"over the top about -z", 180, 0, -1, 0, 180},
      {"quarter about -z", 90, 0, -1, 0, 90},
      {"across the start angle about +z", 350, 10, 1, 350, 20},
      {"across the start angle about -z", 10, 350, -1, 350, 20},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DrawingBuilder b;
    b.arc(5, -3, 2, c.a0, c.a1, c.nz);
    tqx::Picture pic = tqx::make_picture(b.d);
    ASSERT_EQ(pic.prims.size(), 1u);
    const Prim &p = pic.prims[0];
    EXPECT_NEAR(p.start * 180 / kPi, c.start, 1e-9);
    EXPECT_NEAR(p.sweep * 180 / kPi, c.sweep, 1e-9);
    EXPECT_NEAR(p.r, 2, 1e-15);
    EXPECT_NEAR(p.a.x, 5 + 2 * std::cos(c.start * kPi / 180), 1e-12);
    EXPECT_NEAR(p.a.y, -3 + 2 * std::sin(c.start * kPi / 180), 1e-12);
  }
}

TEST(ExportPicture, ExtentsFollowTheArcNotItsCircle) {
  DrawingBuilder b;
  b.arc(0, 0, 10, 180, 0, -1);  // the upper half, clockwise
  tqx::Picture pic = tqx::make_picture(b.d);
  EXPECT_NEAR(pic.extents.x0, -10, 1e-12);
  EXPECT_NEAR(pic.extents.x1, 10, 1e-12);
  EXPECT_NEAR(pic.extents.y0, 0, 1e-12);
  EXPECT_NEAR(pic.extents.y1, 10, 1e-12);

  DrawingBuilder c;
  c.arc(0, 0, 10, 350, 10);  // through angle 0 only
  tqx::Picture pic2 = tqx::make_picture(c.d);
  EXPECT_NEAR(pic2.extents.x1, 10, 1e-12);
  EXPECT_NEAR(pic2.extents.x0, 10 * std::cos(10 * kPi / 180), 1e-12);
}

TEST(ExportPicture, TiltedCircleProjectsToAnEllipse) {
  // A circle of radius 10 turned 60 degrees about x: its projection is an
  // ellipse with half axes 10 (x) and 5 (y).
  DrawingBuilder b;
  double t = 60 * kPi / 180;
  b.circle(0, 0, 10, {0, -std::sin(t), std::cos(t)});
  tqx::Picture pic = tqx::make_picture(b.d);
  ASSERT_EQ(pic.prims.size(), 1u);
  ASSERT_EQ(pic.prims[0].kind, Prim::Kind::Polyline);
  for (tqx::Point2 q : pic.prims[0].points) EXPECT_NEAR(q.x * q.x / 100 + q.y * q.y / 25, 1, 1e-9);
  const auto &pts = pic.prims[0].points;
  EXPECT_NEAR(pts.front().x, pts.back().x, 1e-9);  // closed
  EXPECT_NEAR(pts.front().y, pts.back().y, 1e-9);
  EXPECT_NEAR(pic.extents.y1, 5, 1e-9);
}

TEST(ExportPicture, SilhouettesAreNotDrawn) {
  DrawingBuilder b;
  int s = b.set("TQ2810");
  b.in(s).style(1, 1);
  b.line(0, 0, 10, 0);
  b.silhouette(true);
  b.line(10, 0, 0, 0);  // the outline line again
  b.line(0, 0, 0, 5);   // closing the half profile along its axis
  b.circle(8, 8, 1);
  tqx::Picture pic = tqx::make_picture(b.d);
  EXPECT_EQ(pic.skipped_silhouette, 3);
  ASSERT_EQ(pic.prims.size(), 1u);
  EXPECT_FALSE(pic.prims[0].silhouette);
  EXPECT_DOUBLE_EQ(pic.extents.y1, 0);
}

TEST(ExportPicture, PenByFontAndWidth) {
  struct Case {
    int font, width;
    tqx::LineType type;
    tqx::LineWeight weight;
  } cases[] = {
      {1, 1, tqx::LineType::Continuous, tqx::LineWeight::Wide},
      {4, 1, tqx::LineType::Hidden, tqx::LineWeight::Wide},
      {5, 2, tqx::LineType::Center, tqx::LineWeight::Narrow},
      {1, 2, tqx::LineType::Continuous, tqx::LineWeight::Narrow},
      // Values the kernel does not define draw as continuous wide lines.
      {0, 0, tqx::LineType::Continuous, tqx::LineWeight::Wide},
      {7, 3, tqx::LineType::Continuous, tqx::LineWeight::Wide},
  };
  for (const Case &c : cases) {
    tqx::Pen pen = tqx::pen_of({c.font, c.width, 0, 0});
    EXPECT_EQ(pen.type, c.type) << c.font;
    EXPECT_EQ(pen.weight, c.weight) << c.width;
  }
  EXPECT_EQ(tqx::line_width_mm(tqx::LineWeight::Wide), 0.5);
  EXPECT_EQ(tqx::line_width_mm(tqx::LineWeight::Narrow), 0.25);
}

TEST(ExportPicture, SetsKeepTheirTreeAndBadIndicesGoToTheTop) {
  tqk::Drawing d;
  d.sets = {{"A", -1, 0}, {"B", 0, 1}, {"C", 5, 1}, {"D", 3, 1}, {"E", -7, 0}};
  DrawingBuilder b;
  b.line(0, 0, 1, 0);
  d.entities = b.d.entities;
  d.entities.push_back(d.entities[0]);
  d.entities.push_back(d.entities[0]);
  d.entities[0].set = 1;
  d.entities[1].set = 9;   // no such set
  d.entities[2].set = -4;  // no such set
  tqx::Picture pic = tqx::make_picture(d);
  ASSERT_EQ(pic.sets.size(), 5u);
  EXPECT_EQ(pic.sets[0].parent, -1);
  EXPECT_EQ(pic.sets[1].parent, 0);
  EXPECT_EQ(pic.sets[2].parent, -1);  // parent after it
  EXPECT_EQ(pic.sets[3].parent, -1);  // itself
  EXPECT_EQ(pic.sets[4].parent, -1);
  ASSERT_EQ(pic.prims.size(), 3u);
  EXPECT_EQ(pic.prims[0].set, 1);
  EXPECT_EQ(pic.prims[1].set, -1);
  EXPECT_EQ(pic.prims[2].set, -1);
}

TEST(ExportPicture, SamplePartDrawsWhatItsCommentSays) {
  tqx::Picture pic = tqx::make_picture(tqtest::sample_part());
  EXPECT_EQ(pic.prims.size(), 13u);
  EXPECT_EQ(pic.skipped_zero, 2);
  EXPECT_EQ(pic.skipped_invalid, 1);
  EXPECT_EQ(pic.skipped_silhouette, 3);
  EXPECT_DOUBLE_EQ(pic.extents.x0, 0);
  EXPECT_DOUBLE_EQ(pic.extents.y0, 0);
  EXPECT_DOUBLE_EQ(pic.extents.x1, 80);
  EXPECT_DOUBLE_EQ(pic.extents.y1, 40);
}

}  // namespace
