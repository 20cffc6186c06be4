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
    music_ = Sound{length, length, loop, true};
    if (music == nullptr) {
        musicFinished();  // replaces the old track and is over at once
    }
}

void VirtualTimeAudio::preloadEffect(const std::string& file) {
    bank_.effect(file);
    AudioEngine::preloadEffect(file);
}

unsigned VirtualTimeAudio::playEffect(const std::string& file, bool loop) {
    unsigned id = AudioEngine::playEffect(file, loop);
    Mix_Chunk* chunk = bank_.effect(file);
    double length = SoundBank::seconds(chunk);
    if (chunk == nullptr || length <= 0) {
        effectFinished(id);  // plays silently: nothing to wait for
        return id;
    }
    sounds_[id] = Sound{length, length, loop, true};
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

// Moves a sound on by dt; true when it has come to its end.
bool VirtualTimeAudio::advance(Sound& sound, double dt, bool paused) {
    if (sound.fresh) {
        sound.fresh = false;
        return false;
    }
    if (paused || sound.length <= 0) {
        return false;
    }
    sound.left -= dt;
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
        } else if (advance(sound, dt, isEffectPaused(id))) {
            record("effectFinished", effects()[id].file, id);
            effectFinished(id);
            ended.push_back(id);
        }
    }
    for (unsigned id : ended) {
        sounds_.erase(id);
    }
    updateMusic(dt);
}

// Music of unknown length plays until it is stopped.
void VirtualTimeAudio::updateMusic(double dt) {
    if (!isBackgroundMusicPlaying() && !isBackgroundMusicPaused()) {
        return;
    }
    if (advance(music_, dt, isBackgroundMusicPaused())) {
        musicFinished();
    }
}

double VirtualTimeAudio::remaining(unsigned id) const {
    auto it = sounds_.find(id);
    return it != sounds_.end() ? it->second.left : -1;
}

}  // namespace engine
