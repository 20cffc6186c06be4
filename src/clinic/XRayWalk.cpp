/*
 * Slides the room picture between its home position and the corner while the patient bobs, and
 * sets off the matching steps along the way. showXRayLayer stops a walk in progress and builds a
 * new action sequence from wherever the picture now stands; the sequence itself calls the sound,
 * X-ray look and end steps. setIsRunning is the last step: it hands over a held cure, clears the
 * store's flags and lets the next walk start a bob. Interrupting a walk drops its remaining steps,
 * so the flags and the bob carry on into the new one.
 */
#include "clinic/XRayWalk.h"

#include <algorithm>

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "characters/PatientLayout.h"
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HealSequence.h"
#include "data/Character.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Sprite.h"
#include "sound/SoundManager.h"

namespace {

engine::FiniteTimeAction* pause(float seconds) {
    return engine::DelayTime::create(seconds);
}

engine::FiniteTimeAction* moveTo(float seconds, engine::Point to) {
    // Some start points give the slow leg to the corner a negative time, which is cut to 0 here.
    // With ways of 1160 and 672, a start 550 left of home has 610 to go, and 610 - 672 is below 0.
    return engine::MoveTo::create(std::max(0.0f, seconds), to);
}

DataManager* store() {
    return DataManager::shareDataManager();
}

}  // namespace

XRayWalk* XRayWalk::create(ClinicRoomLayer* room) {
    return engine::create<XRayWalk>(room);
}

bool XRayWalk::init(ClinicRoomLayer* room) {
    // A null room is refused here because the other methods use room_ without checking it.
    if (room == nullptr || !Node::init()) {
        return false;
    }
    room_ = room;
    return true;
}

// --- Geometry ------------------------------------------------------------------

// The room picture and the first corner picture beside it give the way: the
// whole picture and most of the corner slide past.
float XRayWalk::fullWay() const {
    const float roomWidth = room_->getRoomBackground()->getContentSize().width;
    const float cornerWidth = room_->getXRayCorner(0)->getContentSize().width;
    // A room 960 wide with a corner 240 wide gives 960 + 200 = 1160.
    return roomWidth + cornerWidth * 5 / 6;
}

float XRayWalk::quickWay() const {
    const float roomWidth = room_->getRoomBackground()->getContentSize().width;
    const float cornerWidth = room_->getXRayCorner(0)->getContentSize().width;
    // The same widths give 960 - 288 = 672, which leaves 1160 - 672 = 488 as the stretch the slow
    // legs are timed against.
    return roomWidth - cornerWidth * 6 / 5;
}

float XRayWalk::homeX() const {
    return room_->getBackgroundHomePoint().x;
}

float XRayWalk::bobHeight() const {
    return PatientLayout::forPatient(room_->getCharacterId()).xrayBob;
}

float XRayWalk::share(float num, float den) const {
    return den > 0 ? num / den : 0;
}

bool XRayWalk::isWalking() const {
    return room_->getRoomBackground()->getActionByTag(kWalkTag) != nullptr;
}

// --- Walking -------------------------------------------------------------------------

void XRayWalk::showXRayLayer(bool toCorner) {
    engine::Sprite* background = room_->getRoomBackground();
    // This has to be asked before stopAllActions below removes the walk. On a turn-round the
    // answer from the first start is kept, since a cure flagged by now may have come during the
    // walk.
    if (!isWalking()) {
        // A cure found just before the walk is still on its way to the heal
        // sequence; it is not this walk's to hand over.
        cureBeforeWalk_ = store()->getIsCheckHealMoveXray();
    }
    // On a turn-round this does nothing, because walkAllowed_ stays false until a walk reaches its
    // last step.
    startBob();
    background->stopAllActions();
    store()->setIsCheckMoving(true);
    if (quickWay() <= 0 || fullWay() - quickWay() <= 0) {
        engine::logDebug(kGameLogTag, "X-ray walk: the room pictures leave no way, it jumps");
    }
    const engine::Point from = background->getPosition();
    if (toCorner) {
        walkToCorner(from);
    } else {
        walkBack(from);
    }
}

void XRayWalk::walkToCorner(engine::Point from) {
    const float a = fullWay();
    const float c = quickWay();
    // The distance still to go: a at home, 0 in the corner.
    const float b = from.x - (homeX() - a);
    const engine::Point corner(homeX() - a, from.y);
    const engine::Point middle(homeX() - halfWay() - kMidPointLead, from.y);
    auto arrive = engine::CallFunc::create([this] { showXrayCharacter(); });
    auto end = engine::CallFunc::create([this] { setIsRunning(); });
    if (from.x > homeX() - halfWay()) {
        // With ways of 1160 and 672, a start 244 left of home has 916 to go and takes 244 / 488 *
        // 3.5 = 1.75 seconds; a start at home takes the full 3.5.
        const float slow = share(b - c, a - c) * kSlowLegSeconds;
        engine::logDebug(kGameLogTag, "di toi cham tu %f den %f ket thuc%f ", from.x, corner.x,
                         slow + kIntoCornerSeconds);
        runWalk({pause(0), moveTo(slow, middle),
                 engine::CallFunc::create([this] { showSoundGoToXray(); }),
                 moveTo(kIntoCornerSeconds, corner), arrive, end});
        return;
    }
    engine::logDebug(kGameLogTag, "di toi nhanh");
    // With half of a 672 quick way left, the move takes 0.5 + 0.1 = 0.6 seconds after the short
    // delay.
    runWalk({pause(kQuickStartDelay), engine::CallFunc::create([this] { showSoundGoToXray(); }),
             moveTo(share(b, c) + kQuickExtraSeconds, corner), arrive, end});
}

