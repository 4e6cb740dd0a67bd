// The parts of the preview page: the part schemas (schema/), seen the way the
// page shows them.
#include "cli/serve_model.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

#include "cli/entries.h"
#include "schema/schema.h"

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

// Parameters no view reads come last, under a heading that says so.
constexpr std::string_view kUnread = "unread";

std::vector<PartSpec> read_parts() {
  std::vector<PartSpec> out;
  for (const pds::Part &part : pds::parts()) {
    PartSpec p;
    p.name = part.name;
    p.entry = part.entry;
    p.title = part.title;
    p.purpose = part.purpose;
    for (int code : {21, 41}) {
      const std::string picture = fmt::format("/pictures/{}-{}.png", p.name, code);
      if (p.picture.empty() && has_page_file(picture)) p.picture = picture;
    }
    for (const pds::ViewInfo &v : part.views) p.views.push_back({v.name, v.code, v.title});
    for (const pds::Param &s : part.params) {
      ParamSpec q;
      q.name = s.name;
      q.element = s.element;
      q.kind = s.kind;
      q.unit = s.unit;
      q.fallback = s.default_value;
      q.min = s.min;
      q.max = s.max;
      q.above = s.above;
      q.meaning = s.meaning;
      q.group = s.group;
      q.views = s.views;
      p.params.push_back(std::move(q));
    }
    std::stable_partition(p.params.begin(), p.params.end(),
                          [](const ParamSpec &s) { return s.group != kUnread; });
    out.push_back(std::move(p));
  }
  return out;
}

// The parameter a message is about: the one named first in it.
std::string param_named_in(const PartSpec &part, const std::string &message) {
  std::string best;
  std::size_t best_at = std::string::npos;
  for (const ParamSpec &s : part.params) {
    for (std::size_t at = message.find(s.name); at != std::string::npos;
         at = message.find(s.name, at + 1)) {
      const auto word = [&](std::size_t i) {
        return i < message.size() &&
               (std::isalnum(static_cast<unsigned char>(message[i])) || message[i] == '_');
      };
      if ((at > 0 && word(at - 1)) || word(at + s.name.size())) continue;
      if (at < best_at) best_at = at, best = s.name;
      break;
    }
  }
  return best;
}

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
  json out = {{"name", part.name},       {"entry", part.entry},     {"title", part.title},
              {"purpose", part.purpose}, {"picture", part.picture}, {"views", views}};
  if (!with_params) return out;
  json params = json::array();
  json groups = json::array();
  for (const ParamSpec &s : part.params) {
    json p = {{"name", s.name},   {"element", s.element},  {"kind", s.kind},
              {"unit", s.unit},   {"default", s.fallback}, {"meaning", s.meaning},
              {"group", s.group}, {"views", s.views}};
    p["min"] = s.min ? json(*s.min) : json();
    p["max"] = s.max ? json(*s.max) : json();
    p["above"] = s.above ? json(*s.above) : json();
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
  const pds::Resolved named = pds::resolve(set, std::nullopt);
  if (named.part) r.part = find_part(named.part->name);
  for (const std::string &e : named.errors)
    problems.push_back({r.part ? param_named_in(*r.part, e) : "", e});
  if (!r.part || !problems.empty()) return r;
  const PartSpec &part = *r.part;
  const int code = named.has_code ? named.code : part.views.front().code;
  for (const ViewSpec &v : part.views)
    if (v.code == code) r.view = &v;
  for (const pds::Problem &p : pds::validate(*named.part, named.block, code))
    problems.push_back({p.param, p.message});
  r.call.entry = find_entry(part.entry);
  r.call.code = code;
  r.call.block = named.block;
  r.named = {{"part", part.name}, {"view", r.view->name}};
  for (const ParamSpec &s : part.params)
    if (s.group != kUnread) r.named[s.name] = named.block[static_cast<std::size_t>(s.element)];
  return r;
}

}  // namespace cli::web
