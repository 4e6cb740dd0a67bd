#include "cli/params.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string_view>

#include "cli/named.h"
#include "cli/sheet_fields.h"

namespace cli {
namespace {

using nlohmann::json;

// A value of the file as messages show it: in quotes, control characters
// escaped, cut to a readable length.
std::string in_quotes(std::string_view text) {
  return json(std::string(shown(text))).dump(-1, ' ', false, json::error_handler_t::replace);
}

// A number beyond the range of reals, too large (1e999) or too close to 0
// (1e-400, which would silently read as 0), stands in the parsed document as
// a string that begins with this mark and holds the number as written.
constexpr std::string_view kOutOfRange{"\0range:", 7};

bool is_out_of_range(const json &v) {
  return v.is_string() && v.get_ref<const std::string &>().starts_with(kOutOfRange);
}

// A string as the file wrote it (not a number beyond the range of reals).
bool is_text(const json &v) { return v.is_string() && !is_out_of_range(v); }

// A number out of the range of reals as written: whether it is too large.
bool too_large(const std::string &token) { return std::isinf(std::strtod(token.c_str(), nullptr)); }

// What a value is, for messages: a number beyond the range of reals as
// written, any other value by its type.
std::string type_name(const json &v) {
  if (is_out_of_range(v)) {
    const std::string token = v.get_ref<const std::string &>().substr(kOutOfRange.size());
    return shown(token) + (too_large(token) ? " (beyond the range of reals)"
                                            : " (beyond the range of reals: too close to 0)");
  }
  return v.type_name();
}

// A JSON number that is a finite real.
bool read_real(const json &v, double &out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

// Whether a number as written has a digit other than 0 before its exponent.
bool nonzero_digits(std::string_view token) {
  for (char c : token) {
    if (c == 'e' || c == 'E') break;
    if (c >= '1' && c <= '9') return true;
  }
  return false;
}

// The parser refuses a number too large for a real as a whole-file error and
// reads one too close to 0 as 0; marking such numbers first lets the file's
// other problems be found too, and the message name the element.
std::string mark_out_of_range_numbers(const std::string &text) {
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
      while (j < text.size() && text[j] != '\0' && std::strchr("0123456789+-.eE", text[j])) ++j;
      const std::string token = text.substr(i, j - i);
      char *end = nullptr;
      const double v = std::strtod(token.c_str(), &end);
      if (end == token.c_str() + token.size() &&
          (std::isinf(v) || (v == 0 && nonzero_digits(token))))
        out += "\"\\u0000range:" + token + "\"";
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
            errors.push_back(fmt::format("key {} is given twice", in_quotes(last_key)));
          else
            errors.push_back(fmt::format("key {} is given twice in {}", in_quotes(last_key),
                                         in_quotes(objects.back().name)));
        }
        break;
      }
      default:
        break;
    }
    return true;
  };
  try {
    doc = json::parse(mark_out_of_range_numbers(text), callback);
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
    // the text last read, which may be long, cut to a readable length
    const std::string_view mark = "; last read: '";
    const auto from = why.find(mark);
    if (from != std::string::npos && why.ends_with("'")) {
      const std::size_t begin = from + mark.size();
      why = why.substr(0, begin) +
            shown(std::string_view(why).substr(begin, why.size() - 1 - begin)) + "'";
    }
  }
  errors.push_back(fmt::format("{} is not valid JSON: {}", path, shown(why, 300)));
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
  } else {
    const json &c = doc["code"];
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // a whole number beyond the integer range, also when written as a real
    // (1e10) or beyond what the parser keeps as an integer
    const bool whole = c.is_number_integer() ||
                       (c.is_number_float() && std::trunc(c.get<double>()) == c.get<double>());
    const bool beyond =
        whole && (c.is_number_unsigned()  ? c.get<std::uint64_t>() > std::uint64_t(hi)
                  : c.is_number_integer() ? c.get<std::int64_t>() < lo || c.get<std::int64_t>() > hi
                                          : c.get<double>() < lo || c.get<double>() > hi);
    if (beyond)
      errors.push_back(fmt::format("\"code\" {} is out of the integer range ({} ... {})",
                                   shown(c.dump()), lo, hi));
    else if (!c.is_number_integer())
      errors.push_back(fmt::format("\"code\" must be an integer, not {}{}", type_name(c),
                                   c.is_number() ? " " + shown(c.dump()) : ""));
    else
      call.code = static_cast<int>(c.get<std::int64_t>());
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
          errors.push_back(fmt::format("\"text\"[{}] (T[{}]) is longer than 80 characters: {}", k,
                                       k + 1, in_quotes(t[k].get_ref<const std::string &>())));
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
        errors.push_back(fmt::format("\"R\" key {} is not an element number", in_quotes(key)));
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
                                     value.is_number() ? shown(value.dump()) : type_name(value)));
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
                                   d[i].is_number() ? shown(d[i].dump()) : type_name(d[i])));
    call.d.push_back(v);
  }
}

}  // namespace

