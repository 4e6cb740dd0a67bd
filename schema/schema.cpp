#include "schema/schema.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <stdexcept>

namespace pds::data {
extern const char *const kFiles[];
extern const int kFileCount;
}  // namespace pds::data

namespace pds {
namespace {

using nlohmann::json;

// The order of `partdraft parts`: the families as the examples name them.
constexpr std::string_view kOrder[] = {"housed-part",    "conical-housed-part",   "slotted-housing",
                                       "second-housing", "stepped-shaft-housing", "flanged-housing",
                                       "collar-journal", "stepped-pin",           "ribbed-part",
                                       "brf005"};

std::optional<double> opt_number(const json &j, const char *key) {
  if (!j.contains(key)) return std::nullopt;
  return j.at(key).get<double>();
}

Part load(const json &j) {
  Part p;
  p.name = j.at("part").get<std::string>();
  p.entry = j.at("entry").get<std::string>();
  p.title = j.at("title").get<std::string>();
  p.purpose = j.at("purpose").get<std::string>();
  p.first = j.at("elements").at("first").get<int>();
  p.last = j.at("elements").at("last").get<int>();
  for (const json &v : j.at("views")) {
    ViewInfo vi;
    vi.code = v.at("code").get<int>();
    vi.name = v.at("name").get<std::string>();
    vi.role = v.at("role").get<std::string>();
    vi.title = v.at("title").get<std::string>();
    vi.seen_from = v.value("seen_from", "");
    vi.primary = v.value("primary", false);
    vi.same_as = v.value("same_as", 0);
    vi.twin_of = v.value("twin_of", 0);
    p.views.push_back(vi);
  }
  for (const json &q : j.at("parameters")) {
    Param pr;
    pr.name = q.at("name").get<std::string>();
    pr.element = q.at("element").get<int>();
    pr.input = q.value("input", "");
    pr.kind = q.at("kind").get<std::string>();
    pr.unit = q.at("unit").get<std::string>();
    pr.default_value = q.at("default").get<double>();
    pr.group = q.at("group").get<std::string>();
    pr.views = q.at("views").get<std::vector<int>>();
    pr.meaning = q.at("meaning").get<std::string>();
    pr.min = opt_number(q, "min");
    pr.max = opt_number(q, "max");
    pr.above = opt_number(q, "above");
    p.params.push_back(pr);
  }
  for (const json &r : j.value("rules", json::array())) {
    Rule ru;
    ru.id = r.at("id").get<std::string>();
    ru.check = r.at("check").get<std::string>();
    ru.when = r.value("when", "");
    ru.text = r.at("text").get<std::string>();
    ru.views = r.value("views", std::vector<int>{});
    p.rules.push_back(ru);
  }
  return p;
}

std::vector<Part> load_all() {
  std::vector<Part> all;
  for (int i = 0; i < data::kFileCount; ++i) all.push_back(load(json::parse(data::kFiles[i])));
  auto rank = [](const Part &p) {
    return std::find(std::begin(kOrder), std::end(kOrder), p.name) - std::begin(kOrder);
  };
  std::stable_sort(all.begin(), all.end(),
                   [&](const Part &a, const Part &b) { return rank(a) < rank(b); });
  return all;
}

// --- expressions ---------------------------------------------------------

struct Parser {
  const Part &part;
  const std::vector<double> &block;
  std::string_view s;
  std::size_t i = 0;
  std::string error;
  std::vector<std::string> names;  // parameter names met, in order

