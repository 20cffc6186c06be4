#include "engine/audio/sdl/SdlMixerAudio.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/audio/sdl/MixerDevice.h"
#include "engine/io/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
constexpr int kInitialChannels = 16;
}

SdlMixerAudio::SdlMixerAudio() {
    if (MixerDevice::isOpen()) {
        becomeReady();
    }
}

SdlMixerAudio::~SdlMixerAudio() {
    decoder_.reset();
    if (ready_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
}

void SdlMixerAudio::waitForDevice() {
    if (ready_ || deviceFailed_) {
        return;
    }
    std::string problem;
    if (MixerDevice::finishOpening(false, problem)) {
        becomeReady();
    } else if (!MixerDevice::isOpening()) {
        deviceFailed_ = true;
        Log::error(Log::defaultTag(), "audio: %s; sound is off",
                   problem.empty() ? "no mixer" : problem.c_str());
    }
}

void SdlMixerAudio::becomeReady() {
    ready_ = true;
    decoder_ = std::make_unique<EffectDecoder>();
    owner_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), 0);
    Mix_Volume(-1, toMixerVolume(getEffectsVolume()));
    Mix_VolumeMusic(toMixerVolume(getBackgroundMusicVolume()));
    startPendingSound();
}

// What the game started while the device was opening starts now.
void SdlMixerAudio::startPendingSound() {
    if (AudioEngine::isBackgroundMusicPlaying() || isBackgroundMusicPaused()) {
        if (Mix_Music* music = bank_.music(backgroundMusicFile())) {
            Mix_PlayMusic(music, isBackgroundMusicLooping() ? -1 : 1);
            if (isBackgroundMusicPaused()) {
                Mix_PauseMusic();
            }
        } else {
            musicFinished();
        }
    }
    std::vector<unsigned> started;
    for (const auto& [id, effect] : effects()) {
        started.push_back(id);
    }
    for (unsigned id : started) {
        startOrWait(id);
    }
}

// The decoder's result, once it is there (or at once with `wait`). One it
// could not decode is tried here, which reports why and plays nothing.
void SdlMixerAudio::collectDecoded(bool wait) {
    if (decoder_ && decoder_->busy() && (wait || decoder_->finished())) {
        std::string name = decoder_->current();
        std::unique_ptr<EffectSamples> samples = decoder_->take();
        if (samples != nullptr) {
            bank_.adopt(name, std::move(samples));
        } else {
            bank_.effect(name);
        }
    }
}

void SdlMixerAudio::waitForDecoder() {
    collectDecoded(true);
    startWaiting();
    while (decodeWaiting()) {
        collectDecoded(true);
        startWaiting();
    }
}

// A played effect's samples go to the decoder before any preloaded one.
bool SdlMixerAudio::decodeWaiting() {
    if (!decoder_ || decoder_->busy()) {
        return false;
    }
    for (unsigned id : waiting_) {
        auto waiting = effects().find(id);
        if (waiting != effects().end() && !bank_.has(waiting->second.file)) {
            const std::string& file = waiting->second.file;
            std::string path = FileUtils::instance().fullPathForFilename(file);
            if (path.empty()) {
                bank_.effect(file);  // gone since it was played: reports it missing
                continue;
            }
            return decoder_->start(file, path);
        }
    }
    return false;
}

// Plays at once when the samples are there (or the file is known to be
// missing), else once the decoder has them.
void SdlMixerAudio::startOrWait(unsigned id) {
    auto effect = effects().find(id);
    if (effect == effects().end()) {
        return;
    }
    const std::string& file = effect->second.file;
    if (bank_.has(file) || !decoder_ || FileUtils::instance().fullPathForFilename(file).empty()) {
        startNow(id, bank_.effect(file));  // a missing one is reported and plays nothing
        return;
    }
    waiting_.push_back(id);
    decodeWaiting();
}

// The waiting effects whose samples have come; stopped ones are dropped.
void SdlMixerAudio::startWaiting() {
    std::vector<unsigned> waiting;
    waiting.swap(waiting_);
    for (unsigned id : waiting) {
        auto effect = effects().find(id);
        if (effect == effects().end()) {
            continue;
        }
        if (bank_.has(effect->second.file)) {
            startNow(id, bank_.effect(effect->second.file));
        } else {
            waiting_.push_back(id);
        }
    }
}

// The next preloaded effect goes to the decoder when it is free.
void SdlMixerAudio::decodeAhead() {
    if (decodeWaiting()) {
        return;
    }
    while (decoder_ && !decoder_->busy() && !toDecode_.empty() && bank_.decodedBytes() < budget_) {
        std::string file = toDecode_.front();
        toDecode_.pop_front();
        if (bank_.has(file)) {
            continue;
        }
        std::error_code ec;
        std::string path = FileUtils::instance().fullPathForFilename(file);
        auto bytes = path.empty() ? 0 : std::filesystem::file_size(path, ec);
        if (!path.empty() && !ec && bytes > static_cast<uintmax_t>(kAheadDecodeFileBytes)) {
            continue;  // long: decoded when it is played
        }
        if (!path.empty()) {
            decoder_->start(file, path);
            return;
        }
        bank_.effect(file);  // reports it missing
    }
}