std::string shown(std::string_view text, std::size_t most) {
  if (text.size() <= most) return std::string(text);
  std::size_t cut = most;
  // not inside a UTF-8 sequence
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return fmt::format("{}... ({} characters)", text.substr(0, cut), text.size());
}

bool read_params_text(const std::string &path, std::string &text,
                      std::vector<std::string> &errors) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    errors.push_back(fmt::format("cannot read parameter file {}: {}", path, std::strerror(errno)));
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    errors.push_back(fmt::format("parameter file {} is a directory", path));
    return false;
  }
  // Read at most one byte beyond the limit: enough to tell the file is too
  // large, whatever it is (a huge file, /dev/zero, an endless pipe).
  text.clear();
  int err = 0;
  char chunk[65536];
  while (text.size() <= kMaxParamsBytes) {
    const std::size_t want = std::min(sizeof chunk, kMaxParamsBytes + 1 - text.size());
    const ssize_t n = ::read(fd, chunk, want);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    text.append(chunk, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (err != 0) {
    errors.push_back(fmt::format("cannot read parameter file {}: {}", path, std::strerror(err)));
    return false;
  }
  if (text.size() > kMaxParamsBytes) {
    errors.push_back(
        fmt::format("parameter file {} is larger than {} MiB, the most a parameter file may hold",
                    path, kMaxParamsBytes >> 20));
    return false;
  }
  // The parser takes a NUL byte for the end of the text: it would report an
  // unexpected end, or ignore whatever follows a complete object.
  if (const auto nul = text.find('\0'); nul != std::string::npos) {
    const auto line = std::count(text.begin(), text.begin() + nul, '\n') + 1;
    const auto line_start = text.rfind('\n', nul);
    const auto column = nul - (line_start == std::string::npos ? 0 : line_start + 1) + 1;
    errors.push_back(fmt::format(
        "{} holds a NUL byte at line {}, column {} (byte {}): a parameter file is JSON text", path,
        line, column, nul + 1));
    return false;
  }
  return true;
}

Call read_params(const std::string &path, std::optional<int> code_override,
                 std::vector<std::string> &errors) {
  Call call;
  std::string text;
  if (!read_params_text(path, text, errors)) return call;
  json doc;
  if (!parse_document(path, text, doc, errors)) return call;
  if (!doc.is_object()) {
    errors.push_back(fmt::format("{} must hold a JSON object, not {}", path, type_name(doc)));
    return call;
  }
  // a file that names its part gives its parameters by name
  if (doc.contains("part")) return read_named(doc, code_override, errors);
  std::string name;
  if (!doc.contains("entry"))
    errors.push_back("\"entry\" is missing: name the routine to call (e.g. \"tq9301_\")");
  else if (!is_text(doc["entry"]))
    errors.push_back(fmt::format("\"entry\" must be a string, not {}", type_name(doc["entry"])));
  else if (!(call.entry = find_entry(name = doc["entry"].get<std::string>())))
    errors.push_back(fmt::format("\"entry\" {} is not an exported routine", in_quotes(name)));
  if (!call.entry) {
    // without the routine only keys that no routine takes can be told wrong
    for (const auto &[key, value] : doc.items()) {
      (void)value;
      if (key != "entry" && key != "code" && key != "text" && key != "R" && key != "d" &&
          !is_sheet_field(key))
        errors.push_back(
            fmt::format("unknown key {} (a parameter file has \"entry\", \"code\", \"text\", "
                        "\"R\" or \"d\")",
                        in_quotes(key)));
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
      errors.push_back(fmt::format("unknown key {} for entry {} (it takes {})", in_quotes(key),
                                   name, selector ? "\"code\", \"text\" and \"R\"" : "\"d\""));
  }
  if (selector)
    read_selector_fields(doc, call, code_override, errors);
  else
    read_input_fields(doc, call, code_override, errors);
  return call;
}

}  // namespace cli
