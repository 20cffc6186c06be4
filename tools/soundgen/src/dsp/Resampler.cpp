/*
 * Walks a read position through the input and builds each output sample as a windowed-sinc sum of
 * the input samples around it. A constant speed is a glide between equal speeds.
 */
#include "dsp/Resampler.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

namespace {
constexpr int kHalfTaps = 8;

double sinc(double x) {
    if (std::fabs(x) < 1e-9)
        return 1.0;
    return std::sin(M_PI * x) / (M_PI * x);
}
}  // namespace

Samples Resampler::varispeed(const Samples& in, double speed) {
    return glide(in, speed, speed);
}

Samples Resampler::glide(const Samples& in, double fromSpeed, double toSpeed) {
    if (in.empty() || fromSpeed <= 0.0 || toSpeed <= 0.0)
        return {};
    // The lowpass is set for the faster end and kept throughout: at speed 2 it lies at 0.475 of
    // the input's Nyquist frequency, and the window reaches about 16.8 input samples to each side.
    const double cutoff = std::min(1.0, 1.0 / std::max(fromSpeed, toSpeed)) * 0.95;
    const double width = kHalfTaps / cutoff;
    const double length = double(in.size());
    Samples out;
    out.reserve(std::size_t(length / std::min(fromSpeed, toSpeed)) + 1);
    for (double pos = 0.0; pos < length;) {
        const long first = long(std::ceil(pos - width));
        const long last = long(std::floor(pos + width));
        double acc = 0.0;
        for (long k = std::max(0L, first); k <= std::min(long(in.size()) - 1, last); ++k) {
            const double d = double(k) - pos;
            const double window = 0.5 + 0.5 * std::cos(M_PI * d / width);  // Hann
            acc += in[k] * cutoff * sinc(d * cutoff) * window;
        }
        out.push_back(float(acc));
        pos += fromSpeed + (toSpeed - fromSpeed) * (pos / length);
    }
    return out;
}

}  // namespace soundgen
