// Internal placement wrappers, reached from the selectors tq9220_, tq9222_,
// tq9224_ and tq9225_. Each takes its inputs as a 1-based array (w[1] is its
// input 1) and passes them to its generator in the generator's order.
#pragma once

namespace tq {

int tq7602(const double *w);
int tq7603(const double *w);
int tq7604(const double *w);
int tq7605(const double *w);
int tq7606(const double *w);
int tq7607(const double *w);
int tq7612(const double *w);
int tq7613(const double *w);
int tq7614(const double *w);
int tq7615(const double *w);
int tq7616(const double *w);
int tq7617(const double *w);
int tq7628(const double *w);
int tq7629(const double *w);
int tq7630(const double *w);
int tq7631(const double *w);
int tq7632(const double *w);
int tq7633(const double *w);
int tq7634(const double *w);
int tq7635(const double *w);
int tq7636(const double *w);
int tq7637(const double *w);
int tq7638(const double *w);
int tq7639(const double *w);

}  // namespace tq

namespace tq {

// Fills g[1] ... with the inputs w[1] ... of an internal wrapper (7602 ... 7639)
// in the order its generator takes them; returns their number.
int generator_inputs(int wrapper, const double *w, double *g);

}  // namespace tq
