// The parts the preview page offers, their parameters, and the resolution of a
// named parameter set (a JSON object with "part", "view" or "code", and
// parameters by name) into a call of the library, checked against the part's
// ranges and rules.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/params.h"

namespace cli::web {

struct ParamSpec {
  std::string name;
  int element = 0;                 // R[element]
  std::string kind;                // length, angle, count or flag
  std::string unit;                // mm, deg or empty
  double fallback = 0;             // the default
  std::optional<double> min, max;  // inclusive range
  std::optional<double> above;     // exclusive lower bound
  std::string meaning;
  std::string group;
  std::vector<int> views;  // codes of the views that read it
};

struct ViewSpec {
  std::string name;
  int code = 0;
  std::string label;
};

struct PartSpec {
  std::string name;
  std::string entry;
  std::string title;
  std::string purpose;
  std::string picture;  // URL path of the family's picture, or empty
  std::vector<ViewSpec> views;
  std::vector<ParamSpec> params;
};

// Every part, in a fixed order.
const std::vector<PartSpec> &parts();
const PartSpec *find_part(const std::string &name);

// The part's description as the page reads it.
nlohmann::json part_json(const PartSpec &part, bool with_params);

// One problem of a parameter set: the parameter it concerns (empty for the set
// as a whole) and the message, as the command line words it.
struct Problem {
  std::string param;
  std::string message;
};

struct Resolved {
  const PartSpec *part = nullptr;
  const ViewSpec *view = nullptr;
  Call call;             // with the view's code
  nlohmann::json named;  // the full set in named form: part, view and every parameter
};

// Resolves and checks a named parameter set; every problem is appended. The
// result is drawable only when no problem was found.
Resolved resolve(const nlohmann::json &set, std::vector<Problem> &problems);

}  // namespace cli::web
