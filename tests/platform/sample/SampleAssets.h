#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace sample {

struct Rgba {
    uint8_t r, g, b, a;
};

// Writes a PNG of straight-alpha pixels, each painted with `shade(x, y)` at its centre
// (x + 0.5, y + 0.5). False when it cannot be written. The platform tests write their
// pictures with it too.
bool writePicture(const std::string& path, int w, int h,
                  const std::function<Rgba(float, float)>& shade);

// Writes the sample's pictures (PNG, drawn into SDL surfaces) and its sound
// (a short WAV tone) into `dir`, creating it. False when a file cannot be
// written. The sample needs no packaged art.
bool writeSampleAssets(const std::string& dir);

// A short tone as a 16-bit mono WAV file.
bool writeTone(const std::string& path, double seconds, double hertz);

}  // namespace sample
