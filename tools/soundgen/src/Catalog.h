#pragma once

#include <string>
#include <vector>

#include "SoundRecipe.h"
#include "voice/SpeechBank.h"

namespace soundgen {

// Every sound file of the game with its recipe, and the speech the voice
// recipes need. Each sound family adds its own files.
class Catalog {
  public:
    static Catalog everything();

    void add(SoundRecipe recipe);
    const std::vector<SoundRecipe>& recipes() const { return recipes_; }
    SpeechBank& speech() { return speech_; }

    // Keeps only the named files (for working on one recipe).
    void keepOnly(const std::vector<std::string>& names);

  private:
    std::vector<SoundRecipe> recipes_;
    SpeechBank speech_;
};

}  // namespace soundgen
