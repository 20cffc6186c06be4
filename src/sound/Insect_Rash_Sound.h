/*
 * Forwards its calls to slot 0. Both treatments share that slot, so a stop reaches whichever of
 * them played last through this bank.
 */
#pragma once

#include "sound/SoundBank.h"

// The insect spray and the rash cream.
class Insect_Rash_Sound : public SoundBank {
  public:
    static Insect_Rash_Sound* create();
    Insect_Rash_Sound();

    void play_22_nurigusuri_free_effect() { playSlot(0); }
    void pause_22_nurigusuri_free_effect() const { pauseSlot(0); }
    void resume_22_nurigusuri_free_effect() const { resumeSlot(0); }
    void stop_22_nurigusuri_free_effect() const { stopSlot(0); }
};
