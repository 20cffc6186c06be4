/*
 * Both filters share one running average that moves a fixed fraction towards each input; the
 * highpass returns what the average leaves behind.
 */
#include "dsp/OnePole.h"

#include <cmath>

namespace soundgen {

namespace {
float coefficient(int rate, double cutoffHz) {
    return float(1.0 - std::exp(-2.0 * M_PI * cutoffHz / rate));
}
}  // namespace

OnePole OnePole::lowpass(int rate, double cutoffHz) {
    OnePole f;
    f.a_ = coefficient(rate, cutoffHz);
    return f;
}

OnePole OnePole::highpass(int rate, double cutoffHz) {
    OnePole f = lowpass(rate, cutoffHz);
    f.highpass_ = true;
    return f;
}

float OnePole::process(float x) {
    // The average carries over between calls, so one object must serve one continuous signal.
    state_ += a_ * (x - state_);
    return highpass_ ? x - state_ : state_;
}

void OnePole::process(Samples& s) {
    for (float& v : s)
        v = process(v);
}

}  // namespace soundgen