  void skip() {
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  }
  bool eat(std::string_view tok) {
    skip();
    if (s.substr(i, tok.size()) == tok) {
      i += tok.size();
      return true;
    }
    return false;
  }
  double fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return std::numeric_limits<double>::quiet_NaN();
  }
  double primary() {
    skip();
    if (i >= s.size()) return fail("expression ends early");
    if (eat("(")) {
      const double v = sum();
      if (!eat(")")) return fail("missing )");
      return v;
    }
    if (eat("-")) return -primary();
    const char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      std::size_t j = i;
      while (j < s.size() && (std::isdigit(static_cast<unsigned char>(s[j])) || s[j] == '.')) ++j;
      const double v = std::stod(std::string(s.substr(i, j - i)));
      i = j;
      return v;
    }
    if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
      std::size_t j = i;
      while (j < s.size() && (std::isalnum(static_cast<unsigned char>(s[j])) || s[j] == '_')) ++j;
      const std::string word(s.substr(i, j - i));
      i = j;
      skip();
      if (i < s.size() && s[i] == '(') {
        ++i;
        std::vector<double> args{sum()};
        while (eat(",")) args.push_back(sum());
        if (!eat(")")) return fail("missing ) after " + word);
        constexpr double deg = std::numbers::pi / 180;
        if (word == "sin" && args.size() == 1) return std::sin(args[0] * deg);
        if (word == "cos" && args.size() == 1) return std::cos(args[0] * deg);
        if (word == "tan" && args.size() == 1) return std::tan(args[0] * deg);
        if (word == "abs" && args.size() == 1) return std::fabs(args[0]);
        if (word == "floor" && args.size() == 1) return std::floor(args[0]);
        if (word == "min" && args.size() == 2) return std::min(args[0], args[1]);
        if (word == "max" && args.size() == 2) return std::max(args[0], args[1]);
        return fail("unknown function " + word);
      }
      const Param *p = part.param(word);
      if (!p) return fail("unknown parameter " + word);
      names.push_back(word);
      return p->element < static_cast<int>(block.size()) ? block[p->element] : p->default_value;
    }
    return fail(fmt::format("unexpected '{}'", c));
  }
  double product() {
    double v = primary();
    for (;;) {
      if (eat("*"))
        v *= primary();
      else if (eat("/"))
        v /= primary();
      else
        return v;
    }
  }
  double sum() {
    double v = product();
    for (;;) {
      if (eat("+"))
        v += product();
      else if (eat("-"))
        v -= product();
      else
        return v;
    }
  }
};

struct Comparison {
  std::string lhs, op, rhs;
};

// Splits "a < b" at its comparison operator.
bool split_comparison(std::string_view text, Comparison &out) {
  static constexpr std::string_view kOps[] = {"<=", ">=", "==", "!=", "<", ">"};
  for (std::size_t i = 0; i < text.size(); ++i)
    for (std::string_view op : kOps)
      if (text.substr(i, op.size()) == op) {
        out = {std::string(text.substr(0, i)), std::string(op),
               std::string(text.substr(i + op.size()))};
        return true;
      }
  return false;
}

bool compare(double a, const std::string &op, double b) {
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  if (op == ">=") return a >= b;
  if (op == "==") return a == b;
  return a != b;
}

std::string op_words(const std::string &op) {
  if (op == "<") return "smaller than";
  if (op == "<=") return "at most";
  if (op == ">") return "greater than";
  if (op == ">=") return "at least";
  if (op == "==") return "equal to";
  return "other than";
}

std::string trim(std::string s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
  std::size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  return s.substr(i);
}

std::string number(double v) { return fmt::format("{}", v); }

// Evaluates one side; *names receives the parameters it names.
double side(const Part &part, const std::vector<double> &block, const std::string &expr,
            std::vector<std::string> *names, std::string *error) {
  Parser p{part, block, expr, 0, {}, {}};
  const double v = p.sum();
  p.skip();
  if (p.error.empty() && p.i != expr.size()) p.error = "unexpected text after the expression";
  if (!p.error.empty()) {
    if (error) *error = p.error;
    return std::numeric_limits<double>::quiet_NaN();
  }
  if (names) *names = p.names;
  return v;
}

bool holds(const Part &part, const std::vector<double> &block, const std::string &text,
           Comparison *parts_out, double *lhs, double *rhs, std::vector<std::string> *names) {
  Comparison c;
  if (!split_comparison(text, c)) throw std::logic_error("rule without comparison: " + text);
  std::string err;
  std::vector<std::string> ln, rn;
  const double a = side(part, block, c.lhs, &ln, &err);
  const double b = side(part, block, c.rhs, &rn, &err);
  if (!err.empty())
    throw std::logic_error(fmt::format("rule \"{}\" of {}: {}", text, part.name, err));
  if (parts_out) *parts_out = c;
  if (lhs) *lhs = a;
  if (rhs) *rhs = b;
  if (names) {
    *names = ln;
    names->insert(names->end(), rn.begin(), rn.end());
  }
  return compare(a, c.op, b);
}

