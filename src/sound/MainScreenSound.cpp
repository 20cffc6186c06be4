/*
 * Plays music and effects by calling the audio engine directly with file names. SoundBank is used
 * here just for preloading: no slot is ever filled, so effectId keeps returning kNoEffect.
 * Stopping and pausing therefore act on the engine's whole music or effect channel rather than on
 * one play.
 */
#include "sound/MainScreenSound.h"

#include "engine/audio/AudioEngine.h"
#include "engine/core/Create.h"

namespace {

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

}  // namespace

MainScreenSound* MainScreenSound::create() {
    return engine::create<MainScreenSound>();
}

// Everything is preloaded as an effect, the music tracks too.
MainScreenSound::MainScreenSound()
    : SoundBank({"hsp2.ogg", "hsp3.ogg", "1_owl.ogg", "2_chicken.ogg", "roulette_s.ogg",
                 "hsproom.ogg", "gaya_doctor.ogg", "hsp1.ogg"}) {}

void MainScreenSound::play_hsp1() {
    audio().playBackgroundMusic("hsp1.ogg", false);
}

void MainScreenSound::play_hsp() {
    audio().playBackgroundMusic("hsp.ogg", true);
}

void MainScreenSound::play_hsp2() {
    audio().playBackgroundMusic("hsp2.ogg", true);
}

// The same file also serves as music in play_hsp3_bg; as an effect it sounds once and leaves the
// current music running.
void MainScreenSound::play_hsp3() {
    audio().playEffect("hsp3.ogg", false);
}

void MainScreenSound::play_hsp3_bg() {
    audio().playBackgroundMusic("hsp3.ogg", true);
}

void MainScreenSound::play_1_owl() {
    audio().playEffect("1_owl.ogg", false);
}

void MainScreenSound::play_2_chicken() {
    audio().playEffect("2_chicken.ogg", false);
}

void MainScreenSound::play_roulette_s() {
    audio().playEffect("roulette_s.ogg", false);
}

void MainScreenSound::play_hsproom() {
    audio().playBackgroundMusic("hsproom.ogg", true);
}

void MainScreenSound::play_gaya_doctor() {
    audio().playBackgroundMusic("gaya_doctor.ogg", true);
}

// Stops effects started by other banks as well, since they share the one audio engine.
void MainScreenSound::stopAllSound() {
    audio().stopBackgroundMusic();
    audio().stopAllEffects();
}

void MainScreenSound::pauseSound() {
    audio().pauseBackgroundMusic();
}

void MainScreenSound::resumeSound() {
    audio().resumeBackgroundMusic();
}
