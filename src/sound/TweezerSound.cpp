/*
 * Makes a bank with one effect, 26_pinsetto.ogg, in slot 0.
 */
#include "sound/TweezerSound.h"

#include "engine/core/Create.h"

TweezerSound* TweezerSound::create() {
    return engine::create<TweezerSound>();
}

TweezerSound::TweezerSound() : SoundBank({"26_pinsetto.ogg"}) {}
