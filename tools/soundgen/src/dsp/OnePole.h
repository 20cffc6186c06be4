#pragma once

#include "dsp/Buffer.h"

namespace soundgen {

// The gentlest filter: 6 dB per octave, for taking the edge off noise or
// removing rumble and DC.
class OnePole {
  public:
    static OnePole lowpass(int rate, double cutoffHz);
    static OnePole highpass(int rate, double cutoffHz);

    float process(float x);
    void process(Samples& s);

  private:
    bool highpass_ = false;
    float a_ = 0.0f;  // smoothing coefficient
    float state_ = 0.0f;
};

}  // namespace soundgen