// "name (R[k] = v)" for a side that is one parameter, else the expression and its value.
std::string describe(const Part &part, const std::vector<double> &block, std::string expr,
                     double value, bool with_element) {
  expr = trim(expr);
  if (const Param *p = part.param(expr))
    return with_element ? fmt::format("{} (R[{}] = {})", p->name, p->element, number(value))
                        : fmt::format("{} ({})", p->name, number(value));
  bool plain_number = !expr.empty();
  for (char c : expr)
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-') plain_number = false;
  if (plain_number) return expr;
  (void)block;
  return fmt::format("{} (= {})", expr, number(value));
}

std::size_t edit_distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diag = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t up = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1,
                         diag + (std::tolower(a[i - 1]) == std::tolower(b[j - 1]) ? 0u : 1u)});
      diag = up;
    }
  }
  return row[b.size()];
}

}  // namespace

const Param *Part::param(std::string_view n) const {
  for (const Param &p : params)
    if (p.name == n) return &p;
  return nullptr;
}

const Param *Part::param_at(int element) const {
  for (const Param &p : params)
    if (p.element == element) return &p;
  return nullptr;
}

const ViewInfo *Part::view(std::string_view n) const {
  for (const ViewInfo &v : views)
    if (v.name == n || std::to_string(v.code) == n) return &v;
  return nullptr;
}

const ViewInfo *Part::view(int code) const {
  for (const ViewInfo &v : views)
    if (v.code == code) return &v;
  return nullptr;
}

std::vector<double> Part::default_block() const {
  std::vector<double> block(last + 1, 0.0);
  for (const Param &p : params) block[p.element] = p.default_value;
  return block;
}

const std::vector<Part> &parts() {
  static const std::vector<Part> all = load_all();
  return all;
}

const Part *find_part(std::string_view name) {
  for (const Part &p : parts())
    if (p.name == name) return &p;
  return nullptr;
}

const Part *part_for_entry(std::string_view entry) {
  for (const Part &p : parts())
    if (p.entry == entry) return &p;
  return nullptr;
}

