#pragma once

#include "dsp/Buffer.h"

namespace soundgen {

// A small room reverb (parallel damped combs into series all-passes), used
// to put music and ambience into one soft space.
class Reverb {
  public:
    struct Settings {
        double room = 0.8;     // 0..1, longer tail when larger
        double damping = 0.4;  // 0..1, darker tail when larger
        float wet = 0.2f;
    };

    // Adds the reverberated signal to `b`. With `looped` the tail of the end
    // wraps into the beginning, so a loop stays seamless.
    static void apply(Buffer& b, const Settings& settings, bool looped);
};

}  // namespace soundgen
