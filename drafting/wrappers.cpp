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

int stepped_shaft(const char (&name)[7], int number, const double *w,
                  int (*generator)(const double *), void (*addition)(const double *)) {
  double g[116] = {};
  generator_inputs(number, w, g);
  bracket(name, Placement::none, [&] {
    generator(g);
    if (addition) addition(g);
  });
  return 0;
}

int turned_part(const char (&name)[7], int number, const double *w, Placement placement,
                int (*generator)(const double *)) {
  double g[12] = {};
  generator_inputs(number, w, g);
  bracket(name, placement, [&] { generator(g); });
  return 0;
}

}  // namespace

int tq7602(const double *w) { return stepped_shaft("TQ7602", 7602, w, tq2602, tq7602_addition); }
int tq7603(const double *w) { return stepped_shaft("TQ7603", 7603, w, tq2603, nullptr); }
int tq7604(const double *w) { return stepped_shaft("TQ7604", 7604, w, tq2604, nullptr); }
int tq7605(const double *w) { return stepped_shaft("TQ7605", 7605, w, tq2605, nullptr); }
int tq7606(const double *w) { return stepped_shaft("TQ7606", 7606, w, tq2606, nullptr); }
int tq7607(const double *w) { return stepped_shaft("TQ7607", 7607, w, tq2607, tq7607_addition); }

int tq7612(const double *w) { return stepped_shaft("TQ7612", 7612, w, tq2612, tq7612_addition); }
int tq7613(const double *w) { return stepped_shaft("TQ7613", 7613, w, tq2613, nullptr); }
int tq7614(const double *w) { return stepped_shaft("TQ7614", 7614, w, tq2614, nullptr); }
int tq7615(const double *w) { return stepped_shaft("TQ7615", 7615, w, tq2615, nullptr); }
int tq7616(const double *w) { return stepped_shaft("TQ7616", 7616, w, tq2616, nullptr); }
int tq7617(const double *w) { return stepped_shaft("TQ7617", 7617, w, tq2617, tq7617_addition); }

int tq7628(const double *w) { return turned_part("TQ7628", 7628, w, Placement::zeros, tq2628); }
int tq7629(const double *w) { return turned_part("TQ7629", 7629, w, Placement::zeros, tq2628); }
int tq7630(const double *w) { return turned_part("TQ7630", 7630, w, Placement::none, tq2629); }
int tq7631(const double *w) { return turned_part("TQ7631", 7631, w, Placement::none, tq2629); }
int tq7632(const double *w) { return turned_part("TQ7632", 7632, w, Placement::zeros, tq2628); }
int tq7633(const double *w) {
  return turned_part("TQ7633", 7633, w, Placement::zeros_turn, tq2628);
}
int tq7634(const double *w) { return turned_part("TQ7634", 7634, w, Placement::zeros, tq2634); }
int tq7635(const double *w) { return turned_part("TQ7635", 7635, w, Placement::zeros, tq2634); }
int tq7636(const double *w) { return turned_part("TQ7636", 7636, w, Placement::none, tq2635); }
int tq7637(const double *w) { return turned_part("TQ7637", 7637, w, Placement::none, tq2635); }
int tq7638(const double *w) { return turned_part("TQ7638", 7638, w, Placement::zeros, tq2634); }
int tq7639(const double *w) {
  return turned_part("TQ7639", 7639, w, Placement::zeros_turn, tq2634);
}

}  // namespace tq

// Exported wrappers and generators: the host's references become a 1-based
// array of values for the drawing code.
#define TQ_EXPORT_WRAPPER(N, wrapper, name, placement, generator)           \
  extern "C" TQ_API int wrapper(TQ_PARAMS_##N(d)) {                         \
    const double in[N + 1] = {0, TQ_VALUES_##N(d)};                         \
    return tq::exported(name, tq::Placement::placement, tq::generator, in); \
  }                                                                         \
  extern "C" TQ_API int generator##_(TQ_PARAMS_##N(d)) {                    \
    const double in[N + 1] = {0, TQ_VALUES_##N(d)};                         \
    return tq::generator(in);                                               \
  }

TQ_EXPORT_WRAPPER(91, tq7672_, "TQ7672", zeros, tq2810)
TQ_EXPORT_WRAPPER(91, tq7673_, "TQ7673", zeros, tq2811)
TQ_EXPORT_WRAPPER(91, tq7674_, "TQ7674", zeros, tq2812)
TQ_EXPORT_WRAPPER(91, tq7675_, "TQ7675", zeros, tq2813)
TQ_EXPORT_WRAPPER(91, tq7676_, "TQ7676", zeros, tq2814)
TQ_EXPORT_WRAPPER(91, tq7677_, "TQ7677", zeros, tq2815)
TQ_EXPORT_WRAPPER(57, tq7682_, "TQ7682", zeros, tq2820)
TQ_EXPORT_WRAPPER(57, tq7683_, "TQ7683", zeros, tq2821)
TQ_EXPORT_WRAPPER(57, tq7684_, "TQ7684", zeros, tq2822)
TQ_EXPORT_WRAPPER(57, tq7685_, "TQ7685", zeros, tq2823)
TQ_EXPORT_WRAPPER(57, tq7686_, "TQ7686", zeros, tq2824)
TQ_EXPORT_WRAPPER(57, tq7687_, "TQ7687", zeros, tq2825)
TQ_EXPORT_WRAPPER(91, tq7722_, "TQ7722", zeros, tq2832)
TQ_EXPORT_WRAPPER(91, tq7723_, "TQ7723", zeros, tq2833)
TQ_EXPORT_WRAPPER(91, tq7724_, "TQ7724", zeros, tq2834)
TQ_EXPORT_WRAPPER(91, tq7725_, "TQ7725", zeros, tq2835)
TQ_EXPORT_WRAPPER(91, tq7726_, "TQ7726", zeros, tq2836)
TQ_EXPORT_WRAPPER(91, tq7727_, "TQ7727", turned, tq2837)
TQ_EXPORT_WRAPPER(71, tq7732_, "TQ7732", zeros, tq2842)
TQ_EXPORT_WRAPPER(71, tq7733_, "TQ7733", zeros, tq2843)
TQ_EXPORT_WRAPPER(71, tq7734_, "TQ7734", zeros, tq2844)
TQ_EXPORT_WRAPPER(71, tq7735_, "TQ7735", zeros, tq2845)
TQ_EXPORT_WRAPPER(71, tq7736_, "TQ7736", zeros, tq2846)
TQ_EXPORT_WRAPPER(71, tq7737_, "TQ7737", turned, tq2847)
