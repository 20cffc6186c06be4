/*
 * Forwards each named call to slot 0 of the bank; playing stores an id there, and the const calls
 * read it.
 */
#pragma once

#include "sound/SoundBank.h"

// The antiseptic tool.
class AntisepticSound : public SoundBank {
  public:
    static AntisepticSound* create();
    AntisepticSound();

    void play_17_syoudoku_free_effect() { playSlot(0); }
    void pause_17_syoudoku_free_effect() const { pauseSlot(0); }
    void resume_17_syoudoku_free_effect() const { resumeSlot(0); }
    void stop_17_syoudoku_free_effect() const { stopSlot(0); }
};
