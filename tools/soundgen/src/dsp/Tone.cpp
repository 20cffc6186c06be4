/*
 * Works out a frequency for each sample from glide and vibrato, feeds it to one phase-keeping
 * oscillator and scales the result by the envelope.
 */
#include "dsp/Tone.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Samples Tone::render(int rate) const {
    const double length = env.length(seconds);
    const std::size_t n = static_cast<std::size_t>(std::ceil(length * rate));
    Samples out(n);
    Oscillator osc(wave);
    const double end = to > 0.0 ? to : from;
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / rate;
        const double g = std::min(1.0, t / std::max(seconds, 1e-6));
        // Glides by equal ratios, which the ear hears as even: halfway from 440 to 880 Hz is 622
        // Hz, not 660.
        double f = from * std::pow(end / from, g);
        if (vibratoHz > 0.0 && t > vibratoDelay) {
            const double depth = vibratoCents * std::min(1.0, (t - vibratoDelay) / 0.15);
            f *= std::pow(2.0, depth / 1200.0 * std::sin(2.0 * M_PI * vibratoHz * t));
        }
        out[i] = float(osc.next(f, rate) * env.level(t, seconds));
    }
    return out;
}

}  // namespace soundgen
