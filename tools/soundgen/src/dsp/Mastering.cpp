/*
 * Finishes a rendered buffer in place: trims and fades its edges, closes loop seams and brings it
 * to a target loudness under a peak ceiling. Trimming thresholds are relative to the buffer's own
 * peak, so they work before the level is set. Normalising measures, scales, limits and measures
 * again; the limiter computes one gain curve from the loudest channel and applies it to all, which
 * keeps the stereo balance.
 */
#include "dsp/Mastering.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "dsp/Loudness.h"

namespace soundgen {

namespace {

float frameLevel(const Buffer& b, std::size_t i) {
    float v = 0.0f;
    for (int c = 0; c < b.channels(); ++c)
        v = std::max(v, std::fabs(b.channel(c)[i]));
    return v;
}

// Sliding minimum over [i - radius, i + radius].
std::vector<float> slidingMin(const std::vector<float>& g, std::size_t radius) {
    std::vector<float> out(g.size());
    // Holds indices whose gains rise from front to back, so the front is the minimum. An entry is
    // dropped as soon as a later one is as low, because it can never win again. Each index enters
    // once, which keeps the cost linear whatever the radius. With radius 1, the gains 1, 0.5, 1, 1
    // become 0.5, 0.5, 0.5, 1.
    std::deque<std::size_t> window;
    const std::size_t n = g.size();
    std::size_t next = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (next < n && next <= i + radius) {
            while (!window.empty() && g[window.back()] >= g[next])
                window.pop_back();
            window.push_back(next++);
        }
        // Written as a sum because i - radius would wrap below zero near the start. Index i itself
        // is still in reach, so the window never runs empty.
        while (window.front() + radius < i)
            window.pop_front();
        out[i] = g[window.front()];
    }
    return out;
}

}  // namespace

void Mastering::trimLeadingSilence(Buffer& b, double thresholdDb) {
    // -45 dB is about 0.0056 of the peak. For a silent buffer the threshold is 0 and no level is
    // below it, so nothing is cut.
    const float threshold = b.peak() * float(std::pow(10.0, thresholdDb / 20.0));
    std::size_t first = 0;
    while (first < b.frames() && frameLevel(b, first) < threshold)
        ++first;
    // Leaves 1 ms ahead of the first loud frame so that its onset is not chopped.
    const std::size_t keep = b.framesFor(0.001);
    first = first > keep ? first - keep : 0;
    if (first == 0)
        return;
    for (int c = 0; c < b.channels(); ++c) {
        Samples& s = b.channel(c);
        s.erase(s.begin(), s.begin() + long(first));
    }
}

void Mastering::trimTrailingSilence(Buffer& b, double thresholdDb, double keepSeconds) {
    const float threshold = b.peak() * float(std::pow(10.0, thresholdDb / 20.0));
    std::size_t last = b.frames();
    while (last > 0 && frameLevel(b, last - 1) < threshold)
        --last;
    // The minimum prevents the kept tail from lengthening the buffer.
    b.resize(std::min(b.frames(), last + b.framesFor(keepSeconds)));
}

void Mastering::fadeIn(Buffer& b, double seconds) {
    // For a sound shorter than the fade, the ramp shrinks to the whole buffer.
    const std::size_t n = std::min(b.frames(), b.framesFor(seconds));
    for (int c = 0; c < b.channels(); ++c)
        for (std::size_t i = 0; i < n; ++i)
            b.channel(c)[i] *= float(i) / float(n);
}

void Mastering::fadeOut(Buffer& b, double seconds) {
    const std::size_t total = b.frames();
    const std::size_t n = std::min(total, b.framesFor(seconds));
    for (int c = 0; c < b.channels(); ++c) {
        for (std::size_t i = 0; i < n; ++i) {
            const double x = double(i + 1) / double(n);  // reaches exactly 0 at the end
            b.channel(c)[total - n + i] *= float(0.5 + 0.5 * std::cos(M_PI * x));
        }
    }
}

void Mastering::removeDc(Buffer& b) {
    for (int c = 0; c < b.channels(); ++c) {
        Samples& s = b.channel(c);
        if (s.empty())
            continue;
        double mean = 0.0;
        for (float v : s)
            mean += v;
        mean /= double(s.size());
        for (float& v : s)
            v -= float(mean);
    }
}

