#pragma once

#include <string>

namespace sample {

// Writes the sample's pictures (PNG, drawn into SDL surfaces) and its sound
// (a short WAV tone) into `dir`, creating it. False when a file cannot be
// written. The sample needs no packaged art.
bool writeSampleAssets(const std::string& dir);

// A short tone as a 16-bit mono WAV file.
bool writeTone(const std::string& path, double seconds, double hertz);

}  // namespace sample
