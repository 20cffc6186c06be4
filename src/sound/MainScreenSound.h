#pragma once

#include "sound/SoundBank.h"

// Music and effects of the title and waiting-room screens. Its operations
// keep no effect ids. Starting a background track replaces the one playing.
class MainScreenSound : public SoundBank {
  public:
    static MainScreenSound* create();
    MainScreenSound();

    void play_hsp1();     // music "hsp1.ogg", once
    void play_hsp();      // music "hsp.ogg", looped
    void play_hsp2();     // music "hsp2.ogg", looped
    void play_hsp3();     // effect "hsp3.ogg", once
    void play_hsp3_bg();  // music "hsp3.ogg", looped
    void play_1_owl();
    void play_2_chicken();
    void play_roulette_s();
    void play_hsproom();      // music, looped
    void play_gaya_doctor();  // music, looped
    void stopAllSound();      // the music and every effect
    void pauseSound();        // the music
    void resumeSound();       // the music
};
