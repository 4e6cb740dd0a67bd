#include "cli/schema_commands.h"

#include <fmt/format.h>

#include <iostream>

#include "schema/schema.h"

namespace cli {

void add_schema_commands(CLI::App &app, SchemaCommands *c) {
  app.set_version_flag("--version", std::string("partdraft ") + PARTDRAFT_VERSION,
                       "print the version and exit");
  c->parts = app.add_subcommand(
      "parts", "List the parts: name, entry, views (name=code) and what the part is.");
  c->params = app.add_subcommand(
      "params",
      "List the parameters of a part: name, element R[k], kind, default, range, the views that "
      "read it, meaning; and the rules between them.");
  c->params->add_option("PART", c->part, "part name (see `partdraft parts`)")->required();
  c->params
      ->add_option("--format", c->format,
                   "table (default); json: an array of parameters; json-schema: a JSON Schema "
                   "for named parameter files of the part; part: the whole schema")
      ->check(CLI::IsMember({"table", "json", "json-schema", "part"}));
}

int run_schema_commands(const SchemaCommands &c) {
  if (c.parts && *c.parts) {
    std::size_t w = 0;
    for (const pds::Part &p : pds::parts()) w = std::max(w, p.name.size());
    for (const pds::Part &p : pds::parts()) {
      std::string views;
      for (const auto &v : p.views)
        views += fmt::format("{}{}={}", views.empty() ? "" : " ", v.name, v.code);
      std::cout << fmt::format("{:<{}}  {:<8} {}; views: {}\n", p.name, w, p.entry, p.purpose,
                               views);
    }
    return 0;
  }
  if (c.params && *c.params) {
    const pds::Part *part = pds::find_part(c.part);
    if (!part) {
      std::vector<std::string> names;
      for (const auto &p : pds::parts()) names.push_back(p.name);
      std::cerr << fmt::format("partdraft: \"{}\" is not a part{}; `partdraft parts` lists them\n",
                               c.part, pds::did_you_mean(c.part, names));
      return 2;
    }
    if (c.format == "json")
      std::cout << pds::params_json(*part).dump(2) << "\n";
    else if (c.format == "json-schema")
      std::cout << pds::json_schema(*part).dump(2) << "\n";
    else if (c.format == "part")
      std::cout << pds::part_json(*part).dump(2) << "\n";
    else
      std::cout << pds::params_table(*part);
    return 0;
  }
  return -1;
}

}  // namespace cli
