// The plans built into the program (dimensions/plans/*.dims, embedded by the
// build as plans.inc).
#include <cstdio>
#include <cstdlib>

#include "dimensions/dims.h"

namespace tqd {

namespace {

struct Source {
  const char *file;
  const char *text;
};

#include "plans.inc"

}  // namespace

const std::map<std::string, Plan> &plans() {
  static const std::map<std::string, Plan> all = [] {
    std::map<std::string, Plan> m;
    for (const Source &src : kPlanSources) {
      std::vector<std::string> errors;
      Plan p = parse_plan(src.text, errors);
      // The plans are part of the program: a broken one is a build fault
      // that the tests catch; here it is reported and left out.
      for (const auto &e : errors)
        std::fprintf(stderr, "partdraft: plan %s: %s\n", src.file, e.c_str());
      if (errors.empty()) m.emplace(p.part, std::move(p));
    }
    return m;
  }();
  return all;
}

const Plan *plan_for_entry(const std::string &entry) {
  for (const auto &[name, plan] : plans())
    if (plan.entry == entry) return &plan;
  return nullptr;
}

}  // namespace tqd
