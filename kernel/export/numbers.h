// Number text for the file writers: the shortest decimal form that reads back
// to the same double, "0" for a negative zero, and never a NaN or an infinity.
#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace tqx::detail {

inline void append_number(std::string &out, double v) {
  // The pictures hold finite numbers only; this is the last line of defence
  // so that no file ever carries "nan" or "inf".
  if (!std::isfinite(v) || v == 0) v = 0;
  char buf[40];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, res.ptr);
}

inline std::string number(double v) {
  std::string s;
  append_number(s, v);
  return s;
}

}  // namespace tqx::detail
