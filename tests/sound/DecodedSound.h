#pragma once

#include <string>
#include <vector>

// A sound file decoded the way the game's audio engine reads it.
struct DecodedSound {
    int rate = 0;
    int channels = 0;
    std::vector<std::vector<float>> samples;  // per channel
    std::string error;                        // empty when it decoded

    double seconds() const;
    float peak() const;
    // Milliseconds until the first sample within 40 dB of the peak.
    double onsetMs() const;
    // Size of the step from the last sample back to the first, against the
    // largest step right around the loop point: a click shows as a large ratio.
    double seamRatio() const;

    static DecodedSound read(const std::string& path);
};
