/*
 * Renders one note by one of three routes: struck timbres sum decaying sine partials, the plucked
 * string circulates noise in a delay line, and the others build on Tone and NoiseBurst. The
 * marimba and the block also get a short noise hit mixed in. Velocity is applied once at the end,
 * so the helpers work at full level. Nothing is kept between notes; noise starts from the seed
 * passed in.
 */
#include "music/Instrument.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "dsp/Biquad.h"
#include "dsp/Envelope.h"
#include "dsp/Noise.h"
#include "dsp/NoiseBurst.h"
#include "dsp/OnePole.h"
#include "dsp/Tone.h"

namespace soundgen {

namespace {

struct Partial {
    double ratio;
    double amp;
    double decay;  // seconds to fall 60 dB
};

// Sum of exponentially decaying sine partials: bells, bars, tines.
Samples additive(double freq, int rate, std::initializer_list<Partial> partials, double attack,
                 double decayScale) {
    // The buffer lasts until the slowest partial has fallen 60 dB; a partial skipped below for
    // being too high still counts towards that length.
    double longest = 0.0;
    for (const Partial& p : partials)
        longest = std::max(longest, p.decay * decayScale);
    const std::size_t n = std::size_t((attack + longest) * rate);
    Samples out(n, 0.0f);
    for (const Partial& p : partials) {
        const double f = freq * p.ratio;
        // Partials above half the sample rate would alias, so they are dropped a little before it:
        // at 44.1 kHz the limit is 19845 Hz.
        if (f >= rate * 0.45)
            continue;
        // A rotating phasor for the sine and a per-sample factor for the
        // decay: cheap enough for thousands of notes.
        const double w = 2.0 * M_PI * f / rate;
        const double cw = std::cos(w), sw = std::sin(w);
        // exp(-6.9078) is about 0.001, or -60 dB, so multiplying by fall once per sample reaches
        // that level after decay * decayScale seconds.
        const double fall = std::exp(-6.9078 / (p.decay * decayScale * rate));
        const std::size_t rise = std::max<std::size_t>(1, std::size_t(attack * rate));
        double re = 1.0, im = 0.0, level = p.amp;
        for (std::size_t i = 0; i < n; ++i) {
            // The attack is a straight ramp up to p.amp; level starts to fall only when the ramp
            // is over, so the two meet without a step.
            const double a = i < rise ? p.amp * double(i) / double(rise) : level;
            out[i] += float(a * im);
            // Turns (re, im) by one sample's angle; r holds the new real part because im still
            // needs the old one.
            const double r = re * cw - im * sw;
            im = re * sw + im * cw;
            re = r;
            if (i >= rise)
                level *= fall;
        }
    }
    return out;
}

// Higher notes of struck instruments die away faster.
double pitchDecay(double freq) {
    // The scale is 1 at 440 Hz and 0.71 at 880 Hz; the clamp holds it at 2.0 below 110 Hz and at
    // 0.4 above 2750 Hz.
    return std::clamp(std::pow(440.0 / freq, 0.5), 0.4, 2.0);
}

// Plays a loop one period long, filled with softened noise. Each sample is averaged with its
// neighbour on every trip, so the highs die first and the tone grows rounder as it rings.
Samples pluckedString(double freq, double seconds, int rate, std::uint64_t seed) {
    const std::size_t period = std::max<std::size_t>(2, std::size_t(std::lround(rate / freq)));
    const double ring = std::min(2.5, seconds + 0.6);
    const std::size_t n = std::size_t(ring * rate);
    Noise noise(seed);
    std::vector<float> line(period);
    OnePole soften = OnePole::lowpass(rate, std::min(6000.0, freq * 8.0));
    for (float& v : line)
        v = soften.process(noise.white());
    Samples out(n);
    // Loss per round trip chosen so the string rings for about 1.5 s at A4.
    const double loss = std::pow(0.001, 1.0 / (1.5 * pitchDecay(freq) * freq));
    std::size_t pos = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t nextPos = (pos + 1) % period;
        const float y = line[pos];
        line[pos] = float(loss * 0.5 * (line[pos] + line[nextPos]));
        out[i] = y;
        pos = nextPos;
    }
    // Damp at the end of the held time like a lifted finger.
    const std::size_t release = std::min(n, std::size_t((seconds + 0.5) * rate));
    // For a 0.4 s hold the ring is 1.0 s and damping starts at 0.9 s with a 50 ms time constant,
    // which leaves about 0.14 of the level at the end.
    for (std::size_t i = release; i < n; ++i) {
        out[i] *= float(std::exp(-double(i - release) / (0.05 * rate)));
    }
    return out;
}

// Three layers share one envelope: the fundamental, a quiet octave with the same vibrato so that
// both bend together, and noise filtered around the octave for breath.
Samples flute(double freq, double seconds, int rate, std::uint64_t seed) {
    Envelope env = Envelope::adsr(0.05, 0.15, 0.8, 0.15);
    Tone base{Wave::Sine, freq, freq, seconds, env, 5.0, 14.0, 0.25};
    Tone second{Wave::Sine, freq * 2, freq * 2, seconds, env, 5.0, 14.0, 0.25};
    Samples out = base.render(rate);
    const Samples harm = second.render(rate);
    for (std::size_t i = 0; i < out.size() && i < harm.size(); ++i)
        out[i] += 0.18f * harm[i];
    NoiseBurst breath{NoiseColor::White,    seconds,  env, seed, true,
                      FilterType::Bandpass, freq * 2, 0.0, 2.0};
    const Samples air = breath.render(rate);
    for (std::size_t i = 0; i < out.size() && i < air.size(); ++i)
        out[i] += 0.12f * air[i];
    return out;
}

Samples bass(double freq, double seconds, int rate) {
    Envelope env = Envelope::adsr(0.006, 0.3, 0.45, 0.08);
    Samples out = Tone{Wave::Sine, freq, freq, seconds, env}.render(rate);
    // Same seconds and envelope as the fundamental, so both renders have equal length and the loop
    // below may index upper by the size of out.
    const Samples upper = Tone{Wave::Triangle, freq * 2, freq * 2, seconds, env}.render(rate);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] += 0.2f * upper[i];
    return out;
}

