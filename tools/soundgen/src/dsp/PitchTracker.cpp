/*
 * Slides a 40 ms frame along the sound in half-frame steps and finds the delay at which each frame
 * best matches itself; the rate divided by that delay is the pitch. Frames that are too quiet or
 * match too poorly add no entry, so positions in the result do not map to times.
 */
#include "dsp/PitchTracker.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {

double rms(const Samples& s, std::size_t from, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + n && i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(std::max<std::size_t>(1, n)));
}

// Scaled by both energies, so 1 means a perfect repeat whatever the loudness; a silent stretch
// gives 0. The caller must keep at + n + lag within s.size().
double correlation(const Samples& s, std::size_t at, std::size_t n, std::size_t lag) {
    double xy = 0, xx = 0, yy = 0;
    for (std::size_t i = at; i < at + n; ++i) {
        xy += double(s[i]) * s[i + lag];
        xx += double(s[i]) * s[i];
        yy += double(s[i + lag]) * s[i + lag];
    }
    return xx > 0 && yy > 0 ? xy / std::sqrt(xx * yy) : 0.0;
}

}  // namespace

std::vector<double> PitchTracker::track(const Samples& s, int rate) {
    const std::size_t frame = std::size_t(0.04 * rate);
    const std::size_t minLag = std::size_t(rate / 900.0);
    const std::size_t maxLag = std::size_t(rate / 120.0);
    float peak = 0.0f;
    for (float v : s)
        peak = std::max(peak, std::fabs(v));
    std::vector<double> found;
    std::vector<double> r(maxLag + 2, 0.0);
    // Leaves room for the longest lag, so a sound shorter than about 48 ms yields no entry.
    for (std::size_t at = 0; at + frame + maxLag + 1 < s.size(); at += frame / 2) {
        if (rms(s, at, frame) < peak * 0.05)
            continue;  // breath, silence, the tail of the room sound
        double best = 0.0;
        std::size_t bestLag = minLag;
        for (std::size_t lag = minLag; lag <= maxLag + 1; ++lag) {
            r[lag] = correlation(s, at, frame, lag);
            if (r[lag] > best) {
                best = r[lag];
                bestLag = lag;
            }
        }
        if (best < 0.6)
            continue;  // unvoiced
        // The best lag may be two or three periods: take the shortest whole
        // fraction of it that matches nearly as well.
        std::size_t lag = bestLag;
        for (std::size_t k = 3; k >= 2; --k) {
            // For a bestLag of 300 this tries lags 98 to 102 first, then 148 to 152; a third goes
            // before a half so that the shorter period wins.
            const std::size_t guess = (bestLag + k / 2) / k;
            for (std::size_t l = std::max(minLag, guess - 2); l <= guess + 2 && l < lag; ++l) {
                if (r[l] >= 0.9 * best) {
                    lag = l;
                    break;
                }
            }
            if (lag < bestLag)
                break;
        }
        found.push_back(double(rate) / double(lag));
    }
    return found;
}

double PitchTracker::medianHz(const Samples& s, int rate) {
    std::vector<double> t = track(s, rate);
    if (t.empty())
        return 0.0;
    // With an even count this picks the upper of the two middle values.
    std::nth_element(t.begin(), t.begin() + long(t.size() / 2), t.end());
    return t[t.size() / 2];
}

}  // namespace soundgen
