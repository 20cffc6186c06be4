#pragma once

#include "dsp/Buffer.h"

namespace soundgen {

// Programme loudness after the broadcast recommendation (K-weighted, 400 ms
// blocks with 75 % overlap, absolute and relative gates), in LUFS.
// A mono file is measured as it is heard in the game: on both speakers.
class Loudness {
  public:
    static double integratedLufs(const Buffer& b);
    static double peakDb(const Buffer& b);
    static double toDb(double linear);
};

}  // namespace soundgen
