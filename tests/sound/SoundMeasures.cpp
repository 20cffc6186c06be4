/*
 * Reduces a decoded sound to figures for pitch, loudness and level. The level measures mix the
 * channels down to one, slide a window along by a quarter of its length, and express the loudest
 * RMS in decibels.
 */
#include "SoundMeasures.h"

#include <algorithm>
#include <cmath>

#include "dsp/Biquad.h"
#include "dsp/Buffer.h"
#include "dsp/Loudness.h"
#include "dsp/PitchTracker.h"

namespace {

// Samples past the end count as silence, because the sum is still divided by the full `n`.
double rms(const std::vector<float>& s, std::size_t from, std::size_t n) {
    double sum = 0.0;
    for (std::size_t i = from; i < from + n && i < s.size(); ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(std::max<std::size_t>(1, n)));
}

}  // namespace

std::vector<double> SoundMeasures::pitchTrackHz(const DecodedSound& d) {
    return soundgen::PitchTracker::track(d.sound.mixdown(), d.rate());
}

double SoundMeasures::median(std::vector<double> v) {
    if (v.empty())
        return 0.0;
    // Reorders only the by-value copy. An even count yields the upper middle value: 1, 2, 3, 4
    // gives 3.
    std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
    return v[v.size() / 2];
}

double SoundMeasures::loudness(const DecodedSound& d) {
    return soundgen::Loudness::integratedLufs(d.sound);
}

double SoundMeasures::loudnessAbove500Hz(const DecodedSound& d) {
    // The filter works in place, so it runs on a copy.
    soundgen::Buffer b = d.sound;
    for (int c = 0; c < b.channels(); ++c) {
        // Two sections: a 24 dB-per-octave slope, like a small speaker's.
        for (int pass = 0; pass < 2; ++pass) {
            // A new filter for each pass and channel keeps one run's state out of the next.
            soundgen::Biquad hp = soundgen::Biquad::highpass(b.rate(), 500.0);
            hp.process(b.channel(c));
        }
    }
    return soundgen::Loudness::integratedLufs(b);
}

double SoundMeasures::tailDropDb(const DecodedSound& d) {
    const std::vector<float> s = d.sound.mixdown();
    // At 44100 Hz this is 4410 samples; a sound shorter than two windows reports no drop.
    const std::size_t window = std::size_t(0.1 * d.rate());
    if (s.size() < 2 * window)
        return 0.0;
    double loudest = 0.0;
    for (std::size_t at = 0; at + window <= s.size(); at += window / 4)
        loudest = std::max(loudest, rms(s, at, window));
    const double tail = rms(s, s.size() - window, window);
    return 20.0 * std::log10(loudest / std::max(tail, 1e-9));
}

double SoundMeasures::loudestDb(const DecodedSound& d, double from, double to) {
    const std::vector<float> s = d.sound.mixdown();
    const std::size_t window = std::size_t(0.05 * d.rate());
    const std::size_t end = std::min(s.size(), std::size_t(std::max(0.0, to) * d.rate()));
    double loudest = 0.0;
    for (std::size_t at = std::size_t(std::max(0.0, from) * d.rate()); at + window <= end;
         at += window / 4)
        loudest = std::max(loudest, rms(s, at, window));
    // A span shorter than 50 ms fits no window, so the floor applies and the result is -180 dB.
    return 20.0 * std::log10(std::max(loudest, 1e-9));
}
