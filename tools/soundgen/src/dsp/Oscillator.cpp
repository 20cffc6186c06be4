/*
 * Each call returns the sample at the current phase, then advances the phase by freqHz / rate, so
 * the pitch may change from sample to sample without a jump in the wave.
 */
#include "dsp/Oscillator.h"

#include <cmath>

namespace soundgen {

namespace {
// Smooths the step of a naive saw/square around a discontinuity at phase 0.
double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}
}  // namespace

float Oscillator::next(double freqHz, int rate) {
    const double dt = freqHz / rate;
    double v = 0.0;
    switch (wave_) {
        case Wave::Sine:
            v = std::sin(2.0 * M_PI * phase_);
            break;
        case Wave::Triangle:
            v = 1.0 - 4.0 * std::fabs(phase_ - 0.5);
            break;
        case Wave::Saw:
            v = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
            break;
        case Wave::Square: {
            v = phase_ < 0.5 ? 1.0 : -1.0;
            v += polyBlep(phase_, dt);
            // The falling edge sits at phase 0.5; shifting by half a cycle puts it at 0, where
            // polyBlep expects its step.
            v -= polyBlep(std::fmod(phase_ + 0.5, 1.0), dt);
            break;
        }
    }
    phase_ += dt;
    phase_ -= std::floor(phase_);
    return static_cast<float>(v);
}

}  // namespace soundgen
