// RoomTreatment: what a tool does when it is let go, the ice on the head and
// the hand-over of a cure to the room.
#include <vector>

#include "app/GameLog.h"
#include "characters/AbstractCharacter.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/MenuPageItemLayer.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/Character.h"
#include "data/ConditionDataManager.h"
#include "data/DataManager.h"
#include "data/SceneId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Rect.h"
#include "engine/platform/Log.h"
#include "sound/CharacterSound.h"
#include "sound/IceBagSound.h"
#include "sound/MedicineSound.h"
#include "sound/SoundManager.h"
#include "tools/AbstractItem.h"
#include "tools/RoomTreatment.h"

using engine::Point;
using engine::Rect;

namespace {

// Timing of a swallowed dose in seconds: giveMedicine() uses the three both for the fade in the
// menu and, summed to 0.34, for the tool's return, so a change here moves both together.
constexpr float kSwallowDelay = 0.01f;
constexpr float kSwallowFade = 0.03f;
constexpr float kSwallowPause = 0.3f;
constexpr float kSprayBackDelay = 0.3f;
constexpr float kGermBackDelay = 1.0f;
constexpr float kDropsBackDelay = 0.3f;
constexpr float kIceOnHeadSeconds = 0.5f;
// Where the ice bag's centre lands from the bump's: the bag covers the dome.
constexpr Point kIceOverBump{0, 8};
constexpr float kIceBackSeconds = 0.8f;
constexpr float kIceCureDelay = 0.2f;
constexpr float kIceStayOnCure = 1.5f;
constexpr float kIceFade = 0.5f;
constexpr float kIceProtestPause = 0.5f;

engine::CallFunc* call(std::function<void()> fn) {
    return engine::CallFunc::create(std::move(fn));
}

engine::DelayTime* pause(float seconds) {
    return engine::DelayTime::create(seconds);
}

}  // namespace

// --- Letting go --------------------------------------------------------------------

void RoomTreatment::runAnimationTreatItem(int toolCode, Point p) {
    // May be nullptr. Then neither branch below runs and the menu is told to put its item back at
    // once.
    AbstractItem* tool = heldTool();
    const int part = menu_->getPartZoom();
    const Rule* rule = ruleFor(toolCode);
    bool toolTakenCareOf = false;
    // The part is tested as a bit of the rule's set: part 2 gives 1 << 2 = 4, which is kMouthZoom.
    // Over a zoom view that is not in the set, the tool falls through to its ordinary release use.
    if (rule != nullptr && tool != nullptr && part != ZoomPartNone &&
        (rule->zoomRelease & zoomBit(part)) != 0) {
        // The zoom view takes the tool over.
        const bool answer = delegate() != nullptr && delegate()->treatPartZoom(part, tool, true);
        // For a rule with zoomAnswerUnused, hit_ keeps the value it had before the release.
        if (!rule->zoomAnswerUnused) {
            hit_ = answer;
        }
        // Set whatever the view answers, so a miss in a zoom view does not call
        // backItemToDefault() here either.
        toolTakenCareOf = true;
    } else if (rule != nullptr && tool != nullptr) {
        // inRoom is false when the tool is let go over a zoom view its rule does not hand it to.
        // Medicine, ice and plaster then do nothing to the patient, while the spray and the drops
        // ignore the difference.
        toolTakenCareOf = letGoWith(rule->release, part == ZoomPartNone, p);
    }
    if (!toolTakenCareOf) {
        menu_->backItemToDefault();
    }
    if (part == ZoomPartEye && delegate() != nullptr) {
        delegate()->backEyeZoomToDefault();
    }
    lastTool_ = nullptr;  // the next move starts a new drag
}

