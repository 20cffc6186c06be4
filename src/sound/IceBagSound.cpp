/*
 * Sets up a one-slot bank for the ice bag effect.
 */
#include "sound/IceBagSound.h"

#include "engine/core/Create.h"

IceBagSound* IceBagSound::create() {
    return engine::create<IceBagSound>();
}

IceBagSound::IceBagSound() : SoundBank({"20_ice.ogg"}) {}
