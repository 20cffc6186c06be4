/*
 * Keeps one effect id per slot and passes play, pause, resume and stop on to the shared audio
 * engine. A play writes the id; the other calls look it up and skip the engine when there is none.
 */
#include "sound/SoundBank.h"

#include <utility>

#include "engine/audio/AudioEngine.h"

SoundBank::SoundBank(std::vector<std::string> files, std::vector<std::string> preloadOrder)
    : files_(std::move(files)), preloadOrder_(std::move(preloadOrder)) {
    // Without a separate order, files are preloaded in slot order.
    if (preloadOrder_.empty()) {
        preloadOrder_ = files_;
    }
    ids_.assign(files_.size(), kNoEffect);
}

// Leaves files_ empty, so playSlot does nothing in such a bank and plays must go through
// playFileInSlot.
SoundBank::SoundBank(size_t slots) : ids_(slots, kNoEffect) {}

bool SoundBank::init() {
    preload(preloadOrder_);
    return true;
}

void SoundBank::preload(const std::vector<std::string>& files) {
    auto& audio = engine::AudioEngine::instance();
    for (const auto& file : files) {
        audio.preloadEffect(file);
    }
}

unsigned SoundBank::effectId(size_t slot) const {
    // A slot past the end reads as never played, which spares the callers their own range check.
    return slot < ids_.size() ? ids_[slot] : kNoEffect;
}

void SoundBank::playSlot(size_t slot) {
    if (slot < files_.size()) {
        playFileInSlot(files_[slot], slot);
    }
}

void SoundBank::playFileInSlot(const std::string& file, size_t slot) {
    if (slot < ids_.size()) {
        ids_[slot] = engine::AudioEngine::instance().playEffect(file, false);
    }
}

void SoundBank::pauseSlot(size_t slot) const {
    if (effectId(slot) != kNoEffect) {
        engine::AudioEngine::instance().pauseEffect(effectId(slot));
    }
}

void SoundBank::resumeSlot(size_t slot) const {
    if (effectId(slot) != kNoEffect) {
        engine::AudioEngine::instance().resumeEffect(effectId(slot));
    }
}

void SoundBank::stopSlot(size_t slot) const {
    if (effectId(slot) != kNoEffect) {
        engine::AudioEngine::instance().stopEffect(effectId(slot));
    }
}
