#include "cli/serve_api.h"

#include <fmt/format.h>

#include <chrono>
#include <mutex>
#include <nlohmann/json.hpp>
#include <vector>

#include "cli/entries.h"
#include "cli/serve_model.h"
#include "export/export.h"
#include "kernel/kernel.h"

namespace cli::web {
namespace {

using nlohmann::json;

// The kernel is one per process: one drawing at a time, from reset to the
// copy of its drawing. A request that cannot have it within this time is
// answered "busy" rather than left waiting.
std::timed_mutex kernel_lock;
constexpr auto kKernelWait = std::chrono::seconds(10);

Reply json_reply(int status, const json &body) {
  Reply r;
  r.status = status;
  r.body = body.dump();
  return r;
}

Reply problems_reply(const std::vector<Problem> &problems) {
  json list = json::array();
  for (const Problem &p : problems)
    list.push_back({{"param", p.param.empty() ? json() : json(p.param)}, {"message", p.message}});
  return json_reply(400, {{"error", problems.front().message}, {"problems", list}});
}

// Parses and resolves a parameter set; a reply when it cannot be drawn.
bool read_set(const std::string &text, Resolved &out, Reply &reply) {
  std::vector<Problem> problems;
  json doc;
  try {
    doc = json::parse(text);
  } catch (const json::exception &e) {
    std::string why = e.what();
    if (why.starts_with("[json.exception.")) why.erase(0, why.find("] ") + 2);
    problems.push_back({"", "the parameter set is not valid JSON: " + why});
  }
  if (problems.empty()) out = resolve(doc, problems);
  if (problems.empty()) return true;
  reply = problems_reply(problems);
  return false;
}

struct Drawn {
  int status = 0;
  std::vector<std::string> messages;  // kernel warnings and the entry's status
  std::vector<tqx::SheetView> views;
};

bool draw_views(const Resolved &set, bool sheet, Drawn &out, Reply &reply) {
  std::unique_lock lock(kernel_lock, std::defer_lock);
  if (!lock.try_lock_for(kKernelWait)) {
    reply = json_reply(503, {{"error", "the server is busy drawing; try again"}});
    return false;
  }
  std::vector<int> codes;
  if (sheet)
    for (const ViewSpec &v : set.part->views) codes.push_back(v.code);
  else
    codes.push_back(set.call.code);
  for (int code : codes) {
    const std::string caption = view_caption(set.call.entry->name, code);
    tqk::reset();
    tqk::set_tracing(false);
    const int status = call_selector(*set.call.entry, code, set.call.text, set.call.block);
    for (const auto &w : tqk::warnings())
      out.messages.push_back(fmt::format("{}kernel warning: {}: {}: {}",
                                         sheet ? caption + ": " : "", w.routine, w.argument,
                                         w.reason));
    if (status != 0) {
      out.status = status;
      out.messages.push_back(fmt::format("{} with code {} returned status {}: {}",
                                         set.call.entry->name, code, status,
                                         status_meaning(status)));
    }
    out.views.push_back({tqk::drawing(), caption});
  }
  return true;
}

tqx::Page page_of(const Drawn &d, bool sheet) {
  return sheet ? tqx::sheet_page(d.views) : tqx::drawing_page(d.views.front().drawing);
}

}  // namespace

Reply list_parts() {
  json list = json::array();
  for (const PartSpec &p : parts()) list.push_back(part_json(p, false));
  return json_reply(200, list);
}

Reply describe_part(const std::string &name) {
  const PartSpec *p = find_part(name);
  if (!p) return json_reply(404, {{"error", fmt::format("part \"{}\" is not known", name)}});
  return json_reply(200, part_json(*p, true));
}

Reply validate(const std::string &text) {
  Resolved set;
  Reply reply;
  if (!read_set(text, set, reply)) return reply;
  return json_reply(200, {{"ok", true}, {"set", set.named}});
}

Reply draw(const std::string &text, bool sheet) {
  Resolved set;
  Reply reply;
  if (!read_set(text, set, reply)) return reply;
  Drawn drawn;
  if (!draw_views(set, sheet, drawn, reply)) return reply;
  std::string svg, why;
  if (!tqx::make_writer(tqx::Format::Svg)->render(page_of(drawn, sheet), &svg, &why))
    return json_reply(500, {{"error", "cannot draw the SVG: " + why}});
  return json_reply(200, {{"svg", svg},
                          {"warnings", drawn.messages},
                          {"status", drawn.status},
                          {"view", sheet ? json("sheet") : json(set.view->name)},
                          {"set", set.named}});
}

Reply export_file(const std::string &text, const std::string &format, bool sheet) {
  Resolved set;
  Reply reply;
  if (!read_set(text, set, reply)) return reply;
  const std::string base = set.part->name + "-" + (sheet ? std::string("sheet") : set.view->name);
  if (format == "json") {
    reply.type = "application/json";
    reply.body = set.named.dump(2) + "\n";
    reply.filename = base + ".json";
    return reply;
  }
  const auto kind = tqx::format_for_path("file." + format);
  if (!kind)
    return json_reply(400, {{"error", fmt::format("format \"{}\" is not known (use dxf, svg, png, "
                                                  "pdf or json)",
                                                  format)}});
  Drawn drawn;
  if (!draw_views(set, sheet, drawn, reply)) return reply;
  std::string bytes, why;
  if (!tqx::make_writer(*kind)->render(page_of(drawn, sheet), &bytes, &why))
    return json_reply(500, {{"error", "cannot draw the file: " + why}});
  static const char *const kTypes[] = {"image/vnd.dxf", "image/svg+xml", "image/png",
                                       "application/pdf"};
  reply.type = kTypes[static_cast<int>(*kind)];
  reply.body = std::move(bytes);
  reply.filename = base + "." + format;
  return reply;
}

}  // namespace cli::web
