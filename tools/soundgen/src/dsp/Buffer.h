#pragma once

#include <cstddef>
#include <vector>

namespace soundgen {

// A mono signal: the building block every recipe works on.
using Samples = std::vector<float>;

// Multi-channel audio at a fixed sample rate (one vector per channel).
// Recipes mix mono signals into it at a time offset; it grows as needed.
class Buffer {
  public:
    Buffer() = default;
    Buffer(int rate, int channels, std::size_t frames = 0);
    static Buffer mono(int rate, double seconds = 0.0);
    static Buffer stereo(int rate, double seconds = 0.0);

    int rate() const { return rate_; }
    int channels() const { return static_cast<int>(data_.size()); }
    std::size_t frames() const { return data_.empty() ? 0 : data_[0].size(); }
    double seconds() const { return rate_ > 0 ? double(frames()) / rate_ : 0.0; }
    std::size_t framesFor(double seconds) const;

    Samples& channel(int c) { return data_[c]; }
    const Samples& channel(int c) const { return data_[c]; }

    void resize(std::size_t frames);
    void resizeSeconds(double seconds) { resize(framesFor(seconds)); }

    // Adds a mono signal starting at `atSeconds`; `pan` runs from -1 (left)
    // to 1 (right) with an equal-power law and is ignored by mono buffers.
    void add(const Samples& s, double atSeconds, float gain = 1.0f, float pan = 0.0f);
    // Adds another buffer of the same rate; a mono source is spread to all
    // channels, a stereo source folded down into a mono buffer.
    void add(const Buffer& other, double atSeconds, float gain = 1.0f);

    void scale(float gain);
    float peak() const;
    Samples mixdown() const;

  private:
    int rate_ = 0;
    std::vector<Samples> data_;
};

}  // namespace soundgen
