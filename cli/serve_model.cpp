// The parts of the preview page, read from the example parameter files the
// tool carries: each example is a part, its elements the parameters (named by
// element), its values the defaults.
#include "cli/serve_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "cli/entries.h"

extern const std::pair<std::string_view, std::string_view> web_example_files[];
extern const int web_example_files_count;
extern const std::pair<std::string_view, std::string_view> web_page_files[];
extern const int web_page_files_count;

namespace cli::web {
namespace {

using nlohmann::json;

bool has_page_file(const std::string &path) {
  for (int i = 0; i < web_page_files_count; ++i)
    if (web_page_files[i].first == path) return true;
  return false;
}

std::string view_label(const std::string &entry, int code) {
  std::string caption = view_caption(entry, code);
  const auto colon = caption.find(": ");
  return colon == std::string::npos ? caption : caption.substr(colon + 2);
}

std::vector<PartSpec> read_parts() {
  std::vector<PartSpec> out;
  for (int i = 0; i < web_example_files_count; ++i) {
    const auto &[name, text] = web_example_files[i];
    const json doc = json::parse(text);
    PartSpec p;
    p.name = std::string(name);
    p.entry = doc.at("entry").get<std::string>();
    p.title = p.name;
    for (int code : {21, 41}) {
      const std::string picture = fmt::format("/pictures/{}-{}.png", p.name, code);
      if (p.picture.empty() && has_page_file(picture)) p.picture = picture;
    }
    for (int code : {21, 31, 41, 51, 61, 71})
      p.views.push_back({std::to_string(code), code, view_label(p.entry, code)});
    std::vector<std::pair<int, double>> elements;
    for (const auto &[key, value] : doc.at("R").items())
      elements.emplace_back(std::stoi(key), value.get<double>());
    std::sort(elements.begin(), elements.end());
    for (const auto &[k, v] : elements) {
      ParamSpec s;
      s.name = fmt::format("R{}", k);
      s.element = k;
      s.kind = "length";
      s.unit = "mm";
      s.fallback = v;
      s.group = "Dimensions";
      s.views = {21, 31, 41, 51, 61, 71};
      p.params.push_back(std::move(s));
    }
    out.push_back(std::move(p));
  }
  std::sort(out.begin(), out.end(),
            [](const PartSpec &a, const PartSpec &b) { return a.name < b.name; });
  return out;
}

std::string type_name(const json &v) { return v.is_number() ? v.dump() : v.type_name(); }

}  // namespace

const std::vector<PartSpec> &parts() {
  static const std::vector<PartSpec> all = read_parts();
  return all;
}

const PartSpec *find_part(const std::string &name) {
  for (const PartSpec &p : parts())
    if (p.name == name) return &p;
  return nullptr;
}

json part_json(const PartSpec &part, bool with_params) {
  json views = json::array();
  for (const ViewSpec &v : part.views)
    views.push_back({{"name", v.name}, {"code", v.code}, {"label", v.label}});
  json out = {{"name", part.name},
              {"entry", part.entry},
              {"title", part.title},
              {"picture", part.picture},
              {"views", views}};
  if (!with_params) return out;
  json params = json::array();
  json groups = json::array();
  for (const ParamSpec &s : part.params) {
    json p = {{"name", s.name},   {"element", s.element},  {"kind", s.kind},
              {"unit", s.unit},   {"default", s.fallback}, {"meaning", s.meaning},
              {"group", s.group}, {"views", s.views}};
    p["min"] = s.min ? json(*s.min) : json();
    p["max"] = s.max ? json(*s.max) : json();
    params.push_back(std::move(p));
    if (std::find(groups.begin(), groups.end(), s.group) == groups.end()) groups.push_back(s.group);
  }
  out["params"] = std::move(params);
  out["groups"] = std::move(groups);
  return out;
}

Resolved resolve(const json &set, std::vector<Problem> &problems) {
  Resolved r;
  if (!set.is_object()) {
    problems.push_back(
        {"", fmt::format("a parameter set must be a JSON object, not {}", set.type_name())});
    return r;
  }
  if (!set.contains("part")) {
    problems.push_back({"part", "\"part\" is missing: name the part (see partdraft parts)"});
    return r;
  }
  if (!set["part"].is_string()) {
    problems.push_back(
        {"part", fmt::format("\"part\" must be a string, not {}", type_name(set["part"]))});
    return r;
  }
  r.part = find_part(set["part"].get<std::string>());
  if (!r.part) {
    std::string names;
    for (const PartSpec &p : parts()) names += (names.empty() ? "" : ", ") + p.name;
    problems.push_back({"part", fmt::format("part \"{}\" is not known (parts: {})",
                                            set["part"].get<std::string>(), names)});
    return r;
  }
  const PartSpec &part = *r.part;
  r.view = &part.views.front();
  if (set.contains("view") && set.contains("code")) {
    problems.push_back({"view", "give \"view\" or \"code\", not both"});
  } else if (set.contains("view")) {
    const json &v = set["view"];
    r.view = nullptr;
    for (const ViewSpec &s : part.views)
      if (v.is_string() && s.name == v.get<std::string>()) r.view = &s;
    if (!r.view) {
      std::string names;
      for (const ViewSpec &s : part.views) names += (names.empty() ? "" : ", ") + s.name;
      problems.push_back({"view", fmt::format("view {} of {} is not known (views: {})", v.dump(),
                                              part.name, names)});
    }
  } else if (set.contains("code")) {
    const json &c = set["code"];
    r.view = nullptr;
    for (const ViewSpec &s : part.views)
      if (c.is_number_integer() && s.code == c.get<long long>()) r.view = &s;
    if (!r.view)
      problems.push_back(
          {"code", fmt::format("\"code\" {} is none of 21, 31, 41, 51, 61, 71", c.dump())});
  }

  const EntryInfo *entry = find_entry(part.entry);
  r.call.entry = entry;
  r.call.code = r.view ? r.view->code : 0;
  r.call.block.assign(entry->last + 1, 0.0);
  r.named = {{"part", part.name}, {"view", r.view ? r.view->name : part.views.front().name}};
  for (const ParamSpec &s : part.params) {
    r.call.block[s.element] = s.fallback;
    r.named[s.name] = s.fallback;
  }
  for (const auto &[key, value] : set.items()) {
    if (key == "part" || key == "view" || key == "code") continue;
    const auto it = std::find_if(part.params.begin(), part.params.end(),
                                 [&](const ParamSpec &s) { return s.name == key; });
    if (it == part.params.end()) {
      problems.push_back({key, fmt::format("unknown parameter \"{}\" for {}", key, part.name)});
      continue;
    }
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      problems.push_back({key, fmt::format("{} (R[{}]) must be a finite number, not {}", key,
                                           it->element, type_name(value))});
      continue;
    }
    const double v = value.get<double>();
    if (it->min && v < *it->min)
      problems.push_back(
          {key, fmt::format("{} (R[{}] = {}) must be at least {}", key, it->element, v, *it->min)});
    if (it->max && v > *it->max)
      problems.push_back(
          {key, fmt::format("{} (R[{}] = {}) must be at most {}", key, it->element, v, *it->max)});
    r.call.block[it->element] = v;
    r.named[key] = v;
  }
  return r;
}

}  // namespace cli::web
