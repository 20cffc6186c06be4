/*
 * Produces repeatable noise from one 64-bit generator state. Every draw, coloured or uniform,
 * advances that state by a single step, so adding or reordering calls changes all later values.
 */
#include "dsp/Noise.h"

namespace soundgen {

Noise::Noise(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull) {
    // A zero state would stay zero under the shifts and yield a constant.
    if (state_ == 0)
        state_ = 1;
}

float Noise::white() {
    // xorshift64*
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t r = state_ * 0x2545F4914F6CDD1Dull;
    // Keeps the top 53 bits, as many as a double holds exactly, and maps them to -1..1; a value of
    // 2^52 becomes 0.
    return float(double(r >> 11) * (2.0 / 9007199254740992.0) - 1.0);
}

float Noise::pink() {
    // Paul Kellet's economy filter bank.
    const float w = white();
    float* b = pinkState_;
    b[0] = 0.99886f * b[0] + w * 0.0555179f;
    b[1] = 0.99332f * b[1] + w * 0.0750759f;
    b[2] = 0.96900f * b[2] + w * 0.1538520f;
    b[3] = 0.86650f * b[3] + w * 0.3104856f;
    b[4] = 0.55000f * b[4] + w * 0.5329522f;
    b[5] = -0.7616f * b[5] - w * 0.0168980f;
    const float out = b[0] + b[1] + b[2] + b[3] + b[4] + b[5] + b[6] + w * 0.5362f;
    // Stored after the sum, so it contributes one sample later.
    b[6] = w * 0.115926f;
    return out * 0.2f;
}

float Noise::brown() {
    // The division leaks the sum back towards zero, which keeps it within -1..1 instead of
    // drifting away.
    brownState_ = (brownState_ + 0.02f * white()) / 1.02f;
    return brownState_ * 3.5f;
}

float Noise::next(NoiseColor color) {
    switch (color) {
        case NoiseColor::Pink:
            return pink();
        case NoiseColor::Brown:
            return brown();
        case NoiseColor::White:
            break;
    }
    return white();
}

double Noise::uniform(double lo, double hi) {
    return lo + (hi - lo) * (0.5 * (double(white()) + 1.0));
}

}  // namespace soundgen
