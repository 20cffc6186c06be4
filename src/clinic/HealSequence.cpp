/*
 * Plays the celebration after a cure as timed actions on this node. showHealLayer(true) leads to
 * start(), which prepares the room, asks whether the visit is cleared and picks runNormalAction()
 * or runFullAction(). The normal path goes on through setFlag(), hiddenHealLayer(), restoreRoom()
 * and waitingback(), which clears running_ and starts a queued cure. The full path ends with the
 * result popup and leaves running_ set. The light steps share lightsOn_, which tells them whether
 * to switch on or off, so it has to be set before they run.
 */
#include "clinic/HealSequence.h"

#include <vector>

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/PatientVoice.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "sound/CharacterSound.h"
#include "sound/CureSound.h"
#include "sound/SoundManager.h"
#include "zoom/CharacterZoomLayer.h"

namespace {

constexpr int kLightCount = 5;
constexpr int kLastLight = 6;
constexpr float kBrowResetSeconds = 0.5f;

// How the lights go out after a cure that was not the last: quickly, from
// the last one back to the first.
struct LightOff {
    int light;
    float pauseAfter;
};
// The pauses add up to 0.8 seconds, the time from setFlag() to hiddenHealLayer().
constexpr LightOff kLightsOff[] = {{5, 0.2f}, {4, 0.2f}, {3, 0.2f}, {2, 0.1f}, {1, 0.1f}};

CureSound* chimes() {
    return SoundManager::shareSoundManager()->getCureSound();
}

engine::DelayTime* pause(float seconds) {
    return engine::DelayTime::create(seconds);
}

}  // namespace

HealSequence* HealSequence::create(ClinicRoomLayer* room) {
    return engine::create<HealSequence>(room);
}

bool HealSequence::init(ClinicRoomLayer* room) {
    if (!Node::init() || room == nullptr) {
        return false;
    }
    room_ = room;
    return true;
}

void HealSequence::showHealLayer(bool show) {
    if (running_) {
        if (!show) {
            return;  // the running sequence puts the room back itself
        }
        // While a sequence runs, gameCleared_ is that sequence's own result. After the last cure
        // running_ stays true, so later cures keep ending up here.
        if (gameCleared_) {
            engine::logDebug(kGameLogTag, "heal: the visit is over, a late cure is dropped");
            return;
        }
        // Taken up by startPending() once waitingback() has ended the running sequence.
        ++pendingCures_;
        return;
    }
    if (ButtonControlLayer* buttons = room_->getButtonControl()) {
        buttons->getXRayBtn()->setVisible(true);
    }
    CharacterSound* voice = SoundManager::shareSoundManager()->getCharacterSound();
    voice->stop_characterX_3_effect();
    voice->stop_characterX_4_effect();
    room_->disableZoomBtn(true);
    if (!show) {
        room_->setIsBusy(false);
        room_->getHealBackground()->setVisible(false);
        room_->setStethoscopeTouch(true);
        return;
    }
    start();
}

void HealSequence::start() {
    // Set before the room is touched, so that a cure handed over from here on is queued instead of
    // starting a second sequence.
    running_ = true;
    ++sequenceCount_;
    room_->setIsBusy(true);
    setZoomViewShown(false);
    room_->stopShowPartHint();
    room_->getHealBackground()->setVisible(true);
    AbstractCharacter* patient = room_->getPatient();
    const int character = room_->getCharacterId();
    if (patient != nullptr && character >= 1 && character <= 7) {
        patient->healCharacter();
    }
    room_->showStethoscope();
    // Has to follow showStethoscope(), which turns touch off only under the note or the picker.
    room_->setStethoscopeTouch(false);
    setToolMenuTouch(false);
    ConditionDataManager* conditions = DataManager::shareDataManager()->getConditionDataManager();
    if (conditions == nullptr) {
        engine::logDebug(kGameLogTag, "heal: no visit drawn, the visit goes on");
    }
    // Without condition data the visit counts as not cleared, and the normal path brings the room
    // back.
    gameCleared_ = conditions != nullptr && conditions->gameClearJudge();
    if (gameCleared_) {
        runFullAction();
    } else {
        runNormalAction();
    }
}

