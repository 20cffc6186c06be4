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
    if (in.empty() || speed <= 0.0)
        return {};
    const std::size_t n = static_cast<std::size_t>(double(in.size()) / speed);
    const double cutoff = std::min(1.0, 1.0 / speed) * 0.95;
    const double width = kHalfTaps / cutoff;
    Samples out(n);
    for (std::size_t i = 0; i < n; ++i) {
        const double pos = double(i) * speed;
        const long first = long(std::ceil(pos - width));
        const long last = long(std::floor(pos + width));
        double acc = 0.0;
        for (long k = std::max(0L, first); k <= std::min(long(in.size()) - 1, last); ++k) {
            const double d = double(k) - pos;
            const double window = 0.5 + 0.5 * std::cos(M_PI * d / width);  // Hann
            acc += in[k] * cutoff * sinc(d * cutoff) * window;
        }
        out[i] = float(acc);
    }
    return out;
}

}  // namespace soundgen
