/*
 * Scales seeded noise by the envelope sample by sample, then sweeps the filter over the finished
 * buffer in place, so the filter works on the already shaped sound.
 */
#include "dsp/NoiseBurst.h"

#include <cmath>

namespace soundgen {

Samples NoiseBurst::render(int rate) const {
    const std::size_t n = static_cast<std::size_t>(std::ceil(env.length(seconds) * rate));
    Samples out(n);
    Noise noise(seed);
    for (std::size_t i = 0; i < n; ++i) {
        out[i] = noise.next(color) * float(env.level(double(i) / rate, seconds));
    }
    if (filtered)
        Biquad::sweep(out, filter, rate, from, to > 0.0 ? to : from, q);
    return out;
}

}  // namespace soundgen
