/*
 * Wraps a one-effect SoundBank: the four calls address slot 0, the single file the constructor
 * lists.
 */
#pragma once

#include "sound/SoundBank.h"

// The toilet.
class ToiletSound : public SoundBank {
  public:
    static ToiletSound* create();
    ToiletSound();

    void play_18_toilet_effect() { playSlot(0); }
    void pause_18_toilet_effect() const { pauseSlot(0); }
    void resume_18_toilet_effect() const { resumeSlot(0); }
    void stop_18_toilet_effect() const { stopSlot(0); }
};
