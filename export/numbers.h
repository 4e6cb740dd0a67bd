// Number text for the file writers: the shortest decimal form that reads back
// to the same double, "0" for a negative zero, and never a NaN or an infinity.
#pragma once

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>

namespace tqx::detail {

// The text of a value from 0.001 up to 1e5 (either sign) with at most four
// decimals, or nullptr for any other value. For these the shortest form is
// their decimals (two decimals of at most 15 digits never read back to the
// same double), written in the fixed form (never longer there than the
// exponent form, and the fixed form wins a tie): the text std::to_chars
// gives, found without its general search.
inline char *short_decimal(char *out, double v) {
  const double a = std::fabs(v);
  if (!(a >= 1e-3 && a < 1e5)) return nullptr;
  static constexpr double kScale[] = {1, 10, 100, 1000, 10000};
  for (int k = 1; k <= 4; ++k) {
    const double m = std::nearbyint(a * kScale[k]);
    // the division rounds as reading the decimal text back does
    if (m / kScale[k] != a) continue;
    long long digits = static_cast<long long>(m);
    if (digits % 10 == 0) return nullptr;  // not the fewest decimals: leave it to to_chars
    char *p = out;
    if (v < 0) *p++ = '-';
    const long long unit = static_cast<long long>(kScale[k]);
    p = std::to_chars(p, p + 8, digits / unit).ptr;
    *p++ = '.';
    digits %= unit;
    for (int i = k - 1; i >= 0; --i, digits /= 10) p[i] = static_cast<char>('0' + digits % 10);
    return p + k;
  }
  return nullptr;
}

// Room write_number needs.
inline constexpr std::size_t kNumberChars = 40;

// Writes the text of v at out (kNumberChars free) and returns its end.
inline char *write_number(char *out, double v) {
  // The pictures hold finite numbers only; this is the last line of defence
  // so that no file ever carries "nan" or "inf".
  if (!std::isfinite(v) || v == 0) v = 0;
  // Whole numbers of up to five digits, frequent in drawings, print as the
  // integer: for them the shortest form is the fixed one (never longer than
  // the exponent form), so the text is the same, only made faster.
  if (std::fabs(v) < 1e5 && v == static_cast<double>(static_cast<int>(v)))
    return std::to_chars(out, out + kNumberChars, static_cast<int>(v)).ptr;
  if (char *end = short_decimal(out, v)) return end;
  return std::to_chars(out, out + kNumberChars, v).ptr;
}

inline void append_number(std::string &out, double v) {
  char buf[kNumberChars];
  out.append(buf, static_cast<std::size_t>(write_number(buf, v) - buf));
}

inline std::string number(double v) {
  std::string s;
  append_number(s, v);
  return s;
}

}  // namespace tqx::detail
