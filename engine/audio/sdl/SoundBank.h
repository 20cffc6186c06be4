#pragma once

#include <SDL_mixer.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/sdl/EffectSamples.h"

namespace engine {

// Sounds decoded by SDL_mixer, loaded once each. Names are bare file names
// found through the search paths. A file that is missing or cannot be
// decoded gives nullptr and is logged once under the engine's tag. Needs an open
// mixer (see MixerDevice).
class SoundBank {
  public:
    SoundBank() = default;
    ~SoundBank();
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;

    // Effects: decoded whole (SDL_mixer goes by the content); the samples
    // to play, at the mixer's format.
    Mix_Chunk* effect(const std::string& name);
    // Music: streamed (SDL_mixer goes by the file extension).
    Mix_Music* music(const std::string& name);
    void clear();
    // Whether `name` was loaded (or found missing) already.
    bool has(const std::string& name) const { return effects_.count(name) != 0; }
    // The decoded effect, nullptr when it is not loaded; loads nothing.
    const EffectSamples* find(const std::string& name) const;
    // Keeps an effect decoded elsewhere (EffectDecoder) under `name`.
    void adopt(const std::string& name, std::unique_ptr<EffectSamples> samples);
    // Keeps a decoded effect that has stopped playing in its smallest form
    // (see EffectSamples::fold).
    void fold(const std::string& name);
    // The same for every effect (nothing may be playing).
    void foldAll();
    // Frees a decoded effect (it must not be playing); loaded again on use.
    void forget(const std::string& name);
    size_t effectCount() const { return effects_.size(); }
    // Bytes of decoded samples held.
    size_t decodedBytes() const { return bytes_; }
    // Frees the effects used longest ago, skipping those `inUse` names,
    // until at most `budget` bytes of samples are held.
    void trim(size_t budget, const std::function<bool(const std::string&)>& inUse);

    // Playing time of a decoded effect at the mixer's output format.
    static double seconds(const Mix_Chunk* chunk);

  private:
    std::string resolve(const std::string& name);
    void report(const std::string& name, const std::string& problem);

    // nullptr: missing or undecodable (reported once).
    std::map<std::string, std::unique_ptr<EffectSamples>> effects_;
    std::map<std::string, unsigned long> lastUse_;
    unsigned long uses_ = 0;
    size_t bytes_ = 0;
    std::map<std::string, Mix_Music*> music_;
    std::set<std::string> reported_;
};

}  // namespace engine
