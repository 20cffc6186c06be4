/*
 * Offers separate calls for each step's effect, forwarded to the bank by slot. Nothing here chains
 * the steps: the caller decides when each one plays, and starting one does not stop the one
 * before.
 */
#pragma once

#include "sound/SoundBank.h"

// The heal sequence after each cure.
class CureSound : public SoundBank {
  public:
    static CureSound* create();
    CureSound();

    // Steps 1 to 5 use the slot one below their number, here 0.
    void play_cure_1_effect() { playSlot(0); }
    void pause_cure_1_effect() const { pauseSlot(0); }
    void resume_cure_1_effect() const { resumeSlot(0); }
    void stop_cure_1_effect() const { stopSlot(0); }

    void play_cure_2_effect() { playSlot(1); }
    void pause_cure_2_effect() const { pauseSlot(1); }
    void resume_cure_2_effect() const { resumeSlot(1); }
    void stop_cure_2_effect() const { stopSlot(1); }

    void play_cure_3_effect() { playSlot(2); }
    void pause_cure_3_effect() const { pauseSlot(2); }
    void resume_cure_3_effect() const { resumeSlot(2); }
    void stop_cure_3_effect() const { stopSlot(2); }

    void play_cure_4_effect() { playSlot(3); }
    void pause_cure_4_effect() const { pauseSlot(3); }
    void resume_cure_4_effect() const { resumeSlot(3); }
    void stop_cure_4_effect() const { stopSlot(3); }

    void play_cure_5_effect() { playSlot(4); }
    void pause_cure_5_effect() const { pauseSlot(4); }
    void resume_cure_5_effect() const { resumeSlot(4); }
    void stop_cure_5_effect() const { stopSlot(4); }

    // Step 6 is split into two files with a slot each, so both parts can be paused or stopped
    // separately.
    void play_cure_6_1_effect() { playSlot(5); }
    void pause_cure_6_1_effect() const { pauseSlot(5); }
    void resume_cure_6_1_effect() const { resumeSlot(5); }
    void stop_cure_6_1_effect() const { stopSlot(5); }

    // The second part takes slot 6, so a seventh step would need slot 7, not 6.
    void play_cure_6_2_effect() { playSlot(6); }
    void pause_cure_6_2_effect() const { pauseSlot(6); }
    void resume_cure_6_2_effect() const { resumeSlot(6); }
    void stop_cure_6_2_effect() const { stopSlot(6); }
};
