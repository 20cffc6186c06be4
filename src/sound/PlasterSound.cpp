/*
 * Sets up a one-slot bank for the plaster effect file.
 */
#include "sound/PlasterSound.h"

#include "engine/core/Create.h"

PlasterSound* PlasterSound::create() {
    return engine::create<PlasterSound>();
}

PlasterSound::PlasterSound() : SoundBank({"25_houtai.ogg"}) {}
