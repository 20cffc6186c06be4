/*
 * Feeds one mixed-down copy of the buffer through a separate comb and all-pass network per channel
 * and adds the result on top of the dry sound. The channels get the same input; their slightly
 * different delay lengths are what makes the reverb stereo. The delay lines live for one apply
 * call and keep their contents between its passes.
 */
#include "dsp/Reverb.h"

#include <array>
#include <cmath>

namespace soundgen {

namespace {

// Delay lengths in samples at 44.1 kHz; the right channel is spread a little.
constexpr std::array<int, 8> kCombs = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpasses = {556, 441, 341, 225};
constexpr int kSpread = 23;

class Delay {
  public:
    explicit Delay(int length) : line_(std::max(1, length), 0.0f) {}
    // A sample comes out after a full trip through the line; what is fed back is smoothed by damp,
    // so highs fade faster than lows with each echo.
    float comb(float x, float feedback, float damp) {
        const float out = line_[pos_];
        filter_ = out * (1.0f - damp) + filter_ * damp;
        line_[pos_] = x + filter_ * feedback;
        pos_ = (pos_ + 1) % line_.size();
        return out;
    }
    float allpass(float x) {
        const float buffered = line_[pos_];
        line_[pos_] = x + buffered * 0.5f;
        pos_ = (pos_ + 1) % line_.size();
        return buffered - x;
    }

  private:
    std::vector<float> line_;
    std::size_t pos_ = 0;
    float filter_ = 0.0f;
};

class Channel {
  public:
    Channel(int rate, int spread) {
        // Keeps the delay times the same at other rates: 1116 samples become 1215 at 48 kHz.
        const double k = rate / 44100.0;
        for (int c : kCombs)
            combs_.emplace_back(int(std::lround((c + spread) * k)));
        for (int a : kAllpasses)
            allpasses_.emplace_back(int(std::lround((a + spread) * k)));
    }
    float process(float x, float feedback, float damp) {
        float sum = 0.0f;
        for (auto& c : combs_)
            sum += c.comb(x, feedback, damp);
        for (auto& a : allpasses_)
            sum = a.allpass(sum);
        return sum;
    }

  private:
    std::vector<Delay> combs_;
    std::vector<Delay> allpasses_;
};

}  // namespace

void Reverb::apply(Buffer& b, const Settings& s, bool looped) {
    const std::size_t n = b.frames();
    if (n == 0)
        return;
    // Copied before the loop, because b takes in the wet signal while the input is still being
    // read.
    const Samples input = b.mixdown();
    // Stays below 1 for a room of 0 to 1 (0.924 at 0.8, 0.98 at 1); at 1 or more the echoes would
    // not die away.
    const float feedback = float(0.7 + 0.28 * s.room);
    const float damp = float(s.damping);
    const float gain = 0.015f;  // the comb bank adds up loudly
    std::vector<Channel> channels;
    for (int c = 0; c < b.channels(); ++c)
        channels.emplace_back(b.rate(), c * kSpread);

    // A looped piece runs through the reverb twice: the first pass only
    // fills the tail that the second (kept) pass begins with.
    const int passes = looped ? 2 : 1;
    for (int pass = 0; pass < passes; ++pass) {
        const bool keep = pass == passes - 1;
        for (std::size_t i = 0; i < n; ++i) {
            const float x = input[i] * gain;
            for (int c = 0; c < b.channels(); ++c) {
                const float y = channels[c].process(x, feedback, damp);
                if (keep)
                    b.channel(c)[i] += s.wet * y;
            }
        }
    }
}

}  // namespace soundgen
