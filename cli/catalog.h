// partdraft catalog: every view of every parameter file in a directory, drawn
// to the chosen formats by threads on all cores.
#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

namespace cli {

struct CatalogOptions {
  std::string dir;                   // the parameter files (*.json)
  std::string out;                   // where the drawings go (made if missing)
  std::vector<std::string> formats;  // dxf, svg, png, pdf
  int jobs = 0;                      // threads; 0: one per core
  bool force = false;                // draw named files that break their rules
  double dpi = 254;                  // PNG resolution (--dpi)
};

// Registers the subcommand; its options land in *options.
CLI::App *add_catalog_command(CLI::App &app, CatalogOptions *options);

// Draws the catalogue. Exit status: 0 every view drawn and written; 1 some
// entry returned a status other than 0 (its drawings are still written); 2 a
// usage or parameter-file error (nothing drawn) or a view that could not be
// drawn or written.
int run_catalog(const CatalogOptions &options);

}  // namespace cli
