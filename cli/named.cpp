#include "cli/named.h"

#include <fmt/format.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "cli/entries.h"
#include "schema/schema.h"

namespace cli {
namespace {

Call call_of(const pds::Part &part, const pds::Resolved &r) {
  Call call;
  call.entry = find_entry(part.entry);
  call.part = &part;
  call.code = r.code;
  call.block = r.block;
  return call;
}

// The schema of the call's entry: the file's part, or the part whose entry a
// numbered file calls.
const pds::Part *schema_of(const Call &call) {
  if (call.part) return call.part;
  if (!call.entry || call.entry->kind == EntryKind::inputs) return nullptr;
  return pds::part_for_entry(call.entry->name);
}

// One CSV line split into its cells (quoted cells may hold commas and "").
std::vector<std::string> csv_cells(const std::string &line) {
  std::vector<std::string> cells;
  std::string cell;
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted) {
      if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
        cell += '"';
        ++i;
      } else if (c == '"') {
        quoted = false;
      } else {
        cell += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      cells.push_back(cell);
      cell.clear();
    } else if (c != '\r') {
      cell += c;
    }
  }
  cells.push_back(cell);
  for (auto &s : cells) {
    const auto b = s.find_first_not_of(" \t"), e = s.find_last_not_of(" \t");
    s = b == std::string::npos ? "" : s.substr(b, e - b + 1);
  }
  return cells;
}

bool parse_number(const std::string &s, double &v) {
  const char *end = s.data() + s.size();
  const char *begin = s.data() + (s.starts_with('+') ? 1 : 0);
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  return ec == std::errc() && ptr == end && std::isfinite(v);
}

// A row's name is used in file names: letters, digits, and - _ . only.
bool good_row_name(const std::string &s) {
  if (s.empty() || s == "." || s == ".." || s.size() > 100) return false;
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.')
      return false;
  return true;
}

}  // namespace

Call read_named(const nlohmann::json &doc, std::optional<int> code_override,
                std::vector<std::string> &errors) {
  const pds::Resolved r = pds::resolve(doc, code_override);
  errors.insert(errors.end(), r.errors.begin(), r.errors.end());
  if (!r.part) return {};
  Call call = call_of(*r.part, r);
  if (!r.has_code) call.code = 0;
  return call;
}

std::vector<std::string> rule_problems(const Call &call, int code) {
  std::vector<std::string> out;
  const pds::Part *part = schema_of(call);
  if (!part || call.block.size() <= static_cast<std::size_t>(part->last)) return out;
  for (const pds::Problem &p : pds::validate(*part, call.block, code)) out.push_back(p.message);
  return out;
}

void check_rules(const Call &call, int code, bool force, const std::string &where,
                 std::vector<std::string> &errors) {
  const auto problems = rule_problems(call, code);
  if (problems.empty()) return;
  const bool strict = call.part && !force;
  for (const auto &p : problems) {
    const std::string m = where.empty() ? p : where + ": " + p;
    if (strict)
      errors.push_back(m);
    else
      std::cerr << "partdraft: warning: " << m << "\n";
  }
  if (strict)
    errors.push_back(fmt::format("{}{} parameter problem{} (give --force to draw anyway)",
                                 where.empty() ? "" : where + ": ", problems.size(),
                                 problems.size() == 1 ? "" : "s"));
}

std::string warning_context(const Call &call) {
  if (!call.entry) return "";
  const pds::Part *part = schema_of(call);
  if (!part) return fmt::format("entry {}", call.entry->name);
  const pds::ViewInfo *v = part->view(call.code);
  std::string s =
      v ? fmt::format("view {} ({}) of {}, entry {}", v->name, v->code, part->name, part->entry)
        : fmt::format("code {} of {}, entry {}", call.code, part->name, part->entry);
  if (call.block.size() > static_cast<std::size_t>(part->last)) {
    const std::string who = pds::suspects(*part, call.block, call.code);
    if (!who.empty()) s += "; parameters of this view that break rules: " + who;
  }
  return s;
}

