// Helpers shared by the format writers: the set tree and page-unique names.
#include "export/writers.h"

#include <cstring>

namespace tqx::detail {

SetTree set_tree(const Picture &pic) {
  SetTree t;
  const int n = static_cast<int>(pic.sets.size());
  t.children.resize(n);
  t.prims.resize(n);
  for (int i = 0; i < n; ++i) {
    int parent = pic.sets[i].parent;
    (parent >= 0 && parent < i ? t.children[parent] : t.roots).push_back(i);
  }
  for (int i = 0; i < static_cast<int>(pic.prims.size()); ++i) {
    int s = pic.prims[i].set;
    (s >= 0 && s < n ? t.prims[s] : t.top_prims).push_back(i);
  }
  return t;
}

std::string UniqueNames::take(const std::string &clean) {
  auto key = [](std::string s) {
    for (char &ch : s)
      if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
    return s;
  };
  std::string base = key(clean);
  if (used_.insert(base).second) return clean;
  // The suffixes below next_[base] are taken already (names are never given
  // back), so the search goes on from there: each name costs about one try
  // however often it repeats.
  int &k = next_.try_emplace(base, 2).first->second;
  std::string name;
  for (;; ++k) {
    name = clean + "-" + std::to_string(k);
    if (used_.insert(key(name)).second) break;
  }
  ++k;
  return name;
}

std::string dxf_block_name(const std::string &raw) {
  std::string out;
  for (unsigned char ch : raw) {
    if (ch < 0x20 || ch >= 0x7F || std::strchr("<>/\\\":;?*|=`,", ch))
      out += '_';
    else
      out += static_cast<char>(ch);
  }
  // Blanks padding a name carry no meaning; a leading '*' marks anonymous blocks.
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && out.front() == ' ') out.erase(out.begin());
  if (out.empty()) out = "SET";
  return out;
}

std::string xml_id(const std::string &raw) {
  std::string out;
  std::string trimmed = raw;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  for (unsigned char ch : trimmed) {
    bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
              ch == '-' || ch == '_' || ch == '.';
    out += ok ? static_cast<char>(ch) : '_';
  }
  if (out.empty() ||
      !((out[0] >= 'a' && out[0] <= 'z') || (out[0] >= 'A' && out[0] <= 'Z') || out[0] == '_'))
    out = "_" + out;
  return out;
}

Point2 dimension_on_page(const PlacedView &view, Point2 p) { return view.to_page(p); }

double dimension_length_on_page(const PlacedView &view, double length) {
  return length * view.scale;
}

std::vector<char32_t> utf8_code_points(const std::string &text) {
  std::vector<char32_t> out;
  const auto *s = reinterpret_cast<const unsigned char *>(text.data());
  std::size_t n = text.size(), i = 0;
  while (i < n) {
    unsigned char c = s[i];
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    bool ok = len > 0 && i + len <= n;
    for (int k = 1; ok && k < len; ++k) {
      ok = (s[i + k] & 0xC0) == 0x80;
      cp = (cp << 6) | (s[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are invalid too.
    static const char32_t min_of[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < min_of[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

}  // namespace tqx::detail
