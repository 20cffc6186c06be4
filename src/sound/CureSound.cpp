/*
 * Fills a seven-slot bank; step 6 has two files, in slots 5 and 6.
 */
#include "sound/CureSound.h"

#include "engine/core/Create.h"

CureSound* CureSound::create() {
    return engine::create<CureSound>();
}

CureSound::CureSound()
    : SoundBank({"cure1.ogg", "cure2.ogg", "cure3.ogg", "cure4.ogg", "cure5.ogg", "cure6_1.ogg",
                 "cure6_2.ogg"}) {}
