#pragma once

#include "dsp/Buffer.h"

namespace soundgen {

// Tape-style speed change: `speed` 1.2 plays 20 % faster, raising pitch and
// formants together (a younger, smaller voice) and shortening the sound.
// Band-limited so that speeding up does not fold highs back as aliasing.
class Resampler {
  public:
    static Samples varispeed(const Samples& in, double speed);
};

}  // namespace soundgen
