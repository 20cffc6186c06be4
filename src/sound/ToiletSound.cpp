/*
 * Makes a bank with one effect, 18_toilet.ogg, in slot 0.
 */
#include "sound/ToiletSound.h"

#include "engine/core/Create.h"

ToiletSound* ToiletSound::create() {
    return engine::create<ToiletSound>();
}

ToiletSound::ToiletSound() : SoundBank({"18_toilet.ogg"}) {}