std::vector<TableRow> read_table(const std::string &path, bool force,
                                 std::vector<std::string> &errors) {
  std::vector<TableRow> rows;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(fmt::format("cannot read size table {}: {}", path, std::strerror(errno)));
    return rows;
  }
  std::string line;
  int line_no = 0;
  const pds::Part *file_part = nullptr;
  std::vector<std::string> header;
  std::size_t errors_before = errors.size();
  auto part_names = [] {
    std::vector<std::string> n;
    for (const auto &p : pds::parts()) n.push_back(p.name);
    return n;
  };
  auto find_part = [&](const std::string &name, const std::string &where) -> const pds::Part * {
    const pds::Part *p = pds::find_part(name);
    if (!p)
      errors.push_back(fmt::format("{}: \"{}\" is not a part{}", where, name,
                                   pds::did_you_mean(name, part_names())));
    return p;
  };
  std::set<std::string> names;
  while (std::getline(in, line)) {
    ++line_no;
    const std::string where = fmt::format("{} line {}", path, line_no);
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    if (line.starts_with("#")) {
      // "# part: NAME" gives the part of every row
      const auto pos = line.find("part:");
      if (header.empty() && pos != std::string::npos) {
        std::string name = csv_cells(line.substr(pos + 5))[0];
        file_part = find_part(name, where);
      }
      continue;
    }
    const auto cells = csv_cells(line);
    if (header.empty()) {
      header = cells;
      std::set<std::string> seen;
      bool has_name = false, has_part = false;
      for (const auto &h : header) {
        if (!seen.insert(h).second)
          errors.push_back(fmt::format("{}: column \"{}\" is given twice", where, h));
        has_name |= h == "size" || h == "name";
        has_part |= h == "part";
      }
      if (!has_name)
        errors.push_back(
            fmt::format("{}: the first line must name a \"size\" or \"name\" column", where));
      if (!has_part && !file_part)
        errors.push_back(fmt::format(
            "{}: no part: give a \"part\" column or a first line \"# part: NAME\"", where));
      if (has_part && file_part) file_part = nullptr;
      continue;
    }
    if (cells.size() != header.size()) {
      errors.push_back(fmt::format("{}: {} cells, the first line names {} columns", where,
                                   cells.size(), header.size()));
      continue;
    }
    const pds::Part *part = file_part;
    std::string row_name;
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == "part" && !cells[i].empty()) part = find_part(cells[i], where);
      if (header[i] == "size" || header[i] == "name") row_name = cells[i];
    }
    if (!part) {
      if (header.end() != std::find(header.begin(), header.end(), "part") && !file_part)
        errors.push_back(fmt::format("{}: the row names no part", where));
      continue;
    }
    if (!good_row_name(row_name)) {
      errors.push_back(
          fmt::format("{}: size \"{}\" cannot name files (use letters, digits, '-', '_' and '.')",
                      where, row_name));
      continue;
    }
    if (!names.insert(row_name).second) {
      errors.push_back(fmt::format("{}: size \"{}\" is given twice", where, row_name));
      continue;
    }
    const std::string row_where = fmt::format("{} line {} ({})", path, line_no, row_name);
    std::vector<std::pair<std::string, double>> values;
    for (std::size_t i = 0; i < header.size(); ++i) {
      const std::string &h = header[i];
      if (h == "part" || h == "size" || h == "name" || cells[i].empty()) continue;
      double v = 0;
      if (!part->param(h)) {
        errors.push_back(fmt::format("{}, column {}: {} has no parameter \"{}\"{}", row_where, h,
                                     part->name, h, pds::did_you_mean(h, [&] {
                                       std::vector<std::string> n;
                                       for (const auto &p : part->params) n.push_back(p.name);
                                       return n;
                                     }())));
        continue;
      }
      if (!parse_number(cells[i], v)) {
        errors.push_back(
            fmt::format("{}, column {}: \"{}\" is not a finite number", row_where, h, cells[i]));
        continue;
      }
      values.emplace_back(h, v);
    }
    std::vector<std::string> row_errors;
    const pds::Resolved r = pds::resolve_values(*part, values, &row_errors);
    for (const auto &e : row_errors) errors.push_back(row_where + ": " + e);
    TableRow row{row_name, call_of(*part, r)};
    check_rules(row.call, 0, force, row_where, errors);
    rows.push_back(std::move(row));
  }
  if (header.empty() && errors.size() == errors_before)
    errors.push_back(fmt::format("{}: the size table is empty", path));
  else if (rows.empty() && errors.size() == errors_before)
    errors.push_back(fmt::format("{}: the size table has no rows", path));
  return rows;
}

}  // namespace cli