void HealSequence::runNormalAction() {
    lightsOn_ = true;
    std::vector<engine::FiniteTimeAction*> lights;
    std::vector<engine::FiniteTimeAction*> sounds;
    for (int n = 1; n <= kLightCount; ++n) {
        lights.push_back(pause(kLightStep));
        lights.push_back(engine::CallFunc::create([this, n] { showLight(n); }));
        sounds.push_back(pause(kLightStep));
        sounds.push_back(engine::CallFunc::create([this, n] { playSound(n); }));
    }
    lights.push_back(pause(kLightStep));
    runAction(engine::Sequence::create(lights));
    runAction(engine::Sequence::create(sounds));
    runAction(engine::Sequence::create(
        {pause(kNormalHold), engine::CallFunc::create([this] { setFlag(); })}));
}

void HealSequence::setFlag() {
    // The steps below call the same showLight() as before; this flag is what makes them switch the
    // lights off.
    lightsOn_ = false;
    std::vector<engine::FiniteTimeAction*> steps;
    for (const LightOff& off : kLightsOff) {
        const int n = off.light;
        steps.push_back(engine::CallFunc::create([this, n] { showLight(n); }));
        steps.push_back(pause(off.pauseAfter));
    }
    steps.push_back(engine::CallFunc::create([this] { hiddenHealLayer(); }));
    runAction(engine::Sequence::create(steps));
    chimes()->play_cure_6_2_effect();
}

// Lights and chimes keep the pace of the normal path. At 3.0 seconds the sixth light and its chime
// follow, and hiddenHealLayer() runs straight after the light, with no setFlag() in between: the
// lights stay on.
void HealSequence::runFullAction() {
    lightsOn_ = true;
    std::vector<engine::FiniteTimeAction*> lights;
    std::vector<engine::FiniteTimeAction*> sounds;
    for (int n = 1; n <= kLightCount; ++n) {
        lights.push_back(pause(kLightStep));
        lights.push_back(engine::CallFunc::create([this, n] { showLight(n); }));
        sounds.push_back(pause(kLightStep));
        sounds.push_back(engine::CallFunc::create([this, n] { playSound(n); }));
    }
    lights.push_back(pause(kLightStep));
    lights.push_back(engine::CallFunc::create([this] { showItems(); }));
    lights.push_back(engine::CallFunc::create([this] { hiddenHealLayer(); }));
    sounds.push_back(pause(kLightStep));
    sounds.push_back(engine::CallFunc::create([this] { playSound(kLastLight); }));
    runAction(engine::Sequence::create(lights));
    runAction(engine::Sequence::create(sounds));
}

void HealSequence::showLight(int number) {
    // The sixth light is left to showItems().
    if (number < 1 || number > kLightCount) {
        return;
    }
    engine::Sprite* light = room_->getLight(number);
    // A light already in the wanted state is left alone, so the eyebrow reset below does not start
    // twice.
    if (light->isVisible() == lightsOn_) {
        return;
    }
    light->setVisible(lightsOn_);
    AbstractCharacter* patient = room_->getPatient();
    // Light 4 goes out 0.2 seconds into setFlag()'s steps. The eyebrows take 0.5 seconds to turn
    // back, so they are level at about 0.7, before hiddenHealLayer() at 0.8.
    if (number == 4 && !lightsOn_ && patient != nullptr) {
        for (engine::Sprite* brow :
             {patient->getEyeBrowLeftChar(), patient->getEyeBrowRightChar()}) {
            if (brow != nullptr) {
                brow->runAction(engine::RotateTo::create(kBrowResetSeconds, 0));
            }
        }
    }
}

