// The room's operations during a visit: the note, the controls it switches,
// the page dots, the patient's random complaints, the pause menu and the way
// back to the waiting room.
#include <string>

#include "app/AbstractScene.h"
#include "app/GameLog.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HealSequence.h"
#include "clinic/PatientVoice.h"
#include "clinic/RoomPictures.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "engine/actions/MoveTo.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/PauseLayer.h"
#include "screens/CharacterSelectedScene.h"
#include "sound/SoundManager.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

constexpr const char* kRandomVoiceKey = "runRandonSound";
constexpr float kBackgroundStepPerPage = 10;
constexpr float kBackgroundSlideSeconds = 0.5f;

}  // namespace

void ClinicRoomLayer::showPopupNote() {
    if (medicalNote_ != nullptr) {
        return;  // the note lives until the visit ends
    }
    medicalNote_ = NoteHeathPopupLayer::create();
    if (medicalNote_ == nullptr) {
        engine::logDebug(kGameLogTag, "clinic room: the medical note could not be made");
        return;
    }
    medicalNote_->setDelegate(this);
    addChild(medicalNote_, kZNote);
    state_.noteOpened();
}

void ClinicRoomLayer::setDisableTouchLayer(bool enable) {
    if (state_.isFirstEnable()) {
        // Scheduling the key again would only renew the interval.
        schedule([this](float) { runRandonSound(); }, kRandomVoiceKey, kRandomVoiceInterval);
    }
    // Taken before the controls come on: the first hand-over introduces the
    // menu and the stethoscope however it switches the controls.
    const bool introducing = state_.introduce();
    if (!enable) {
        toolMenu_->disableTouch(false);
    } else {
        engine::logDebug(kGameLogTag, "enable menu");
        // A heal sequence keeps the tools still until it is over.
        toolMenu_->disableTouch(!healSequence_->isRunning());
        showPageDots();
        if (state_.enableFirstTime() && hasPatient()) {
            buttonControl_->addItems();
        }
    }
    showPartHint();
    toolMenu_->setVisible(true);
    if (introducing) {
        // The menu waited on its last page; it bounces to the first.
        toolMenu_->moveToMenu(1);
    }
    if (introducing && hasPatient()) {
        animaStethoscope();
    }
}

void ClinicRoomLayer::showPageDots() {
    for (const auto& dot : pageDots_) {
        dot->setVisible(true);
    }
}

void ClinicRoomLayer::setIsShowNote(bool shown) {
    state_.setNoteShown(shown);
    // Putting the note away must not let the player leave a zoom view whose
    // cure is on its timer, nor press a button during the heal sequence.
    const CharacterZoomLayer* zoom = getZoomView();
    const bool buttonsOn =
        !shown && !(zoom != nullptr && zoom->isCureUnderWay()) && !healSequence_->isRunning();
    setPauseTouch(buttonsOn);
    setStethoscopeTouch(!shown);
    setButtonColumnTouch(buttonsOn);
}

void ClinicRoomLayer::disableZoomBtn(bool disable) {
    setButtonColumnTouch(!disable);
    setPauseTouch(!disable);
}

void ClinicRoomLayer::setPauseTouch(bool on) {
    pauseMenu_->setTouchEnabled(on);
}

void ClinicRoomLayer::activeButton(int pageIndex, int pagesMoved, bool forward) {
    if (!state_.followsToolPages()) {
        return;
    }
    if (pagesMoved > 0) {
        const float step = pagesMoved * kBackgroundStepPerPage;
        const engine::Point at = roomBackground_->getPosition();
        const engine::Point to(forward ? at.x - step : at.x + step, at.y);
        roomBackground_->runAction(
            engine::MoveTo::create(kBackgroundSlideSeconds, RoomPictures::fromTopLeft(to)));
    }
    for (const auto& dot : pageDots_) {
        lightPageDot(dot.get(), dot->getTag() == pageIndex);
    }
}

void ClinicRoomLayer::lightPageDot(engine::Sprite* dot, bool lit) {
    dot->initWithFile(lit ? "small_menu_button.png" : "small_menu_button_blur.png");
    // Loading a picture resets the anchor and the colour; the dots keep
    // their corner anchor and the unlit ones their dimming.
    dot->setAnchorPoint(engine::Point(0, 0));
    dot->setColor(lit ? engine::Color3B{255, 255, 255} : engine::Color3B{166, 166, 166});
}

void ClinicRoomLayer::runRandonSound() {
    if (!state_.isPatientFree()) {
        return;
    }
    CharacterSound* voice = SoundManager::shareSoundManager()->getCharacterSound();
    const long r = engine::Random::lrand48() % 2;
    const bool cold = PatientVoice::hasCold();
    if (r == 0) {
        voice->playComplaint(characterId_, 4, cold);
    } else if (r == 1) {
        voice->stopAllLines();
        voice->playComplaint(characterId_, 3, cold);
    }
}

PauseLayer* ClinicRoomLayer::getPauseLayer() const {
    const bool open = pauseLayer_ && pauseLayer_->getParent() == this;
    return open ? pauseLayer_.get() : nullptr;
}

void ClinicRoomLayer::showPauseLayer() {
    if (getPauseLayer() != nullptr) {
        return;  // a second finger on the button: the menu is open already
    }
    DataManager* store = DataManager::shareDataManager();
    store->setGATrackView("一時停止画面");
    store->setGATrackEvent("診察", "一時停止", "", -1);
    SoundManager::shareSoundManager()->getClickButtonSound()->play_27_button_01_effect();
    pauseLayer_ = PauseLayer::initPause();
    if (pauseLayer_) {
        addChild(pauseLayer_.get(), kZPauseLayer);
    }
}

void ClinicRoomLayer::backToWaittingRoom() {
    DataManager::shareDataManager()->resetAll();
    AbstractScene::replaceSceneWithTransition(CharacterSelectedScene::scene(), TransitionFadeWhite);
}