// Three saws 8 cents apart beat slowly against each other: at 440 Hz the outer two lie near 438
// and 442 Hz. Each adds a third of its level, so the sum does not outgrow a single voice.
Samples pad(double freq, double seconds, int rate) {
    Envelope env = Envelope::adsr(0.35, 0.6, 0.75, 0.9);
    Samples out;
    for (double cents : {-8.0, 0.0, 8.0}) {
        const double f = freq * std::pow(2.0, cents / 1200.0);
        const Samples voice = Tone{Wave::Saw, f, f, seconds, env}.render(rate);
        if (out.empty())
            out.assign(voice.size(), 0.0f);
        for (std::size_t i = 0; i < voice.size(); ++i)
            out[i] += voice[i] / 3.0f;
    }
    // The cutoff follows the note at four times its pitch up to 450 Hz, where the 1800 Hz cap
    // takes over.
    Biquad warm = Biquad::lowpass(rate, std::min(1800.0, freq * 4.0), 0.6);
    warm.process(out);
    return out;
}

Samples kick(int rate) {
    Samples out = Tone{Wave::Sine, 110.0, 45.0, 0.12, Envelope::perc(0.002, 0.3)}.render(rate);
    return out;
}

// Filtered noise with a held length of 0, which leaves its shape to the percussive envelope; the
// sweep end of 0 keeps the filter at centre.
Samples noiseHit(int rate, std::uint64_t seed, double centre, double q, double decay) {
    NoiseBurst hit{NoiseColor::White,
                   0.0,
                   Envelope::perc(0.002, decay),
                   seed,
                   true,
                   FilterType::Bandpass,
                   centre,
                   0.0,
                   q};
    return hit.render(rate);
}

}  // namespace

// The held length matters only to Pluck, Flute, Bass and Pad; the other timbres set their own, and
// Kick, Shaker and Snap ignore freq too.
Samples Instrument::play(double freq, double seconds, float velocity, int rate,
                         std::uint64_t seed) const {
    Samples out;
    switch (timbre_) {
        case Timbre::Bell:
            out = additive(freq, rate,
                           {{1.0, 1.0, 2.2},
                            {2.0, 0.45, 1.3},
                            {3.0, 0.25, 0.8},
                            {4.16, 0.18, 0.5},
                            {5.43, 0.1, 0.35}},
                           0.003, pitchDecay(freq));
            break;
        case Timbre::Celesta:
            out = additive(
                freq, rate,
                {{1.0, 1.0, 1.2}, {2.76, 0.2, 0.35}, {5.4, 0.08, 0.12}, {8.93, 0.04, 0.06}}, 0.002,
                pitchDecay(freq));
            break;
        case Timbre::MusicBox:
            out =
                additive(freq, rate,
                         {{1.0, 1.0, 1.6}, {2.0, 0.12, 0.5}, {4.95, 0.18, 0.12}, {8.2, 0.06, 0.05}},
                         0.001, pitchDecay(freq));
            break;
        case Timbre::Marimba: {
            out = additive(freq, rate, {{1.0, 1.0, 0.7}, {3.93, 0.22, 0.15}, {9.2, 0.05, 0.05}},
                           0.002, pitchDecay(freq));
            const Samples knock = noiseHit(rate, seed, std::min(freq * 6.0, 8000.0), 3.0, 0.015);
            for (std::size_t i = 0; i < knock.size() && i < out.size(); ++i)
                out[i] += 0.3f * knock[i];
            break;
        }
        case Timbre::Pluck:
            out = pluckedString(freq, seconds, rate, seed);
            break;
        case Timbre::Flute:
            out = flute(freq, seconds, rate, seed);
            break;
        case Timbre::Bass:
            out = bass(freq, seconds, rate);
            break;
        case Timbre::Pad:
            out = pad(freq, seconds, rate);
            break;
        case Timbre::Kick:
            out = kick(rate);
            break;
        case Timbre::Shaker: {
            out = noiseHit(rate, seed, 7000.0, 1.2, 0.07);
            break;
        }
        case Timbre::Block: {
            // An unpitched hit arrives as 0, but the block needs a real pitch because its partials
            // and its tap are multiples of f.
            const double f = freq > 0.0 ? freq : 1100.0;
            out = additive(f, rate, {{1.0, 1.0, 0.07}, {2.7, 0.3, 0.03}}, 0.001, 1.0);
            const Samples tap = noiseHit(rate, seed, f * 2.0, 2.0, 0.01);
            for (std::size_t i = 0; i < tap.size() && i < out.size(); ++i)
                out[i] += 0.5f * tap[i];
            break;
        }
        case Timbre::Snap:
            out = noiseHit(rate, seed, 2200.0, 1.5, 0.09);
            break;
    }
    for (float& v : out)
        v *= velocity;
    return out;
}

}  // namespace soundgen
