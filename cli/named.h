// Parameter files that name their part ({"part": "housed-part", "view": "side",
// "flange_diameter": 140}) and size tables (CSV, one row a part): read into the
// call of the part's entry through the part schemas (schema/schema.h), and
// checked against the schema's ranges and rules.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cli/params.h"

namespace cli {

// Reads a named parameter file into the call of its part's entry; every
// problem is appended to errors.
Call read_named(const nlohmann::json &doc, std::optional<int> code_override,
                std::vector<std::string> &errors);

// The ranges and rules that the call's parameters break, each message naming
// the parameter by name and element (empty for entries without a part schema).
// code 0: the rules of every view; otherwise those of the view drawn.
std::vector<std::string> rule_problems(const Call &call, int code);

// Checks the call before drawing: a named file's problems are errors (or
// warnings on standard error with force); an element-numbered file's are
// warnings, so that it draws as the host would. `where` prefixes each message.
void check_rules(const Call &call, int code, bool force, const std::string &where,
                 std::vector<std::string> &errors);

// Where a kernel warning comes from: "view side (21) of housed-part, entry
// tq9301_", and the parameters of the view that break rules, if any.
std::string warning_context(const Call &call);

// A size table: a CSV file whose first line names the columns: `part` (or a
// first line "# part: NAME" for the whole file), `size` or `name` naming each
// row, and parameter names; empty cells and missing columns take the defaults.
struct TableRow {
  std::string name;  // the row's size or name
  Call call;         // the part's call; code not set
};
std::vector<TableRow> read_table(const std::string &path, bool force,
                                 std::vector<std::string> &errors);

}  // namespace cli
