/*
 * Acts as a silent audio engine: it tracks the state of music and effects and logs calls as
 * events, but plays nothing. instance() returns the installed engine, and this class fills in when
 * none is given. Pausing and stopping change the stored state first and then record it, stamped by
 * the shared clock. Since no sound ever runs out here, an effect stays tracked until it is
 * stopped, reported finished or pushed out by the limit.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

namespace engine {

namespace {
std::unique_ptr<AudioEngine>& current() {
    // Created on first use and deliberately not destroyed at exit, so destructors of other static
    // objects can still reach the engine.
    static auto* engine = new std::unique_ptr<AudioEngine>(std::make_unique<AudioEngine>());
    return *engine;
}
std::function<double()>& clockStore() {
    static auto* clock = new std::function<double()>();
    return *clock;
}
// Shared by all engines and not reset by install(), so ids from an earlier engine are not handed
// out again. The first id is 1.
unsigned g_lastId = 0;
constexpr size_t kMaxTrackedEffects = 1024;
}  // namespace

AudioEngine::~AudioEngine() = default;

AudioEngine& AudioEngine::instance() {
    return *current();
}

void AudioEngine::install(std::unique_ptr<AudioEngine> engine) {
    // The previous engine is destroyed here, so references taken from instance() earlier become
    // invalid. Null brings back the silent engine.
    current() = engine ? std::move(engine) : std::make_unique<AudioEngine>();
}

void AudioEngine::setClock(std::function<double()> clock) {
    clockStore() = std::move(clock);
}

double AudioEngine::now() {
    const auto& clock = clockStore();
    // Without a clock, events are stamped 0.
    return clock ? clock() : 0.0;
}

unsigned AudioEngine::nextId() {
    return ++g_lastId;
}

void AudioEngine::record(const std::string& action, const std::string& file, unsigned id,
                         bool loop) {
    // At twice the limit the log is cut to the newest kEventLogKept - 1 events, and the one added
    // below makes it kEventLogKept. Trimming in bulk avoids shifting the vector on each call.
    if (log_.size() >= 2 * kEventLogKept) {
        log_.erase(log_.begin(), log_.end() - static_cast<long>(kEventLogKept) + 1);
    }
    log_.push_back(AudioEvent{now(), file, action, id, loop});
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) {
    record("preloadBackgroundMusic", file);
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    musicFile_ = file;
    musicPlaying_ = true;
    musicPaused_ = false;
    musicLoop_ = loop;
    record("playBackgroundMusic", file, 0, loop);
}

void AudioEngine::stopBackgroundMusic() {
    musicPlaying_ = false;
    musicPaused_ = false;
    record("stopBackgroundMusic", musicFile_);
}

void AudioEngine::pauseBackgroundMusic() {
    // Only a real change is logged, so pausing twice or pausing stopped music leaves no event.
    if (musicPlaying_ && !musicPaused_) {
        musicPaused_ = true;
        record("pauseBackgroundMusic", musicFile_);
    }
}

void AudioEngine::resumeBackgroundMusic() {
    if (musicPlaying_ && musicPaused_) {
        musicPaused_ = false;
        record("resumeBackgroundMusic", musicFile_);
    }
}

bool AudioEngine::isBackgroundMusicPlaying() {
    return musicPlaying_ && !musicPaused_;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioEngine::getBackgroundMusicVolume() {
    return musicVolume_;
}

void AudioEngine::preloadEffect(const std::string& file) {
    record("preloadEffect", file);
}

unsigned AudioEngine::playEffect(const std::string& file, bool loop) {
    unsigned id = nextId();
    if (effects_.size() >= kMaxTrackedEffects) {
        // Silent effects never end on their own; forget the oldest one-shot.
        auto oldest = std::find_if(effects_.begin(), effects_.end(),
                                   [](const auto& e) { return !e.second.loop; });
        // If everything tracked is looping, the first entry goes instead, so the table never grows
        // past the limit.
        effects_.erase(oldest != effects_.end() ? oldest : effects_.begin());
    }
    effects_[id] = Effect{file, loop, false};
    record("playEffect", file, id, loop);
    return id;
}

void AudioEngine::pauseEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end() && !it->second.paused) {
        it->second.paused = true;
        record("pauseEffect", it->second.file, id);
    }
}

void AudioEngine::resumeEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end() && it->second.paused) {
        it->second.paused = false;
        record("resumeEffect", it->second.file, id);
    }
}

void AudioEngine::stopEffect(unsigned id) {
    auto it = effects_.find(id);
    if (it != effects_.end()) {
        // Copied first, because erasing the entry destroys the name that the event still needs.
        std::string file = it->second.file;
        effects_.erase(it);
        record("stopEffect", file, id);
    }
}

void AudioEngine::pauseAllEffects() {
    for (auto& [id, e] : effects_) {
        e.paused = true;
    }
    record("pauseAllEffects");
}

void AudioEngine::resumeAllEffects() {
    for (auto& [id, e] : effects_) {
        // This also resumes effects that were paused one by one, since a single flag covers both
        // cases.
        e.paused = false;
    }
    record("resumeAllEffects");
}

void AudioEngine::stopAllEffects() {
    effects_.clear();
    record("stopAllEffects");
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float AudioEngine::getEffectsVolume() {
    return effectsVolume_;
}

void AudioEngine::update(float) {}

void AudioEngine::effectFinished(unsigned id) {
    // Leaves no event, unlike stopEffect(), and an unknown id is ignored.
    effects_.erase(id);
}

void AudioEngine::musicFinished() {
    // Music that was already stopped does not log a finish as well.
    if (musicPlaying_) {
        musicPlaying_ = false;
        musicPaused_ = false;
        record("backgroundMusicFinished", musicFile_);
    }
}

std::string AudioEngine::effectFile(unsigned id) const {
    auto it = effects_.find(id);
    // An id that is no longer tracked gives an empty name.
    return it == effects_.end() ? std::string() : it->second.file;
}

std::vector<unsigned> AudioEngine::activeEffects() const {
    std::vector<unsigned> ids;
    for (const auto& [id, e] : effects_) {
        ids.push_back(id);
    }
    return ids;
}

bool AudioEngine::isEffectPaused(unsigned id) const {
    auto it = effects_.find(id);
    return it != effects_.end() && it->second.paused;
}

}  // namespace engine
