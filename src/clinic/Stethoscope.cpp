#include "clinic/Stethoscope.h"

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "clinic/DebugDraw.h"
#include "clinic/PopIn.h"
#include "clinic/RoomPictures.h"
#include "data/DataManager.h"
#include "data/MedicalNoteData.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kButtonPicture = "dia_examitem1_1.png";
constexpr const char* kChestPiecePicture = "dia_Stethoscope_1.png";
constexpr int kZTube = 1;
constexpr int kZChestPiece = 1;
constexpr int kZMenu = 2;
constexpr int kZIconCopy = 4;
constexpr int kJumpTag = 5301;
constexpr int kRunBackTag = 5302;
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

Stethoscope* Stethoscope::create(AbstractCharacter* patient) {
    return engine::create<Stethoscope>(patient);
}

bool Stethoscope::init(AbstractCharacter* patient) {
    if (!Node::init()) {
        return false;
    }
    patient_ = patient;
    initStethoscope();
    initDrawEarPhoneLine();
    initEarPhoneSprite();
    // Nothing shows until the note has been put away.
    tube_->setVisible(false);
    chestPiece_->setVisible(false);
    menu_->setVisible(false);
    return true;
}

void Stethoscope::initStethoscope() {
    // The menu sits on the button's centre, so that its position is where
    // the chest piece rests and the tube starts.
    engine::MenuItemSprite* item =
        RoomPictures::greyButton(kButtonPicture, [this](engine::MenuItem*) { callEarPhone(); });
    item->setTag(kButtonTag);
    item->setPosition(0, 0);
    item->setEnabled(true);
    item->setOpacity(255);
    button_ = item;
    menu_ = engine::Menu::create({item});
    const float h = engine::Director::instance().getWinSize().height;
    menu_->setPosition(item->getContentSize().width * 0.5f, h * 0.5f - kDrop);
    menu_->setTouchPriority(kMenuPriority);
    addChild(menu_, kZMenu);
}

void Stethoscope::initDrawEarPhoneLine() {
    tube_ = DebugDraw::create();
    tube_->getFadeSprite()->setPosition(getRestPoint());
    tube_->setStartLocation(getRestPoint());
    addChild(tube_, kZTube);
}

void Stethoscope::initEarPhoneSprite() {
    chestPiece_ = RoomPictures::sprite(kChestPiecePicture);
    chestPiece_->setPosition(getRestPoint());
    addChild(chestPiece_, kZChestPiece);
}

engine::Point Stethoscope::getRestPoint() const {
    return menu_->getPosition();
}

bool Stethoscope::hasPatient() const {
    if (patient_ != nullptr) {
        return true;
    }
    if (!missingPatientLogged_) {
        missingPatientLogged_ = true;
        engine::logDebug(kGameLogTag, "stethoscope: no patient to listen to");
    }
    return false;
}

// --- Showing ---------------------------------------------------------------

void Stethoscope::animaStethoscope() {
    if (iconCopy_ != nullptr) {
        return;
    }
    iconCopy_ = RoomPictures::sprite(kButtonPicture);
    const engine::Size size = iconCopy_->getContentSize();
    iconCopy_->setAnchorPoint(engine::Point(0, 0));
    iconCopy_->setPosition(getRestPoint().x - size.width / 2, getRestPoint().y - size.height / 2);
    addChild(iconCopy_, kZIconCopy);
    // The touch is left as the room has set it meanwhile (the note may be
    // down again by the time the pulse is over).
    iconCopy_->runAction(PopIn::bounce([this] { reveal(touchAllowed_); }));
}

void Stethoscope::showStethoscope() {
    reveal(true);
}

void Stethoscope::reveal(bool touchAllowed) {
    if (iconCopy_ != nullptr) {
        iconCopy_->removeFromParentAndCleanup(true);
        iconCopy_ = nullptr;
    }
    menu_->setVisible(true);
    putAside_ = false;
    touchAllowed_ = touchAllowed;
    applyMenuTouch();
    tube_->setVisible(true);
    chestPiece_->setVisible(true);
}

void Stethoscope::hideStethoscope() {
    putBack();
    menu_->setVisible(false);
    putAside_ = true;
    applyMenuTouch();
    tube_->setVisible(false);
    chestPiece_->setVisible(false);
}

