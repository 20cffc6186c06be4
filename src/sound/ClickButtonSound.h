/*
 * Offers named calls for six interface effects, each tied to one slot of the bank. The slot is the
 * file's place in the constructor's list, so moving a file there means changing the numbers here
 * too.
 */
#pragma once

#include "sound/SoundBank.h"

// Buttons, switches and page turns.
class ClickButtonSound : public SoundBank {
  public:
    static ClickButtonSound* create();
    ClickButtonSound();

    void play_27_button_01_effect() { playSlot(0); }
    void pause_27_button_01_effect() const { pauseSlot(0); }
    void resume_27_button_01_effect() const { resumeSlot(0); }
    void stop_27_button_01_effect() const { stopSlot(0); }

    // The 9 belongs to the file name; the slot is 1 because this file comes second in the list.
    void play_9_rentgen_switch_effect() { playSlot(1); }
    void pause_9_rentgen_switch_effect() const { pauseSlot(1); }
    void resume_9_rentgen_switch_effect() const { resumeSlot(1); }
    void stop_9_rentgen_switch_effect() const { stopSlot(1); }

    void play_8_cyoushinki_select_effect() { playSlot(2); }
    void pause_8_cyoushinki_select_effect() const { pauseSlot(2); }
    void resume_8_cyoushinki_select_effect() const { resumeSlot(2); }
    void stop_8_cyoushinki_select_effect() const { stopSlot(2); }

    // Has its own slot apart from 27_button_01, so stopping one button effect leaves the other
    // playing.
    void play_28_button_02_effect() { playSlot(3); }
    void pause_28_button_02_effect() const { pauseSlot(3); }
    void resume_28_button_02_effect() const { resumeSlot(3); }
    void stop_28_button_02_effect() const { stopSlot(3); }

    void play_10_item_select_effect() { playSlot(4); }
    void pause_10_item_select_effect() const { pauseSlot(4); }
    void resume_10_item_select_effect() const { resumeSlot(4); }
    void stop_10_item_select_effect() const { stopSlot(4); }

    // Last slot of the bank, 5 for six files.
    void play_7_page_effect() { playSlot(5); }
    void pause_7_page_effect() const { pauseSlot(5); }
    void resume_7_page_effect() const { resumeSlot(5); }
    void stop_7_page_effect() const { stopSlot(5); }
};
