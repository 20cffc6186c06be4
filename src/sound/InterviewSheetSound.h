/*
 * Forwards the note's effects to the bank by slot. Slots follow the constructor's first list; its
 * second list sets only the preload order and has no bearing on these numbers.
 */
#pragma once

#include "sound/SoundBank.h"

// The medical note: pencil marks, thermometer, sliding in.
class InterviewSheetSound : public SoundBank {
  public:
    static InterviewSheetSound* create();
    InterviewSheetSound();

    void play_5_pencil_maru_effect() { playSlot(0); }
    void pause_5_pencil_maru_effect() const { pauseSlot(0); }
    void resume_5_pencil_maru_effect() const { resumeSlot(0); }
    void stop_5_pencil_maru_effect() const { stopSlot(0); }

    void play_5_pencil_batsu_effect() { playSlot(1); }
    void pause_5_pencil_batsu_effect() const { pauseSlot(1); }
    void resume_5_pencil_batsu_effect() const { resumeSlot(1); }
    void stop_5_pencil_batsu_effect() const { stopSlot(1); }

    void play_6_taionkei_effect() { playSlot(2); }
    void pause_6_taionkei_effect() const { pauseSlot(2); }
    void resume_6_taionkei_effect() const { resumeSlot(2); }
    void stop_6_taionkei_effect() const { stopSlot(2); }

    // Slot 3 records an id like the others, readable through effectId, though this class offers
    // only play for it.
    void play_4_monshin_slide_effect() { playSlot(3); }
};