std::vector<std::string> suggestions(std::string_view wrong,
                                     const std::vector<std::string> &candidates) {
  std::vector<std::pair<std::size_t, std::string>> scored;
  const std::size_t limit = std::max<std::size_t>(2, wrong.size() / 3);
  for (const std::string &c : candidates) {
    std::size_t d = edit_distance(wrong, c);
    // a word that contains the other (diameter for flange_diameter) is close too
    if (wrong.size() >= 4 && (c.find(wrong) != std::string::npos ||
                              (c.size() >= 4 && std::string(wrong).find(c) != std::string::npos)))
      d = std::min(d, limit);
    if (d <= limit) scored.emplace_back(d, c);
  }
  std::stable_sort(scored.begin(), scored.end(),
                   [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<std::string> out;
  for (std::size_t i = 0; i < scored.size() && i < 3; ++i) out.push_back(scored[i].second);
  return out;
}

std::string did_you_mean(std::string_view wrong, const std::vector<std::string> &candidates) {
  const auto s = suggestions(wrong, candidates);
  if (s.empty()) return "";
  std::string out = " (did you mean ";
  for (std::size_t i = 0; i < s.size(); ++i) out += (i ? ", " : "") + s[i];
  return out + "?)";
}

bool is_named(const json &doc) { return doc.is_object() && doc.contains("part"); }

namespace {

std::vector<std::string> part_names() {
  std::vector<std::string> n;
  for (const Part &p : parts()) n.push_back(p.name);
  return n;
}

std::vector<std::string> view_names(const Part &part) {
  std::vector<std::string> n;
  for (const ViewInfo &v : part.views) n.push_back(v.name);
  return n;
}

std::vector<std::string> param_names(const Part &part) {
  std::vector<std::string> n;
  for (const Param &p : part.params) n.push_back(p.name);
  return n;
}

std::string view_list(const Part &part) {
  std::string s;
  for (const ViewInfo &v : part.views)
    s += fmt::format("{}{} ({})", s.empty() ? "" : ", ", v.name, v.code);
  return s;
}

bool is_reserved(const std::string &key) {
  return key == "part" || key == "view" || key == "code" || key == "entry";
}

}  // namespace

Resolved resolve_values(const Part &part, const std::vector<std::pair<std::string, double>> &values,
                        std::vector<std::string> *errors) {
  Resolved r;
  r.part = &part;
  r.block = part.default_block();
  for (const auto &[name, value] : values) {
    const Param *p = part.param(name);
    if (!p) {
      if (errors)
        errors->push_back(fmt::format("{} has no parameter \"{}\"{}", part.name, name,
                                      did_you_mean(name, param_names(part))));
      continue;
    }
    if (!std::isfinite(value)) {
      if (errors) errors->push_back(fmt::format("{} must be a finite number", name));
      continue;
    }
    r.block[p->element] = value;
    r.given.push_back(name);
  }
  return r;
}

Resolved resolve(const json &doc, std::optional<int> code_override) {
  Resolved r;
  auto &errors = r.errors;
  if (!doc.is_object() || !doc.contains("part")) {
    errors.push_back("a named parameter file needs \"part\"");
    return r;
  }
  const json &pj = doc["part"];
  if (!pj.is_string()) {
    errors.push_back(fmt::format("\"part\" must be a string, not {}", pj.type_name()));
    return r;
  }
  const std::string pname = pj.get<std::string>();
  r.part = find_part(pname);
  if (!r.part) {
    std::string all;
    for (const auto &n : part_names()) all += (all.empty() ? "" : ", ") + n;
    errors.push_back(fmt::format("\"part\" \"{}\" is not a part{}; the parts are {}", pname,
                                 did_you_mean(pname, part_names()), all));
    return r;
  }
  const Part &part = *r.part;
  r.block = part.default_block();
  if (doc.contains("entry")) {
    const json &e = doc["entry"];
    if (!e.is_string() || e.get<std::string>() != part.entry)
      errors.push_back(
          fmt::format("\"entry\" {} does not match part {} (its entry is {}); leave "
                      "\"entry\" out of a named file",
                      e.dump(), part.name, part.entry));
  }
  // the view: --code, else "view", else "code"
  std::optional<int> code = code_override;
  if (doc.contains("view") && doc.contains("code"))
    errors.push_back("give \"view\" or \"code\", not both");
  if (doc.contains("view")) {
    const json &v = doc["view"];
    const ViewInfo *vi = v.is_string() ? part.view(v.get<std::string>()) : nullptr;
    if (!v.is_string())
      errors.push_back(fmt::format("\"view\" must be a view name, not {}", v.type_name()));
    else if (!vi)
      errors.push_back(
          fmt::format("{} has no view \"{}\"{}; its views are {}", part.name, v.get<std::string>(),
                      did_you_mean(v.get<std::string>(), view_names(part)), view_list(part)));
    else if (!code)
      code = vi->code;
  }
  if (doc.contains("code")) {
    const json &c = doc["code"];
    if (!c.is_number_integer())
      errors.push_back(fmt::format("\"code\" must be an integer, not {}", c.type_name()));
    else if (!part.view(static_cast<int>(std::clamp<long long>(c.get<long long>(), -1, 1000))))
      errors.push_back(fmt::format("\"code\" {} is not a view of {}; its views are {}", c.dump(),
                                   part.name, view_list(part)));
    else if (!code)
      code = c.get<int>();
  }
  if (code) {
    r.code = *code;
    r.has_code = true;
  }
  for (const auto &[key, value] : doc.items()) {
    if (is_reserved(key)) continue;
    const Param *p = part.param(key);
    if (!p) {
      std::string hint = did_you_mean(key, param_names(part));
      if (hint.empty() && (key == "R" || key == "d" || key == "text"))
        hint = " (a named file gives parameters by name; \"" + key +
               "\" belongs to a file with \"entry\")";
      errors.push_back(fmt::format("{} has no parameter \"{}\"{}", part.name, key, hint));
      continue;
    }
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      errors.push_back(
          fmt::format("{} (R[{}]) must be a finite number, not {}", key, p->element,
                      value.is_number() ? value.dump() : std::string(value.type_name())));
      continue;
    }
    r.block[p->element] = value.get<double>();
    r.given.push_back(key);
  }
  return r;
}

std::vector<Problem> validate(const Part &part, const std::vector<double> &block) {
  return validate(part, block, 0);
}

std::vector<Problem> validate(const Part &part, const std::vector<double> &block, int code) {
  std::vector<Problem> out;
  auto reads = [code](const std::vector<int> &views) {
    return code == 0 || std::find(views.begin(), views.end(), code) != views.end();
  };
  for (const Param &p : part.params) {
    if (p.unread() || !reads(p.views)) continue;
    const double v =
        p.element < static_cast<int>(block.size()) ? block[p.element] : p.default_value;
    std::string why;
    if (p.above && !(v > *p.above))
      why = fmt::format("must be greater than {}", number(*p.above));
    else if (p.min && !(v >= *p.min))
      why = fmt::format("must be at least {}", number(*p.min));
    else if (p.max && !(v <= *p.max))
      why = fmt::format("must be at most {}", number(*p.max));
    if (!why.empty())
      out.push_back({"range", p.name, p.element, v,
                     fmt::format("{} (R[{}] = {}) {}", p.name, p.element, number(v), why),
                     p.views});
  }
  for (const Rule &r : part.rules) {
    if (!reads(r.views)) continue;
    if (!r.when.empty() && !holds(part, block, r.when, nullptr, nullptr, nullptr, nullptr))
      continue;
    Comparison c;
    double a = 0, b = 0;
    std::vector<std::string> names;
    if (holds(part, block, r.check, &c, &a, &b, &names)) continue;
    Problem pr;
    pr.rule = r.id;
    pr.views = r.views;
    if (!names.empty()) {
      const Param *p = part.param(names.front());
      pr.param = p->name;
      pr.element = p->element;
      pr.value = block[p->element];
    }
    pr.message = fmt::format("{} must be {} {}: {}", describe(part, block, c.lhs, a, true),
                             op_words(c.op), describe(part, block, c.rhs, b, false), r.text);
    // every parameter the rule names, with its element, when the left side is not one
    if (!part.param(trim(c.lhs))) {
      std::set<std::string> seen;
      std::string list;
      for (const auto &n : names)
        if (seen.insert(n).second) {
          const Param *p = part.param(n);
          list += fmt::format("{}{} (R[{}] = {})", list.empty() ? "" : ", ", n, p->element,
                              number(block[p->element]));
        }
      pr.message += " [" + list + "]";
    }
    out.push_back(std::move(pr));
  }
  return out;
}

double evaluate(const Part &part, const std::vector<double> &block, std::string_view expr,
                std::string *error) {
  return side(part, block, std::string(expr), nullptr, error);
}

std::string suspects(const Part &part, const std::vector<double> &block, int code) {
  std::set<std::string> seen;
  std::string list;
  for (const Problem &p : validate(part, block, code))
    if (!p.param.empty() && seen.insert(p.param).second)
      list += fmt::format("{}{} (R[{}] = {})", list.empty() ? "" : ", ", p.param, p.element,
                          number(p.value));
  return list;
}

json params_json(const Part &part) {
  json arr = json::array();
  for (const Param &p : part.params) {
    json o = {{"name", p.name},   {"element", p.element},       {"kind", p.kind},
              {"unit", p.unit},   {"default", p.default_value}, {"group", p.group},
              {"views", p.views}, {"meaning", p.meaning}};
    if (!p.input.empty()) o["input"] = p.input;
    if (p.min) o["min"] = *p.min;
    if (p.max) o["max"] = *p.max;
    if (p.above) o["above"] = *p.above;
    arr.push_back(std::move(o));
  }
  return arr;
}

json part_json(const Part &part) {
  json views = json::array();
  for (const ViewInfo &v : part.views) {
    json o = {{"code", v.code},
              {"name", v.name},
              {"role", v.role},
              {"title", v.title},
              {"primary", v.primary}};
    if (!v.seen_from.empty()) o["seen_from"] = v.seen_from;
    if (v.same_as) o["same_as"] = v.same_as;
    if (v.twin_of) o["twin_of"] = v.twin_of;
    views.push_back(std::move(o));
  }
  json rules = json::array();
  for (const Rule &r : part.rules) {
    json o = {{"id", r.id}, {"check", r.check}, {"text", r.text}, {"views", r.views}};
    if (!r.when.empty()) o["when"] = r.when;
    rules.push_back(std::move(o));
  }
  return {{"part", part.name},
          {"entry", part.entry},
          {"title", part.title},
          {"purpose", part.purpose},
          {"elements", {{"first", part.first}, {"last", part.last}}},
          {"views", views},
          {"parameters", params_json(part)},
          {"rules", rules}};
}

json json_schema(const Part &part) {
  json props = json::object();
  props["part"] = {{"const", part.name}, {"description", part.title}};
  json names = json::array(), codes = json::array();
  for (const ViewInfo &v : part.views) {
    names.push_back(v.name);
    codes.push_back(v.code);
  }
  props["view"] = {{"enum", names}, {"description", "the view to draw, by name"}};
  props["code"] = {{"enum", codes}, {"description", "the view to draw, by variant code"}};
  for (const Param &p : part.params) {
    json o = {{"type", "number"}, {"default", p.default_value}};
    std::string d = p.meaning;
    if (!p.unit.empty()) d += fmt::format(" [{}]", p.unit);
    d += fmt::format(" (R[{}])", p.element);
    o["description"] = d;
    if (p.kind == "count") o["type"] = "integer";
    if (p.min) o["minimum"] = *p.min;
    if (p.max) o["maximum"] = *p.max;
    if (p.above) o["exclusiveMinimum"] = *p.above;
    props[p.name] = std::move(o);
  }
  return {{"$schema", "https://json-schema.org/draft/2020-12/schema"},
          {"$id", "https://partdraft.invalid/schema/" + part.name + ".json"},
          {"title", fmt::format("{} ({})", part.title, part.name)},
          {"description", part.purpose},
          {"type", "object"},
          {"required", {"part"}},
          {"properties", props},
          {"not", {{"required", {"view", "code"}}}},
          {"additionalProperties", false}};
}

std::string params_table(const Part &part) {
  std::size_t w = 4;
  for (const Param &p : part.params) w = std::max(w, p.name.size());
  std::string out = fmt::format("{} ({}): {}\n", part.name, part.entry, part.title);
  out += fmt::format("{:<{}}  {:<7} {:<6} {:>10}  {:<14} {:<20} {}\n", "name", w, "element", "kind",
                     "default", "range", "views", "meaning");
  for (const Param &p : part.params) {
    std::string range;
    if (p.above) range = "> " + number(*p.above);
    if (p.min) range = ">= " + number(*p.min);
    if (p.max) range += (range.empty() ? "<= " : " .. ") + number(*p.max);
    if (p.min && p.max) range = number(*p.min) + " .. " + number(*p.max);
    std::string views;
    for (int c : p.views) views += (views.empty() ? "" : ",") + std::to_string(c);
    if (views.empty()) views = "-";
    const std::string def = number(p.default_value) + (p.unit.empty() ? "" : " " + p.unit);
    out += fmt::format("{:<{}}  {:<7} {:<6} {:>10}  {:<14} {:<20} {}\n", p.name, w,
                       fmt::format("R[{}]", p.element), p.kind, def, range, views, p.meaning);
  }
  if (!part.rules.empty()) {
    out += "rules:\n";
    for (const Rule &r : part.rules)
      out += fmt::format("  {}{}: {}\n", r.check, r.when.empty() ? "" : " when " + r.when, r.text);
  }
  return out;
}

}  // namespace pds
