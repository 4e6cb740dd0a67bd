// The number text of the file writers is std::to_chars' shortest form (with
// 0 for -0 and non-finite values): its fast paths for whole numbers and short
// decimals must give the very same text, checked over every value they take
// in a wide band, their edges and random doubles.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "export/numbers.h"

namespace {

using tqx::detail::number;

std::string shortest(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

TEST(ExportNumbers, WholeNumbersAndShortDecimalsAsToChars) {
  int checked = 0;
  for (int k = 0; k <= 5; ++k) {
    const double scale = std::pow(10.0, k);
    // every value m / 10^k up to 2e5 in steps that visit all digits
    for (long long m = -2000000; m <= 2000000; m += (k == 0 ? 1 : 7)) {
      const double v = static_cast<double>(m) / scale;
      if (v == 0) continue;
      ASSERT_EQ(number(v), shortest(v)) << m << " / 10^" << k;
      ++checked;
    }
  }
  EXPECT_GT(checked, 3000000);
}

TEST(ExportNumbers, EdgesOfTheFastPaths) {
  const double edges[] = {1e5,
                          99999,
                          99999.5,
                          99999.9999,
                          100000.5,
                          1e-3,
                          0.00099,
                          0.0015,
                          0.0005,
                          0.001,
                          0.0001,
                          0.1 + 0.2,
                          1e15,
                          123456789.25,
                          2147483647,
                          2147483648,
                          1e-300,
                          5e-324,
                          1.7976931348623157e308,
                          0.30000000000000004,
                          12.34567,
                          1.00001};
  for (double e : edges)
    for (double v : {e, -e, std::nextafter(e, 0.0), std::nextafter(e, 1e300)})
      EXPECT_EQ(number(v), shortest(v)) << shortest(v);
}

TEST(ExportNumbers, RandomValuesAsToChars) {
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> coord(-2e5, 2e5);
  std::uniform_int_distribution<int> digits(0, 6);
  for (int i = 0; i < 200000; ++i) {
    double v = coord(rng);
    // many drawings' values are rounded to a few decimals
    if (i % 2) v = std::round(v * std::pow(10.0, digits(rng))) / std::pow(10.0, digits(rng));
    if (v == 0) continue;
    ASSERT_EQ(number(v), shortest(v)) << shortest(v);
  }
}

TEST(ExportNumbers, NoNegativeZeroNanOrInfinity) {
  EXPECT_EQ(number(-0.0), "0");
  EXPECT_EQ(number(std::numeric_limits<double>::quiet_NaN()), "0");
  EXPECT_EQ(number(std::numeric_limits<double>::infinity()), "0");
  EXPECT_EQ(number(-std::numeric_limits<double>::infinity()), "0");
}

}  // namespace