// True when the tool's return is taken care of (later, or by someone else).
bool RoomTreatment::letGoWith(ReleaseUse use, bool inRoom, Point p) {
    switch (use) {
        case ReleaseUse::GiveMedicine:
            return giveMedicine(inRoom);
        case ReleaseUse::SprayBack:
            return sprayBack();
        case ReleaseUse::DropsBack:
            return dropsBack();
        case ReleaseUse::IceOnHead:
            return iceOnHead(inRoom);
        case ReleaseUse::Forget:
            hit_ = false;
            return false;
        case ReleaseUse::Wrap:
            if (inRoom) {
                // Wrapping does not delay the tool: false is returned either way, so the caller
                // sends it back at once.
                wrap(p);
            }
            return false;
        case ReleaseUse::Return:
            return false;
    }
    return false;
}

bool RoomTreatment::giveMedicine(bool inRoom) {
    // hit_ is read before it is cleared, so one hit gives at most one dose, and a release outside
    // the room view uses the hit up without giving any.
    const bool given = inRoom && hit_;
    hit_ = false;
    menu_->setMoveFlag(false);
    if (!given) {
        return false;
    }
    // The medicine in the menu is swallowed: it vanishes for a moment.
    MenuPageItemLayer* page = menu_->getPage(menu_->getCurrentPage());
    if (AbstractItem* first = page != nullptr ? page->getLeftItem() : nullptr) {
        first->runAction(engine::Sequence::create(
            {pause(kSwallowDelay), engine::FadeOut::create(kSwallowFade), pause(kSwallowPause)}));
    }
    // Waits 0.01 + 0.03 + 0.3 = 0.34 seconds, the length of the sequence above, so the tool goes
    // back when the swallowing is over.
    returnToolLater(kSwallowDelay + kSwallowFade + kSwallowPause);
    engine::logDebug(kGameLogTag, "StopAction - treateItem");
    SoundManager::shareSoundManager()->getMedicineSound()->play_16_nomigusuri_effect();
    // The sound and the delayed return happen for every dose given, but only a true answer from
    // getDrug() leads on to a hand-over.
    if (patient() != nullptr && patient()->getDrug()) {
        cureFound(kCureHandOverDelay);
    }
    return true;
}

// The face is tested before the germ, so with both matched the tool goes back after 0.3 seconds
// and not after 1. With neither, false makes the caller return it at once.
bool RoomTreatment::sprayBack() {
    if (onFace_) {
        engine::logDebug(kGameLogTag, "************ Match");
        returnToolLater(kSprayBackDelay);
        hit_ = false;
        return true;
    }
    if (menu_->getIsMatchGerm()) {
        engine::logDebug(kGameLogTag, "*************** Germ Match");
        returnToolLater(kGermBackDelay);
        return true;
    }
    return false;
}

bool RoomTreatment::dropsBack() {
    // Either the room view's hit or the menu's eye match is enough for the delayed return. Both
    // are cleared below, so one match cannot delay the next release as well.
    if (!hit_ && !menu_->getIsMatchEye()) {
        return false;
    }
    engine::logDebug(kGameLogTag, "*********** is MAtch");
    returnToolLater(kDropsBackDelay);
    hit_ = false;
    menu_->setIsMatchEye(false);
    return true;
}

bool RoomTreatment::iceOnHead(bool inRoom) {
    const bool onHead = inRoom && hit_;
    menu_->setMoveFlag(false);
    hit_ = false;
    // iceShown_ stays set until showOther() runs, so a second bag let go meanwhile just goes back.
    // The move flag and hit_ are already reset by then, also for a refused bag.
    if (!onHead || iceShown_) {
        return false;
    }
    iceShown_ = true;
    if (!iceTargetRemembered_) {
        iceTargetRemembered_ = true;
        iceTargetPoint_ = menu_->getOldTargetPosition();
    }
    // From the release: the ice appears at 0 seconds, hideIceItem() decides between cure and
    // protest at 0.5, and the bag shows in the menu again at 1.3. showIceItem() must come first,
    // because it sets the headIce_ that hideIceItem() reads.
    runAction(engine::Sequence::create({call([this] { showIceItem(); }), pause(kIceOnHeadSeconds),
                                        call([this] { hideIceItem(); }), pause(kIceBackSeconds),
                                        call([this] { showBackTarget(); })}));
    SoundManager::shareSoundManager()->getIceBagSound()->play_20_ice_effect();
    return true;
}

