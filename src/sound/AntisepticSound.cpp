/*
 * Sets up a bank with one file, which therefore sits in slot 0.
 */
#include "sound/AntisepticSound.h"

#include "engine/core/Create.h"

AntisepticSound* AntisepticSound::create() {
    return engine::create<AntisepticSound>();
}

AntisepticSound::AntisepticSound() : SoundBank({"17_syoudoku_free.ogg"}) {}
