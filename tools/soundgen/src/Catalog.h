#pragma once

#include <string>
#include <vector>

#include "SoundSpec.h"
#include "voice/SpeechBank.h"

namespace soundgen {

// Every sound file of the game with its recipe, and the speech the voice
// recipes need. Each sound family adds its own files.
class Catalog {
  public:
    static Catalog everything();

    void add(SoundSpec spec);
    const std::vector<SoundSpec>& specs() const { return specs_; }
    SpeechBank& speech() { return speech_; }

    // Keeps only the named files (for working on one recipe).
    void keepOnly(const std::vector<std::string>& names);

  private:
    std::vector<SoundSpec> specs_;
    SpeechBank speech_;
};

}  // namespace soundgen
