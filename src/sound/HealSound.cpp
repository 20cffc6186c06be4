/*
 * Sets up a one-slot bank and preloads its file through SoundBank.
 */
#include "sound/HealSound.h"

#include "engine/core/Create.h"

HealSound* HealSound::create() {
    return engine::create<HealSound>();
}

HealSound::HealSound() : SoundBank({"30_heal_01.ogg"}) {}
