#include "support/trace.h"

#include <cctype>
#include <unordered_map>

namespace tqtest {

std::vector<std::string> trace_lines() {
  std::vector<std::string> out;
  const std::string &t = tqk::trace_text();
  std::size_t pos = 0;
  while (pos < t.size()) {
    std::size_t end = t.find('\n', pos);
    if (end == std::string::npos) end = t.size();
    out.emplace_back(t, pos, end - pos);
    pos = end + 1;
  }
  return out;
}

std::string normalize_handles(const std::string &text) {
  std::unordered_map<std::string, int> names;
  std::string out;
  out.reserve(text.size());
  bool in_text = false;
  for (std::size_t k = 0; k < text.size();) {
    const char c = text[k];
    if (c == '"') in_text = !in_text;
    if (c == '\n') in_text = false;
    if (!in_text && c == '#') {
      std::size_t e = k + 1;
      if (e < text.size() && text[e] == '-') ++e;
      std::size_t digits = e;
      while (e < text.size() && std::isdigit(static_cast<unsigned char>(text[e]))) ++e;
      if (e > digits) {
        const std::string key = text.substr(k + 1, e - k - 1);
        auto it = names.try_emplace(key, static_cast<int>(names.size()) + 1).first;
        out += '#';
        out += std::to_string(it->second);
        k = e;
        continue;
      }
    }
    out += c;
    ++k;
  }
  return out;
}

KernelFixture::KernelFixture() {
  tqk::reset();
  tqk::set_tracing(true);
}

KernelFixture::~KernelFixture() {
  tqk::set_tracing(false);
  tqk::reset();
}

}  // namespace tqtest