void HealSequence::showItems() {
    engine::Sprite* light = room_->getLight(kLastLight);
    if (!lightsOn_) {
        light->setVisible(false);
        return;
    }
    // If the light is already on, the eyebrows have had their move and are not raised again.
    if (light->isVisible()) {
        return;
    }
    light->setVisible(true);
    if (AbstractCharacter* patient = room_->getPatient()) {
        patient->setMoveUpEyeBrown();
    }
}

void HealSequence::playSound(int number) {
    CureSound* bank = chimes();
    switch (number) {
        case 1:
            bank->play_cure_1_effect();
            break;
        case 2:
            bank->play_cure_2_effect();
            break;
        case 3:
            bank->play_cure_3_effect();
            break;
        case 4:
            bank->play_cure_4_effect();
            break;
        case 5:
            bank->play_cure_5_effect();
            break;
        case 6:
            bank->play_cure_6_1_effect();
            break;
        default:
            break;
    }
}

// Both paths meet here. The busy flag is cleared while running_ stays true, so code that must wait
// for the end of the sequence has to ask isRunning() as well.
void HealSequence::hiddenHealLayer() {
    room_->setNoteShownFlag(false);
    room_->setIsZoomOpen(false);
    room_->setIsBusy(false);
    room_->showPartHint();
    // After the last cure restoreRoom() is skipped and the healing background stays. The thanks
    // come 1.7 seconds from here and the result card 0.6 later, at 2.3.
    if (gameCleared_) {
        runAction(engine::Sequence::create(
            {pause(kThanksDelay), engine::CallFunc::create([this] { runSoundDone(); }),
             pause(kCardDelay), engine::CallFunc::create([this] { room_->addResultPopup(); })}));
        return;
    }
    restoreRoom();
    // running_ stays set for these 0.8 seconds, so a cure handed over meanwhile is queued rather
    // than started at once.
    runAction(engine::Sequence::create(
        {pause(kIdleRestartDelay), engine::CallFunc::create([this] { waitingback(); })}));
    room_->setIsBusy(false);
}

void HealSequence::restoreRoom() {
    room_->disableZoomBtn(false);
    PatientVoice::say(2);
    setZoomViewShown(true);
    // In X-ray mode the healing background stays visible and the first corner gets its picture
    // loaded again; otherwise the background is hidden.
    if (DataManager::shareDataManager()->getIsXRay()) {
        room_->getXRayCorner(1)->initWithFile("dia_bakimg_arm2_2.png");
    } else {
        room_->getHealBackground()->setVisible(false);
    }
    if (ScrollMenuLayer* menu = room_->getToolMenu()) {
        menu->backItemToDefault();
    }
    room_->backToDefaultCharacter();
    // The tools answer again unless the note came down meanwhile.
    setToolMenuTouch(room_->isNotePutAway());
}

void HealSequence::setZoomViewShown(bool shown) {
    if (CharacterZoomLayer* zoom = room_->getZoomView()) {
        zoom->setVisible(shown);
    }
}

void HealSequence::setToolMenuTouch(bool on) {
    if (ScrollMenuLayer* menu = room_->getToolMenu()) {
        // Despite its name, disableTouch() is given true when the tools are to answer: start()
        // passes false, and restoreRoom() passes true if the note is put away.
        menu->disableTouch(on);
    }
}

void HealSequence::waitingback() {
    if (AbstractCharacter* patient = room_->getPatient()) {
        patient->backToDefault();
        if (patient->getIsCharacterAnimated()) {
            patient->setIsCharacterAnimated(false);
        }
        patient->startAnimation();
    }
    // Must be cleared before startPending(): showHealLayer(true) would otherwise see a running
    // sequence and put the cure back in the queue.
    running_ = false;
    startPending();
}

// Starts one waiting cure at a time. With two waiting, the first starts now and the second when
// that sequence reaches waitingback().
void HealSequence::startPending() {
    if (pendingCures_ == 0) {
        return;
    }
    --pendingCures_;
    showHealLayer(true);
}

void HealSequence::runSoundDone() {
    SoundManager::shareSoundManager()->getCharacterSound()->play_characterX_7_effect(
        DataManager::shareDataManager()->getCharSelected());
}
