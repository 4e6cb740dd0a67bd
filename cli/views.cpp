#include "cli/views.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "cli/entries.h"
#include "cli/named.h"
#include "schema/schema.h"

namespace cli {
namespace fs = std::filesystem;

std::vector<std::string> parameter_files(const std::string &dir, std::vector<std::string> &errors) {
  std::vector<std::string> files;
  std::error_code ec;
  if (fs::path(dir).extension() == ".csv" && fs::is_regular_file(dir, ec)) return {dir};
  if (!fs::is_directory(dir, ec)) {
    errors.push_back(fmt::format("{} is not a directory", dir));
    return files;
  }
  fs::directory_iterator it(dir, ec), end;
  if (ec) {
    errors.push_back(fmt::format("cannot read directory {}: {}", dir, ec.message()));
    return files;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) {
      errors.push_back(fmt::format("cannot read directory {}: {}", dir, ec.message()));
      return {};
    }
    const fs::path &p = it->path();
    if ((p.extension() == ".json" || p.extension() == ".csv") && it->is_regular_file(ec))
      files.push_back(p.string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<View> views_of(const std::string &file, std::vector<std::string> &errors, bool force) {
  std::vector<View> views;
  if (fs::path(file).extension() == ".csv") {
    // a size table: every view of every row, ROW-VIEWNAME
    for (TableRow &row : read_table(file, force, errors))
      for (const pds::ViewInfo &vi : row.call.part->views) {
        View v{file, fmt::format("{}-{}", row.name, vi.name), row.call};
        v.call.code = vi.code;
        views.push_back(std::move(v));
      }
    return views;
  }
  std::vector<std::string> problems;
  const Call call = read_params(file, std::nullopt, problems);
  if (problems.empty()) check_rules(call, 0, force, "", problems);
  if (call.entry && call.entry->kind != EntryKind::inputs) {
    // the file's own code does not matter here: every view is drawn
    std::erase_if(problems, [](const std::string &m) { return m.starts_with("\"code\""); });
  }
  if (!problems.empty()) {
    for (const auto &p : problems) errors.push_back(fmt::format("{}: {}", file, p));
    return {};
  }
  const std::string stem = fs::path(file).stem().string();
  if (call.entry->kind == EntryKind::inputs) {
    views.push_back({file, stem, call});
    return views;
  }
  for (int code : kViewCodes) {
    View v{file, fmt::format("{}-{}", stem, code), call};
    v.call.code = code;
    views.push_back(std::move(v));
  }
  return views;
}

std::vector<View> views_in(const std::string &dir, std::vector<std::string> &errors, bool force) {
  std::vector<View> views;
  for (const std::string &f : parameter_files(dir, errors)) {
    std::vector<View> more = views_of(f, errors, force);
    views.insert(views.end(), std::make_move_iterator(more.begin()),
                 std::make_move_iterator(more.end()));
  }
  return views;
}

int draw_view(const View &view) {
  const Call &c = view.call;
  if (c.entry->kind == EntryKind::inputs) {
    call_inputs(*c.entry, c.d);
    return 0;
  }
  return call_selector(*c.entry, c.code, c.text, c.block);
}

}  // namespace cli
