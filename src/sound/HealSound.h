#pragma once

#include "sound/SoundBank.h"

// A heal chime (kept for completeness; the game does not play it).
class HealSound : public SoundBank {
  public:
    static HealSound* create();
    HealSound();

    void play_30_heal_01_effect() { playSlot(0); }
    void pause_30_heal_01_effect() const { pauseSlot(0); }
    void resume_30_heal_01_effect() const { resumeSlot(0); }
    void stop_30_heal_01_effect() const { stopSlot(0); }
};
