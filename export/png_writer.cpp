// The PNG writer of the tool and library: the rasteriser (cairo, with the
// fonts and X11 libraries it brings) lives in a module of its own,
// libtqraster.so, loaded on the first PNG, so that drawing to DXF, SVG or PDF
// never loads it.
#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <mutex>
#include <vector>

#include "export/writers.h"

namespace tqx::detail {

namespace {

using RenderPng = bool (*)(const Page &, std::string *, std::string *);

// The module's entry, or nullptr with the reason in *why. Looked for where
// the dynamic linker looks (the program's run path, LD_LIBRARY_PATH, the
// system), then beside the program and in ../lib from it.
RenderPng load(std::string *why) {
  static std::once_flag once;
  static RenderPng entry = nullptr;
  static std::string reason;
  std::call_once(once, [] {
    std::vector<std::string> names{kRasterModule};
    char exe[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (n > 0) {
      std::string dir(exe, static_cast<std::size_t>(n));
      dir.resize(dir.rfind('/') + 1);
      names.push_back(dir + kRasterModule);
      names.push_back(dir + "../lib/" + kRasterModule);
    }
    for (const std::string &name : names) {
      if (void *h = ::dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        entry = reinterpret_cast<RenderPng>(::dlsym(h, "tqx_render_png"));
        if (entry) return;
        reason = std::string(name) + " has no PNG renderer";
        return;
      }
      if (reason.empty()) reason = ::dlerror();
    }
  });
  if (!entry && why) *why = "PNG output needs " + std::string(kRasterModule) + ": " + reason;
  return entry;
}

class PngWriter : public Writer {
 public:
  Format format() const override { return Format::Png; }
  bool render(const Page &page, std::string *out, std::string *error) const override {
    const RenderPng render_png = load(error);
    return render_png && render_png(page, out, error);
  }
};

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// Leak checking in sanitizer builds: fontconfig, which cairo asks for the
// caption font, loses a few hundred bytes of its own once per process. The
// loss is inside fontconfig, not ours, so it is not reported.
extern "C" const char *__lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char *__lsan_default_options() { return "print_suppressions=0"; }
#endif

std::unique_ptr<Writer> make_png_writer() { return std::make_unique<PngWriter>(); }

}  // namespace tqx::detail
