/*
 * Steers the single brushing sound through slot 0; the method names drop the "free" that the file
 * name carries.
 */
#pragma once

#include "sound/SoundBank.h"

// The toothbrush.
class ToothBrushSound : public SoundBank {
  public:
    static ToothBrushSound* create();
    ToothBrushSound();

    void play_21_toothbrush_effect() { playSlot(0); }
    void pause_21_toothbrush_effect() const { pauseSlot(0); }
    void resume_21_toothbrush_effect() const { resumeSlot(0); }
    void stop_21_toothbrush_effect() const { stopSlot(0); }
};