void Mastering::wrapTail(Buffer& b, double loopSeconds) {
    const std::size_t loop = b.framesFor(loopSeconds);
    if (b.frames() < loop)
        b.resize(loop);
    for (int c = 0; c < b.channels(); ++c) {
        Samples& s = b.channel(c);
        // Sources lie at or beyond the loop point and targets before it, so no sample is folded
        // twice. The modulo handles tails longer than a loop: with 100 frames, frame 230 lands on
        // frame 30.
        for (std::size_t i = loop; i < s.size(); ++i)
            s[i % loop] += s[i];
    }
    b.resize(loop);
}

void Mastering::crossfadeLoop(Buffer& b, double loopSeconds, double fadeSeconds) {
    const std::size_t loop = b.framesFor(loopSeconds);
    const std::size_t fade = b.framesFor(fadeSeconds);
    if (b.frames() < loop + fade)
        b.resize(loop + fade);
    for (int c = 0; c < b.channels(); ++c) {
        Samples& s = b.channel(c);
        for (std::size_t i = 0; i < fade; ++i) {
            // The start is almost purely the material that follows the loop point, so it continues
            // the last frame when playback wraps; by the end of the fade the original start has
            // taken over. With 4 fade frames the first angle is 11.25 degrees, giving weights of
            // 0.20 and 0.98.
            const double x = (double(i) + 0.5) / double(fade) * M_PI / 2.0;
            s[i] = float(s[i] * std::sin(x) + s[loop + i] * std::cos(x));
        }
    }
    b.resize(loop);
}

double Mastering::normalise(Buffer& b, double targetLufs, double ceilingDb, double maxLimitDb) {
    const double now = Loudness::integratedLufs(b);
    if (now <= -119.0)
        return now;
    double gainDb = targetLufs - now;
    // Tells how far the loudest peak would pass the ceiling. At -30 LUFS with a -10 dB peak,
    // target -16, ceiling -1 and a limit of 3 dB, the gain is 14 and the overshoot 5; the gain
    // drops to 12, leaving the limiter exactly 3 dB.
    const double overshoot = Loudness::peakDb(b) + gainDb - ceilingDb;
    if (overshoot > maxLimitDb)
        gainDb -= overshoot - maxLimitDb;
    b.scale(float(std::pow(10.0, gainDb / 20.0)));
    limit(b, float(std::pow(10.0, ceilingDb / 20.0)));
    // Measured anew, because limiting can leave the result below the target.
    return Loudness::integratedLufs(b);
}

void Mastering::limit(Buffer& b, float ceiling) {
    const std::size_t n = b.frames();
    if (n == 0 || b.peak() <= ceiling)
        return;
    std::vector<float> gain(n);
    for (std::size_t i = 0; i < n; ++i) {
        const float level = frameLevel(b, i);
        gain[i] = level > ceiling ? ceiling / level : 1.0f;
    }
    // Every sample inside a 2 ms window around a peak takes the peak's
    // gain; averaging over a shorter window then rounds the corners of the
    // gain curve without ever lifting it above the peak's gain.
    const std::size_t radius = std::max<std::size_t>(1, b.framesFor(0.002));
    const std::vector<float> held = slidingMin(gain, radius);
    // Half the hold radius keeps each average near a peak inside the stretch already held at the
    // peak's gain or lower. At 48 kHz the radius is 96 frames and half is 48.
    const std::size_t half = radius / 2;
    // Running sums give each average by one subtraction; at the edges it divides by the number of
    // frames really present.
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + held[i];
    std::vector<float> smooth(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t lo = i >= half ? i - half : 0;
        const std::size_t hi = std::min(n - 1, i + half);
        smooth[i] = float((prefix[hi + 1] - prefix[lo]) / double(hi - lo + 1));
    }
    // Let the gain come back slowly (about 60 ms) so that held-back tones do
    // not flutter; taking the minimum keeps every peak under the ceiling.
    const float release = float(1.0 - std::exp(-1.0 / (0.06 * b.rate())));
    for (std::size_t i = 1; i < n; ++i) {
        // Only rises are slowed, as the minimum lets falls through at once. At 48 kHz the gain
        // recovers about 63 % of its remaining distance to 1 in 2880 frames.
        smooth[i] = std::min(smooth[i], smooth[i - 1] + (1.0f - smooth[i - 1]) * release);
    }
    for (int c = 0; c < b.channels(); ++c) {
        Samples& s = b.channel(c);
        // The clamp removes the tiny excess that float rounding may leave above the ceiling.
        for (std::size_t i = 0; i < n; ++i)
            s[i] = std::clamp(s[i] * smooth[i], -ceiling, ceiling);
    }
}

}  // namespace soundgen
