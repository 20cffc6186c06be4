/*
 * Forwards the ice bag calls to slot 0, whose id is set by play and read by the rest.
 */
#pragma once

#include "sound/SoundBank.h"

// The ice bag.
class IceBagSound : public SoundBank {
  public:
    static IceBagSound* create();
    IceBagSound();

    void play_20_ice_effect() { playSlot(0); }
    void pause_20_ice_effect() const { pauseSlot(0); }
    void resume_20_ice_effect() const { resumeSlot(0); }
    void stop_20_ice_effect() const { stopSlot(0); }
};
