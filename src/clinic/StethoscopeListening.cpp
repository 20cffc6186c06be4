// The stethoscope's listening: which part of the patient the chest piece
// is on, the sound of that part and its repeats, and what the medical note
// records of it.
#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "clinic/Stethoscope.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "sound/SoundManager.h"

namespace {

// The stethoscope's sound files, as its sound bank plays them.
constexpr const char* kHeadSound = "11_cyoushinki_head.ogg";
constexpr const char* kLungSound = "12_cyoushinki_lung.ogg";
constexpr const char* kHeartSound = "13_cyoushinki_heart.ogg";
constexpr const char* kHeadRepeatKey = "schedueHead";
constexpr const char* kLungRepeatKey = "schedueLung";
constexpr const char* kHeartRepeatKey = "schedueHeart";

StethoscopeSound* sounds() {
    return SoundManager::shareSoundManager()->getStethoscopeSound();
}

MedicalNoteData* noteData() {
    return DataManager::shareDataManager()->getMedicalNoteData();
}

// Stops every play of `file` still sounding, repeats included, and nothing
// else.
void stopEveryPlayOf(const char* file) {
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    for (unsigned id : audio.activeEffects()) {
        if (audio.effectFile(id) == file) {
            audio.stopEffect(id);
        }
    }
}

// The rectangle around a part of the patient, in world space: the middle
// `fraction` of its picture in each direction.
bool partRect(engine::Sprite* part, float fraction, engine::Rect& out) {
    if (part == nullptr || part->getParent() == nullptr) {
        return false;
    }
    const engine::Point centre = part->getParent()->convertToWorldSpace(part->getPosition());
    const engine::Size size = part->getContentSize();
    const float w = size.width * fraction;
    const float h = size.height * fraction;
    out = engine::Rect(centre.x - w / 2, centre.y - h / 2, w, h);
    return true;
}

}  // namespace

void Stethoscope::listenAt(engine::Point world) {
    const Area area = areaAt(world);
    if (area != Area::None) {
        if (MedicalNoteData* note = noteData()) {
            note->setEarPhone(true);
        }
    }
    switch (area) {
        case Area::Head:
            engine::logDebug(kGameLogTag, "Call 1");
            stopSoundHeart();
            stopSoundLung();
            playSoundHead();
            break;
        case Area::Lung:
            engine::logDebug(kGameLogTag, "Call 2");
            stopSoundHead();
            stopSoundHeart();
            playSoundLung();
            break;
        case Area::Heart:
            engine::logDebug(kGameLogTag, "Call 3");
            stopSoundHead();
            stopSoundLung();
            playSoundHeart();
            break;
        case Area::None:
            engine::logDebug(kGameLogTag, "Call 4");
            stopAllSounds();
            break;
    }
}

Stethoscope::Area Stethoscope::areaAt(engine::Point world) const {
    if (!hasPatient()) {
        return Area::None;
    }
    engine::Rect face;
    if (partRect(patient_->getFaceChar(), 1.0f, face) && face.containsPoint(world)) {
        return Area::Head;
    }
    engine::Rect heart;
    const bool inHeart =
        partRect(patient_->getHeartChar(), 0.5f, heart) && heart.containsPoint(world);
    engine::Rect body;
    if (!inHeart && partRect(patient_->getBodyChar(), 1.0f, body) && body.containsPoint(world)) {
        return Area::Lung;
    }
    return inHeart ? Area::Heart : Area::None;
}

bool Stethoscope::isPlaying(Area area) const {
    switch (area) {
        case Area::Head:
            return headPlaying_;
        case Area::Lung:
            return lungPlaying_;
        case Area::Heart:
            return heartPlaying_;
        case Area::None:
            break;
    }
    return false;
}

void Stethoscope::playSoundHead() {
    if (headPlaying_) {
        return;
    }
    headPlaying_ = true;
    if (MedicalNoteData* note = noteData()) {
        note->setEarFaceFlag(true);
    }
    sounds()->play_11_cyoushinki_head_effect();
    schedule([this](float) { schedueHead(); }, kHeadRepeatKey, kHeadRepeat);
}

void Stethoscope::playSoundLung() {
    if (lungPlaying_) {
        return;
    }
    lungPlaying_ = true;
    sounds()->play_12_cyoushinki_lung_effect();
    schedule([this](float) { schedueLung(); }, kLungRepeatKey, kLungRepeat);
}

void Stethoscope::playSoundHeart() {
    if (heartPlaying_) {
        return;
    }
    heartPlaying_ = true;
    if (MedicalNoteData* note = noteData()) {
        note->setEarHeartFlag(true);
    }
    sounds()->play_13_cyoushinki_heart_effect();
    schedule([this](float) { schedueHeart(); }, kHeartRepeatKey, kHeartRepeat);
}

// Each stop ends only the stethoscope's own sound (every play of it that is
// still sounding), so that the patient's voice or a button click playing at
// the same time is not cut off.
void Stethoscope::stopSoundHead() {
    if (!headPlaying_) {
        return;
    }
    headPlaying_ = false;
    stopEveryPlayOf(kHeadSound);
    unschedule(kHeadRepeatKey);
}

void Stethoscope::stopSoundLung() {
    if (!lungPlaying_) {
        return;
    }
    lungPlaying_ = false;
    stopEveryPlayOf(kLungSound);
    unschedule(kLungRepeatKey);
}

void Stethoscope::stopSoundHeart() {
    if (!heartPlaying_) {
        return;
    }
    heartPlaying_ = false;
    stopEveryPlayOf(kHeartSound);
    unschedule(kHeartRepeatKey);
}

void Stethoscope::stopAllSounds() {
    stopSoundHead();
    stopSoundLung();
    stopSoundHeart();
}

void Stethoscope::schedueHead() {
    engine::logDebug(kGameLogTag, "schedue head");
    sounds()->play_11_cyoushinki_head_effect();
}

void Stethoscope::schedueLung() {
    engine::logDebug(kGameLogTag, "schedue lung");
    sounds()->play_12_cyoushinki_lung_effect();
}

void Stethoscope::schedueHeart() {
    engine::logDebug(kGameLogTag, "schedue heart");
    sounds()->play_13_cyoushinki_heart_effect();
}
