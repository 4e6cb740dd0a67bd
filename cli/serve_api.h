// The JSON API of the preview page, apart from HTTP: each call takes what the
// request carried and gives the reply's status, type and body.
#pragma once

#include <string>

namespace cli::web {

struct Reply {
  int status = 200;
  std::string type = "application/json";
  std::string body;
  std::string filename;  // for a download: the name the browser saves it under
};

// GET /api/parts: one object per part (name, entry, title, picture, views).
Reply list_parts();
// GET /api/parts/NAME: the part with its parameters (the form's schema).
Reply describe_part(const std::string &name);
// POST /api/validate: the parameter set (JSON text) resolved in named form, or
// 400 with every problem.
Reply validate(const std::string &set);
// POST /api/draw: the view of the set (or the sheet of all its views) as SVG
// in a JSON object with the kernel's warnings and the entry's status.
Reply draw(const std::string &set, bool sheet);
// GET /api/export: the drawing as a file (dxf, svg, png, pdf), or the
// parameter file in named form (json).
Reply export_file(const std::string &set, const std::string &format, bool sheet);

}  // namespace cli::web
