#pragma once

#include <vector>

#include "dsp/Buffer.h"

namespace soundgen {

// The fundamental frequency of a voice, 40 ms at a time (normalised
// autocorrelation between 120 and 900 Hz; quiet and unvoiced frames left out).
class PitchTracker {
  public:
    static std::vector<double> track(const Samples& s, int rate);
    // Median of the voiced frames; 0 when none is voiced.
    static double medianHz(const Samples& s, int rate);
};

}  // namespace soundgen
