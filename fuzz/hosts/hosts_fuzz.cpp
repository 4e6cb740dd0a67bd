// Host calls decoded from fuzz input: any exported routine (selectors with any
// code, text and real block, BRF005, wrappers and generators with any inputs),
// with reals drawn from the example parts, sensible dimensions, 0, negatives,
// tiny and huge values, NaN and infinities. The host may have a set open, the
// reference frame moved and a hidden mode of its own when it calls.
//
// After every call the state the host shares with the library must be as it
// was (open sets, reference frame, hidden mode), the status must be the one the
// texts and the code call for, and every permanent entity must be finite. A
// call made again alone must make the same kernel calls as after the others.
//
// Input layout (bytes; a missing byte reads as 0):
//   host:  bit 0 open a set of the host's, bit 1 move the frame, bits 2-3 the
//          host's hidden mode, bit 4 turn the frame by 180 degrees, bit 5 trace,
//          bit 6 replay every call alone afterwards and compare the traces
//   then up to four calls, each:
//     entry index (into the command-line tool's table of 58 routines)
//     selectors and BRF005: code, text
//     base of the reals (an example block, zeros, a constant, a pattern)
//     number of edits, then per edit: element, value
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/entries.h"
#include "kernel/kernel.h"
#include "kernel/vdaps.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kBlock = 130;  // examples give R[1] ... R[125] at most

class Input {
 public:
  Input(const std::uint8_t *d, std::size_t n) : d_(d), n_(n) {}
  bool done() const { return p_ >= n_; }
  std::uint8_t byte() { return p_ < n_ ? d_[p_++] : 0; }
  double raw_real() {
    std::uint8_t b[8];
    for (std::uint8_t &x : b) x = byte();
    double v;
    std::memcpy(&v, b, sizeof v);
    return v;
  }
  int raw_int() {
    std::uint8_t b[4];
    for (std::uint8_t &x : b) x = byte();
    int v;
    std::memcpy(&v, b, sizeof v);
    return v;
  }

 private:
  const std::uint8_t *d_;
  std::size_t n_;
  std::size_t p_ = 0;
};

const double kSpecial[] = {0.0,
                           -0.0,
                           1.0,
                           -1.0,
                           0.5,
                           -0.5,
                           kNaN,
                           -kNaN,
                           kInf,
                           -kInf,
                           1e-300,
                           -1e-300,
                           std::numeric_limits<double>::denorm_min(),
                           1e-9,
                           1e300,
                           -1e300,
                           std::numeric_limits<double>::max(),
                           -std::numeric_limits<double>::max(),
                           1e9,
                           -1e9,
                           2147483647.0,
                           2147483648.0,
                           -2147483649.0,
                           4294967296.0,
                           90.0,
                           180.0,
                           -180.0,
                           270.0,
                           360.0,
                           720.0,
                           -360.0,
                           1e15};

// Dimensions of the kind the parts are drawn with, and the sizes at which
// drawings switch (the fuzzer cannot find an exact real by itself).
const double kSensible[] = {1,   1.5, 2,   2.5, 3,   4,   5,   6,   8,   10,  12,  15,  16,  18,
                            20,  22,  25,  30,  35,  40,  45,  46,  50,  55,  60,  70,  72,  75,
                            80,  90,  95,  100, 110, 120, 125, 140, 150, 160, 161, 180, 195, 200,
                            202, 210, 222, 250, 260, 300, 370, 380, 400, 409, 410, 500, 580};

const double kFactor[] = {0, -1, 0.5, 2, 0.1, 10, 1e-6, 1e6, 1 + 1e-12, 1 - 1e-12, -0.5, 1.0001};

template <typename T, std::size_t N>
constexpr std::size_t count_of(const T (&)[N]) {
  return N;
}

// One real: the base value, or another one derived from the input.
double real(Input &in, double base) {
  const std::uint8_t k = in.byte();
  if (k < 48) return kSpecial[k % count_of(kSpecial)];
  if (k < 112) return kSensible[(k - 48) % count_of(kSensible)];
  if (k < 144) return base * kFactor[(k - 112) % count_of(kFactor)];
  if (k < 160) return base + (static_cast<int>(in.byte()) - 128) / 8.0;
  if (k < 208) return (static_cast<int>(in.byte()) - 128) / 4.0;
  return in.raw_real();
}

// ----------------------------------------------------------------- examples

struct Example {
  std::string entry;
  std::vector<double> R;  // R[k] at index k
};
std::vector<Example> examples;

