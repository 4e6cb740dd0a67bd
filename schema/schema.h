// Parts by name: the parameter schema of every part family.
//
// One data file per family (schema/<part>.json, built into the library) names
// every input of the family's entry: its real-block element R[k], a
// snake_case name, kind, unit, default (the example's value), the views that
// read it, its range and the rules between inputs. schema/README.md describes
// the file format; this header is the C++ interface to the same data.
//
// Typical use:
//
//   const pds::Part *part = pds::find_part("housed-part");
//   pds::Resolved r = pds::resolve(doc, std::nullopt);   // a named parameter file
//   if (r.errors.empty()) {
//     for (const pds::Problem &p : pds::validate(*r.part, r.block)) ...;
//     tq9301_(I = {0, r.code}, &r.block[1], T, &status);   // block[k] is R[k]
//   }
//
// Nothing here draws; the data never changes what a view draws.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pds {

// A view of a part: codes 21 ... 71.
struct ViewInfo {
  int code = 0;
  std::string name;       // "side", "plan", "end-body-side", ...
  std::string role;       // "side", "plan", "bottom", "end" or "turned"
  std::string title;      // what the view shows, in words
  std::string seen_from;  // end views: "left" or "right", the end of the side view they look at
  bool primary = false;   // the view a sheet shows for its role
  int same_as = 0;        // draws exactly the geometry of that view (0: none)
  int twin_of = 0;        // turned or mirrored copy of that view (0: none)
};

struct Param {
  std::string name;   // snake_case, unique within the part
  int element = 0;    // R[element]
  std::string input;  // the generator's input label(s), "d12"; may be empty
  std::string kind;   // "length", "angle", "count" or "flag"
  std::string unit;   // "mm", "deg" or ""
  double default_value = 0;
  std::string group;       // where it belongs: "foot", "flange", "ribs", ..., "unread"
  std::vector<int> views;  // codes of the views that read it
  std::string meaning;
  std::optional<double> min, max;  // inclusive range
  std::optional<double> above;     // exclusive lower bound (value > above)
  bool unread() const { return views.empty(); }
};

// A relation between inputs, written as an expression over parameter names:
// "foot_bolt_hole_diameter < foot_width", "collar_length < overall_length - 1".
// Operators + - * / and parentheses, comparisons < <= > >= == !=, functions
// sin cos tan (degrees), abs, min, max, floor.
struct Rule {
  std::string id;          // unique within the part
  std::string check;       // the comparison that must hold
  std::string when;        // optional comparison: the rule applies only when it holds
  std::string text;        // why, in plain words
  std::vector<int> views;  // the views that go wrong when it is broken
};

struct Part {
  std::string name;   // "housed-part" (the example file's base name)
  std::string entry;  // "tq9301_"
  std::string title, purpose;
  int first = 11, last = 11;  // elements R[first] ... R[last]
  std::vector<ViewInfo> views;
  std::vector<Param> params;  // in element order
  std::vector<Rule> rules;

  const Param *param(std::string_view name) const;
  const Param *param_at(int element) const;
  // A view by name ("side") or by code as text ("21").
  const ViewInfo *view(std::string_view name_or_code) const;
  const ViewInfo *view(int code) const;
  // The defaults as a block: block[k] is R[k] for k = 0 ... last.
  std::vector<double> default_block() const;
};

// Every part, in a fixed order (the order of `partdraft parts`).
const std::vector<Part> &parts();
// nullptr when no part has that name.
const Part *find_part(std::string_view name);
// The part whose entry this is (nullptr for wrappers and generators).
const Part *part_for_entry(std::string_view entry);

// Up to three candidates close to a misspelt word, closest first.
std::vector<std::string> suggestions(std::string_view wrong,
                                     const std::vector<std::string> &candidates);
// " (did you mean a, b?)" or "".
std::string did_you_mean(std::string_view wrong, const std::vector<std::string> &candidates);

// True when a parameter file is a named one (it has "part").
bool is_named(const nlohmann::json &doc);

// A named parameter file resolved to the call it describes.
struct Resolved {
  const Part *part = nullptr;
  int code = 0;  // from "code", "view" or the override
  bool has_code = false;
  std::vector<double> block;        // block[k] is R[k], k = 0 ... part->last
  std::vector<std::string> given;   // the parameter names the file gives
  std::vector<std::string> errors;  // every problem of the file
};

// Resolves a named parameter file {"part": ..., "view"/"code": ..., name: value, ...}.
// Missing parameters take the part's defaults. Unknown keys, parts and views get
// "did you mean" suggestions. code_override (e.g. --code) replaces view and code.
Resolved resolve(const nlohmann::json &doc, std::optional<int> code_override);
// The same from a map of names to values (a size-table row); keys "part",
// "view", "code", "size" and "name" are not parameters.
Resolved resolve_values(const Part &part, const std::vector<std::pair<std::string, double>> &values,
                        std::vector<std::string> *errors);

struct Problem {
  std::string rule;   // "range" or the rule's id
  std::string param;  // the first parameter named by the rule
  int element = 0;
  double value = 0;
  std::string message;  // names the parameter by name and element, the value, the rule
  std::vector<int> views;
};

// Every range and rule that the block breaks; empty when it is sound.
std::vector<Problem> validate(const Part &part, const std::vector<double> &block);
// The same, counting only what a view reads (code 0: every view).
std::vector<Problem> validate(const Part &part, const std::vector<double> &block, int code);

// The parameters as a JSON array of objects (name, element, input, kind, unit,
// default, group, views, meaning, min, max, above).
nlohmann::json params_json(const Part &part);
// The whole part (views, parameters, rules) as JSON.
nlohmann::json part_json(const Part &part);
// A JSON Schema (draft 2020-12) for the named parameter files of the part.
nlohmann::json json_schema(const Part &part);
// The parameters as a plain-text table.
std::string params_table(const Part &part);

// Evaluates an expression of a rule over a block (exposed for tests); sets
// *error and returns NaN when the expression is malformed.
double evaluate(const Part &part, const std::vector<double> &block, std::string_view expr,
                std::string *error);

// The named parameters of the views' features, for a warning met while drawing
// the view: the parameters the view reads whose rules it breaks, or "".
std::string suspects(const Part &part, const std::vector<double> &block, int code);

}  // namespace pds
