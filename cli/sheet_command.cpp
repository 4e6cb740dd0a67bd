#include "cli/sheet_command.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "cli/entries.h"
#include "cli/named.h"
#include "cli/output.h"
#include "cli/params.h"
#include "cli/sheet_fields.h"
#include "cli/views.h"
#include "dimensions/dims.h"
#include "entry/registry.h"
#include "export/export.h"
#include "export/extents.h"
#include "kernel/kernel.h"
#include "schema/schema.h"
#include "sheet/sheet.h"

#ifndef PARTDRAFT_VERSION
#define PARTDRAFT_VERSION "0"
#endif

namespace cli {
namespace fs = std::filesystem;

namespace {

// What the sheet needs to know of a view: its name, label and role.
struct ViewDesc {
  int code = 0;
  std::string name, title;
  tqs::Role role = tqs::Role::Other;
  bool turned = false;  // a turned or mirrored copy of another view
};

std::string slug(std::string_view text) {
  std::string out;
  for (char ch : text) {
    if ((ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'))
      out += ch;
    else if (ch >= 'A' && ch <= 'Z')
      out += static_cast<char>(ch - 'A' + 'a');
    else if (!out.empty() && out.back() != '-')
      out += '-';
  }
  while (!out.empty() && out.back() == '-') out.pop_back();
  return out;
}

// The views of a selector from what each view shows: the first side view is
// the principal view, the first plan view is seen from above, the base view
// from below, the first and second end views from the left and the right;
// code 71 is the turned (or mirrored) side view.
// From the part's schema: each view's name, title and role; of several views
// of one role the primary one takes the place in projection, the others
// stand apart.
std::vector<ViewDesc> views_of_part(const pds::Part &part) {
  std::vector<ViewDesc> out;
  bool taken[6] = {};
  for (const pds::ViewInfo &info : part.views) {
    ViewDesc v;
    v.code = info.code;
    v.name = info.name;
    // labelled by its name, in words: "end-body-side" reads "end body side"
    v.title = info.name;
    std::replace(v.title.begin(), v.title.end(), '-', ' ');
    tqs::Role role = tqs::Role::Other;
    if (info.role == "side")
      role = tqs::Role::Principal;
    else if (info.role == "plan")
      role = tqs::Role::Plan;
    else if (info.role == "bottom")
      role = tqs::Role::FromBelow;
    else if (info.role == "end")
      role = info.seen_from == "right" ? tqs::Role::FromRight : tqs::Role::FromLeft;
    v.turned = info.role == "turned" || info.twin_of != 0;
    const int r = static_cast<int>(role);
    if (!v.turned && role != tqs::Role::Other && info.primary && !taken[r]) {
      v.role = role;
      taken[r] = true;
    }
    out.push_back(v);
  }
  return out;
}

std::vector<ViewDesc> views_of_entry(std::string_view entry) {
  if (const pds::Part *part = pds::part_for_entry(entry)) return views_of_part(*part);
  std::vector<ViewDesc> out;
  bool principal = false, plan = false, below = false;
  int ends = 0;
  for (int code : kViewCodes) {
    ViewDesc v;
    v.code = code;
    const std::string caption(tq::view_caption(entry, code));
    v.title = caption.empty() ? fmt::format("view {}", code) : caption;
    v.name = slug(v.title);
    if (code == 71) {
      v.turned = true;
    } else if (caption.starts_with("side view") && !principal) {
      v.role = tqs::Role::Principal;
      principal = true;
    } else if (caption.starts_with("plan view") && !plan) {
      v.role = tqs::Role::Plan;
      plan = true;
    } else if (caption.starts_with("base view") && !below) {
      v.role = tqs::Role::FromBelow;
      below = true;
    } else if (caption.starts_with("end view") && ends < 2) {
      v.role = ends++ == 0 ? tqs::Role::FromLeft : tqs::Role::FromRight;
    }
    out.push_back(v);
  }
  // names unique: a repeated name gets its code
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = 0; j < i; ++j)
      if (out[j].name == out[i].name) out[i].name += fmt::format("-{}", out[i].code);
  return out;
}

// Calls the selector; what it prints (a diagnostic listing) is not shown: a
// sheet never echoes it, whether or not the sheet goes to standard output.
int call_quietly(const Call &call, bool aside) {
  (void)aside;
  std::fflush(stdout);
  const int saved = ::dup(STDOUT_FILENO);
  if (saved >= 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null >= 0 ? null : STDERR_FILENO, STDOUT_FILENO);
    if (null >= 0) ::close(null);
  }
  const int status = call_selector(*call.entry, call.code, call.text, call.block);
  std::fflush(stdout);
  if (saved >= 0) {
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
  }
  return status;
}

std::string today() {
  std::time_t t = std::time(nullptr);
  if (const char *epoch = std::getenv("SOURCE_DATE_EPOCH")) {
    char *end = nullptr;
    const long long v = std::strtoll(epoch, &end, 10);
    if (end && *end == '\0' && v >= 0) t = static_cast<std::time_t>(v);
  }
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[16];
  std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
  return buf;
}

// The title block fields a parameter file gives; problems go to errors.
void read_sheet_fields(const std::string &path, tqs::TitleFields &f,
                       std::vector<std::string> &errors) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const nlohmann::json doc = nlohmann::json::parse(ss.str(), nullptr, false);
  if (!doc.is_object()) return;  // read_params has said what is wrong
  std::string *slot[] = {&f.title,    &f.part, &f.drawing_number, &f.drawn_by, &f.checked_by,
                         &f.material, &f.date};
  for (std::size_t i = 0; i < std::size(kSheetFields); ++i) {
    auto it = doc.find(kSheetFields[i]);
    if (it == doc.end()) continue;
    if (!it->is_string())
      errors.push_back(
          fmt::format("\"{}\" must be a string (it fills the title block)", kSheetFields[i]));
    else if (it->get<std::string>().size() > 200)
      errors.push_back(fmt::format("\"{}\" is longer than 200 characters", kSheetFields[i]));
    else
      *slot[i] = it->get<std::string>();
  }
}

std::string number_text(double v) {
  std::string s = fmt::format("{:.4f}", v);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

nlohmann::json box_json(const tqx::Box &b) {
  if (b.empty) return nlohmann::json::array();
  return {b.x0, b.y0, b.x1, b.y1};
}

const char *role_name(tqs::Role r) {
  switch (r) {
    case tqs::Role::Principal:
      return "principal";
    case tqs::Role::Plan:
      return "plan";
    case tqs::Role::FromLeft:
      return "from-left";
    case tqs::Role::FromRight:
      return "from-right";
    case tqs::Role::FromBelow:
      return "from-below";
    default:
      return "other";
  }
}

nlohmann::json layout_json(const tqs::Sheet &s) {
  nlohmann::json j;
  j["paper"] = s.paper.name;
  j["width"] = s.paper.width;
  j["height"] = s.paper.height;
  j["scale"] = s.scale.text();
  j["factor"] = s.scale.factor();
  j["projection"] = s.projection == tqs::Projection::FirstAngle ? "first" : "third";
  j["frame"] = box_json(s.frame);
  j["title_block"] = box_json(s.title_block);
  j["table"] = box_json(s.table);
  j["views"] = nlohmann::json::array();
  for (const tqs::SheetView &v : s.views) {
    const tqx::PlacedView &pv = s.page.views[v.page_view];
    j["views"].push_back({{"name", v.name},
                          {"title", v.title},
                          {"code", v.code},
                          {"role", role_name(v.role)},
                          {"dx", pv.dx},
                          {"dy", pv.dy},
                          {"scale", pv.scale},
                          {"box", box_json(v.box)},
                          {"label", box_json(v.label)}});
  }
  j["left_out"] = nlohmann::json::array();
  for (const auto &[code, same] : s.left_out)
    j["left_out"].push_back({{"code", code}, {"same_as", same}});
  return j;
}

}  // namespace

CLI::App *add_sheet_command(CLI::App &app, SheetCommandOptions *o) {
  CLI::App *cmd = app.add_subcommand(
      "sheet",
      "Draw a production drawing sheet of the part: an ISO A-size sheet (A4 ... A0) with frame "
      "and title block, the views at one standard scale in first-angle projection about the side "
      "view (views that repeat another are left out). Exit status as for draw.");
  cmd->add_option("PARAMS", o->params, "parameter file of a selector or BRF005")->required();
  cmd->add_flag("--force", o->force,
                "draw a named file that breaks its part's ranges or rules (they become warnings)");
  cmd->add_option("-o,--output", o->outs,
                  "sheet file: .pdf and .svg at true paper size, .png, .dxf (model space at true "
                  "size, the sheet in a paper-space layout); may be given several times")
      ->required()
      ->allow_extra_args(false);  // one file each time: what follows is the next argument
  cmd->add_option(
      "--paper", o->paper,
      "A4, A3, A2, A1 or A0 (default: the smallest of A4 ... A2 that holds the views at "
      "1:1, else at the largest reduction that fits; A1 and A0 only for views A2 does "
      "not hold at 1:1000)");
  cmd->add_option("--scale", o->scale,
                  "1:N or N:1 (default: the largest standard scale at which the views fit)");
  cmd->add_option("--projection", o->projection, "first (default) or third angle")
      ->check(CLI::IsMember({"first", "third"}));
  cmd->add_option("--views", o->views,
                  "the views to put on the sheet, by name or code, comma-separated, or \"all\" "
                  "(default: every view but the turned or mirrored one, 71)")
      ->delimiter(',');
  cmd->add_flag("--table", o->table, "add a table of the part's parameters and their values");
  cmd->add_flag("--dimensions", o->dimensions,
                "dimension the views from the parameters (ISO 129-1, each size once on the "
                "sheet); DXF files get DIMENSION entities on layer DIMENSIONS");
  cmd->add_option("--layout", o->layout,
                  "also write the sheet's layout as JSON: paper, scale, frame, title block and "
                  "each view's place (dx, dy, scale: paper = scale * model + (dx, dy)) and box");
  cmd->add_option("--title", o->title, "title block: title (default: the part family's name)");
  cmd->add_option("--part-name", o->part, "title block: part or size name");
  cmd->add_option("--drawing-number", o->drawing_number,
                  "title block: drawing number (default: the parameter file's name)");
  cmd->add_option("--drawn-by", o->drawn_by, "title block: drawn by");
  cmd->add_option("--checked-by", o->checked_by, "title block: checked by");
  cmd->add_option("--material", o->material, "title block: material");
  cmd->add_option("--date", o->date, "title block: date (default: today, or SOURCE_DATE_EPOCH)");
  return cmd;
}

int run_sheet(const SheetCommandOptions &o, std::optional<tqx::Format> format, double dpi) {
  std::vector<std::string> errors;
  auto usage_error = [&] {
    for (const auto &e : errors) std::cerr << "partdraft: " << e << "\n";
    return 2;
  };
  Call call = read_params(o.params, std::nullopt, errors);
  if (call.part || errors.empty()) check_rules(call, 0, o.force, "", errors);
  if (call.entry && call.entry->kind == EntryKind::inputs)
    errors.push_back(
        fmt::format("a sheet shows the views of a selector or BRF005; {} draws only one view",
                    call.entry->name));
  tqs::Options opt;
  read_sheet_fields(o.params, opt.fields, errors);
  if (!o.paper.empty()) {
    if (tqs::papers_named(o.paper).empty())
      errors.push_back(fmt::format("--paper {}: use A4, A3, A2, A1 or A0", o.paper));
    opt.paper = o.paper;
  }
  if (!o.scale.empty()) {
    opt.scale = tqs::parse_scale(o.scale);
    if (!opt.scale)
      errors.push_back(fmt::format(
          "--scale {}: give 1:N or N:1 with N a whole number from 1 to 10000 (e.g. 1:2, 5:1)",
          o.scale));
  }
  opt.projection =
      o.projection == "third" ? tqs::Projection::ThirdAngle : tqs::Projection::FirstAngle;
  for (const auto &out : o.outs) check_output_path(out, true, format, errors);
  if (!o.layout.empty()) check_output_path(o.layout, false, std::nullopt, errors);
  check_output_clashes(o.params, o.outs, o.layout, errors);

  std::vector<ViewDesc> descs;
  if (call.entry && call.entry->kind != EntryKind::inputs) descs = views_of_entry(call.entry->name);
  // Which views: every view but the turned one, or those asked for.
  std::vector<bool> wanted(descs.size());
  for (std::size_t i = 0; i < descs.size(); ++i) wanted[i] = !descs[i].turned;
  if (!o.views.empty() && !descs.empty()) {
    wanted.assign(descs.size(), false);
    for (const std::string &w : o.views) {
      if (w == "all") {
        wanted.assign(descs.size(), true);
        continue;
      }
      bool found = false;
      for (std::size_t i = 0; i < descs.size(); ++i)
        if (descs[i].name == w || std::to_string(descs[i].code) == w) wanted[i] = found = true;
      if (!found) {
        std::string names;
        for (const ViewDesc &d : descs)
          names += fmt::format("{}{} ({})", names.empty() ? "" : ", ", d.name, d.code);
        errors.push_back(
            fmt::format("--views: no view \"{}\" (the views are {}, or all)", w, names));
      }
    }
  }
  if (!errors.empty()) return usage_error();

  // Draw the views. While the sheet goes to standard output, what the
  // library prints goes to standard error, so that the sheet stays whole.
  const bool aside = std::find(o.outs.begin(), o.outs.end(), kStandardOutput) != o.outs.end();
  std::vector<tqs::ViewInput> inputs;
  int worst = 0;
  for (std::size_t i = 0; i < descs.size(); ++i) {
    if (!wanted[i]) continue;
    call.code = descs[i].code;
    tqk::reset();
    tqk::set_tracing(false);
    const int status = call_quietly(call, aside);
    for (const auto &w : tqk::warnings())
      std::cerr << "partdraft: kernel warning in view " << descs[i].name << " (" << call.code
                << "): " << w.routine << ": " << w.argument << ": " << w.reason << "\n";
    if (status != 0) {
      std::cerr << fmt::format("partdraft: {} with code {} returned status {}: {}\n",
                               call.entry->name, call.code, status, status_meaning(status));
      worst = 1;
    }
    tqs::ViewInput v;
    v.name = descs[i].name;
    v.title = descs[i].title;
    v.code = descs[i].code;
    v.role = descs[i].role;
    v.picture = tqx::make_picture(tqk::drawing());
    inputs.push_back(std::move(v));
  }

  // What the library printed must have reached standard output.
  if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
    errors.push_back(fmt::format("cannot write standard output: {}", std::strerror(errno)));
    std::clearerr(stdout);
    return usage_error();
  }

