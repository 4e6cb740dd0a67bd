// Arithmetic over a part's parameters, as the dimension plans write it:
// numbers, names, + - * / and parentheses, and the functions sin, cos, tan,
// atan (degrees), sqrt, abs, min, max and sel(c, a, b) (a where c > 0, else b).
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tqd {

// The value of text, names looked up through `name`; nothing when the text is
// malformed or a name is unknown (*error says which).
std::optional<double> evaluate(
    const std::string &text, const std::function<std::optional<double>(const std::string &)> &name,
    std::string *error);

}  // namespace tqd
