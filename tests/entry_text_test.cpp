#include <gtest/gtest.h>

#include <string>

#include "entry/text.h"

namespace {

TEST(TextCopy, PadsWithBlanksOrCuts) {
  struct Case {
    std::string src;
    int dlen;
    std::string want;
  } cases[] = {
      {"Z1", 6, "Z1    "},
      {"BRF005_A2", 6, "BRF005"},
      {"TQ2810", 6, "TQ2810"},
      {"", 3, "   "},
  };
  for (const auto &c : cases) {
    std::string dst(c.dlen, '#');
    tq::text_copy(dst.data(), c.src.data(), c.dlen, static_cast<int>(c.src.size()));
    EXPECT_EQ(dst, c.want) << c.src;
  }
}

TEST(TextCompare, ShorterTextComparesAsIfBlankPadded) {
  struct Case {
    std::string a, b;
    int want;
  } cases[] = {
      {"Z1", "Z1    ", 0},      {"Z1    ", "Z1", 0}, {"Z1", "Z1X", 32 - 88},
      {"Z1X", "Z1", 88 - 32},   {"Z2", "Z1", 1},     {"z1", "Z1", 'z' - 'Z'},
      {" Z1", "Z1", ' ' - 'Z'}, {"", "", 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(tq::text_compare(c.a.data(), c.b.data(), static_cast<int>(c.a.size()),
                               static_cast<int>(c.b.size())),
              c.want)
        << '"' << c.a << "\" vs \"" << c.b << '"';
}

TEST(TextCompare, CharactersAboveAsciiCountNegative) {
  const char a[] = {static_cast<char>(0xE4), 0};
  EXPECT_LT(tq::text_compare(a, "A", 1, 1), 0);
}

}  // namespace
