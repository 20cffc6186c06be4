/*
 * Sets up a one-slot bank for the medicine effect file.
 */
#include "sound/MedicineSound.h"

#include "engine/core/Create.h"

MedicineSound* MedicineSound::create() {
    return engine::create<MedicineSound>();
}

MedicineSound::MedicineSound() : SoundBank({"16_nomigusuri.ogg"}) {}