void RoomTreatment::wrap(Point p) {
    AbstractItem* tool = heldTool();
    AbstractCharacter* character = patient();
    // Exactly 20 points from the slot still counts as not moved away.
    if (tool == nullptr || character == nullptr ||
        tool->getPosition().distance(tool->getDefaultPosition()) <= kPlasterSlack) {
        return;
    }
    engine::Sprite* faceSprite = character->getFaceChar();
    engine::Sprite* bodySprite = character->getBodyChar();
    if (faceSprite == nullptr || bodySprite == nullptr) {
        return;
    }
    const Point face = worldPositionOf(faceSprite);
    const engine::Size fs = faceSprite->getContentSize();
    const Point body = worldPositionOf(bodySprite);
    const engine::Size bs = bodySprite->getContentSize();
    // The middle half of the sprite's width and its full height, taking its world position as the
    // centre. A face of 200 by 300 at (400, 500) gives x from 350 to 450 and y from 350 to 650.
    const Rect faceArea(face.x - fs.width / 4, face.y - fs.height / 2, fs.width / 2, fs.height);
    // A fixed square that starts 100 points above the body's position: a body at (400, 300) gives
    // x from 300 to 500 and y from 400 to 600.
    const Rect upperBody(body.x - 100, body.y + 100, 200, 200);
    const Rect bodyArea(body.x - bs.width / 4, body.y - bs.height / 2, bs.width / 2, bs.height);
    // The areas can overlap, so the order decides: face, then upper body, then body. Once
    // getGauFace() is true the first two branches are both closed, and a point on the face can
    // only match the body area.
    if (faceArea.containsPoint(p) && !character->getGauFace()) {
        character->setAnimationCoverBody(1);
    } else if (upperBody.containsPoint(p) && !character->getGauFull() && !character->getGauBody() &&
               !character->getGauFace()) {
        character->setAnimationCoverBody(2);
    } else if (bodyArea.containsPoint(p) && !character->getGauBody()) {
        character->setAnimationCoverBody(3);
    }
}

void RoomTreatment::returnToolLater(float seconds) {
    // The tool is remembered now, because heldTool() may name another one when the pause ends.
    // returnTool() only compares the pointer.
    AbstractItem* tool = heldTool();
    runAction(engine::Sequence::create({pause(seconds), call([this, tool] { returnTool(tool); })}));
}

// Only the tool that was let go: another one may be in the finger by now.
void RoomTreatment::returnTool(AbstractItem* tool) {
    if (tool != nullptr && heldTool() == tool) {
        menu_->backItemToDefault();
    }
}

// --- The ice on the head ---------------------------------------------------------------

bool RoomTreatment::hasUncured(int diseaseId) {
    ConditionDataManager* conditions = DataManager::shareDataManager()->getConditionDataManager();
    if (conditions == nullptr) {
        return false;
    }
    // Being in the whole-patient list is what counts as uncured here; a missing condition manager
    // counts as having nothing.
    for (const auto& condition : conditions->getListWithScene(SceneId::kWholePatient)) {
        if (condition->getDiseaseId() == diseaseId) {
            return true;
        }
    }
    return false;
}

// Bump or fever by what the patient still has, not by trying one.
RoomTreatment::HeadIce RoomTreatment::headIceTarget() const {
    // The order in the ice bag's row decides for a patient with both complaints: the one listed
    // first is chosen. The row is used without a null check, so rules() must keep an entry for
    // ToolIceBag.
    for (int complaint : ruleFor(ToolIceBag)->cures) {
        if (complaint == kBump && hasUncured(kBump)) {
            return HeadIce::Bump;
        }
        if (complaint == kFeverishCold && hasUncured(kFeverishCold)) {
            return HeadIce::Fever;
        }
    }
    return HeadIce::None;
}

