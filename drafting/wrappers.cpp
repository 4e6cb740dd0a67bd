// Placement wrappers: each puts one generator's drawing into a named set of its
// own, with the hidden-entity mode 2 and, where the wrapper has one, a move of
// the reference position, all undone before it returns.
#include "drafting/wrappers.h"

#include "drafting/draft.h"
#include "generators/generators.h"
#include "include/tqparts.h"

namespace tq {

int generator_inputs(int wrapper, const double *w, double *g) {
  int k = 0;
  if (wrapper >= 7602 && wrapper <= 7617) {
    // Stepped-shaft and flanged housings: the trailing inputs 104 ... 113 (114
    // for the flanged housing), the first input of each of the nine blocks of
    // eleven, the other ten of each block, inputs 100 ... 103, then the extra
    // inputs of TQ7603 (114, 115) and TQ7604 ... TQ7606 (114).
    const int last_trailing = wrapper >= 7612 ? 114 : 113;
    for (int i = 104; i <= last_trailing; ++i) g[++k] = w[i];
    for (int b = 1; b <= 9; ++b) g[++k] = w[11 * b - 10];
    for (int b = 1; b <= 9; ++b)
      for (int i = 11 * b - 9; i <= 11 * b; ++i) g[++k] = w[i];
    for (int i = 100; i <= 103; ++i) g[++k] = w[i];
    if (wrapper == 7603) {
      g[++k] = w[114];
      g[++k] = w[115];
    } else if (wrapper >= 7604 && wrapper <= 7606) {
      g[++k] = w[114];
    }
  } else if (wrapper >= 7628 && wrapper <= 7633) {
    for (int i = 6; i <= 11; ++i) g[++k] = w[i];  // TQ2628, TQ2629: d6-d11, d1-d5
    for (int i = 1; i <= 5; ++i) g[++k] = w[i];
  } else if (wrapper >= 7634 && wrapper <= 7639) {
    for (int i = 7; i <= 8; ++i) g[++k] = w[i];  // TQ2634, TQ2635: d7, d8, d1-d6
    for (int i = 1; i <= 6; ++i) g[++k] = w[i];
  }
  return k;
}

namespace {

enum class Placement {
  none,       // no refpos call
  zeros,      // six zeros before and after
  turned,     // a3 = 180 before, a3 = -180 after
  zeros_turn  // six zeros, a3 = 180 / a3 = 180, six zeros
};

// The bracket shared by all wrappers around draw(inputs) and the wrapper's own
// addition (drawn after the generator, inside the same placement).
template <typename Draw>
void bracket(const char (&name)[7], Placement placement, Draw draw) {
  dr::setbgn(name);
  const int saved_hidden = dr::gethid();
  dr::hident(2);
  if (placement == Placement::zeros || placement == Placement::zeros_turn)
    dr::refpos(0, 0, 0, 0, 0, 0);
  if (placement == Placement::turned || placement == Placement::zeros_turn)
    dr::refpos(0, 0, 0, 0, 0, 180);
  draw();
  if (placement == Placement::turned) dr::refpos(0, 0, 0, 0, 0, -180);
  if (placement == Placement::zeros_turn) dr::refpos(0, 0, 0, 0, 0, 180);
  if (placement == Placement::zeros || placement == Placement::zeros_turn)
    dr::refpos(0, 0, 0, 0, 0, 0);
  dr::hident(saved_hidden);
  dr::setend(name);
}

// Exported wrappers: input k is the generator's input k.
int exported(const char (&name)[7], Placement placement, int (*generator)(const double *),
             const double *in) {
  bracket(name, placement, [&] { generator(in); });
  return 0;
}

// The wrapper's number (7602 ...) from its set name ("TQ7602").
constexpr int wrapper_number(const char (&name)[7]) {
  return (name[2] - '0') * 1000 + (name[3] - '0') * 100 + (name[4] - '0') * 10 + (name[5] - '0');
}

int stepped_shaft(const char (&name)[7], Placement placement, const double *w,
                  int (*generator)(const double *), void (*addition)(const double *)) {
  double g[116] = {};
  generator_inputs(wrapper_number(name), w, g);
  bracket(name, placement, [&] {
    generator(g);
    if (addition) addition(g);
  });
  return 0;
}

int turned_part(const char (&name)[7], Placement placement, const double *w,
                int (*generator)(const double *), void (*addition)(const double *)) {
  double g[12] = {};
  generator_inputs(wrapper_number(name), w, g);
  bracket(name, placement, [&] {
    generator(g);
    if (addition) addition(g);
  });
  return 0;
}

}  // namespace

// The internal wrappers of the table in include/tqparts_entries.h.
#define TQ_INTERNAL_WRAPPER(name, shape, placement, generator, addition, set) \
  int name(const double *w) { return shape(set, Placement::placement, w, generator, addition); }
#include "include/tqparts_entries.h"

}  // namespace tq

// Exported wrappers and generators: the host's references become a 1-based
// array of values for the drawing code.
#define TQ_WRAPPER(name, inputs, placement, generator, set)                \
  extern "C" TQ_API int name(TQ_PARAMS_##inputs(d)) {                      \
    const double in[inputs + 1] = {0, TQ_VALUES_##inputs(d)};              \
    return tq::exported(set, tq::Placement::placement, tq::generator, in); \
  }
#define TQ_GENERATOR(name, inputs, generator, set)            \
  extern "C" TQ_API int name(TQ_PARAMS_##inputs(d)) {         \
    const double in[inputs + 1] = {0, TQ_VALUES_##inputs(d)}; \
    return tq::generator(in);                                 \
  }
#include "include/tqparts_entries.h"
