/*
 * Loads sounds by name on first request and keeps them, so later requests are map lookups.
 * effect() and music() both go through resolve(), and a failed load is stored as a null entry,
 * which stops the file being tried again until clear(). Each method that adds, changes or frees
 * samples also corrects bytes_, the total trim() holds against its budget. The counter uses_ is
 * stamped into lastUse_ on each request or adoption, so trim() can order effects by age.
 */
#include "engine/audio/sdl/SoundBank.h"

#include "engine/io/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

SoundBank::~SoundBank() {
    clear();
}

// Music handles are raw pointers and must be freed by hand, while the effects go with their
// unique_ptrs. reported_ is kept, so a bad file loaded again after this is not logged twice.
void SoundBank::clear() {
    for (auto& [path, music] : music_) {
        if (music != nullptr) {
            Mix_FreeMusic(music);
        }
    }
    effects_.clear();
    music_.clear();
    lastUse_.clear();
    bytes_ = 0;
}

const EffectSamples* SoundBank::find(const std::string& name) const {
    auto known = effects_.find(name);
    return known != effects_.end() ? known->second.get() : nullptr;
}

// The first entry wins: samples arriving for a name already held, or already recorded as missing,
// are dropped.
void SoundBank::adopt(const std::string& name, std::unique_ptr<EffectSamples> samples) {
    if (samples == nullptr || has(name)) {
        return;
    }
    bytes_ += samples->bytes();
    effects_[name] = std::move(samples);
    lastUse_[name] = ++uses_;
}

void SoundBank::fold(const std::string& name) {
    auto known = effects_.find(name);
    if (known != effects_.end() && known->second != nullptr) {
        // The size comes off before the change and goes back on after it: with 400 bytes held, an
        // entry going from 100 to 50 leaves 350.
        bytes_ -= known->second->bytes();
        known->second->fold();
        bytes_ += known->second->bytes();
    }
}

void SoundBank::foldAll() {
    for (auto& [name, samples] : effects_) {
        if (samples != nullptr) {
            bytes_ -= samples->bytes();
            samples->fold();
            bytes_ += samples->bytes();
        }
    }
}

void SoundBank::forget(const std::string& name) {
    auto known = effects_.find(name);
    if (known != effects_.end() && known->second != nullptr) {
        bytes_ -= known->second->bytes();
        effects_.erase(known);
        lastUse_.erase(name);
    }
}

void SoundBank::trim(size_t budget, const std::function<bool(const std::string&)>& inUse) {
    while (bytes_ > budget) {
        const std::string* oldest = nullptr;
        unsigned long oldestUse = 0;
        for (const auto& [name, samples] : effects_) {
            if (samples == nullptr || inUse(name)) {
                continue;
            }
            unsigned long use = lastUse_[name];
            if (oldest == nullptr || use < oldestUse) {
                oldest = &name;
                oldestUse = use;
            }
        }
        if (oldest == nullptr) {
            return;  // everything left is playing
        }
        // Passes a copy because `oldest` points at the map's own key, which forget() destroys and
        // then still needs for lastUse_.
        forget(std::string(*oldest));
    }
}

void SoundBank::report(const std::string& name, const std::string& problem) {
    if (reported_.insert(name).second) {
        Log::warn(Log::defaultTag(), "sound %s %s; it plays silently", name.c_str(),
                  problem.c_str());
    }
}

std::string SoundBank::resolve(const std::string& name) {
    std::string path = FileUtils::instance().fullPathForFilename(name);
    if (path.empty()) {
        report(name, "not found");
    }
    return path;
}

Mix_Chunk* SoundBank::effect(const std::string& name) {
    lastUse_[name] = ++uses_;
    auto known = effects_.find(name);
    if (known != effects_.end()) {
        if (known->second == nullptr) {
            return nullptr;
        }
        // playable() may change how many bytes the entry holds, so it is counted out and in again.
        bytes_ -= known->second->bytes();
        Mix_Chunk* chunk = known->second->playable();
        bytes_ += known->second->bytes();
        return chunk;
    }
    std::string path = resolve(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (!path.empty() && chunk == nullptr) {
        report(name, std::string("cannot be decoded (") + Mix_GetError() + ")");
    }
    if (chunk == nullptr) {
        effects_[name] = nullptr;
        return nullptr;
    }
    auto samples = std::make_unique<EffectSamples>(chunk);
    bytes_ += samples->bytes();
    effects_[name] = std::move(samples);
    return chunk;
}

Mix_Music* SoundBank::music(const std::string& name) {
    auto known = music_.find(name);
    if (known != music_.end()) {
        return known->second;
    }
    std::string path = resolve(name);
    Mix_Music* music = path.empty() ? nullptr : Mix_LoadMUS(path.c_str());
    if (!path.empty() && music == nullptr) {
        report(name, std::string("cannot be decoded (") + Mix_GetError() + ")");
    }
    music_[name] = music;
    return music;
}

double SoundBank::seconds(const Mix_Chunk* chunk) {
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    if (chunk == nullptr || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return 0;
    }
    // At 44100 Hz, stereo, 16 bits, a second takes 44100 * 2 * 2 = 176400 bytes, so a chunk of
    // 88200 bytes lasts 0.5 s.
    int bytesPerSample = SDL_AUDIO_BITSIZE(format) / 8;
    double bytesPerSecond = static_cast<double>(frequency) * channels * bytesPerSample;
    return bytesPerSecond > 0 ? chunk->alen / bytesPerSecond : 0;
}

}  // namespace engine
