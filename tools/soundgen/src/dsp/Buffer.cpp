/*
 * Holds planar audio and mixes other signals into it. Every time in seconds is turned into a frame
 * index by one rounding rule, and mixing first lengthens all channels together, so they keep equal
 * length. Mixing only sums: nothing is clipped here, and levels above 1 remain until a later step
 * scales them.
 */
#include "dsp/Buffer.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Buffer::Buffer(int rate, int channels, std::size_t frames)
    : rate_(rate), data_(static_cast<std::size_t>(channels), Samples(frames, 0.0f)) {}

Buffer Buffer::mono(int rate, double seconds) {
    Buffer b(rate, 1);
    b.resizeSeconds(seconds);
    return b;
}

Buffer Buffer::stereo(int rate, double seconds) {
    Buffer b(rate, 2);
    b.resizeSeconds(seconds);
    return b;
}

std::size_t Buffer::framesFor(double seconds) const {
    // Rounds to the nearest frame and treats negative times as 0, so a signal placed before the
    // start begins at frame 0 with nothing cut off.
    return static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * rate_));
}

void Buffer::resize(std::size_t frames) {
    for (auto& c : data_)
        c.resize(frames, 0.0f);
}

void Buffer::add(const Samples& s, double atSeconds, float gain, float pan) {
    const std::size_t start = framesFor(atSeconds);
    if (start + s.size() > frames())
        resize(start + s.size());
    float gains[2] = {gain, gain};
    if (channels() == 2) {
        // Maps pan -1..1 to 0..90 degrees. The centre gives cos = sin = 0.707, and the factor of
        // root 2 brings both gains back to 1; hard left gives 1.414 and 0. The summed power is the
        // same at every position.
        const double angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0) * M_PI / 4.0;
        gains[0] = gain * float(std::cos(angle) * M_SQRT2);
        gains[1] = gain * float(std::sin(angle) * M_SQRT2);
    }
    for (int c = 0; c < channels(); ++c) {
        const float g = gains[std::min(c, 1)];
        float* out = data_[c].data() + start;
        for (std::size_t i = 0; i < s.size(); ++i)
            out[i] += g * s[i];
    }
}

void Buffer::add(const Buffer& other, double atSeconds, float gain) {
    if (other.channels() == 1) {
        add(other.channel(0), atSeconds, gain);
        return;
    }
    // Reached only when the source is not mono, so folding down is needed just for a mono target.
    if (channels() == 1) {
        add(other.mixdown(), atSeconds, gain);
        return;
    }
    const std::size_t start = framesFor(atSeconds);
    if (start + other.frames() > frames())
        resize(start + other.frames());
    for (int c = 0; c < channels(); ++c) {
        // A target channel that the source lacks repeats the source's last one.
        const Samples& src = other.channel(std::min(c, other.channels() - 1));
        for (std::size_t i = 0; i < src.size(); ++i)
            data_[c][start + i] += gain * src[i];
    }
}

void Buffer::scale(float gain) {
    for (auto& c : data_)
        for (float& v : c)
            v *= gain;
}

float Buffer::peak() const {
    float p = 0.0f;
    for (const auto& c : data_)
        for (float v : c)
            p = std::max(p, std::fabs(v));
    return p;
}

Samples Buffer::mixdown() const {
    Samples out(frames(), 0.0f);
    if (data_.empty())
        return out;
    // Averaging instead of summing keeps the level of a signal that is equal in all channels.
    const float g = 1.0f / float(channels());
    for (const auto& c : data_)
        for (std::size_t i = 0; i < c.size(); ++i)
            out[i] += g * c[i];
    return out;
}

}  // namespace soundgen
