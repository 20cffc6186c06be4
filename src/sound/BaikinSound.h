/*
 * Gives each of the eleven effects its own set of calls, forwarded to SoundBank by slot number.
 * Names count from 1 and slots from 0, so effect n uses slot n - 1. Each slot keeps its own id, so
 * pausing or stopping one effect leaves the others playing.
 */
#pragma once

#include "sound/SoundBank.h"

// The germs in the zoom views.
class BaikinSound : public SoundBank {
  public:
    static BaikinSound* create();
    BaikinSound();

    // Playing again overwrites the id in slot 0, so a later pause or stop no longer reaches the
    // earlier play.
    void play_baikin_1_effect() { playSlot(0); }
    // Const because only a play changes the stored id; it survives the pause, which is what lets
    // resume find the same play.
    void pause_baikin_1_effect() const { pauseSlot(0); }
    void resume_baikin_1_effect() const { resumeSlot(0); }
    void stop_baikin_1_effect() const { stopSlot(0); }

    void play_baikin_2_effect() { playSlot(1); }
    void pause_baikin_2_effect() const { pauseSlot(1); }
    void resume_baikin_2_effect() const { resumeSlot(1); }
    void stop_baikin_2_effect() const { stopSlot(1); }

    void play_baikin_3_effect() { playSlot(2); }
    void pause_baikin_3_effect() const { pauseSlot(2); }
    void resume_baikin_3_effect() const { resumeSlot(2); }
    void stop_baikin_3_effect() const { stopSlot(2); }

    void play_baikin_4_effect() { playSlot(3); }
    void pause_baikin_4_effect() const { pauseSlot(3); }
    void resume_baikin_4_effect() const { resumeSlot(3); }
    void stop_baikin_4_effect() const { stopSlot(3); }

    void play_baikin_5_effect() { playSlot(4); }
    void pause_baikin_5_effect() const { pauseSlot(4); }
    void resume_baikin_5_effect() const { resumeSlot(4); }
    void stop_baikin_5_effect() const { stopSlot(4); }

    // The number in the name is one above the slot: baikin_6.ogg is the sixth file in the
    // constructor's list, slot 5.
    void play_baikin_6_effect() { playSlot(5); }
    void pause_baikin_6_effect() const { pauseSlot(5); }
    void resume_baikin_6_effect() const { resumeSlot(5); }
    void stop_baikin_6_effect() const { stopSlot(5); }

    void play_baikin_7_effect() { playSlot(6); }
    void pause_baikin_7_effect() const { pauseSlot(6); }
    void resume_baikin_7_effect() const { resumeSlot(6); }
    void stop_baikin_7_effect() const { stopSlot(6); }

    void play_baikin_8_effect() { playSlot(7); }
    void pause_baikin_8_effect() const { pauseSlot(7); }
    void resume_baikin_8_effect() const { resumeSlot(7); }
    void stop_baikin_8_effect() const { stopSlot(7); }

    void play_baikin_9_effect() { playSlot(8); }
    void pause_baikin_9_effect() const { pauseSlot(8); }
    void resume_baikin_9_effect() const { resumeSlot(8); }
    void stop_baikin_9_effect() const { stopSlot(8); }

    void play_baikin_10_effect() { playSlot(9); }
    void pause_baikin_10_effect() const { pauseSlot(9); }
    void resume_baikin_10_effect() const { resumeSlot(9); }
    void stop_baikin_10_effect() const { stopSlot(9); }

    // Slot 10 is the last one. playSlot ignores a higher number, so a further effect needs its
    // file in the constructor's list as well.
    void play_baikin_11_effect() { playSlot(10); }
    void pause_baikin_11_effect() const { pauseSlot(10); }
    void resume_baikin_11_effect() const { resumeSlot(10); }
    void stop_baikin_11_effect() const { stopSlot(10); }
};
