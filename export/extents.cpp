// The one check that a page's extents can be written, made before any writer.
#include "export/extents.h"

#include <fmt/format.h>

#include <cmath>

namespace tqx {

namespace {

bool within(double v) { return std::isfinite(v) && std::fabs(v) <= kMaxPageCoordinate; }

bool box_within(const Box &b) {
  return b.empty || (within(b.x0) && within(b.y0) && within(b.x1) && within(b.y1) &&
                     within(b.x1 - b.x0) && within(b.y1 - b.y0));
}

std::string box_text(const Box &b) {
  return fmt::format("x {:g} ... {:g}, y {:g} ... {:g} mm", b.x0, b.x1, b.y0, b.y1);
}

std::string beyond(const Box &b) {
  return fmt::format(
      "its extents ({}) are beyond what can be written (finite coordinates within ±{:g} mm, "
      "where a double still counts whole millimetres)",
      box_text(b), kMaxPageCoordinate);
}

}  // namespace

std::optional<std::string> page_problem(const Page &page) {
  for (const PlacedView &v : page.views) {
    const Box &e = v.picture.extents;
    if (!box_within(e)) return beyond(e);
    if (!(std::isfinite(v.scale) && v.scale > 0) || !within(v.dx) || !within(v.dy))
      return fmt::format(
          "a view is placed outside what can be written (scale {:g}, moved by "
          "{:g}, {:g} mm)",
          v.scale, v.dx, v.dy);
    if (!e.empty) {
      Box placed;
      placed.add(v.to_page({e.x0, e.y0}));
      placed.add(v.to_page({e.x1, e.y1}));
      if (!box_within(placed)) return beyond(placed);
    }
  }
  const Box &b = page.bounds;
  if (b.empty || !box_within(b) || !(b.width() > 0) || !(b.height() > 0))
    return fmt::format(
        "the page ({}) cannot be written (a page is finite, not empty, and "
        "within ±{:g} mm)",
        box_text(b), kMaxPageCoordinate);
  return std::nullopt;
}

}  // namespace tqx
