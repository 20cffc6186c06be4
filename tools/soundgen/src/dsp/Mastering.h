#pragma once

#include "dsp/Buffer.h"

namespace soundgen {

// The last steps before encoding: clean edges, seamless loops and one
// loudness for every file without any peak above the ceiling.
class Mastering {
  public:
    // Cuts near-silence before the first sound (below `thresholdDb` under the
    // peak) so that an effect starts the moment it is played.
    static void trimLeadingSilence(Buffer& b, double thresholdDb = -45.0);
    // Cuts the silent end, keeping `keepSeconds` after the last sound.
    static void trimTrailingSilence(Buffer& b, double thresholdDb = -60.0,
                                    double keepSeconds = 0.02);
    static void fadeIn(Buffer& b, double seconds);
    static void fadeOut(Buffer& b, double seconds);
    static void removeDc(Buffer& b);

    // Loop seams. `wrapTail` folds everything past `loopSeconds` back onto the
    // beginning (ringing notes of the last bar sound over the first).
    // `crossfadeLoop` blends the `fadeSeconds` after the loop point into the
    // start with an equal-power fade (for textures with no bar structure).
    // Both leave a buffer exactly `loopSeconds` long.
    static void wrapTail(Buffer& b, double loopSeconds);
    static void crossfadeLoop(Buffer& b, double loopSeconds, double fadeSeconds);

    // Scales to `targetLufs`; peaks that would pass `ceilingDb` are held
    // back by a look-ahead limiter that may take off at most `maxLimitDb`,
    // beyond which the whole file is turned down instead. Returns the
    // resulting loudness.
    static double normalise(Buffer& b, double targetLufs, double ceilingDb, double maxLimitDb);
    // Look-ahead peak limiter: no sample ends above `ceiling` (linear).
    static void limit(Buffer& b, float ceiling);
};

}  // namespace soundgen
