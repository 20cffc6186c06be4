#pragma once

#include <string>
#include <vector>

#include "dsp/Buffer.h"

namespace soundgen {

// Decodes an Ogg Vorbis stream, the way the game's audio engine will, so
// the generator measures what players actually hear.
class OggReader {
  public:
    // Throws std::runtime_error when the data is not a decodable stream.
    static Buffer decode(const std::vector<unsigned char>& bytes);
};

}  // namespace soundgen
