/*
 * Forwards the medicine calls to slot 0; playing twice leaves only the second play within reach of
 * pause and stop.
 */
#pragma once

#include "sound/SoundBank.h"

// The medicine.
class MedicineSound : public SoundBank {
  public:
    static MedicineSound* create();
    MedicineSound();

    void play_16_nomigusuri_effect() { playSlot(0); }
    void pause_16_nomigusuri_effect() const { pauseSlot(0); }
    void resume_16_nomigusuri_effect() const { resumeSlot(0); }
    void stop_16_nomigusuri_effect() const { stopSlot(0); }
};
