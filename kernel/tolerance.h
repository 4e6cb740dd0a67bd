// Every tolerance the kernel's geometry uses, in one place.
#pragma once

#include <cstddef>

namespace tqk::tol {

// Two lengths (or a length and zero) closer than this, scaled by the size of
// the construction (max(1, |values|)), count as equal.
inline constexpr double kLength = 1e-9;
// Two directions whose sine of the angle between them is below this are parallel.
inline constexpr double kParallel = 1e-12;
// Angles (radians) closer than this count as equal: a sweep of pi + kAngle is
// still a half circle, a sweep below kAngle is no sweep at all.
inline constexpr double kAngle = 1e-9;
// Two points built as +-r offsets are rarely exactly 2r apart: arcr3p takes
// |pq| >= 2r - kHalfCircle * max(1, r) as the half circle.
inline constexpr double kHalfCircle = 1e-9;
// Two crossings whose nearness to the drawn entities differs by less than this
// (scaled) count as equally near; the order along the first entity decides.
inline constexpr double kNearness = 1e-7;
// A point counts as lying on a drawn entity within this distance (scaled).
inline constexpr double kOnEntity = 1e-7;
// A reference-position move undoes the one on top of the stack when its
// translations are the negated ones within kUndoLength (relative) and its
// angles sum to a multiple of 360 within kUndoAngle degrees.
inline constexpr double kUndoLength = 1e-12;
inline constexpr double kUndoAngle = 1e-9;
// A circle's axis this close to the frame's x (sine of the angle) takes its
// begin point in the frame's y direction instead.
inline constexpr double kAxisAlongX = 1e-6;
// Every this many nested reference positions a warning says so (the stack
// itself has no limit); real drawings nest a handful.
inline constexpr std::size_t kDeepFrames = 1 << 16;
// Counts above this are not read as handle lists.
inline constexpr int kMaxList = 1 << 20;
// Warnings kept; further ones are only counted.
inline constexpr int kMaxWarnings = 10000;

}  // namespace tqk::tol
