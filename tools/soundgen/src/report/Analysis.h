#pragma once

#include <cstddef>
#include <vector>

#include "dsp/Buffer.h"

namespace soundgen {

// The figures of one decoded file that the review table shows.
struct Figures {
    double seconds = 0.0;
    double peakDb = -120.0;
    double lufs = -120.0;
    double onsetMs = 0.0;     // first sound at 40 dB under the peak
    double pitchHz = 0.0;     // median fundamental of the voiced parts (0: none)
    double centroidHz = 0.0;  // spectral centre of gravity: the brightness
    double seamRatio = 0.0;   // loop seam step / largest nearby step (about 1 or less is clean)
    std::vector<float> waveMin, waveMax;  // per column, for the contact sheet
    // Spectrogram for the contact sheet: per column, kSpectrumBands levels
    // in dB (0 = loudest of the file) on a log scale from 60 Hz to 11 kHz.
    static constexpr int kSpectrumBands = 40;
    std::vector<float> spectrum;
};

class Analysis {
  public:
    static Figures measure(const Buffer& decoded, bool voiced, bool looped, int columns = 240);
    static double onsetMs(const Buffer& b, double belowPeakDb = 40.0);
    static double medianPitchHz(const Samples& s, int rate);
    static double spectralCentroidHz(const Samples& s, int rate);
    static double seamRatio(const Buffer& b);
    static std::vector<float> spectrogram(const Samples& s, int rate, int columns);
};

}  // namespace soundgen
