#pragma once

#include <cstdint>

#include "dsp/Biquad.h"
#include "dsp/Buffer.h"
#include "dsp/Envelope.h"
#include "dsp/Noise.h"

namespace soundgen {

// A shaped burst of noise through an optional (swept) filter: breaths,
// swishes, sprays, clicks and rumbles.
struct NoiseBurst {
    NoiseColor color = NoiseColor::White;
    double seconds = 0.1;  // held length
    Envelope env = Envelope::perc(0.002, 0.1);
    std::uint64_t seed = 1;
    bool filtered = false;
    FilterType filter = FilterType::Bandpass;
    double from = 1000.0;  // filter frequency at the start
    double to = 0.0;       // and at the end (0: fixed)
    double q = 0.7071;

    Samples render(int rate) const;
};

}  // namespace soundgen
