// The sound manager: its banks, the splash music and the screens' music.
#include <string>
#include <vector>

#include "AudioFixture.h"
#include "engine/core/Create.h"
#include "engine/core/RefPtr.h"
#include "sound/SoundManager.h"

namespace {

class SoundManagerTest : public AudioFixture {};

// Creates a manager of its own instead of using the shared one, so its preloads are certain to
// happen during this test and land in the engine that SetUp installed.
TEST_F(SoundManagerTest, InitMakesEveryBankAndPreloadsEveryEffectWithPatientOnesVoice) {
    engine::RefPtr<SoundManager> manager(engine::create<SoundManager>());
    ASSERT_TRUE(manager);
    const std::vector<bool> made = {
        manager->getAntisepticSound() != nullptr,     manager->getBaikinSound() != nullptr,
        manager->getBandageSound() != nullptr,        manager->getCharacterSound() != nullptr,
        manager->getClickButtonSound() != nullptr,    manager->getCureSound() != nullptr,
        manager->getCurtainSound() != nullptr,        manager->getEyeDropsSound() != nullptr,
        manager->getGauzeSound() != nullptr,          manager->getHealSound() != nullptr,
        manager->getIceBagSound() != nullptr,         manager->getInsect_Rash_Sound() != nullptr,
        manager->getInterviewSheetSound() != nullptr, manager->getMainScreenSound() != nullptr,
        manager->getMedicineSound() != nullptr,       manager->getPlasterSound() != nullptr,
        manager->getStethoscopeSound() != nullptr,    manager->getToiletSound() != nullptr,
        manager->getToothBrushSound() != nullptr,     manager->getTweezerSound() != nullptr,
    };
    // The vector comparison also checks the length, so a getter added to the list above needs this
    // 20 raised with it.
    EXPECT_EQ(made, std::vector<bool>(20, true));
    const auto preloads = filesOf("preloadEffect");
    // 1 + 11 + 1 + 7 voice + 6 + 7 + 1 + 1 + 1 + 1 + 1 + 1 + 4 + 8 + 1 + 1 + 3 + 1 + 1 + 1
    EXPECT_EQ(preloads.size(), 59u);
    // The three banks before the voice bank preload 1 + 11 + 1 = 13 files, so index 13 is the
    // first voice line. A file added to one of those banks moves this index as well as the total.
    EXPECT_EQ(preloads[13], "chara1_1.ogg");
    EXPECT_EQ(preloads.back(), "26_pinsetto.ogg");
}

// Two calls must return the same manager, which is what lets the other tests fetch it by raw
// pointer. The music is checked through the engine's state, not through the log.
TEST_F(SoundManagerTest, SplashMusicPlaysOnceAndStopsOnRequest) {
    SoundManager* manager = SoundManager::shareSoundManager();
    EXPECT_EQ(manager, SoundManager::shareSoundManager());
    audio().clearEventLog();
    manager->playMusicSplash();
    EXPECT_EQ(audio().backgroundMusicFile(), "lumowee.ogg");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());
    manager->stopMusicBackground();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
}

// The stethoscope bank has played nothing itself, yet its stopAllEffect must end the effects of
// the toilet and cure banks: the stop covers the whole engine, not one bank's slots.
TEST_F(SoundManagerTest, StoppingEffectsStopsThoseOfEveryBank) {
    SoundManager* manager = SoundManager::shareSoundManager();
    manager->getToiletSound()->play_18_toilet_effect();
    manager->getCureSound()->play_cure_1_effect();
    manager->getStethoscopeSound()->stopAllEffect();
    EXPECT_TRUE(audio().activeEffects().empty());

    // Plays again after everything was stopped, so the manager's own stop has something to end.
    manager->getGauzeSound()->play_23_gauze_free_effect();
    manager->stopSoundEffects();
    EXPECT_TRUE(audio().activeEffects().empty());
}

// Passing a patient gives a separate bank, while the call without an argument gives the manager's
// own. Value 6 belongs to the chara7 files, so the number in a file name is not always the value
// passed in.
TEST_F(SoundManagerTest, AnotherPatientsVoiceBankIsANewBank) {
    SoundManager* manager = SoundManager::shareSoundManager();
    audio().clearEventLog();
    // Held in a RefPtr so that the new bank stays alive while the pointers are compared.
    engine::RefPtr<CharacterSound> voice(manager->getCharacterSound(6));
    EXPECT_NE(voice.get(), manager->getCharacterSound());
    EXPECT_EQ(filesOf("preloadEffect").front(), "chara7_1.ogg");
}

// Tells music from effects by the logged action. The file name alone would not do: hsp3.ogg is
// played as an effect by play_hsp3 and as background music by play_hsp3_bg.
TEST_F(SoundManagerTest, MainScreenOperationsPlayTheirMusicOrEffect) {
    struct Row {
        // A pointer to member, so one loop can call every operation on the same bank.
        void (MainScreenSound::*op)();
        std::string action;
        std::string file;
    };
    const std::vector<Row> rows = {
        {&MainScreenSound::play_hsp1, "playBackgroundMusic", "hsp1.ogg"},
        {&MainScreenSound::play_hsp, "playBackgroundMusic", "hsp.ogg"},
        {&MainScreenSound::play_hsp2, "playBackgroundMusic", "hsp2.ogg"},
        {&MainScreenSound::play_hsp3, "playEffect", "hsp3.ogg"},
        {&MainScreenSound::play_hsp3_bg, "playBackgroundMusic", "hsp3.ogg"},
        {&MainScreenSound::play_1_owl, "playEffect", "1_owl.ogg"},
        {&MainScreenSound::play_2_chicken, "playEffect", "2_chicken.ogg"},
        {&MainScreenSound::play_roulette_s, "playEffect", "roulette_s.ogg"},
        {&MainScreenSound::play_hsproom, "playBackgroundMusic", "hsproom.ogg"},
        {&MainScreenSound::play_gaya_doctor, "playBackgroundMusic", "gaya_doctor.ogg"},
    };
    MainScreenSound* main = SoundManager::shareSoundManager()->getMainScreenSound();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.file);
        audio().clearEventLog();
        (main->*row.op)();
        // Just the events with the expected action are compared, so other actions logged by the
        // same call do not matter, but a second play of that kind would fail.
        EXPECT_EQ(filesOf(row.action), std::vector<std::string>{row.file});
    }
}

// Starting a second piece of music without stopping the first must leave the second as the current
// one. Pause and resume are then checked on it.
TEST_F(SoundManagerTest, RoomMusicIsReplacedBySelectionMusicAndStopAllSilencesEverything) {
    MainScreenSound* main = SoundManager::shareSoundManager()->getMainScreenSound();
    main->play_gaya_doctor();
    main->play_hsproom();
    EXPECT_EQ(audio().backgroundMusicFile(), "hsproom.ogg");
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    main->pauseSound();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    main->resumeSound();
    EXPECT_TRUE(audio().isBackgroundMusicPlaying());

    // An effect is started while the music runs, so stopAllSound has to end both kinds of sound.
    main->play_1_owl();
    main->stopAllSound();
    EXPECT_FALSE(audio().isBackgroundMusicPlaying());
    EXPECT_TRUE(audio().activeEffects().empty());
}

}  // namespace
