#include "cli/params.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "cli/sheet_fields.h"

namespace cli {
namespace {

using nlohmann::json;

// A number too large for a real (1e999) stands in the parsed document as a
// string that begins with this mark and holds the number as written.
constexpr std::string_view kHuge{"\0huge:", 6};

bool is_huge(const json &v) {
  return v.is_string() && v.get_ref<const std::string &>().starts_with(kHuge);
}

// A string as the file wrote it (not a number too large for a real).
bool is_text(const json &v) { return v.is_string() && !is_huge(v); }

// What a value is, for messages: a number too large for a real as written,
// any other value by its type.
std::string type_name(const json &v) {
  if (is_huge(v))
    return v.get_ref<const std::string &>().substr(kHuge.size()) + " (beyond the range of reals)";
  return v.type_name();
}

// A JSON number that is a finite real.
bool read_real(const json &v, double &out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

// The parser refuses a number beyond the range of reals as a whole-file
// error; marking such numbers first lets the file's other problems be found
// too, and the message name the element.
std::string mark_huge_numbers(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {  // a string, with its escapes, as it stands
      std::size_t j = i + 1;
      while (j < text.size() && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      j = std::min(j + 1, text.size());
      out.append(text, i, j - i);
      i = j;
    } else if (c == '-' || (c >= '0' && c <= '9')) {
      std::size_t j = i;
      while (j < text.size() && std::strchr("0123456789+-.eE", text[j]) && text[j] != '\0') ++j;
      const std::string token = text.substr(i, j - i);
      char *end = nullptr;
      const double v = std::strtod(token.c_str(), &end);
      if (end == token.c_str() + token.size() && std::isinf(v))
        out += "\"\\u0000huge:" + token + "\"";
      else
        out += token;
      i = j;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

// Parses the file's text; keys given twice in one object are errors (the
// parser would silently keep the last).
bool parse_document(const std::string &path, const std::string &text, json &doc,
                    std::vector<std::string> &errors) {
  struct Object {
    std::string name;  // the key it stands under, for messages
    std::set<std::string> keys;
  };
  std::vector<Object> objects;
  std::string last_key;
  auto callback = [&](int, json::parse_event_t event, json &parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        objects.push_back({objects.empty() ? "" : last_key, {}});
        break;
      case json::parse_event_t::object_end:
        if (!objects.empty()) objects.pop_back();
        break;
      case json::parse_event_t::key: {
        last_key = parsed.get<std::string>();
        if (!objects.empty() && !objects.back().keys.insert(last_key).second) {
          if (objects.back().name.empty())
            errors.push_back(fmt::format("key \"{}\" is given twice", last_key));
          else
            errors.push_back(
                fmt::format("key \"{}\" is given twice in \"{}\"", last_key, objects.back().name));
        }
        break;
      }
      default:
        break;
    }
    return true;
  };
  try {
    doc = json::parse(mark_huge_numbers(text), callback);
    return true;
  } catch (const json::exception &) {
  }
  // the parser's message on the file as written, without its error number
  std::string why = "syntax error";
  try {
    const json again = json::parse(text);
  } catch (const json::exception &err) {
    why = err.what();
    if (why.starts_with("[json.exception.")) why.erase(0, why.find("] ") + 2);
  }
  errors.push_back(fmt::format("{} is not valid JSON: {}", path, why));
  return false;
}

// Element numbers are written as decimal strings without sign or leading zero.
bool element_number(const std::string &key, int &k) {
  if (key.empty() || key.size() > 4 || (key.size() > 1 && key[0] == '0')) return false;
  k = 0;
  for (char c : key) {
    if (c < '0' || c > '9') return false;
    k = k * 10 + (c - '0');
  }
  return k >= 1;
}

void read_selector_fields(const json &doc, Call &call, std::optional<int> code_override,
                          std::vector<std::string> &errors) {
  const EntryInfo &e = *call.entry;
  if (code_override) {
    call.code = *code_override;
  } else if (!doc.contains("code")) {
    errors.push_back(
        fmt::format("\"code\" is missing: {} needs a variant code (21 ... 71)", e.name));
  } else if (!doc["code"].is_number_integer()) {
    errors.push_back(fmt::format("\"code\" must be an integer, not {}", type_name(doc["code"])));
  } else {
    const auto c = doc["code"].get<long long>();
    if (c < std::numeric_limits<int>::min() || c > std::numeric_limits<int>::max())
      errors.push_back(fmt::format("\"code\" {} is out of the integer range", c));
    else
      call.code = static_cast<int>(c);
  }

  if (doc.contains("text")) {
    const json &t = doc["text"];
    if (!t.is_array() || t.size() != 3) {
      errors.push_back("\"text\" must be an array of three strings (T[1], T[2], T[3])");
    } else {
      for (int k = 0; k < 3; ++k) {
        if (!is_text(t[k])) {
          errors.push_back(fmt::format("\"text\"[{}] (T[{}]) must be a string, not {}", k, k + 1,
                                       type_name(t[k])));
        } else if (t[k].get<std::string>().size() > 80) {
          errors.push_back(
              fmt::format("\"text\"[{}] (T[{}]) is longer than 80 characters", k, k + 1));
        } else {
          call.text[k] = t[k].get<std::string>();
        }
      }
    }
  }

  call.block.assign(e.last + 1, 0.0);
  std::vector<bool> given(e.last + 1, false);
  if (!doc.contains("R")) {
    if (e.kind == EntryKind::selector)
      errors.push_back(
          fmt::format("\"R\" is missing: {} reads R[{}] ... R[{}]", e.name, e.first, e.last));
  } else if (!doc["R"].is_object()) {
    errors.push_back(
        fmt::format("\"R\" must be an object of element numbers, not {}", type_name(doc["R"])));
  } else {
    for (const auto &[key, value] : doc["R"].items()) {
      int k = 0;
      if (!element_number(key, k)) {
        errors.push_back(fmt::format("\"R\" key \"{}\" is not an element number", key));
        continue;
      }
      if (k > e.last) {
        errors.push_back(fmt::format("R[{}] is beyond the block that {} reads (R[1] ... R[{}])", k,
                                     e.name, e.last));
        continue;
      }
      given[k] = true;  // present, even when its value is wrong
      double v = 0;
      if (!read_real(value, v)) {
        errors.push_back(fmt::format("R[{}] must be a finite number, not {}", k,
                                     value.is_number() ? value.dump() : type_name(value)));
        continue;
      }
      call.block[k] = v;
    }
  }
  // Elements that the entry forwards must all be given; the ribbed part's
  // generators read elements not given as 0.
  if (e.kind == EntryKind::selector && doc.contains("R") && doc["R"].is_object()) {
    std::string missing;
    int count = 0;
    for (int k = e.first; k <= e.last; ++k) {
      if (given[k]) continue;
      if (count++ < 20) missing += fmt::format("{}R[{}]", missing.empty() ? "" : ", ", k);
    }
    if (count > 20) missing += fmt::format(" and {} more", count - 20);
    if (count > 0)
      errors.push_back(
          fmt::format("{} reads R[{}] ... R[{}]; missing: {}", e.name, e.first, e.last, missing));
  }
}

void read_input_fields(const json &doc, Call &call, std::optional<int> code_override,
                       std::vector<std::string> &errors) {
  const EntryInfo &e = *call.entry;
  if (code_override)
    errors.push_back(
        fmt::format("--code is not used by {}: it takes its {} inputs in \"d\"", e.name, e.last));
  if (!doc.contains("d")) {
    errors.push_back(fmt::format("\"d\" is missing: {} takes {} inputs", e.name, e.last));
    return;
  }
  const json &d = doc["d"];
  if (!d.is_array()) {
    errors.push_back(
        fmt::format("\"d\" must be an array of {} numbers, not {}", e.last, type_name(d)));
    return;
  }
  if (static_cast<int>(d.size()) != e.last)
    errors.push_back(
        fmt::format("\"d\" has {} values; {} takes {} inputs", d.size(), e.name, e.last));
  for (std::size_t i = 0; i < d.size(); ++i) {
    double v = 0;
    if (!read_real(d[i], v))
      errors.push_back(fmt::format("d{} (\"d\"[{}]) must be a finite number, not {}", i + 1, i,
                                   d[i].is_number() ? d[i].dump() : type_name(d[i])));
    call.d.push_back(v);
  }
}

}  // namespace

Call read_params(const std::string &path, std::optional<int> code_override,
                 std::vector<std::string> &errors) {
  Call call;
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    errors.push_back(fmt::format("parameter file {} is a directory", path));
    return call;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.push_back(fmt::format("cannot read parameter file {}: {}", path, std::strerror(errno)));
    return call;
  }
  std::stringstream buffer;
  buffer << in.rdbuf();
  json doc;
  if (!parse_document(path, buffer.str(), doc, errors)) return call;
  if (!doc.is_object()) {
    errors.push_back(fmt::format("{} must hold a JSON object, not {}", path, type_name(doc)));
    return call;
  }
  std::string name;
  if (!doc.contains("entry"))
    errors.push_back("\"entry\" is missing: name the routine to call (e.g. \"tq9301_\")");
  else if (!is_text(doc["entry"]))
    errors.push_back(fmt::format("\"entry\" must be a string, not {}", type_name(doc["entry"])));
  else if (!(call.entry = find_entry(name = doc["entry"].get<std::string>())))
    errors.push_back(fmt::format("\"entry\" \"{}\" is not an exported routine", name));
  if (!call.entry) {
    // without the routine only keys that no routine takes can be told wrong
    for (const auto &[key, value] : doc.items()) {
      (void)value;
      if (key != "entry" && key != "code" && key != "text" && key != "R" && key != "d" &&
          !is_sheet_field(key))
        errors.push_back(
            fmt::format("unknown key \"{}\" (a parameter file has \"entry\", \"code\", \"text\", "
                        "\"R\" or \"d\")",
                        key));
    }
    return call;
  }
  const bool selector = call.entry->kind != EntryKind::inputs;
  for (const auto &[key, value] : doc.items()) {
    (void)value;
    const bool known = key == "entry" ||
                       (selector && (key == "code" || key == "text" || key == "R")) ||
                       (!selector && key == "d") || is_sheet_field(key);
    if (!known)
      errors.push_back(fmt::format("unknown key \"{}\" for entry {} (it takes {})", key, name,
                                   selector ? "\"code\", \"text\" and \"R\"" : "\"d\""));
  }
  if (selector)
    read_selector_fields(doc, call, code_override, errors);
  else
    read_input_fields(doc, call, code_override, errors);
  return call;
}

}  // namespace cli
