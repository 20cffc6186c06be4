#pragma once

#include <SDL_mixer.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

// One decoded sound effect. SDL_mixer decodes effects to the mixer's own
// format, two channels, so a mono sound (nearly all of them) is held twice
// over. While the effect is not playing, only one channel is kept when both
// are the same; it is spread to the mixer's format again, sample for sample,
// when the effect is played.
class EffectSamples {
  public:
    // Takes `chunk`, decoded at the mixer's format (nullptr: an empty effect).
    explicit EffectSamples(Mix_Chunk* chunk);
    // Takes `chunk` and keeps it folded; nullptr for a null chunk.
    static std::unique_ptr<EffectSamples> folded(Mix_Chunk* chunk);
    ~EffectSamples();
    EffectSamples(const EffectSamples&) = delete;
    EffectSamples& operator=(const EffectSamples&) = delete;

    // The samples at the mixer's format, made from the single channel when
    // needed (kept until fold()); nullptr for an empty effect.
    Mix_Chunk* playable();
    // Keeps only one channel if every frame's channels are equal, and lets
    // the playable samples go. The effect must not be playing.
    void fold();
    bool isFolded() const { return !single_.empty(); }
    // Bytes of samples held now.
    size_t bytes() const;
    // Bytes of the effect at the mixer's format (its playing length).
    size_t playingBytes() const { return playingBytes_; }

  private:
    static Mix_Chunk* newChunk(size_t bytes);

    Mix_Chunk* chunk_ = nullptr;
    std::vector<Uint8> single_;  // one channel, when folded
    size_t playingBytes_ = 0;
    int channels_ = 0;
    int sampleBytes_ = 0;
};

}  // namespace engine
