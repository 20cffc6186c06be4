/*
 * Forwards the gauze calls to slot 0; pausing keeps the stored id, so resume continues the same
 * play.
 */
#pragma once

#include "sound/SoundBank.h"

// The gauze.
class GauzeSound : public SoundBank {
  public:
    static GauzeSound* create();
    GauzeSound();

    void play_23_gauze_free_effect() { playSlot(0); }
    void pause_23_gauze_free_effect() const { pauseSlot(0); }
    void resume_23_gauze_free_effect() const { resumeSlot(0); }
    void stop_23_gauze_free_effect() const { stopSlot(0); }
};