void load_examples(const std::filesystem::path &dir) {
  std::error_code ec;
  for (const auto &f : std::filesystem::directory_iterator(dir, ec)) {
    if (f.path().extension() != ".json") continue;
    try {
      std::ifstream s(f.path());
      const nlohmann::json doc = nlohmann::json::parse(s);
      Example e;
      e.entry = doc.at("entry").get<std::string>();
      e.R.assign(kBlock + 1, 0.0);
      for (const auto &[key, value] : doc.at("R").items()) {
        const int k = std::stoi(key);
        if (k >= 1 && k <= kBlock && value.is_number()) e.R[k] = value.get<double>();
      }
      examples.push_back(std::move(e));
    } catch (const std::exception &) {
      // not a parameter file of a selector
    }
  }
}

// The selector whose block feeds an exported wrapper or generator: its input
// j is that selector's R[10 + j].
std::string_view family_of(std::string_view name) {
  struct Family {
    const char *wrapper, *generator, *selector;
  };
  static const Family kFamilies[] = {{"tq767", "tq281", "tq9301_"},
                                     {"tq768", "tq282", "tq9302_"},
                                     {"tq772", "tq283", "tq9304_"},
                                     {"tq773", "tq284", "tq9305_"}};
  for (const Family &f : kFamilies)
    if (name.starts_with(f.wrapper) || name.starts_with(f.generator)) return f.selector;
  return name;
}

// The real block R[0] ... R[kBlock] a call starts from.
std::vector<double> base_block(Input &in, std::string_view selector) {
  std::vector<double> R(kBlock + 1, 0.0);
  std::vector<const Example *> mine;
  for (const Example &e : examples)
    if (e.entry == selector) mine.push_back(&e);
  const std::uint8_t kind = in.byte() % 8;
  if (kind <= 3 || (kind == 7 && !mine.empty())) {
    if (!mine.empty()) {
      R = mine[in.byte() % mine.size()]->R;
      if (kind == 1) {
        const double f = kFactor[in.byte() % count_of(kFactor)];
        for (double &v : R) v *= f;
      } else if (kind == 2) {
        const double add = (static_cast<int>(in.byte()) - 128) / 4.0;
        for (double &v : R) v += add;
      }
      return R;
    }
  }
  if (kind == 4) return R;
  if (kind == 5) {
    const double c = real(in, 10);
    for (double &v : R) v = c;
    return R;
  }
  const int step = 1 + in.byte() % 7, offset = in.byte();
  for (int k = 0; k <= kBlock; ++k) R[k] = kSensible[(k * step + offset) % count_of(kSensible)];
  return R;
}

void edit(Input &in, std::vector<double> &R, int first, int last) {
  const int n = in.byte() % 25;
  for (int i = 0; i < n; ++i) {
    const int k = first + in.byte() % (last - first + 1);
    R[k] = real(in, R[k]);
  }
}

// ----------------------------------------------------------------- checks

bool verbose = false;  // HOSTS_FUZZ_VERBOSE set: each call and, on failure, the trace

[[noreturn]] void fail(const std::string &what) {
  if (verbose) std::fprintf(stderr, "%s", tqk::trace_text().c_str());
  std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
  std::abort();
}

// What the host sees of the state it shares with the library.
struct Shared {
  int sets, hidden, frames;
  tqk::Vec3 probe;  // where a point made at (1, 2, 3) in the current frame lands
};

Shared shared() {
  const double x = 1, y = 2, z = 3;
  const int mode = 0;
  const int p = pntcab(&x, &y, &z, &mode);
  return {tqk::open_set_depth(), tqk::hidden_mode(), tqk::frame_depth(), tqk::shape_of(p).a};
}

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

void check_shared(const Shared &before, const Shared &after, std::string_view call) {
  const std::string c(call);
  if (after.sets != before.sets)
    fail(c + ": open sets " + std::to_string(before.sets) + " -> " + std::to_string(after.sets));
  if (after.hidden != before.hidden)
    fail(c + ": hidden mode " + std::to_string(before.hidden) + " -> " +
         std::to_string(after.hidden));
  if (after.frames != before.frames)
    fail(c + ": frame depth " + std::to_string(before.frames) + " -> " +
         std::to_string(after.frames));
  if (!same_bits(after.probe.x, before.probe.x) || !same_bits(after.probe.y, before.probe.y) ||
      !same_bits(after.probe.z, before.probe.z))
    fail(c + ": the reference frame moved");
}

