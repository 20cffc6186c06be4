#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEvent.h"

namespace engine {

// The sound interface: one background music track and any number of sound
// effects by id. This base class is the default, silent backend: it keeps
// the play state and records every call in the event log. Platform backends
// derive from it, make the sound and call the base to keep state and log.
//
// Effect ids are unique for the life of the process (never reused); calls
// with unknown or finished ids do nothing and are not logged.
class AudioEngine {
  public:
    AudioEngine() = default;
    virtual ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static AudioEngine& instance();
    // Replaces the engine in use; nullptr restores a silent one.
    static void install(std::unique_ptr<AudioEngine> engine);
    // The clock in seconds that event times and virtual-time sounds read
    // (the director gives its frame clock); empty: always 0.
    static void setClock(std::function<double()> clock);
    static double now();

    virtual void preloadBackgroundMusic(const std::string& file);
    virtual void playBackgroundMusic(const std::string& file, bool loop);
    virtual void stopBackgroundMusic();
    virtual void pauseBackgroundMusic();
    virtual void resumeBackgroundMusic();
    virtual bool isBackgroundMusicPlaying();
    virtual void setBackgroundMusicVolume(float volume);
    virtual float getBackgroundMusicVolume();

    virtual void preloadEffect(const std::string& file);
    virtual unsigned playEffect(const std::string& file, bool loop = false);
    virtual void pauseEffect(unsigned id);
    virtual void resumeEffect(unsigned id);
    virtual void stopEffect(unsigned id);
    virtual void pauseAllEffects();
    virtual void resumeAllEffects();
    virtual void stopAllEffects();
    virtual void setEffectsVolume(float volume);
    virtual float getEffectsVolume();

    // Advances virtual-time backends; called by the director once per frame.
    virtual void update(float dt);

    // The latest calls, oldest first: at least the last kEventLogKept, never
    // more than twice that (older ones are dropped in one go), so a long run
    // does not grow it without end.
    static constexpr size_t kEventLogKept = 4096;
    const std::vector<AudioEvent>& eventLog() const { return log_; }
    void clearEventLog() { log_.clear(); }
    // Ids of effects playing or paused now.
    std::vector<unsigned> activeEffects() const;
    bool isEffectPaused(unsigned id) const;
    const std::string& backgroundMusicFile() const { return musicFile_; }
    bool isBackgroundMusicPaused() const { return musicPlaying_ && musicPaused_; }
    // The loop flag of the last playBackgroundMusic.
    bool isBackgroundMusicLooping() const { return musicLoop_; }
    // File of a playing or paused effect; "" for unknown or finished ids.
    std::string effectFile(unsigned id) const;

  protected:
    struct Effect {
        std::string file;
        bool loop = false;
        bool paused = false;
    };

    void record(const std::string& action, const std::string& file = {}, unsigned id = 0,
                bool loop = false);
    // A new id, never used before in this process.
    static unsigned nextId();
    // The backend reports that an effect came to its end.
    void effectFinished(unsigned id);
    // The backend reports that a non-looping music track came to its end:
    // music no longer plays (the file is kept), logged as
    // "backgroundMusicFinished".
    void musicFinished();
    std::map<unsigned, Effect>& effects() { return effects_; }

  private:
    std::vector<AudioEvent> log_;
    std::map<unsigned, Effect> effects_;
    std::string musicFile_;
    bool musicPlaying_ = false;
    bool musicPaused_ = false;
    bool musicLoop_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

}  // namespace engine
