// Internal interface of the generators. A generator receives its inputs as a
// 1-based array of values (d[1] is d1); the generators of the ribbed round
// part read the host's real block directly (R[k]).
#pragma once

namespace tq {

// The host's real block, numbered from 1.
struct Block {
  const double *p;
  double operator[](int k) const { return p[k - 1]; }
};

// Housed part with stepped body (91 inputs).
int tq2810(const double *d);
int tq2811(const double *d);
int tq2812(const double *d);
int tq2813(const double *d);
int tq2814(const double *d);
int tq2815(const double *d);
// Conical housed part with boss (57 inputs).
int tq2820(const double *d);
int tq2821(const double *d);
int tq2822(const double *d);
int tq2823(const double *d);
int tq2824(const double *d);
int tq2825(const double *d);
// Foot-mounted housing with slotted disc (91 inputs).
int tq2832(const double *d);
int tq2833(const double *d);
int tq2834(const double *d);
int tq2835(const double *d);
int tq2836(const double *d);
int tq2837(const double *d);
// Second foot-mounted housing (71 inputs).
int tq2842(const double *d);
int tq2843(const double *d);
int tq2844(const double *d);
int tq2845(const double *d);
int tq2846(const double *d);
int tq2847(const double *d);
// Stepped-shaft housing (113, 115, 114, 114, 114, 113 inputs), and the
// additions of the wrappers TQ7602 and TQ7607 (given the generator's inputs).
int tq2602(const double *d);
int tq2603(const double *d);
int tq2604(const double *d);
int tq2605(const double *d);
int tq2606(const double *d);
int tq2607(const double *d);
void tq7602_addition(const double *d);
void tq7607_addition(const double *d);
// Flanged housing (114 inputs each), and the additions of TQ7612 and TQ7617.
int tq2612(const double *d);
int tq2613(const double *d);
int tq2614(const double *d);
int tq2615(const double *d);
int tq2616(const double *d);
int tq2617(const double *d);
void tq7612_addition(const double *d);
void tq7617_addition(const double *d);
// Small turned parts (11 and 8 inputs).
int tq2628(const double *d);
int tq2629(const double *d);
int tq2634(const double *d);
int tq2635(const double *d);
// Ribbed round part, reading the host's block.
int tq2622(Block R);
int tq2662(Block R);
int tq2664(Block R);
int tq2665(Block R);
int tq2666(Block R);
int tq2667(Block R);

}  // namespace tq
