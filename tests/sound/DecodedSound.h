#pragma once

#include <string>

#include "dsp/Buffer.h"

// A sound file decoded by the sound generator's own reader (soundgen::OggReader), the way
// the game's audio engine reads it: the tests measure what the generator measured.
struct DecodedSound {
    soundgen::Buffer sound;  // one vector per channel
    std::string error;       // empty when it decoded

    int rate() const { return sound.rate(); }
    int channels() const { return sound.channels(); }
    double seconds() const { return sound.seconds(); }
    float peak() const { return sound.peak(); }
    // Milliseconds until the first sample within 40 dB of the peak.
    double onsetMs() const;
    // Size of the step from the last sample back to the first, against the
    // largest step right around the loop point: a click shows as a large ratio.
    double seamRatio() const;

    static DecodedSound read(const std::string& path);
};