void XRayWalk::walkBack(engine::Point from) {
    const float a = fullWay();
    const float c = quickWay();
    // Measured from home this time, so it is a in the corner and 0 at home.
    const float b = homeX() - from.x;
    const engine::Point home(homeX(), room_->getBackgroundHomePoint().y);
    const engine::Point middle(homeX() - halfWay() - kMidPointLead, from.y);
    auto leave = engine::CallFunc::create([this] { hideXrayCharacter(); });
    auto end = engine::CallFunc::create([this] { setIsRunning(); });
    if (from.x > homeX() - halfWay()) {
        engine::logDebug(kGameLogTag, "di lui cham");
        // With ways of 1160 and 672, a start 244 from home takes 244 / 488 * 4 = 2 seconds. The
        // leave step precedes the move in both branches, so the normal look is back before the
        // picture slides.
        runWalk({pause(0), leave, moveTo(share(b, a - c) * kBackSlowSeconds, home), end});
        return;
    }
    // b - a + c is what remains of the quick stretch. From the corner that is all of c, so 1 + 0.1
    // seconds; from 824 away, with ways of 1160 and 672, it is 336, so 0.5 + 0.1.
    const float quick = share(b - a + c, c) + kQuickExtraSeconds;
    engine::logDebug(kGameLogTag, "di lui nhanh tu %f den %f ket thuc%f ", from.x, home.x,
                     quick + kSlowLegSeconds);
    runWalk({pause(0), leave, engine::CallFunc::create([this] { showSoundGoToXray(); }),
             moveTo(quick, middle), moveTo(kSlowLegSeconds, home), end});
}

void XRayWalk::runWalk(const std::vector<engine::FiniteTimeAction*>& steps) {
    engine::Action* walk = engine::Sequence::create(steps);
    // isWalking finds the walk by this tag alone. The call steps capture a bare this, so this node
    // has to outlive the sequence running on the room picture.
    walk->setTag(kWalkTag);
    room_->getRoomBackground()->runAction(walk);
}

// --- The bob --------------------------------------------------------------------------

void XRayWalk::startBob() {
    AbstractCharacter* patient = room_->getPatient();
    if (!walkAllowed_ || patient == nullptr) {
        return;
    }
    walkAllowed_ = false;
    // The resting point is read once, before the bob moves the patient. Both moves aim at fixed
    // points, so repeated rounds do not drift.
    const engine::Point at = patient->getPosition();
    const engine::Point up(at.x, at.y + bobHeight());
    std::vector<engine::FiniteTimeAction*> round{pause(0)};
    // Five bobs of 0.8 seconds with four pauses of 0.2 between them make a round of 4.8 seconds.
    for (int i = 0; i < kBobsPerRound; ++i) {
        if (i > 0) {
            round.push_back(pause(kBobPauseSeconds));
        }
        round.push_back(moveTo(kBobStepSeconds, up));
        round.push_back(moveTo(kBobStepSeconds, at));
    }
    engine::Action* bob = engine::RepeatForever::create(engine::Sequence::create(round));
    bob->setTag(kBobTag);
    patient->runAction(bob);
}

void XRayWalk::stopBob() {
    AbstractCharacter* patient = room_->getPatient();
    if (patient == nullptr) {
        return;
    }
    while (patient->getActionByTag(kBobTag) != nullptr) {
        patient->stopActionByTag(kBobTag);
    }
    // The bob can be cut off at any height, so y goes back to the standing height; x is kept
    // because the bob only moves up and down.
    patient->setPosition(patient->getPositionX(), room_->patientStandingHeight());
}

// --- The steps --------------------------------------------------------------------------

void XRayWalk::showSoundGoToXray() {
    SoundManager::shareSoundManager()->getCurtainSound()->play_14_curtain_free_effect();
}

void XRayWalk::showXrayCharacter() {
    if (room_->getResultLayer() != nullptr) {
        return;  // the visit is over: nothing is examined any more
    }
    if (ButtonControlLayer* buttons = room_->getButtonControl()) {
        buttons->changeXRayImg();
    }
    buttonColumnTouchBack();
    const int character = room_->getCharacterId();
    if (AbstractCharacter* patient = room_->getPatient();
        patient != nullptr && character >= 1 && character <= 7) {
        patient->showXray();
    }
}

void XRayWalk::hideXrayCharacter() {
    buttonColumnTouchBack();
    if (AbstractCharacter* patient = room_->getPatient()) {
        patient->hideXray();
    }
}

// The buttons answer again, unless something that keeps them still is on:
// a heal sequence, the note or the zoom picker.
void XRayWalk::buttonColumnTouchBack() {
    HealSequence* heal = room_->getHealSequence();
    if ((heal != nullptr && heal->isRunning()) || room_->getIsShowNote() ||
        room_->getZoomPicker() != nullptr) {
        return;
    }
    // This method only switches touch on. When one of the checks above holds, the setting stays as
    // it was.
    room_->setButtonColumnTouch(true);
}

void XRayWalk::setIsRunning() {
    DataManager* flags = store();
    // Read before the flag is cleared below. Set while cureBeforeWalk_ is false, it means the cure
    // came during this walk.
    if (flags->getIsCheckHealMoveXray() && !cureBeforeWalk_) {
        room_->showHealLayer(true);
    }
    cureBeforeWalk_ = false;
    flags->setIsCheckHealMoveXray(false);
    flags->setIsCheckMoving(false);
    walkAllowed_ = true;
    // The heal may have stopped the bob already (with every other action of
    // the patient): it is looked up on the patient, never kept.
    stopBob();
}
