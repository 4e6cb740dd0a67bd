// The table of host routines (include/tqparts_entries.h) as constant data, for
// the selectors, the command-line tool and the tests.
#pragma once

#include <string_view>

#include "include/tqparts_entries.h"

namespace tq {

// The variant codes of the six views of a selector, in the order of the
// targets and captions of a row.
inline constexpr int kViewCodes[] = {TQ_VIEW_CODES};
inline constexpr int kViewCount = static_cast<int>(sizeof kViewCodes / sizeof kViewCodes[0]);

// Index 0 ... 5 of a variant code, -1 for any other.
constexpr int code_index(int code) {
  for (int i = 0; i < kViewCount; ++i)
    if (kViewCodes[i] == code) return i;
  return -1;
}

// How many reals a selector forwards: R[First] ... R[Last].
template <int First, int Last>
inline constexpr int kForwarded = Last - First + 1;

// Copies the host's R[First] ... R[Last] (R[k] is R[k - 1] in C) into r[1] ...
template <int First, int Last>
void forward_block(const double *R, double *r) {
  for (int j = 1; j <= kForwarded<First, Last>; ++j) r[j] = R[First - 2 + j];
}

enum class SelectorKind { internal, exported, ribbed, turned };

struct SelectorRow {
  std::string_view name;
  SelectorKind kind;
  int first;  // first real element forwarded (R[first])
  int last;   // last real element forwarded or read
  std::string_view targets[6];
};

inline constexpr SelectorRow kSelectorRows[] = {
#define TQ_SELECTOR(name, kind, first, last, c21, c31, c41, c51, c61, c71) \
  {#name, SelectorKind::kind, first, last, {#c21, #c31, #c41, #c51, #c61, #c71}},
#include "include/tqparts_entries.h"
};

struct CaptionRow {
  std::string_view name;
  std::string_view views[6];
};

inline constexpr CaptionRow kCaptionRows[] = {
#define TQ_CAPTIONS(name, c21, c31, c41, c51, c61, c71) {#name, {c21, c31, c41, c51, c61, c71}},
#include "include/tqparts_entries.h"
};

// Exported wrappers and generators: the routines that take d1 ... dN.
struct InputsRow {
  std::string_view name;
  bool wrapper;                // a placement wrapper (else a bare generator)
  int inputs;                  // N
  std::string_view placement;  // wrappers: none, zeros, turned, zeros_turn
  std::string_view generator;  // the internal generator it draws with
  std::string_view set;        // the set it opens
};

inline constexpr InputsRow kInputsRows[] = {
#define TQ_WRAPPER(name, inputs, placement, generator, set) \
  {#name, true, inputs, #placement, #generator, set},
#define TQ_GENERATOR(name, inputs, generator, set) {#name, false, inputs, "", #generator, set},
#include "include/tqparts_entries.h"
};

struct InternalWrapperRow {
  std::string_view name;
  std::string_view shape;
  std::string_view placement;
  std::string_view generator;
  std::string_view set;
};

inline constexpr InternalWrapperRow kInternalWrapperRows[] = {
#define TQ_INTERNAL_WRAPPER(name, shape, placement, generator, addition, set) \
  {#name, #shape, #placement, #generator, set},
#include "include/tqparts_entries.h"
};

// What each view of a selector shows; empty for an unknown selector or code.
constexpr std::string_view view_caption(std::string_view selector, int code) {
  const int k = code_index(code);
  if (k < 0) return {};
  for (const CaptionRow &row : kCaptionRows)
    if (row.name == selector) return row.views[k];
  return {};
}

}  // namespace tq
