#pragma once

#include <cstdint>

namespace soundgen {

enum class NoiseColor { White, Pink, Brown };

// Deterministic noise source: the same seed always gives the same sound, so
// every build writes identical files.
class Noise {
  public:
    explicit Noise(std::uint64_t seed = 1);

    float white();  // uniform in -1..1
    float pink();   // -3 dB per octave, roughly -1..1
    float brown();  // -6 dB per octave, roughly -1..1
    float next(NoiseColor color);
    // Uniform in [lo, hi): for random timings and choices in recipes.
    double uniform(double lo, double hi);

  private:
    std::uint64_t state_;
    float pinkState_[7] = {};
    float brownState_ = 0.0f;
};

}  // namespace soundgen
