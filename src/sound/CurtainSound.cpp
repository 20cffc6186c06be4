/*
 * Sets up a bank whose only file sits in slot 0.
 */
#include "sound/CurtainSound.h"

#include "engine/core/Create.h"

CurtainSound* CurtainSound::create() {
    return engine::create<CurtainSound>();
}

CurtainSound::CurtainSound() : SoundBank({"14_curtain_free.ogg"}) {}
