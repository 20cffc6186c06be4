/*
 * Makes a bank with one effect, 21_toothbrush_free.ogg, in slot 0.
 */
#include "sound/ToothBrushSound.h"

#include "engine/core/Create.h"

ToothBrushSound* ToothBrushSound::create() {
    return engine::create<ToothBrushSound>();
}

ToothBrushSound::ToothBrushSound() : SoundBank({"21_toothbrush_free.ogg"}) {}
