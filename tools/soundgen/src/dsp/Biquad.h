#pragma once

#include "dsp/Buffer.h"

namespace soundgen {

enum class FilterType { Lowpass, Highpass, Bandpass, Peak, HighShelf, LowShelf };

// Second-order filter after the well-known audio-EQ cookbook formulas.
class Biquad {
  public:
    Biquad(FilterType type, int rate, double freqHz, double q = 0.7071, double gainDb = 0.0);
    static Biquad lowpass(int rate, double f, double q = 0.7071) {
        return {FilterType::Lowpass, rate, f, q};
    }
    static Biquad highpass(int rate, double f, double q = 0.7071) {
        return {FilterType::Highpass, rate, f, q};
    }
    static Biquad bandpass(int rate, double f, double q = 1.0) {
        return {FilterType::Bandpass, rate, f, q};
    }

    // Changes the corner frequency, keeping the state (for sweeps).
    void tune(double freqHz);
    float process(float x);
    void process(Samples& s);

    // Runs a filter whose frequency glides exponentially from `fromHz` to
    // `toHz` over the length of the signal.
    static void sweep(Samples& s, FilterType type, int rate, double fromHz, double toHz,
                      double q = 0.7071);

  private:
    FilterType type_;
    int rate_;
    double q_;
    double gainDb_;
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace soundgen
