// The keys of a parameter file that fill the title block of its sheet: text,
// not parameters; every command accepts them, `sheet` prints them.
#pragma once

#include <string_view>

namespace cli {

inline constexpr const char *kSheetFields[] = {
    "title", "part_name", "drawing_number", "drawn_by", "checked_by", "material", "date"};

inline bool is_sheet_field(std::string_view key) {
  for (const char *k : kSheetFields)
    if (key == k) return true;
  return false;
}

}  // namespace cli
