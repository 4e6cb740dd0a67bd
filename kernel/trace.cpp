// The trace writer.
#include "kernel/trace.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "kernel/internal.h"

namespace tqk::detail {

void append_real(std::string &out, double v) {
  if (std::isnan(v)) {
    out += "nan";
    return;
  }
  if (v == 0) {
    out += '0';
    return;
  }
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void append_int(std::string &out, long long v) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, static_cast<std::size_t>(res.ptr - buf));
}

void TraceOut::hand_over() {
  if (text.empty()) return;
  if (mode == TraceMode::File && file) {
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size()) failed = true;
  } else if (mode == TraceMode::Callback && fn) {
    fn(user, text.data(), text.size());
  }
  text.clear();
}

bool TraceOut::close() {
  bool ok = !failed;
  if (file) {
    if (std::fclose(file) != 0) ok = false;
    file = nullptr;
  }
  mode = TraceMode::Off;
  fn = nullptr;
  user = nullptr;
  failed = false;
  text.clear();
  indent = 0;
  return ok;
}

Tracer::Tracer(const char *name) {
  TraceOut &t = state().trace;
  out_ = t.on() ? &t : nullptr;
  if (!out_) return;
  t.text.append(static_cast<std::size_t>(std::max(0, t.indent)), ' ');
  t.text += name;
}

Tracer &Tracer::i(int v) {
  if (out_) {
    out_->text += ' ';
    append_int(out_->text, v);
  }
  return *this;
}

Tracer &Tracer::r(double v) {
  if (out_) {
    out_->text += ' ';
    append_real(out_->text, v);
  }
  return *this;
}

Tracer &Tracer::h(int handle) {
  if (out_) {
    out_->text += " #";
    append_int(out_->text, handle);
  }
  return *this;
}

Tracer &Tracer::list(int n, const int *list) {
  if (!out_) return *this;
  std::string &t = out_->text;
  t += ' ';
  append_int(t, n);
  t += " [";
  if (list && n > 0 && n <= tol::kMaxList) {
    for (int k = 0; k < n; ++k) {
      if (k) t += ' ';
      t += '#';
      append_int(t, list[k]);
    }
  }
  t += ']';
  return *this;
}

Tracer &Tracer::text(const char *s, int n) {
  if (!out_) return *this;
  std::string &t = out_->text;
  t += " \"";
  if (s && n > 0) t.append(s, static_cast<std::size_t>(n));
  t += '"';
  return *this;
}

Tracer &Tracer::arrow() {
  if (out_) out_->text += " ->";
  return *this;
}

void Tracer::done() {
  if (!out_) return;
  out_->text += '\n';
  out_->line_done();
}

}  // namespace tqk::detail
