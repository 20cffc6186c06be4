#include "engine/audio/sdl/VirtualTimeAudio.h"

#include <vector>

namespace engine {

namespace {
constexpr double kEpsilon = 1e-6;
}

void VirtualTimeAudio::preloadBackgroundMusic(const std::string& file) {
    bank_.music(file);
    AudioEngine::preloadBackgroundMusic(file);
}

void VirtualTimeAudio::playBackgroundMusic(const std::string& file, bool loop) {
    AudioEngine::playBackgroundMusic(file, loop);
    Mix_Music* music = bank_.music(file);
    double length = music != nullptr ? Mix_MusicDuration(music) : 0;
    music_ = start(length, loop);
    if (music == nullptr) {
        musicFinished();  // replaces the old track and is over at once
    }
}

void VirtualTimeAudio::preloadEffect(const std::string& file) {
    lengthOf(file);
    AudioEngine::preloadEffect(file);
}

// Only the length is kept: the samples are decoded (a broken file is found
// as in the window) and let go.
double VirtualTimeAudio::lengthOf(const std::string& file) {
    auto known = lengths_.find(file);
    if (known != lengths_.end()) {
        return known->second;
    }
    Mix_Chunk* chunk = bank_.effect(file);
    double length = chunk != nullptr ? SoundBank::seconds(chunk) : -1;
    bank_.forget(file);
    lengths_[file] = length;
    return length;
}

unsigned VirtualTimeAudio::playEffect(const std::string& file, bool loop) {
    unsigned id = AudioEngine::playEffect(file, loop);
    double length = lengthOf(file);
    if (length <= 0) {
        effectFinished(id);  // plays silently: nothing to wait for
        return id;
    }
    sounds_[id] = start(length, loop);
    return id;
}

void VirtualTimeAudio::stopEffect(unsigned id) {
    sounds_.erase(id);
    AudioEngine::stopEffect(id);
}

void VirtualTimeAudio::stopAllEffects() {
    sounds_.clear();
    AudioEngine::stopAllEffects();
}

VirtualTimeAudio::Sound VirtualTimeAudio::start(double length, bool loop) {
    return Sound{length, length, loop, now()};
}

// Moves a sound on to the clock's time; true when it has come to its end.
bool VirtualTimeAudio::advance(Sound& sound, bool paused) {
    const double time = now();
    double passed = time - sound.seen;
    sound.seen = time;
    if (paused || sound.length <= 0) {
        return false;
    }
    sound.left -= passed;
    while (sound.loop && sound.left <= kEpsilon) {
        sound.left += sound.length;
    }
    return sound.left <= kEpsilon;
}

void VirtualTimeAudio::update(float dt) {
    AudioEngine::update(dt);
    std::vector<unsigned> ended;
    for (auto& [id, sound] : sounds_) {
        if (effects().count(id) == 0) {
            ended.push_back(id);  // forgotten by the base: nothing more to do
        } else if (advance(sound, isEffectPaused(id))) {
            record("effectFinished", effects()[id].file, id);
            effectFinished(id);
            ended.push_back(id);
        }
    }
    for (unsigned id : ended) {
        sounds_.erase(id);
    }
    updateMusic();
}

// Music of unknown length plays until it is stopped.
void VirtualTimeAudio::updateMusic() {
    if (!isBackgroundMusicPlaying() && !isBackgroundMusicPaused()) {
        return;
    }
    if (advance(music_, isBackgroundMusicPaused())) {
        musicFinished();
    }
}

double VirtualTimeAudio::remaining(unsigned id) const {
    auto it = sounds_.find(id);
    return it != sounds_.end() ? it->second.left : -1;
}

}  // namespace engine