void RoomTreatment::showIceItem() {
    // Chosen once per bag; hideIceItem() and showCureDisease() rely on this value later instead of
    // looking at the conditions again.
    headIce_ = headIceTarget();
    AbstractCharacter* character = patient();
    // Page 2, middle, is the ice bag's place in the tool catalog. It is hidden while the patient's
    // own ice picture stands in for it.
    if (MenuPageItemLayer* page = menu_->getPage(2)) {
        if (AbstractItem* iceBag = page->getMiddleItem()) {
            iceBag->setVisible(false);
        }
    }
    engine::Sprite* ice = character != nullptr ? character->getSwollenDiseaseVisible() : nullptr;
    if (ice == nullptr) {
        engine::logDebug(kGameLogTag, "ice bag: the patient has no ice picture");
        return;
    }
    // A fade left from an earlier bag would go on dimming the new picture, and its closing call
    // could hide it. The opacity has to be raised as well, since showOther() leaves it at 0.
    ice->stopAllActions();
    ice->setOpacity(255);
    ice->setVisible(true);
    // Without a bump the ice sits 85 points above this position, so (10, 20) becomes (10, 105). A
    // patient with neither complaint gets the same place as one with fever, and protests only
    // afterwards.
    const Point r = character->getSwollenDiseaseVisiblePosition();
    if (headIce_ == HeadIce::Fever) {
        engine::logDebug(kGameLogTag, "1");
        ice->setPosition(r + Point(0, 85));
    } else if (headIce_ == HeadIce::Bump) {
        engine::logDebug(kGameLogTag, "2");
        // Right on the bump (both hang on the hair), its cap above the dome.
        ice->setPosition(character->getSwollenPosition() + kIceOverBump);
    } else {
        engine::logDebug(kGameLogTag, "F:3");
        ice->setPosition(r + Point(0, 85));
    }
}

void RoomTreatment::hideIceItem() {
    AbstractCharacter* character = patient();
    engine::Sprite* ice = character != nullptr ? character->getSwollenDiseaseVisible() : nullptr;
    if (headIce_ != HeadIce::None) {
        if (ice != nullptr) {
            // The step runs on the ice sprite, so stopping that sprite's actions also drops the
            // call. Without a sprite the cure is made at once, so the treatment still goes on.
            ice->runAction(engine::Sequence::create(
                {pause(kIceCureDelay), call([this] { showCureDisease(); })}));
        } else {
            showCureDisease();
        }
    } else {
        engine::logDebug(kGameLogTag, "F:3");
        if (character != nullptr) {
            character->setAnimationMoveDownFace();
            SoundManager::shareSoundManager()->getCharacterSound()->play_characterX_5_effect(
                DataManager::shareDataManager()->getCharSelected());
        }
        if (ice != nullptr) {
            // The protest takes 0.5 + 0.5 + 0.5 = 1.5 seconds before showOther() allows another
            // bag.
            ice->runAction(engine::Sequence::create(
                {pause(kIceProtestPause), engine::FadeOut::create(kIceFade),
                 pause(kIceProtestPause), call([this] { showOther(); })}));
        } else {
            showOther();
        }
    }
    // returnTool() sends the bag back only if it is still the held tool, so a tool picked up in
    // the meantime stays in the finger.
    if (MenuPageItemLayer* page = menu_->getPage(2)) {
        returnTool(page->getMiddleItem());
    }
}

void RoomTreatment::showBackTarget() {
    if (MenuPageItemLayer* page = menu_->getPage(2)) {
        if (AbstractItem* iceBag = page->getMiddleItem()) {
            iceBag->setVisible(true);
        }
    }
}

