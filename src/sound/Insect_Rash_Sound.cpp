/*
 * Sets up a one-slot bank with a single file for both treatments.
 */
#include "sound/Insect_Rash_Sound.h"

#include "engine/core/Create.h"

Insect_Rash_Sound* Insect_Rash_Sound::create() {
    return engine::create<Insect_Rash_Sound>();
}

Insect_Rash_Sound::Insect_Rash_Sound() : SoundBank({"22_nurigusuri_free.ogg"}) {}
