// Warnings and their codes.
#include "kernel/warnings.h"

#include "include/tqkernel.h"
#include "kernel/tolerance.h"

namespace tqk::detail {

int warning_code(std::string_view r) {
  auto has = [&](std::string_view s) { return r.find(s) != std::string_view::npos; };
  auto starts = [&](std::string_view s) { return r.substr(0, s.size()) == s; };
  if (has("unknown or deleted")) return TQK_WARN_UNKNOWN_ENTITY;
  if (has("overlapping")) return TQK_WARN_OVERLAP;
  if (has("not finite")) return TQK_WARN_NOT_FINITE;
  if (has("count") || r == "no list") return TQK_WARN_COUNT;
  if (has("nearest") || has("half circle")) return TQK_WARN_NEAREST;
  if (has("open set")) return TQK_WARN_SETS;
  if (has("group")) return TQK_WARN_GROUPS;
  if (has("permanent")) return TQK_WARN_PERMANENT;
  if (has("reference positions nested")) return TQK_WARN_DEEP_FRAMES;
  if (starts("not a ") || starts("no base") || starts("no points") || starts("no vector") ||
      starts("no axis") || starts("no centre") || starts("no mirror") || has("has no begin") ||
      has("same entity twice"))
    return TQK_WARN_ARGUMENT;
  return TQK_WARN_NO_CONSTRUCTION;
}

void Warnings::add(std::string_view routine, std::string_view argument, std::string_view reason) {
  if (list.size() >= static_cast<std::size_t>(tol::kMaxWarnings)) {
    ++dropped;
    return;
  }
  list.push_back(
      {std::string(routine), std::string(argument), std::string(reason), warning_code(reason)});
}

const char *warning_name(int code) {
  switch (code) {
    case TQK_WARN_UNKNOWN_ENTITY:
      return "unknown entity";
    case TQK_WARN_ARGUMENT:
      return "wrong or missing argument";
    case TQK_WARN_NOT_FINITE:
      return "not finite";
    case TQK_WARN_COUNT:
      return "bad count";
    case TQK_WARN_NO_CONSTRUCTION:
      return "no construction";
    case TQK_WARN_NEAREST:
      return "nearest result";
    case TQK_WARN_SETS:
      return "sets";
    case TQK_WARN_GROUPS:
      return "groups";
    case TQK_WARN_PERMANENT:
      return "permanent";
    case TQK_WARN_DEEP_FRAMES:
      return "deep frames";
    case TQK_WARN_OVERLAP:
      return "overlapping calls";
    default:
      return "";
  }
}

}  // namespace tqk::detail
