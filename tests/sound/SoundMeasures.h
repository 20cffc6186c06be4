#pragma once

#include <vector>

#include "DecodedSound.h"

// What a listener on a small speaker hears of a sound file.
class SoundMeasures {
  public:
    // Fundamental frequency of every voiced 40 ms frame (autocorrelation,
    // 120-900 Hz), in the order they are spoken.
    static std::vector<double> pitchTrackHz(const DecodedSound& d);
    static double median(std::vector<double> v);
    // Integrated loudness (LUFS), of the file and after a 500 Hz high-pass
    // (roughly what a phone or tablet speaker gives back).
    static double loudness(const DecodedSound& d);
    static double loudnessAbove500Hz(const DecodedSound& d);
    // How far (dB) the last 100 ms lie under the loudest 100 ms of the file.
    static double tailDropDb(const DecodedSound& d);
    // Level (dBFS, RMS) of the loudest 50 ms between `from` and `to` seconds.
    static double loudestDb(const DecodedSound& d, double from, double to);
};
