/*
 * Computes the loudness curve of a note as a pure function of time, with no state from sample to
 * sample. The factories raise every duration to a small minimum so that the later divisions never
 * meet zero.
 */
#include "dsp/Envelope.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
// exp(-k) = -60 dB
constexpr double kSixtyDb = 6.9078;
}  // namespace

Envelope Envelope::adsr(double attack, double decay, double sustain, double release) {
    Envelope e;
    e.attack_ = std::max(attack, 1e-4);
    e.decay_ = std::max(decay, 1e-4);
    e.sustain_ = std::clamp(sustain, 0.0, 1.0);
    e.release_ = std::max(release, 1e-4);
    return e;
}

Envelope Envelope::perc(double attack, double decay) {
    Envelope e;
    e.percussive_ = true;
    e.attack_ = std::max(attack, 1e-4);
    e.decay_ = std::max(decay, 1e-3);
    return e;
}

double Envelope::heldLevel(double t) const {
    if (t < attack_)
        return t / attack_;
    const double d = t - attack_;
    if (percussive_)
        return std::exp(-kSixtyDb * d / decay_);
    // After decay_ seconds exp(-5), about 0.7 %, of the drop is left: with sustain 0.5 the level
    // is then 0.503.
    return sustain_ + (1.0 - sustain_) * std::exp(-5.0 * d / decay_);
}

double Envelope::level(double t, double held) const {
    if (t < 0.0)
        return 0.0;
    // Percussive sounds ignore the hold time and stop at about 0.001 of full level.
    if (percussive_)
        return t < length(held) ? heldLevel(t) : 0.0;
    if (t < held)
        return heldLevel(t);
    const double r = t - held;
    if (r >= release_)
        return 0.0;
    // Exponential fall that lands exactly on zero at the end of the release.
    const double shape = (std::exp(-5.0 * r / release_) - std::exp(-5.0)) / (1.0 - std::exp(-5.0));
    // Starting from the level reached at release avoids a jump when a note is let go during its
    // attack.
    return heldLevel(held) * shape;
}

double Envelope::length(double held) const {
    if (percussive_)
        return attack_ + decay_;
    return held + release_;
}

}  // namespace soundgen
