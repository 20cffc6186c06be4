/*
 * Builds the bank from three listening sounds, whose order in the list fixes their slots: head 0,
 * lungs 1, heart 2.
 */
#include "sound/StethoscopeSound.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Create.h"

StethoscopeSound* StethoscopeSound::create() {
    return engine::create<StethoscopeSound>();
}

StethoscopeSound::StethoscopeSound()
    : SoundBank({"11_cyoushinki_head.ogg", "12_cyoushinki_lung.ogg", "13_cyoushinki_heart.ogg"}) {}

void StethoscopeSound::stopAllEffect() const {
    engine::AudioEngine::instance().stopAllEffects();
}
