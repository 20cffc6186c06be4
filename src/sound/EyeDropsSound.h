/*
 * Forwards the eye drop calls to slot 0, the place of the constructor's single file in the bank.
 */
#pragma once

#include "sound/SoundBank.h"

// The eye drops.
class EyeDropsSound : public SoundBank {
  public:
    static EyeDropsSound* create();
    EyeDropsSound();

    void play_19_eyedrop_effect() { playSlot(0); }
    void pause_19_eyedrop_effect() const { pauseSlot(0); }
    void resume_19_eyedrop_effect() const { resumeSlot(0); }
    void stop_19_eyedrop_effect() const { stopSlot(0); }
};
