/*
 * Forwards the plaster calls to slot 0; a stop before any play finds kNoEffect there and does
 * nothing.
 */
#pragma once

#include "sound/SoundBank.h"

// The plaster; stopped when a visit ends.
class PlasterSound : public SoundBank {
  public:
    static PlasterSound* create();
    PlasterSound();

    void play_25_houtai_effect() { playSlot(0); }
    void pause_25_houtai_effect() const { pauseSlot(0); }
    void resume_25_houtai_effect() const { resumeSlot(0); }
    void stop_25_houtai_effect() const { stopSlot(0); }
};
