/*
 * Sets up a bank whose single file takes slot 0.
 */
#include "sound/BandageSound.h"

#include "engine/core/Create.h"

BandageSound* BandageSound::create() {
    return engine::create<BandageSound>();
}

BandageSound::BandageSound() : SoundBank({"24_bansoukou.ogg"}) {}
