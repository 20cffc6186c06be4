#pragma once

#include "dsp/Buffer.h"

namespace soundgen {

// Tape-style speed change: `speed` 1.2 plays 20 % faster, raising pitch and
// formants together (a younger, smaller voice) and shortening the sound.
// Band-limited so that speeding up does not fold highs back as aliasing.
class Resampler {
  public:
    static Samples varispeed(const Samples& in, double speed);
    // The same with a speed that glides evenly from `fromSpeed` at the start
    // to `toSpeed` at the end: a pitch that rises or falls through the sound.
    static Samples glide(const Samples& in, double fromSpeed, double toSpeed);
};

}  // namespace soundgen