// Ends an ice treatment and lets the next bag through. It can run more than once, after a fade and
// again after a hand-over; it only sets fixed values, so a repeat changes nothing.
void RoomTreatment::showOther() {
    AbstractCharacter* character = patient();
    if (engine::Sprite* ice =
            character != nullptr ? character->getSwollenDiseaseVisible() : nullptr) {
        ice->setVisible(false);
        ice->setOpacity(0);
    }
    iceShown_ = false;
    engine::logDebug(kGameLogTag, "False");
}

void RoomTreatment::showCureDisease() {
    DataManager::shareDataManager()->setCharConditionStatus(StatusNone);
    engine::logDebug(kGameLogTag, "cure");
    AbstractCharacter* character = patient();
    // Stays false when there is no patient or the character's call reports no cure. Then nothing
    // is handed over, and fadeHeadIce() puts the ice away itself.
    bool cured = false;
    if (character != nullptr && headIce_ == HeadIce::Bump) {
        cured = character->fadeInSwollenHead();
    } else if (character != nullptr && headIce_ == HeadIce::Fever) {
        cured = character->fadeInColdHead();
        if (cured) {
            SoundManager::shareSoundManager()->getIceBagSound()->play_20_ice_effect();
        }
    }
    if (cured) {
        cureFound(kCureHandOverDelay);
    }
    // Reads the same moving flag that cureFound() has just tested. If it is set, no hand-over was
    // scheduled, so the fade must end with showOther().
    fadeHeadIce(cured && !DataManager::shareDataManager()->getIsCheckMoving());
}

// The ice stays a moment on the cured head, then fades. After a cure the
// hand-over puts it away; without one (or while the cure waits for the
// X-ray walk) it is put away here.
void RoomTreatment::fadeHeadIce(bool handedOverNow) {
    AbstractCharacter* character = patient();
    engine::Sprite* ice = character != nullptr ? character->getSwollenDiseaseVisible() : nullptr;
    if (ice == nullptr) {
        if (!handedOverNow) {
            showOther();
        }
        return;
    }
    // The ice is gone after 1.5 + 0.5 = 2 seconds, just when a cure scheduled by cureFound() with
    // its 2-second delay reaches the room.
    std::vector<engine::FiniteTimeAction*> steps = {pause(kIceStayOnCure),
                                                    engine::FadeOut::create(kIceFade)};
    if (!handedOverNow) {
        steps.push_back(call([this] { showOther(); }));
    }
    ice->runAction(engine::Sequence::create(steps));
}

// --- Handing a cure to the room ----------------------------------------------------

void RoomTreatment::cureFound(float delay) {
    DataManager* store = DataManager::shareDataManager();
    // Set before the walk is tested, so that a held cure leaves its mark in the store;
    // showHealLayer() clears it.
    store->setIsCheckHealMoveXray(true);
    if (store->getIsCheckMoving()) {
        return;  // held until the X-ray walk ends
    }
    runAction(engine::Sequence::create({pause(delay), call([this] { setHealDisease(); })}));
}

void RoomTreatment::setHealDisease() {
    // The layer comes first and the ice is cleared 5 seconds later. For an ice cure that is 2 + 5
    // = 7 seconds after the cure, and until then iceShown_ refuses another bag.
    runAction(
        engine::Sequence::create({call([this] { showHealLayer(); }), pause(kIceStayAfterHandOver),
                                  call([this] { showOther(); })}));
}

void RoomTreatment::showHealLayer() {
    if (ClinicRoomDelegate* room = delegate()) {
        room->showHealLayer(true);
    }
    // Both flags are cleared even without a delegate. A moving flag left set would make
    // cureFound() hold the next cure instead of scheduling it.
    DataManager* store = DataManager::shareDataManager();
    store->setIsCheckHealMoveXray(false);
    store->setIsCheckMoving(false);
}
