/*
 * Measures how loud a buffer sounds and how high it peaks. Each channel is filtered to mimic
 * hearing, cut into overlapping blocks and reduced to one power per block; two gating passes then
 * average only the blocks that matter. Silence yields -120 instead of minus infinity, so callers
 * can test for it.
 */
#include "dsp/Loudness.h"

#include <algorithm>
#include <cmath>

#include "dsp/Biquad.h"

namespace soundgen {

namespace {

// Mean square of every 400 ms block (padded with silence when shorter).
std::vector<double> blockPowers(const Buffer& b) {
    const std::size_t block = std::size_t(0.4 * b.rate());
    const std::size_t hop = block / 4;
    std::vector<Samples> weighted;
    for (int c = 0; c < b.channels(); ++c) {
        // Works on a copy, since the filters overwrite their input; fresh filters per channel keep
        // the delay values apart.
        Samples s = b.channel(c);
        Biquad shelf(FilterType::HighShelf, b.rate(), 1681.974, 0.70718, 3.99984);
        Biquad rumble(FilterType::Highpass, b.rate(), 38.1355, 0.50033);
        shelf.process(s);
        rumble.process(s);
        weighted.push_back(std::move(s));
    }
    // Two speakers playing the same signal double the power, which adds about 3 dB.
    const double channelWeight = b.channels() == 1 ? 2.0 : 1.0;
    const std::size_t n = b.frames();
    std::vector<double> powers;
    // The first block is measured even when the sound is shorter. At 48 kHz a block has 19200
    // frames and a hop 4800, so 24000 frames give two blocks. Later frames that fill no whole
    // block are left out.
    for (std::size_t start = 0; start == 0 || start + block <= n; start += hop) {
        double sum = 0.0;
        for (const Samples& s : weighted) {
            for (std::size_t i = start; i < std::min(n, start + block); ++i)
                sum += double(s[i]) * s[i];
        }
        powers.push_back(channelWeight * sum / double(block));
        if (start + block >= n)
            break;
    }
    return powers;
}

double lufs(double power) {
    return -0.691 + 10.0 * std::log10(std::max(power, 1e-20));
}

double gatedMean(const std::vector<double>& powers, double gateLufs) {
    double sum = 0.0;
    int count = 0;
    for (double p : powers) {
        if (lufs(p) > gateLufs) {
            sum += p;
            ++count;
        }
    }
    return count > 0 ? sum / count : 0.0;
}

}  // namespace

double Loudness::integratedLufs(const Buffer& b) {
    if (b.frames() == 0)
        return -120.0;
    const std::vector<double> powers = blockPowers(b);
    const double ungated = gatedMean(powers, -70.0);
    if (ungated <= 0.0)
        return -120.0;
    // Drops blocks over 10 dB below the first mean, so pauses do not pull the result down. Powers
    // 1.0 and 0.01 average to -3.7 LUFS; the second block, at -20.7, falls under the gate of
    // -13.7, and the result is -0.7.
    return lufs(gatedMean(powers, lufs(ungated) - 10.0));
}

double Loudness::peakDb(const Buffer& b) {
    return toDb(b.peak());
}

double Loudness::toDb(double linear) {
    return 20.0 * std::log10(std::max(linear, 1e-9));
}

}  // namespace soundgen
