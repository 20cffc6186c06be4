#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dsp/Buffer.h"

namespace soundgen {

// Encodes a buffer as an Ogg Vorbis stream in memory (variable bit rate).
class OggWriter {
  public:
    // `quality` is Vorbis' -0.1 .. 1.0 scale; `serial` makes the stream
    // identical from build to build; `title` goes into the comment header.
    static std::vector<unsigned char> encode(const Buffer& b, float quality, std::uint32_t serial,
                                             const std::string& title);
};

}  // namespace soundgen
