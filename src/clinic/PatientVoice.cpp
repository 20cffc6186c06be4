/*
 * Plays the selected patient's lines one at a time: say() silences the bank through stopAll() and
 * then starts the chosen line. hasCold() only reads the conditions of the visit and touches no
 * sound.
 */
#include "clinic/PatientVoice.h"

#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/DiseaseId.h"
#include "sound/CharacterSound.h"
#include "sound/SoundManager.h"

void PatientVoice::stopAll() {
    SoundManager::shareSoundManager()->getCharacterSound()->stopAllLines();
}

void PatientVoice::say(int line) {
    stopAll();
    CharacterSound* voice = SoundManager::shareSoundManager()->getCharacterSound();
    const int character = DataManager::shareDataManager()->getCharSelected();
    switch (line) {
        case 2:
            voice->play_characterX_2_effect(character);
            break;
        case 3:
            voice->play_characterX_3_effect(character);
            break;
        case 4:
            voice->play_characterX_4_effect(character);
            break;
        case 5:
            voice->play_characterX_5_effect(character);
            break;
        case 6:
            voice->play_characterX_6_effect(character);
            break;
        case 7:
            voice->play_characterX_7_effect(character);
            break;
        // Another number plays nothing, but the lines that were playing have been stopped by then.
        default:
            break;
    }
}

bool PatientVoice::hasCold() {
    const ConditionDataManager* visit = DataManager::shareDataManager()->getConditionDataManager();
    // Without visit data there is no cold to report.
    if (visit == nullptr) {
        return false;
    }
    for (const auto& condition : visit->getCondition_list()) {
        const int id = condition->getDiseaseId();
        // A cured cold is passed over and the search goes on, as a later entry may still be
        // uncured.
        if ((id == DiseaseId::kCold || id == DiseaseId::kFeverishCold) &&
            !condition->getClearFlag()) {
            return true;
        }
    }
    return false;
}
