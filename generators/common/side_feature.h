// Optional side feature on the housing band of the plan views, in one of five
// shapes. Each family fills in the stations and dimensions from its inputs.
#pragma once

namespace tq::side_feature {

struct SideFeature {
  double xa, xb;      // band start and band end
  double xr;          // flange root plane
  double xu, xm, xl;  // centres of the upper round end, the middle circle, the lower round end
  double band;        // width of the boss band
  double y;           // distance of the round ends from the axis
  double pad;         // width of the pad (option 3)
  double r;           // radius of the round ends
  double dm;          // diameter of the middle circle
  double fillet;      // fillet value: the pad's inner corner takes it, the round shapes half
};

// Draws shape 1 ... 5; any other option draws nothing.
void draw(const SideFeature &f, int option);

}  // namespace tq::side_feature
