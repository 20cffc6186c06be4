/*
 * Steers the single tweezer sound through slot 0, the first and last entry of the constructor's
 * list.
 */
#pragma once

#include "sound/SoundBank.h"

// The tweezers.
class TweezerSound : public SoundBank {
  public:
    static TweezerSound* create();
    TweezerSound();

    void play_26_pinsetto_effect() { playSlot(0); }
    void pause_26_pinsetto_effect() const { pauseSlot(0); }
    void resume_26_pinsetto_effect() const { resumeSlot(0); }
    void stop_26_pinsetto_effect() const { stopSlot(0); }
};
