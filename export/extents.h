// Whether a page can be written at all: its numbers finite and within the
// range where every format still places them to the millimetre.
// Checked once, before any writer runs (make_writer's writers check it too).
#pragma once

#include <optional>
#include <string>

#include "export/export.h"

namespace tqx {

// The largest distance from the origin a page or a drawing on it may reach,
// in mm: 2^53, up to which a double still counts whole millimetres (far
// beyond any part; beyond it a drawing's detail is lost in every format).
inline constexpr double kMaxPageCoordinate = 9007199254740992.0;

// Nothing when the page can be written; else why not, naming the extents
// (non-finite or beyond kMaxPageCoordinate), for a message after "cannot
// write the drawing: ".
std::optional<std::string> page_problem(const Page &page);

}  // namespace tqx
