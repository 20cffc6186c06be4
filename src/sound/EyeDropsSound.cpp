/*
 * Sets up a one-file bank, with the file in slot 0.
 */
#include "sound/EyeDropsSound.h"

#include "engine/core/Create.h"

EyeDropsSound* EyeDropsSound::create() {
    return engine::create<EyeDropsSound>();
}

EyeDropsSound::EyeDropsSound() : SoundBank({"19_eyedrop.ogg"}) {}
