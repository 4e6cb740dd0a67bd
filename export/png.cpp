// PNG encoding of a rendered page: 8-bit greyscale when every pixel is grey
// (black lines on white: always so far), RGB otherwise; one fixed filter per
// row and libdeflate. Measured on the example views this gives the same
// pixels as an adaptive filter with zlib, in smaller files, at a fraction of
// the instructions (bench/README.md).
#include <libdeflate.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "export/writers.h"

namespace tqx::detail {

namespace {

// Compression level: level 1 already packs line drawings smaller than the
// adaptive filter with zlib's default did; higher levels cost more than they save.
constexpr int kLevel = 1;

struct CompressorFree {
  void operator()(libdeflate_compressor *c) const { libdeflate_free_compressor(c); }
};

// Buffers kept from one image to the next (per thread).
struct Buffers {
  std::vector<unsigned char> rows;  // filtered rows, each led by its filter byte
  std::vector<unsigned char> line[2];
  std::string zlib;
  std::unique_ptr<libdeflate_compressor, CompressorFree> compressor;
};

void put32(std::string &out, std::uint32_t v) {
  const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                     static_cast<char>(v >> 8), static_cast<char>(v)};
  out.append(b, 4);
}

void chunk(std::string &out, const char *type, const char *data, std::size_t size) {
  put32(out, static_cast<std::uint32_t>(size));
  const std::size_t at = out.size();
  out.append(type, 4);
  out.append(data, size);
  put32(out, libdeflate_crc32(0, out.data() + at, size + 4));
}

// True when every pixel of the image has equal red, green and blue.
bool all_grey(const unsigned char *data, int width, int height, int stride) {
  for (int y = 0; y < height; ++y) {
    const auto *row = reinterpret_cast<const std::uint32_t *>(data + std::size_t(y) * stride);
    std::uint32_t differ = 0;
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      differ |= ((p >> 16) ^ p) & 0xFF;
      differ |= ((p >> 8) ^ p) & 0xFF;
    }
    if (differ) return false;
  }
  return true;
}

int paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

}  // namespace

bool encode_png(const unsigned char *data, int width, int height, int stride, double dpi,
                std::string *out, std::string *error) {
  thread_local Buffers buf;
  const bool grey = all_grey(data, width, height, stride);
  const int bpp = grey ? 1 : 3;
  const std::size_t n = std::size_t(width) * bpp;
  buf.rows.resize((n + 1) * std::size_t(height));
  buf.line[0].assign(n, 0);  // the row above the first is zero
  buf.line[1].resize(n);
  for (int y = 0; y < height; ++y) {
    const auto *src = reinterpret_cast<const std::uint32_t *>(data + std::size_t(y) * stride);
    const unsigned char *above = buf.line[y % 2 == 0 ? 0 : 1].data();
    unsigned char *cur = buf.line[y % 2 == 0 ? 1 : 0].data();
    if (grey) {
      for (int x = 0; x < width; ++x) cur[x] = static_cast<unsigned char>(src[x]);
    } else {
      for (int x = 0; x < width; ++x) {
        cur[3 * x] = static_cast<unsigned char>(src[x] >> 16);
        cur[3 * x + 1] = static_cast<unsigned char>(src[x] >> 8);
        cur[3 * x + 2] = static_cast<unsigned char>(src[x]);
      }
    }
    unsigned char *o = buf.rows.data() + (n + 1) * std::size_t(y);
    if (grey) {
      // Up: lines across the rows repeat the row above.
      *o++ = 2;
      for (std::size_t i = 0; i < n; ++i) o[i] = static_cast<unsigned char>(cur[i] - above[i]);
    } else {
      *o++ = 4;  // Paeth
      for (std::size_t i = 0; i < n; ++i) {
        const int a = i >= 3 ? cur[i - 3] : 0, c = i >= 3 ? above[i - 3] : 0;
        o[i] = static_cast<unsigned char>(cur[i] - paeth(a, above[i], c));
      }
    }
  }
  if (!buf.compressor) buf.compressor.reset(libdeflate_alloc_compressor(kLevel));
  if (!buf.compressor) {
    if (error) *error = "out of memory for the PNG compressor";
    return false;
  }
  buf.zlib.resize(libdeflate_zlib_compress_bound(buf.compressor.get(), buf.rows.size()));
  const std::size_t packed = libdeflate_zlib_compress(
      buf.compressor.get(), buf.rows.data(), buf.rows.size(), buf.zlib.data(), buf.zlib.size());
  if (packed == 0) {
    if (error) *error = "PNG compression failed";
    return false;
  }

  out->clear();
  out->reserve(packed + 128);
  out->append("\x89PNG\r\n\x1a\n", 8);
  std::string ihdr;
  put32(ihdr, static_cast<std::uint32_t>(width));
  put32(ihdr, static_cast<std::uint32_t>(height));
  ihdr += static_cast<char>(8);             // bits per sample
  ihdr += static_cast<char>(grey ? 0 : 2);  // greyscale or RGB
  ihdr.append(3, '\0');                     // deflate, adaptive filtering, no interlace
  chunk(*out, "IHDR", ihdr.data(), ihdr.size());
  // The resolution, so that the image prints at its size on paper.
  std::string phys;
  const auto per_metre = static_cast<std::uint32_t>(std::lround(dpi / 0.0254));
  put32(phys, per_metre);
  put32(phys, per_metre);
  phys += static_cast<char>(1);  // unit: metre
  chunk(*out, "pHYs", phys.data(), phys.size());
  chunk(*out, "IDAT", buf.zlib.data(), packed);
  chunk(*out, "IEND", "", 0);
  return true;
}

}  // namespace tqx::detail
