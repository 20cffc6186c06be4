/*
 * Maps named calls onto the numbered slots of SoundBank, with play, pause, resume and stop for
 * each of three sounds. A slot number is a position in the constructor's file list, so reordering
 * that list would make these calls act on the wrong sound.
 */
#pragma once

#include "sound/SoundBank.h"

// The stethoscope at the head, the lungs and the heart.
class StethoscopeSound : public SoundBank {
  public:
    static StethoscopeSound* create();
    StethoscopeSound();

    // Play is the one non-const call in each group: through a const bank a sound can be paused,
    // resumed or stopped, but not started.
    void play_11_cyoushinki_head_effect() { playSlot(0); }
    void pause_11_cyoushinki_head_effect() const { pauseSlot(0); }
    void resume_11_cyoushinki_head_effect() const { resumeSlot(0); }
    void stop_11_cyoushinki_head_effect() const { stopSlot(0); }

    void play_12_cyoushinki_lung_effect() { playSlot(1); }
    void pause_12_cyoushinki_lung_effect() const { pauseSlot(1); }
    void resume_12_cyoushinki_lung_effect() const { resumeSlot(1); }
    void stop_12_cyoushinki_lung_effect() const { stopSlot(1); }

    void play_13_cyoushinki_heart_effect() { playSlot(2); }
    void pause_13_cyoushinki_heart_effect() const { pauseSlot(2); }
    void resume_13_cyoushinki_heart_effect() const { resumeSlot(2); }
    void stop_13_cyoushinki_heart_effect() const { stopSlot(2); }

    // Stops every sound effect, not only the stethoscope's.
    void stopAllEffect() const;
};
