/*
 * Filters a signal one sample at a time with a second-order section whose coefficients come from
 * filter type, frequency, q and gain. Tuning rewrites only the coefficients, while processing
 * changes only the two delay values, so the frequency can move in mid-signal without a restart.
 * One object therefore serves one channel: feeding it a second signal would carry over the ringing
 * of the first.
 */
#include "dsp/Biquad.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Biquad::Biquad(FilterType type, int rate, double freqHz, double q, double gainDb)
    : type_(type), rate_(rate), q_(q), gainDb_(gainDb) {
    tune(freqHz);
}

void Biquad::tune(double freqHz) {
    // Keeps the corner below half the sample rate, where the formulas break down; at 44100 Hz the
    // upper limit is 21609 Hz.
    const double f = std::clamp(freqHz, 10.0, rate_ * 0.49);
    const double w = 2.0 * M_PI * f / rate_;
    const double cw = std::cos(w);
    const double alpha = std::sin(w) / (2.0 * q_);
    // A is the square root of the linear gain, hence 40 and not 20. At the centre of a Peak filter
    // b/a gives A * A: 12 dB makes A about 2 and the gain about 4. With 0 dB A is 1 and the signal
    // passes unchanged.
    const double A = std::pow(10.0, gainDb_ / 40.0);
    double b0 = 1, b1 = 0, b2 = 0, a0 = 1, a1 = 0, a2 = 0;
    switch (type_) {
        case FilterType::Lowpass:
            b0 = (1 - cw) / 2, b1 = 1 - cw, b2 = (1 - cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::Highpass:
            b0 = (1 + cw) / 2, b1 = -(1 + cw), b2 = (1 + cw) / 2;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::Bandpass:  // 0 dB peak gain
            b0 = alpha, b1 = 0, b2 = -alpha;
            a0 = 1 + alpha, a1 = -2 * cw, a2 = 1 - alpha;
            break;
        case FilterType::Peak:
            b0 = 1 + alpha * A, b1 = -2 * cw, b2 = 1 - alpha * A;
            a0 = 1 + alpha / A, a1 = -2 * cw, a2 = 1 - alpha / A;
            break;
        case FilterType::HighShelf: {
            const double s = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) + (A - 1) * cw + s);
            b1 = -2 * A * ((A - 1) + (A + 1) * cw);
            b2 = A * ((A + 1) + (A - 1) * cw - s);
            a0 = (A + 1) - (A - 1) * cw + s;
            a1 = 2 * ((A - 1) - (A + 1) * cw);
            a2 = (A + 1) - (A - 1) * cw - s;
            break;
        }
        case FilterType::LowShelf: {
            const double s = 2 * std::sqrt(A) * alpha;
            b0 = A * ((A + 1) - (A - 1) * cw + s);
            b1 = 2 * A * ((A - 1) - (A + 1) * cw);
            b2 = A * ((A + 1) - (A - 1) * cw - s);
            a0 = (A + 1) + (A - 1) * cw + s;
            a1 = -2 * ((A - 1) + (A + 1) * cw);
            a2 = (A + 1) + (A - 1) * cw - s;
            break;
        }
    }
    // Dividing by a0 here spares process() that division on every sample.
    b0_ = b0 / a0, b1_ = b1 / a0, b2_ = b2 / a0, a1_ = a1 / a0, a2_ = a2 / a0;
}

float Biquad::process(float x) {
    // Transposed direct form II.
    const double y = b0_ * x + z1_;
    // z1_ takes the old z2_, so it has to be updated first.
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
}

void Biquad::process(Samples& s) {
    for (float& v : s)
        v = process(v);
}

void Biquad::sweep(Samples& s, FilterType type, int rate, double fromHz, double toHz, double q) {
    Biquad f(type, rate, fromHz, q);
    const std::size_t block = 32;
    const double n = std::max<double>(1.0, double(s.size()));
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Retuning costs several math calls, so it happens once per 32 samples. The path is even
        // in pitch: from 400 to 1600 Hz it stands at 800 Hz halfway. Both frequencies must be
        // above zero for the ratio to work.
        if (i % block == 0)
            f.tune(fromHz * std::pow(toHz / fromHz, double(i) / n));
        s[i] = f.process(s[i]);
    }
}

}  // namespace soundgen
