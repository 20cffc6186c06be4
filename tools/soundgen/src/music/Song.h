#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dsp/Buffer.h"
#include "dsp/Reverb.h"
#include "music/Instrument.h"

namespace soundgen {

// One line of a piece: a score in the notation of `Score`, played by one
// timbre at a level and a place in the stereo field.
struct Part {
    std::string score;
    Timbre timbre = Timbre::Bell;
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left .. 1 right
    int transpose = 0;
};

// A piece of music: parts played together at one tempo, in a reverb.
// A looped piece is exactly `beats` long and its ringing end wraps into its
// beginning, so it repeats without a seam.
struct Song {
    double bpm = 120.0;
    double beats = 0.0;  // length; 0 = the longest part
    bool loop = false;
    double tail = 1.5;  // seconds of ring-out kept after a one-shot piece
    Reverb::Settings reverb;
    std::vector<Part> parts;
    std::uint64_t seed = 1;

    Buffer render(int rate) const;
    double seconds() const;  // the piece's length in seconds
};

}  // namespace soundgen
