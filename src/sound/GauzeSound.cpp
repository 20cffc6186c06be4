/*
 * Sets up a one-slot bank for the gauze effect file.
 */
#include "sound/GauzeSound.h"

#include "engine/core/Create.h"

GauzeSound* GauzeSound::create() {
    return engine::create<GauzeSound>();
}

GauzeSound::GauzeSound() : SoundBank({"23_gauze_free.ogg"}) {}
