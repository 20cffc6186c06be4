/*
 * Keeps an effect as a full mixer chunk, as one channel in single_, or as both while a folded
 * effect is playable. fold() fills single_ once and frees the chunk; playable() rebuilds the chunk
 * by repeating each sample for every channel. single_ is never emptied afterwards, so later folds
 * only free the chunk.
 */
#include "engine/audio/sdl/EffectSamples.h"

#include <cstring>

namespace engine {

EffectSamples::EffectSamples(Mix_Chunk* chunk) : chunk_(chunk) {
    int frequency = 0;
    Uint16 format = 0;
    // The query gives 0 when no mixer is open; zero channels then make fold() leave the chunk as
    // it is.
    if (Mix_QuerySpec(&frequency, &format, &channels_) == 0) {
        channels_ = 0;
    }
    sampleBytes_ = SDL_AUDIO_BITSIZE(format) / 8;
    playingBytes_ = chunk_ != nullptr ? chunk_->alen : 0;
}

std::unique_ptr<EffectSamples> EffectSamples::folded(Mix_Chunk* chunk) {
    if (chunk == nullptr) {
        return nullptr;
    }
    auto samples = std::make_unique<EffectSamples>(chunk);
    samples->fold();
    return samples;
}

EffectSamples::~EffectSamples() {
    if (chunk_ != nullptr) {
        Mix_FreeChunk(chunk_);
    }
}

// A chunk SDL_mixer frees as its own (Mix_FreeChunk).
Mix_Chunk* EffectSamples::newChunk(size_t bytes) {
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // A zero-byte allocation may return null, which would look like a failure, so at least one
    // byte is asked for.
    auto* samples = static_cast<Uint8*>(SDL_malloc(bytes > 0 ? bytes : 1));
    if (chunk == nullptr || samples == nullptr) {
        SDL_free(chunk);
        SDL_free(samples);
        return nullptr;
    }
    // This makes Mix_FreeChunk free abuf along with the chunk, which is why both come from
    // SDL_malloc.
    chunk->allocated = 1;
    chunk->abuf = samples;
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return chunk;
}

Mix_Chunk* EffectSamples::playable() {
    if (chunk_ != nullptr || single_.empty()) {
        return chunk_;
    }
    chunk_ = newChunk(playingBytes_);
    if (chunk_ == nullptr) {
        return nullptr;
    }
    // For 16-bit stereo, 200 bytes in single_ are 100 frames, and the loops write 100 * 2 * 2 =
    // 400 bytes, which is playingBytes_.
    const size_t frames = single_.size() / static_cast<size_t>(sampleBytes_);
    const Uint8* from = single_.data();
    Uint8* to = chunk_->abuf;
    for (size_t i = 0; i < frames; ++i, from += sampleBytes_) {
        for (int c = 0; c < channels_; ++c, to += sampleBytes_) {
            std::memcpy(to, from, static_cast<size_t>(sampleBytes_));
        }
    }
    return chunk_;
}

void EffectSamples::fold() {
    if (chunk_ == nullptr) {
        return;
    }
    if (!single_.empty()) {
        Mix_FreeChunk(chunk_);  // the single channel is kept already
        chunk_ = nullptr;
        return;
    }
    if (channels_ < 2 || sampleBytes_ <= 0) {
        return;
    }
    const size_t frameBytes = static_cast<size_t>(channels_ * sampleBytes_);
    const size_t sample = static_cast<size_t>(sampleBytes_);
    // The loops below step by whole frames, so an empty chunk or one with a partial last frame
    // stays unfolded.
    if (chunk_->alen == 0 || chunk_->alen % frameBytes != 0) {
        return;
    }
    const size_t frames = chunk_->alen / frameBytes;
    const Uint8* frame = chunk_->abuf;
    // Each channel is compared with the first before anything is changed, so an early return
    // leaves the chunk intact.
    for (size_t i = 0; i < frames; ++i, frame += frameBytes) {
        for (int c = 1; c < channels_; ++c) {
            if (std::memcmp(frame, frame + c * sample, sample) != 0) {
                return;  // a real stereo sound: kept as it is
            }
        }
    }
    single_.resize(frames * sample);
    frame = chunk_->abuf;
    for (size_t i = 0; i < frames; ++i, frame += frameBytes) {
        std::memcpy(single_.data() + i * sample, frame, sample);
    }
    Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

size_t EffectSamples::bytes() const {
    return single_.size() + (chunk_ != nullptr ? chunk_->alen : 0);
}

}  // namespace engine