  // The title block.
  tqs::TitleFields &f = opt.fields;
  const std::string stem = fs::path(o.params).stem().string();
  auto set = [](std::string &field, const std::string &given, const std::string &fallback) {
    if (!given.empty())
      field = given;
    else if (field.empty())
      field = fallback;
  };
  const pds::Part *part = pds::part_for_entry(call.entry->name);
  set(f.title, o.title, part ? part->title : std::string(call.entry->name));
  set(f.part, o.part, stem);
  set(f.drawing_number, o.drawing_number, stem);
  set(f.drawn_by, o.drawn_by, "");
  set(f.checked_by, o.checked_by, "");
  set(f.material, o.material, "");
  set(f.date, o.date, today());
  f.version = "partdraft " PARTDRAFT_VERSION;
  if (o.table) {
    // The named parameters that some view reads (by element where the part
    // has no schema).
    if (part) {
      for (const pds::Param &p : part->params)
        if (!p.unread() && p.element >= 0 && p.element < static_cast<int>(call.block.size()))
          opt.table.emplace_back(p.unit.empty() ? p.name : fmt::format("{} ({})", p.name, p.unit),
                                 number_text(call.block[p.element]));
    } else {
      for (std::size_t k = 11; k < call.block.size(); ++k)
        opt.table.emplace_back(fmt::format("R[{}]", k), number_text(call.block[k]));
    }
  }

