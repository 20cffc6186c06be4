/*
 * Forwards the curtain calls to slot 0; a new play replaces the stored id, so stop reaches the
 * newest play.
 */
#pragma once

#include "sound/SoundBank.h"

// The curtain before the X-ray.
class CurtainSound : public SoundBank {
  public:
    static CurtainSound* create();
    CurtainSound();

    void play_14_curtain_free_effect() { playSlot(0); }
    void pause_14_curtain_free_effect() const { pauseSlot(0); }
    void resume_14_curtain_free_effect() const { resumeSlot(0); }
    void stop_14_curtain_free_effect() const { stopSlot(0); }
};