void Stethoscope::setTouchAllowed(bool allowed) {
    touchAllowed_ = allowed;
    if (!allowed && shown_) {
        setIsMovingEarPhone(false);
        hideEarPhone();
    }
    applyMenuTouch();
}

void Stethoscope::applyMenuTouch() {
    // While the chest piece is out the button would do nothing, and it
    // overlaps the chest piece's lower corner: it lets those touches through
    // to the chest piece.
    menu_->setTouchEnabled(!putAside_ && touchAllowed_ && !shown_);
}

// --- The examination -----------------------------------------------------------

void Stethoscope::callEarPhone() {
    if (shown_ || !touchAllowed_ || !menu_->isVisible() || !hasPatient()) {
        return;
    }
    SoundManager::shareSoundManager()->getClickButtonSound()->play_8_cyoushinki_select_effect();
    tube_->setShouldDraw(true);
    shown_ = true;
    applyMenuTouch();
    // Out to the button's upper-right corner.
    const engine::Size icon = RoomPictures::sprite(kButtonPicture)->getContentSize();
    const engine::Point at = chestPiece_->getPosition();
    engine::Action* jump = engine::Sequence::create(
        {engine::MoveTo::create(kJumpSeconds,
                                engine::Point(at.x + icon.width / 2, at.y + icon.height / 2)),
         engine::CallFunc::create([this] { startDrawEarPhone(); })});
    jump->setTag(kJumpTag);
    chestPiece_->runAction(jump);
}

void Stethoscope::startDrawEarPhone() {
    tube_->getFadeSprite()->setPosition(chestPiece_->getPosition());
}

void Stethoscope::setIsMovingEarPhone(bool moving) {
    moving_ = moving;
    if (moving && chestPiece_->getActionByTag(kJumpTag) != nullptr) {
        // Caught in mid-jump: the finger has it from here.
        chestPiece_->stopActionByTag(kJumpTag);
        startDrawEarPhone();
    }
}

bool Stethoscope::checkEarPhoneContentPoint(engine::Point world) {
    if (!touchAllowed_ || !chestPiece_->isVisible()) {
        return false;
    }
    const engine::Point p = convertToNodeSpace(world);
    const engine::Point at = chestPiece_->getPosition();
    const engine::Size size = chestPiece_->getContentSize();
    return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height)
        .containsPoint(p);
}

void Stethoscope::setMovingEarPhone(engine::Point world) {
    if (!shown_ || !moving_ || runningBack_) {
        return;
    }
    chestPiece_->setPosition(convertToNodeSpace(world));
    startDrawEarPhone();
    listenAt(world);
}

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

void Stethoscope::hideEarPhone() {
    if (!shown_ || runningBack_) {
        return;
    }
    stopAllSounds();
    moving_ = false;
    chestPiece_->stopActionByTag(kJumpTag);
    runningBack_ = true;
    applyMenuTouch();
    chestPiece_->runAction(engine::MoveTo::create(kRunBackSeconds, getRestPoint()));
    tube_->getFadeSprite()->runAction(engine::MoveTo::create(kRunBackSeconds, getRestPoint()));
    engine::Action* done =
        engine::Sequence::create({engine::DelayTime::create(kBackInPlaceAfter),
                                  engine::CallFunc::create([this] { hideEarPhoneDone(); })});
    done->setTag(kRunBackTag);
    runAction(done);
}

void Stethoscope::hideEarPhoneDone() {
    shown_ = false;
    tube_->setShouldDraw(false);
    runningBack_ = false;
    applyMenuTouch();
}

void Stethoscope::putBack() {
    stopAllSounds();
    stopActionByTag(kRunBackTag);
    chestPiece_->stopAllActions();
    tube_->getFadeSprite()->stopAllActions();
    chestPiece_->setPosition(getRestPoint());
    tube_->getFadeSprite()->setPosition(getRestPoint());
    tube_->setShouldDraw(false);
    shown_ = false;
    moving_ = false;
    runningBack_ = false;
    applyMenuTouch();
}

void Stethoscope::onExit() {
    putBack();
    Node::onExit();
}

// --- Listening -------------------------------------------------------------------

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
