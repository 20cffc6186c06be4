#pragma once

namespace soundgen {

enum class Wave { Sine, Triangle, Saw, Square };

// A phase-accumulating oscillator; saw and square are band-limited with
// polyBLEP so that high notes do not alias into harsh noise.
class Oscillator {
  public:
    explicit Oscillator(Wave wave, double phase = 0.0) : wave_(wave), phase_(phase) {}
    float next(double freqHz, int rate);

  private:
    Wave wave_;
    double phase_;  // 0..1
};

}  // namespace soundgen