bool SdlMixerAudio::isPlayingFile(const std::string& file) const {
    return std::any_of(channels_.begin(), channels_.end(),
                       [&](const auto& live) { return effectFile(live.first) == file; });
}

// After an effect ends: a long one's samples (many megabytes) go at once,
// to be decoded again when replayed, a short one is kept in its smallest
// form, and the rest stay within the budget.
void SdlMixerAudio::releaseSamples(const std::string& file) {
    const EffectSamples* samples = bank_.find(file);
    if (samples != nullptr && !isPlayingFile(file)) {
        if (samples->playingBytes() > kKeptSampleBytes) {
            bank_.forget(file);
        } else {
            bank_.fold(file);
        }
    }
    bank_.trim(budget_, [this](const std::string& name) { return isPlayingFile(name); });
}

int SdlMixerAudio::toMixerVolume(float volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

void SdlMixerAudio::preloadBackgroundMusic(const std::string& file) {
    if (ready_) {
        bank_.music(file);
    }
    AudioEngine::preloadBackgroundMusic(file);
}

void SdlMixerAudio::playBackgroundMusic(const std::string& file, bool loop) {
    AudioEngine::playBackgroundMusic(file, loop);
    if (!ready_) {
        return;
    }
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
    if (ready_) {
        Mix_HaltMusic();
    }
    AudioEngine::stopBackgroundMusic();
}

void SdlMixerAudio::pauseBackgroundMusic() {
    if (ready_) {
        Mix_PauseMusic();
    }
    AudioEngine::pauseBackgroundMusic();
}

void SdlMixerAudio::resumeBackgroundMusic() {
    if (ready_) {
        Mix_ResumeMusic();
    }
    AudioEngine::resumeBackgroundMusic();
}

void SdlMixerAudio::setBackgroundMusicVolume(float volume) {
    AudioEngine::setBackgroundMusicVolume(volume);
    if (ready_) {
        Mix_VolumeMusic(toMixerVolume(getBackgroundMusicVolume()));
    }
}

void SdlMixerAudio::preloadEffect(const std::string& file) {
    if (!bank_.has(file)) {
        toDecode_.push_back(file);
    }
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
    if (ready_) {
        startOrWait(id);  // else it starts when the device is open
    }
    return id;
}

// Starts `id` on a channel with its samples, as it stands now (paused
// effects start paused); silent and finished when there is nothing to play.
void SdlMixerAudio::startNow(unsigned id, Mix_Chunk* chunk) {
    auto effect = effects().find(id);
    if (effect == effects().end()) {
        return;
    }
    const bool paused = effect->second.paused;
    int channel = chunk != nullptr ? startOnChannel(chunk, effect->second.loop) : -1;
    if (channel < 0 || channel >= static_cast<int>(owner_.size())) {
        effectFinished(id);  // silent: missing, undecodable or no channel
        return;
    }
    unsigned previous = owner_[static_cast<size_t>(channel)];
    if (previous != 0) {
        finish(previous);  // that sound ended; its id must not reach this channel
    }
    owner_[static_cast<size_t>(channel)] = id;
    channels_[id] = channel;
    Mix_Volume(channel, toMixerVolume(getEffectsVolume()));
    if (paused) {
        Mix_Pause(channel);
    }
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
    releaseSamples(file);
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
    std::string file = effectFile(id);
    if (channel >= 0) {
        owner_[static_cast<size_t>(channel)] = 0;
        channels_.erase(id);
        Mix_HaltChannel(channel);
    }
    AudioEngine::stopEffect(id);
    if (ready_) {
        releaseSamples(file);
    }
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
    waiting_.clear();
    std::fill(owner_.begin(), owner_.end(), 0);
    if (ready_) {
        Mix_HaltChannel(-1);
        bank_.foldAll();
    }
    AudioEngine::stopAllEffects();
}

void SdlMixerAudio::setEffectsVolume(float volume) {
    AudioEngine::setEffectsVolume(volume);
    if (ready_) {
        Mix_Volume(-1, toMixerVolume(getEffectsVolume()));
    }
}

void SdlMixerAudio::update(float dt) {
    AudioEngine::update(dt);
    if (!ready_) {
        waitForDevice();
        return;  // the frame that opened the device decodes nothing more
    }
    std::vector<unsigned> ended;
    for (const auto& [id, channel] : channels_) {
        if (Mix_Playing(channel) == 0) {
            ended.push_back(id);
        }
    }
    for (unsigned id : ended) {
        finish(id);
    }
    collectDecoded(false);
    startWaiting();
    bool musicActive = AudioEngine::isBackgroundMusicPlaying();
    if (musicActive && !isBackgroundMusicLooping() && Mix_PlayingMusic() == 0) {
        musicFinished();
    }
    decodeAhead();
}

}  // namespace engine
