#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/sdl/EffectDecoder.h"
#include "engine/audio/sdl/SoundBank.h"

namespace engine {

// Sound through SDL_mixer, mixed in real time (the window shell's backend).
//
// Each effect plays on a mixer channel; the channel pool grows when every
// channel is busy. A channel remembers which effect id it plays, so stopping
// or pausing an old id whose channel has since been reused for a newer sound
// does nothing. Finished effects are noticed in update(), on the main
// thread (no mixer call-backs). State and the event log are kept by the
// AudioEngine base.
//
// Start-up stays fast: the device may still be opening (MixerDevice::
// openInBackground) when the game starts; until it is open, calls only keep
// state, and the music and effects that should be playing then start.
// Preloaded effects are decoded one after the other on a worker thread after
// that (long ones only when first played), and a long effect's samples are
// let go when it ends. An effect played before its samples are there starts
// once the worker has them, a frame later: a first play never decodes on
// the main thread, where it would hold up the frame.
class SdlMixerAudio : public AudioEngine {
  public:
    SdlMixerAudio();
    ~SdlMixerAudio() override;

    void preloadBackgroundMusic(const std::string& file) override;
    void playBackgroundMusic(const std::string& file, bool loop) override;
    void stopBackgroundMusic() override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void setBackgroundMusicVolume(float volume) override;

    void preloadEffect(const std::string& file) override;
    unsigned playEffect(const std::string& file, bool loop = false) override;
    void pauseEffect(unsigned id) override;
    void resumeEffect(unsigned id) override;
    void stopEffect(unsigned id) override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void stopAllEffects() override;
    void setEffectsVolume(float volume) override;

    void update(float dt) override;

    int channelCount() const { return static_cast<int>(owner_.size()); }
    // The mixer is open and in use.
    bool isReady() const { return ready_; }
    // Preloaded effects not decoded yet.
    size_t pendingDecodes() const { return toDecode_.size(); }
    // Waits for the effect the worker is decoding, if any, and keeps it;
    // then for every played effect still waiting for its samples, and starts
    // them.
    void waitForDecoder();
    // Effects played whose samples are still being decoded.
    size_t waitingEffects() const { return waiting_.size(); }
    const SoundBank& bank() const { return bank_; }

    // An effect file larger than this is decoded when it is first played,
    // not ahead (music tracks preloaded as effects).
    static constexpr long kAheadDecodeFileBytes = 100 * 1024;
    // Decoded samples larger than this are let go when the effect ends.
    static constexpr unsigned kKeptSampleBytes = 1024 * 1024;
    // At most this many bytes of decoded effects are kept (those played
    // longest ago go first; playing ones stay), and decoding ahead stops
    // there. Kept as one channel the game's effects would take about 7 MiB;
    // the others decode when played, in at most 3 ms each on the worker, and
    // start a frame late.
    static constexpr size_t kDefaultDecodedBudget = 1024 * 1024;
    void setDecodedBudget(size_t bytes) { budget_ = bytes; }

  private:
    void waitForDevice();
    void becomeReady();
    void startPendingSound();
    void decodeAhead();
    bool decodeWaiting();
    void collectDecoded(bool wait);
    void startOrWait(unsigned id);
    void startWaiting();
    void startNow(unsigned id, Mix_Chunk* chunk);
    void releaseSamples(const std::string& file);
    bool isPlayingFile(const std::string& file) const;
    int startOnChannel(Mix_Chunk* chunk, bool loop);
    int channelOf(unsigned id) const;
    void release(unsigned id);
    void finish(unsigned id);
    static int toMixerVolume(float volume);

    SoundBank bank_;
    size_t budget_ = kDefaultDecodedBudget;
    bool ready_ = false;
    bool deviceFailed_ = false;
    std::deque<std::string> toDecode_;
    std::vector<unsigned> waiting_;           // played, samples not decoded yet
    std::unique_ptr<EffectDecoder> decoder_;  // while the mixer is open
    std::vector<unsigned> owner_;             // effect id per channel, 0 = none
    std::map<unsigned, int> channels_;        // live effect id -> channel
};

}  // namespace engine
