#include "engine/audio/sdl/SdlMixerAudio.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
}

SdlMixerAudio::SdlMixerAudio() {
    owner_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    Mix_Volume(-1, toMixerVolume(getEffectsVolume()));
    Mix_VolumeMusic(toMixerVolume(getBackgroundMusicVolume()));
}

SdlMixerAudio::~SdlMixerAudio() {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
}

int SdlMixerAudio::toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void SdlMixerAudio::preloadBackgroundMusic(const std::string& file) {
    bank_.music(file);
    AudioEngine::preloadBackgroundMusic(file);
}

void SdlMixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    AudioEngine::playBackgroundMusic(file, loop);
    Mix_Music* music = bank_.music(file);
    if (music == nullptr) {
        Mix_HaltMusic();  // the new track replaces the old one even when silent
        musicFinished();
        return;
    }
    // For music loops = 1 plays once; -1 loops for ever.
    Mix_PlayMusic(music, loop ? -1 : 1);
    Mix_VolumeMusic(toMixerVolume(getBackgroundMusicVolume()));
}

void SdlMixerAudio::stopBackgroundMusic() {
    Mix_HaltMusic();
    AudioEngine::stopBackgroundMusic();
}

void SdlMixerAudio::pauseBackgroundMusic() {
    Mix_PauseMusic();
    AudioEngine::pauseBackgroundMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    Mix_ResumeMusic();
    AudioEngine::resumeBackgroundMusic();
}

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    AudioEngine::setBackgroundMusicVolume(volume);
    Mix_VolumeMusic(toMixerVolume(getBackgroundMusicVolume()));
}

void SdlMixerAudio::preloadEffect(const std::string& file) {
    bank_.effect(file);
    AudioEngine::preloadEffect(file);
}

// Plays on a free channel, adding channels when all are busy.
int SdlMixerAudio::startOnChannel(Mix_Chunk* chunk, bool loop) {
    // For effects loops = 1 would play twice; 0 plays once, -1 for ever.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) {
        int grown = Mix_AllocateChannels(static_cast<int>(owner_.size()) * 2);
        owner_.resize(static_cast<size_t>(grown), 0);
        channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    return channel;
}

unsigned SdlMixerAudio::playEffect(const std::string& file, bool loop) {
    unsigned id = AudioEngine::playEffect(file, loop);
    Mix_Chunk* chunk = bank_.effect(file);
    int channel = chunk != nullptr ? startOnChannel(chunk, loop) : -1;
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) {
        effectFinished(id);  // silent: missing, undecodable or no channel
        return id;
    }
    unsigned previous = owner_[static_cast<size_t>(channel)];
    if (previous != 0) {
        finish(previous);  // that sound ended; its id must not reach this channel
    }
    owner_[static_cast<size_t>(channel)] = id;
    channels_[id] = channel;
    Mix_Volume(channel, toMixerVolume(getEffectsVolume()));
    return id;
}

int SdlMixerAudio::channelOf(unsigned id) const {
    auto it = channels_.find(id);
    if (it == channels_.end() || owner_[static_cast<size_t>(it->second)] != id) {
        return -1;
    }
    return it->second;
}

// Forgets `id` (its channel may already belong to another sound).
void SdlMixerAudio::release(unsigned id) {
    auto it = channels_.find(id);
    if (it == channels_.end()) {
        return;
    }
    if (owner_[static_cast<size_t>(it->second)] == id) {
        owner_[static_cast<size_t>(it->second)] = 0;
    }
    channels_.erase(it);
    effectFinished(id);
}

void SdlMixerAudio::finish(unsigned id) {
    auto known = effects().find(id);
    std::string file = known != effects().end() ? known->second.file : std::string();
    release(id);
    record("effectFinished", file, id);
}

void SdlMixerAudio::pauseEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) {
        Mix_Pause(channel);
    }
    AudioEngine::pauseEffect(id);
}

void SdlMixerAudio::resumeEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) {
        Mix_Resume(channel);
    }
    AudioEngine::resumeEffect(id);
}

void SdlMixerAudio::stopEffect(unsigned id) {
    int channel = channelOf(id);
    if (channel >= 0) {
        owner_[static_cast<size_t>(channel)] = 0;
        channels_.erase(id);
        Mix_HaltChannel(channel);
    }
    AudioEngine::stopEffect(id);
}

void SdlMixerAudio::pauseAllEffects() {
    for (const auto& [id, channel] : channels_) {
        Mix_Pause(channel);
    }
    AudioEngine::pauseAllEffects();
}

void SdlMixerAudio::resumeAllEffects() {
    for (const auto& [id, channel] : channels_) {
        Mix_Resume(channel);
    }
    AudioEngine::resumeAllEffects();
}

void SdlMixerAudio::stopAllEffects() {
    channels_.clear();
    std::fill(owner_.begin(), owner_.end(), 0);
    Mix_HaltChannel(-1);
    AudioEngine::stopAllEffects();
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    AudioEngine::setEffectsVolume(volume);
    Mix_Volume(-1, toMixerVolume(getEffectsVolume()));
}

void SdlMixerAudio::update(float dt) {
    AudioEngine::update(dt);
    std::vector<unsigned> ended;
    for (const auto& [id, channel] : channels_) {
        if (Mix_Playing(channel) == 0) {
            ended.push_back(id);
        }
    }
    for (unsigned id : ended) {
        finish(id);
    }
    bool musicActive = AudioEngine::isBackgroundMusicPlaying();
    if (musicActive && !isBackgroundMusicLooping() && Mix_PlayingMusic() == 0) {
        musicFinished();
    }
}

}  // namespace engine
