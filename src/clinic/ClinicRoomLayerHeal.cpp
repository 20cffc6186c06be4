// The room's side of the heal sequence and of the result card: it hands
// every cure to the sequence, and after the last one clears its controls away
// and shows the card.
#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/DebugDraw.h"
#include "clinic/HealSequence.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "overlays/NoteHeathPopupLayer.h"
#include "overlays/PauseLayer.h"
#include "overlays/ResultLayer.h"

void ClinicRoomLayer::addHealSequence() {
    healSequence_ = HealSequence::create(this);
    addChild(healSequence_, kZBackground);
}

void ClinicRoomLayer::showHealLayer(bool show) {
    healSequence_->showHealLayer(show);
}

bool ClinicRoomLayer::isNotePutAway() const {
    return medicalNote_ == nullptr || medicalNote_->getIsCheckShowNote();
}

void ClinicRoomLayer::addResultPopup() {
    if (resultLayer_ != nullptr) {
        return;  // one card per visit
    }
    state_.setBusy(true);
    DataManager* store = DataManager::shareDataManager();
    store->setIsXRay(false);
    store->setIsClickXRay(false);
    resultLayer_ = ResultLayer::create();
    if (resultLayer_ == nullptr) {
        engine::logDebug(kGameLogTag, "clinic room: the result card could not be made");
        return;
    }
    resultLayer_->setPosition(winSize_.width / 2, winSize_.height / 2);
    resultLayer_->setDelegate(this);
    addChild(resultLayer_, kZResultCard);
    clearAwayForResult();
}

void ClinicRoomLayer::clearAwayForResult() {
    toolMenu_->disableTouch(false);
    toolMenu_->setVisible(false);
    pauseMenu_->setVisible(false);
    setPauseTouch(false);
    if (PauseLayer* pause = getPauseLayer()) {
        // Opened before the last cure: it would sit over the card and take
        // its touches.
        pause->setTouchEnabled(false);
        pause->removeFromParentAndCleanup(true);
        pauseLayer_.reset();
    }
    if (patient_ != nullptr) {
        patient_->setVisible(false);
    }
    menuBar_->setVisible(false);
    if (buttonControl_ != nullptr) {
        buttonControl_->setVisible(false);
        setButtonColumnTouch(false);
    }
    for (const auto& dot : pageDots_) {
        dot->setVisible(false);
    }
    if (medicalNote_ != nullptr) {
        medicalNote_->setVisible(false);
    }
    // The menu, the tube and the chest piece go (a chest piece that is out
    // goes straight back), and the stethoscope takes no touch.
    hideStethoscope();
    setStethoscopeTouch(false);
    if (engine::Node* item = getStethoscopeMenu()->getChildByTag(kStethoscopeButtonTag)) {
        item->setVisible(false);
    }
}
