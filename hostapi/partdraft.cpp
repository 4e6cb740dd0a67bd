// libpartdraft.so: a kernel's drawing written by the exporters (partdraft.h).
#include "include/partdraft.h"

#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include "export/export.h"
#include "kernel/kernel.h"

namespace {

void set_error(char *error, std::size_t size, const std::string &text) {
  if (!error || size == 0) return;
  const std::size_t n = std::min(size - 1, text.size());
  std::memcpy(error, text.data(), n);
  error[n] = '\0';
}

tqk_kernel *kernel_or_current(const tqk_kernel *k) {
  return k ? const_cast<tqk_kernel *>(k) : tqk_current();
}

}  // namespace

extern "C" {

int pd_format_of(const char *path) {
  if (!path) return 0;
  const auto f = tqx::format_for_path(path);
  if (!f) return 0;
  switch (*f) {
    case tqx::Format::Dxf:
      return PD_DXF;
    case tqx::Format::Svg:
      return PD_SVG;
    case tqx::Format::Png:
      return PD_PNG;
    case tqx::Format::Pdf:
      return PD_PDF;
  }
  return 0;
}

int pd_write_file(const tqk_kernel *k, const char *path, char *error, size_t error_size) {
  try {
    if (!path || !*path) {
      set_error(error, error_size, "no path given");
      return -1;
    }
    if (pd_format_of(path) == 0) {
      set_error(error, error_size,
                std::string(path) + ": unknown format (use .dxf, .svg, .png or .pdf)");
      return -1;
    }
    std::string why;
    if (!tqx::write_drawing(tqk::drawing_of(kernel_or_current(k)), path, &why)) {
      set_error(error, error_size, why);
      return -1;
    }
    return 0;
  } catch (const std::exception &e) {
    set_error(error, error_size, std::string("not written: ") + e.what());
    return -1;
  }
}

int pd_write_memory(const tqk_kernel *k, int format, unsigned char **data, size_t *size,
                    char *error, size_t error_size) {
  try {
    if (data) *data = nullptr;
    if (size) *size = 0;
    if (!data || !size) {
      set_error(error, error_size, "no place for the result");
      return -1;
    }
    tqx::Format f;
    switch (format) {
      case PD_DXF:
        f = tqx::Format::Dxf;
        break;
      case PD_SVG:
        f = tqx::Format::Svg;
        break;
      case PD_PNG:
        f = tqx::Format::Png;
        break;
      case PD_PDF:
        f = tqx::Format::Pdf;
        break;
      default:
        set_error(
            error, error_size,
            "unknown format " + std::to_string(format) + " (use PD_DXF, PD_SVG, PD_PNG, PD_PDF)");
        return -1;
    }
    std::string bytes, why;
    const auto writer = tqx::make_writer(f);
    if (!writer->render(tqx::drawing_page(tqk::drawing_of(kernel_or_current(k))), &bytes, &why)) {
      set_error(error, error_size, why);
      return -1;
    }
    auto *out = static_cast<unsigned char *>(std::malloc(bytes.size() + 1));
    if (!out) {
      set_error(error, error_size, "out of memory");
      return -1;
    }
    std::memcpy(out, bytes.data(), bytes.size());
    out[bytes.size()] = 0;  // text formats read as a C string
    *data = out;
    *size = bytes.size();
    return 0;
  } catch (const std::exception &e) {
    set_error(error, error_size, std::string("not written: ") + e.what());
    return -1;
  }
}

void pd_free(void *data) { std::free(data); }

}  // extern "C"