  // A view beyond what any format can place cannot be written at true size.
  for (const tqs::ViewInput &v : inputs) {
    tqx::Page alone;
    alone.views.push_back({});
    alone.views.back().picture.extents = v.picture.extents;
    alone.bounds = v.picture.extents;
    if (alone.bounds.empty) continue;
    if (const auto problem = tqx::page_problem(alone)) {
      std::cerr << "partdraft: cannot write the drawing: " << *problem << "\n";
      return 3;
    }
  }

  const tqd::Plan *plan = nullptr;
  if (o.dimensions) {
    plan = tqd::plan_for_entry(std::string(call.entry->name));
    if (!plan) {
      errors.push_back(fmt::format("--dimensions: {} has no dimension plan", call.entry->name));
      return usage_error();
    }
    // Room for the stacked dimensions round every view (paper mm): the first
    // row 10 mm off the outline, one row every 8 mm for the most crowded side.
    int rows = 1;
    for (const auto &[code, planned] : plan->views) {
      int per_side[6] = {};
      for (const tqd::PlanDim &d : planned)
        rows = std::max(rows, ++per_side[static_cast<int>(d.side)]);
    }
    opt.annotation_room = std::max(opt.annotation_room, 14.0 + 8.0 * rows);
  }

  tqs::Sheet sheet;
  std::string why;
  if (!tqs::make_sheet(std::move(inputs), opt, &sheet, &why)) {
    errors.push_back(why);
    return usage_error();
  }
  if (plan) {
    // Each view's dimensions, laid out at the sheet's scale round its picture.
    std::vector<int> placed;
    for (const tqs::SheetView &sv : sheet.views) {
      tqx::PlacedView &pv = sheet.page.views[sv.page_view];
      std::vector<std::string> problems;
      const std::vector<tqd::Dim> dims = tqd::resolve(*plan, sv.code, call.block, problems);
      for (const tqd::Dim &d : dims)
        if (const std::string bad = tqd::check(d, pv.picture); !bad.empty())
          problems.push_back(fmt::format("{} view {}: dimension {} (plan line {}): {}", plan->part,
                                         sv.code, d.text, d.line, bad));
      for (const auto &p : problems) std::cerr << "partdraft: warning: " << p << "\n";
      pv.dimensions = tqd::lay_out(dims, pv.picture, pv.scale);
      placed.push_back(sv.code);
    }
    for (const auto &[code, planned] : plan->views)
      if (std::find(placed.begin(), placed.end(), code) == placed.end())
        std::cerr << fmt::format(
            "partdraft: warning: view {} is not on the sheet: its {} dimensions are missing "
            "(add it with --views)\n",
            code, planned.size());
  }
  sheet.page.png_dpi = dpi;
  std::vector<std::pair<std::string, std::string>> files;
  if (!o.layout.empty()) files.emplace_back(o.layout, layout_json(sheet).dump(2) + "\n");
  for (const auto &out : o.outs) {
    std::string bytes;
    if (tqx::make_writer(*output_format(out, format))->render(sheet.page, &bytes, &why))
      files.emplace_back(out, std::move(bytes));
    else
      errors.push_back(fmt::format("cannot draw {}: {}", out, why));
  }
  if (errors.empty()) write_all_or_none(files, errors);
  if (!errors.empty()) return usage_error();
  std::cerr << fmt::format("partdraft: sheet {} {} at {}, {} views", sheet.paper.name,
                           sheet.paper.portrait() ? "upright" : "landscape", sheet.scale.text(),
                           sheet.views.size());
  for (const auto &[code, same] : sheet.left_out)
    std::cerr << fmt::format("; {} left out (draws what {} draws)", code, same);
  std::cerr << "\n";
  return worst;
}

}  // namespace cli
