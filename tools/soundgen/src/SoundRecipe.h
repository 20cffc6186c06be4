#pragma once

#include <functional>
#include <string>

#include "dsp/Buffer.h"
#include "voice/SpeechBank.h"

namespace soundgen {

// How a file is used decides how it is finished: effects and voices start
// at once and end cleanly; loops are cut to an exact, seamless length.
enum class SoundKind { Effect, Voice, Music, Loop };

// What a sound is for decides its loudness: buttons quietest, then the tools
// (and everything else that answers a touch), the cure chimes and the final
// fanfare loudest; the voices carry over the music. Unset: by kind (effects
// play as tools, voices as voices, music as music).
enum class SoundRole { ByKind, Button, Tool, Cure, Fanfare, Voice, Music };

// One file of the game and the recipe that makes it.
struct SoundRecipe {
    std::string name;  // exactly as the game asks for it
    std::string dir;   // relative to the resource root: audio, audio/se, audio/bgm
    SoundKind kind = SoundKind::Effect;
    SoundRole role = SoundRole::ByKind;
    bool needsSpeech = false;   // the recipe reads the speech bank
    double exactSeconds = 0.0;  // the game times repeats by the length: cut to it (0: trim)
    std::function<Buffer(const SpeechBank&)> make;
};

}  // namespace soundgen
