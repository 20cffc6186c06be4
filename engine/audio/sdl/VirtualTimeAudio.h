#pragma once

#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/SoundBank.h"

namespace engine {

// Sound in virtual time, for headless runs that step time faster than real
// time. Time is the director's clock: a sound started in a frame has played
// for nothing at the end of that frame, and for N frames N frames later. Every file is decoded for
// real with SDL_mixer's loaders (so a broken file is found exactly as in the window), which gives
// each sound's length; nothing is mixed or heard. Effects and music then play, pause, resume, stop
// and finish as the frame loop's time passes, with the same ids, state and event log as the
// SDL_mixer backend. Needs an open mixer (the dummy driver will do).
class VirtualTimeAudio : public AudioEngine {
  public:
    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop = false) override;
    void stopEffect(unsigned id) override;
    void stopAllEffects() override;

    void update(float dt) override;

    // Seconds left of a live effect (loops: of the current pass); -1 if none.
    double remaining(unsigned id) const;

  private:
    struct Sound {
        double length = 0;
        double left = 0;
        bool loop = false;
        double seen = 0;  // director time of the last look
    };

    double lengthOf(const std::string& file);
    static Sound start(double length, bool loop);
    static bool advance(Sound& sound, bool paused);
    void updateMusic();

    SoundBank bank_;
    std::map<unsigned, Sound> sounds_;
    std::map<std::string, double> lengths_;  // seconds; < 0: missing or broken
    Sound music_;
};

}  // namespace engine
