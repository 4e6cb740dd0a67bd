// Counts and option codes taken from reals. A real that is NaN, infinite or
// outside int never reaches a conversion: a count is 0 for NaN or below 1,
// the truncated value otherwise, capped at the capacity of the list it fills.
#pragma once

namespace tq {

// Truncated count of items, 0 for NaN or anything below 1, at most cap.
constexpr int guarded_count(double v, int cap) {
  if (!(v >= 1.0)) return 0;  // NaN and values below 1
  if (v >= static_cast<double>(cap)) return cap;
  return static_cast<int>(v);
}

// Truncation towards zero of a real that may be negative (a loop bound that
// is allowed to be 0 or negative, so the loop simply does not run); NaN and
// values beyond +-cap are clamped to 0 and +-cap.
constexpr int guarded_trunc(double v, int cap) {
  if (v != v) return 0;
  if (v >= static_cast<double>(cap)) return cap;
  if (v <= -static_cast<double>(cap)) return -cap;
  return static_cast<int>(v);
}

// Option code 1 ... max selected by a real: the truncated value when it lies in
// 1 ... max, otherwise 0 (no option; NaN and huge values select none).
constexpr int option_code(double v, int max) {
  if (!(v >= 1.0 && v < static_cast<double>(max) + 1.0)) return 0;
  return static_cast<int>(v);
}

}  // namespace tq
