#pragma once

#include "sound/SoundBank.h"

// The bandage on an eye or an arm.
class BandageSound : public SoundBank {
  public:
    static BandageSound* create();
    BandageSound();

    void play_24_bansoukou_effect() { playSlot(0); }
    void pause_24_bansoukou_effect() const { pauseSlot(0); }
    void resume_24_bansoukou_effect() const { resumeSlot(0); }
    void stop_24_bansoukou_effect() const { stopSlot(0); }
};