bool finite(const tqk::Vec3 &v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

void check_drawing(const tqk::Drawing &d, std::size_t from, std::string_view call) {
  for (std::size_t i = from; i < d.entities.size(); ++i) {
    const tqk::DrawnEntity &e = d.entities[i];
    const tqk::Shape &s = e.shape;
    if (!finite(s.a) || !finite(s.b) || !finite(s.c) || !finite(s.n) || !std::isfinite(s.r) ||
        !std::isfinite(s.sweep) || !std::isfinite(e.style.rel))
      fail(std::string(call) + ": entity #" + std::to_string(e.handle) + " of kind " +
           std::to_string(static_cast<int>(s.kind)) + " is not finite");
  }
}

// The status the texts and the code call for.
int expected_status(const std::string (&text)[3], int code) {
  if (text[0].size() < 2 || text[0][0] != 'Z' || text[0][1] != '1') return 1;
  if (text[2].empty() || text[2][0] != 'S') return 2;
  for (int c : {21, 31, 41, 51, 61, 71})
    if (c == code) return 0;
  return 3;
}

// ----------------------------------------------------------------- calls

int decode_code(Input &in) {
  static const int kCodes[] = {21, 31, 41, 51, 61, 71};
  static const int kOdd[] = {0,
                             1,
                             20,
                             22,
                             11,
                             -21,
                             81,
                             210,
                             380,
                             std::numeric_limits<int>::min(),
                             std::numeric_limits<int>::max()};
  const std::uint8_t c = in.byte();
  if (c < 200) return kCodes[c % 6];
  if (c < 240) return kOdd[c % count_of(kOdd)];
  return in.raw_int();
}

void decode_text(Input &in, std::string (&text)[3]) {
  text[0] = "Z1";
  text[1] = "";
  text[2] = "S";
  if (in.byte() < 192) return;
  const std::size_t limit[3] = {8, 81, 4};
  for (int k = 0; k < 3; ++k) {
    text[k].clear();
    const std::size_t n = in.byte() % limit[k];
    for (std::size_t i = 0; i < n; ++i) text[k] += static_cast<char>(in.byte());
  }
}

void describe(std::string_view what, const std::string (&text)[3], const double *v, int first,
              int last) {
  std::fprintf(stderr, "call %.*s", static_cast<int>(what.size()), what.data());
  if (!text[0].empty() || !text[2].empty())
    std::fprintf(stderr, " text [%s|%s|%s]", text[0].c_str(), text[1].c_str(), text[2].c_str());
  for (int k = first; k <= last; ++k) std::fprintf(stderr, " %d:%.17g", k, v[k]);
  std::fprintf(stderr, "\n");
}

// One host call, decoded.
struct Call {
  const cli::EntryInfo *entry;
  int code = 0;
  std::string text[3];
  std::vector<double> R;  // R[k]; for wrappers and generators input j is R[10 + j]
};

Call decode_call(Input &in, const std::vector<std::string_view> &names) {
  Call c;
  c.entry = cli::find_entry(names[in.byte() % names.size()]);
  const cli::EntryInfo &e = *c.entry;
  if (e.kind != cli::EntryKind::inputs) {
    c.code = decode_code(in);
    decode_text(in, c.text);
  }
  c.R = base_block(in, family_of(e.name));
  if (e.kind == cli::EntryKind::inputs)
    edit(in, c.R, 11, 10 + e.last);
  else
    edit(in, c.R, e.first, e.last);
  return c;
}

// Makes the call and checks what the host sees afterwards.
void run_call(const Call &c) {
  const cli::EntryInfo &e = *c.entry;
  const std::string what = std::string(e.name) + " code " + std::to_string(c.code);
  const Shared before = shared();
  const tqk::Drawing old = tqk::drawing();
  if (e.kind == cli::EntryKind::inputs) {
    // exactly the N inputs: reading past them is a fault the sanitizer shows
    const std::vector<double> d(c.R.begin() + 11, c.R.begin() + 11 + e.last);
    if (verbose) describe(what, c.text, c.R.data() + 10, 1, e.last);
    cli::call_inputs(e, d);
  } else {
    // exactly R[1] ... R[last]: nothing beyond the block the entry reads
    const std::vector<double> block(c.R.begin(), c.R.begin() + e.last + 1);
    if (verbose) describe(what, c.text, c.R.data(), e.first, e.last);
    const int status = cli::call_selector(e, c.code, c.text, block);
    const int want = expected_status(c.text, c.code);
    if (status != want)
      fail(what + ": status " + std::to_string(status) + ", expected " + std::to_string(want));
    // a selector that refuses the call draws nothing and opens no set
    // (BRF005 opens and closes its set, empty)
    const tqk::Drawing now = tqk::drawing();
    if (status != 0 && now.entities.size() != old.entities.size())
      fail(what + ": status " + std::to_string(status) + " but entities were drawn");
    if (status != 0 && e.name != "BRF005" && now.sets.size() != old.sets.size())
      fail(what + ": status " + std::to_string(status) + " but a set was opened");
  }
  check_shared(before, shared(), what);
  check_drawing(tqk::drawing(), old.entities.size(), what);
}

// The host's own state around its calls: a set of its own, a moved and turned
// frame (bit 7: nested 300 moves deep first, beyond any depth the library
// uses), a hidden mode.
void host_state(std::uint8_t host) {
  const int six = 6, none = 0, hidden = (host >> 2) & 3;
  const double zero = 0, dx = 12.5, dy = -7.25, a1 = 30, a3 = 180;
  if (host & 128) {
    for (int k = 0; k < 300; ++k) {
      const double mx = 0.25 * (k % 3 + 1), my = -0.5, turn = 7.5 * (k % 4 + 1);
      refpos(&none, &none, &none, &mx, &my, &zero, &turn, &zero, &zero);
    }
  }
  if (host & 1) setbgn(&six, "HOSTST", 6);
  if (host & 2) refpos(&none, &none, &none, &dx, &dy, &zero, &a1, &zero, &zero);
  if (host & 16) refpos(&none, &none, &none, &zero, &zero, &zero, &zero, &zero, &a3);
  hident(&none, nullptr, &hidden);
}

// The trace of a call with handles numbered in order of first appearance.
std::string normalized(const std::string &trace) {
  std::string out;
  std::unordered_map<std::string, int> names;
  for (std::size_t k = 0; k < trace.size();) {
    if (trace[k] == '#') {
      std::size_t e = k + 1;
      while (e < trace.size() && (std::isdigit(static_cast<unsigned char>(trace[e])) ||
                                  (e == k + 1 && trace[e] == '-')))
        ++e;
      const std::string key = trace.substr(k + 1, e - k - 1);
      out += '#' + std::to_string(names.try_emplace(key, names.size() + 1).first->second);
      k = e;
    } else {
      out += trace[k++];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  // tq9227_ and its views write a listing on standard output
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  verbose = std::getenv("HOSTS_FUZZ_VERBOSE") != nullptr;
  const char *src = std::getenv("PARTDRAFT_SOURCE_DIR");
  const std::filesystem::path root = src ? src : PARTDRAFT_SOURCE_DIR;
  load_examples(root / "examples");
  std::fprintf(stderr, "hosts_fuzz: %zu example blocks from %s\n", examples.size(), root.c_str());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  static const std::vector<std::string_view> names = cli::entry_names();
  Input in(data, size);
  const std::uint8_t host = in.byte();
  // bit 6: each call is made again alone on a fresh kernel afterwards and
  // must make the same kernel calls (nothing read from an earlier call)
  const bool replay = host & 64;
  std::vector<Call> calls;
  while (calls.size() < 4 && !in.done()) calls.push_back(decode_call(in, names));

  tqk::reset();
  tqk::set_tracing(verbose || replay || (host & 32));
  if (verbose) std::fprintf(stderr, "host %d\n", host);
  host_state(host);
  std::vector<std::string> traces;
  for (const Call &c : calls) {
    const std::size_t from = tqk::trace_text().size();
    run_call(c);
    if (replay) traces.push_back(normalized(tqk::trace_text().substr(from)));
  }
  if (replay) {
    // in reverse order, so that each call follows other calls than before
    for (std::size_t i = calls.size(); i-- > 0;) {
      tqk::reset();
      host_state(host);
      const std::size_t from = tqk::trace_text().size();
      run_call(calls[i]);
      const std::string alone = normalized(tqk::trace_text().substr(from));
      if (alone != traces[i]) {
        std::fprintf(stderr, "--- after the earlier calls:\n%s--- alone:\n%s", traces[i].c_str(),
                     alone.c_str());
        fail(std::string(calls[i].entry->name) + " code " + std::to_string(calls[i].code) +
             ": calls differ from the same call made alone");
      }
    }
  }
  tqk::set_tracing(false);
  return 0;
}
