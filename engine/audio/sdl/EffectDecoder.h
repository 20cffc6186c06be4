#pragma once

#include <SDL_mixer.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/audio/sdl/EffectSamples.h"

namespace engine {

// Decodes one sound effect at a time on a worker thread, so that decoding
// the game's effects ahead of their first play never holds up a frame. The
// samples are handed over in their smallest form (EffectSamples::fold).
// Needs an open mixer for its whole life.
class EffectDecoder {
  public:
    EffectDecoder();
    ~EffectDecoder();
    EffectDecoder(const EffectDecoder&) = delete;
    EffectDecoder& operator=(const EffectDecoder&) = delete;

    // Starts decoding `path` under `name`; false while another is in hand.
    bool start(const std::string& name, const std::string& path);
    bool busy() const;
    // The effect in hand: its name ("" when idle).
    std::string current() const;
    // Whether the effect in hand is decoded.
    bool finished() const;
    // Waits for the effect in hand and hands it over (nullptr when it could
    // not be decoded; the caller then decodes it itself to report why).
    std::unique_ptr<EffectSamples> take();

  private:
    void work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable doneSignal_;
    std::string name_;
    std::string path_;
    bool hasJob_ = false;
    bool done_ = false;
    bool stopping_ = false;
    std::unique_ptr<EffectSamples> samples_;
    std::thread worker_;
};

}  // namespace engine
