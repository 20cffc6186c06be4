/*
 * Builds the process-wide sound hub with its twenty effect banks and forwards the calls that
 * concern sound as a whole to the audio engine. The first shareSoundManager call constructs the
 * object and runs init, so whichever caller comes first bears the cost of making the banks; later
 * calls get the same pointer.
 */
#include "sound/SoundManager.h"

#include "engine/audio/AudioEngine.h"

SoundManager* SoundManager::shareSoundManager() {
    // Made once and kept until the process ends.
    static SoundManager* instance = [] {
        // C++ runs this initializer once, even when two threads race to the first call, so the
        // banks are not built twice.
        auto* manager = new SoundManager();
        manager->init();
        return manager;
    }();
    return instance;
}

SoundManager::SoundManager() = default;

bool SoundManager::init() {
    antisepticSound_ = AntisepticSound::create();
    baikinSound_ = BaikinSound::create();
    bandageSound_ = BandageSound::create();
    characterSound_ = CharacterSound::create(1);
    clickButtonSound_ = ClickButtonSound::create();
    cureSound_ = CureSound::create();
    curtainSound_ = CurtainSound::create();
    eyeDropsSound_ = EyeDropsSound::create();
    gauzeSound_ = GauzeSound::create();
    healSound_ = HealSound::create();
    iceBagSound_ = IceBagSound::create();
    insectRashSound_ = Insect_Rash_Sound::create();
    interviewSheetSound_ = InterviewSheetSound::create();
    mainScreenSound_ = MainScreenSound::create();
    medicineSound_ = MedicineSound::create();
    plasterSound_ = PlasterSound::create();
    stethoscopeSound_ = StethoscopeSound::create();
    toiletSound_ = ToiletSound::create();
    toothBrushSound_ = ToothBrushSound::create();
    tweezerSound_ = TweezerSound::create();
    return true;
}

CharacterSound* SoundManager::getCharacterSound(int character) {
    // Leaves characterSound_ alone: getCharacterSound() without an argument still returns the bank
    // held before. To switch voices, hand the new bank to setCharacterSound.
    return CharacterSound::create(character);
}

void SoundManager::playMusicSplash() {
    engine::AudioEngine::instance().playBackgroundMusic("lumowee.ogg", false);
}

void SoundManager::stopMusicBackground() {
    engine::AudioEngine::instance().stopBackgroundMusic();
}

void SoundManager::stopSoundEffects() {
    engine::AudioEngine::instance().stopAllEffects();
}
