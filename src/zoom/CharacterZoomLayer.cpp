// The zoom view's set-up, the eye gaze, and how it stops and clears.
#include "zoom/CharacterZoomLayer.h"

#include <cmath>

#include "clinic/ClinicRoomDelegate.h"
#include "clinic/ScrollMenuLayer.h"
#include "engine/core/Create.h"
#include "engine/platform/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "tools/Tweezer.h"
#include "zoom/BodyZoom.h"

CharacterZoomLayer* CharacterZoomLayer::create() {
    return engine::create<CharacterZoomLayer>();
}

bool CharacterZoomLayer::init() {
    // The colour has alpha 0, so the layer itself paints nothing over the room. If the base set-up
    // fails, nothing below is initialised.
    if (!ColorLayer::init(engine::Color4B{0, 0, 0, 0})) {
        return false;
    }
    winSize_ = engine::Director::instance().getWinSize();
    setAnchorPoint(engine::Point(0, 0));
    setPosition(0, 0);
    // The looks of the arms and the mouth are drawn once per visit, so a
    // part zoomed into again looks the same.
    randomRightArm_ = static_cast<int>(engine::Random::secure32() % 5);
    // The remainder gives 0 to 4 for an arm; the mask below gives 0 or 1 for the mouth. clearView
    // leaves these values alone.
    randomLeftArm_ = static_cast<int>(engine::Random::secure32() % 5);
    randomMouth_ = static_cast<int>(engine::Random::secure32() & 1);
    return true;
}

void CharacterZoomLayer::addBg() {
    background_ = engine::Sprite::create();
    // Uses winSize_, so init must have run. With the anchor at the middle of the bottom edge, this
    // point is where that edge is centred.
    background_->setPosition(winSize_.width, winSize_.height);
    background_->setAnchorPoint(engine::Point(0.5f, 0));
    addChild(background_.get(), 0);
}

engine::Sprite* CharacterZoomLayer::getStomachWipe(int sector) const {
    // Valid sectors are 0 to 5. A valid sector also gives null while its sprite is not built, as
    // after forgetView.
    if (sector < 0 || sector >= kStomachSectors) {
        return nullptr;
    }
    return stomachWipe_[static_cast<size_t>(sector)].get();
}

// --- Eye gaze
// --------------------------------------------------------------------------

void CharacterZoomLayer::moveEye(engine::Point p) {
    const auto look = [p](engine::Sprite* pupil, engine::Point home) {
        if (pupil == nullptr) {
            return;
        }
        // Only the direction to p counts, not its distance: the pupil always lands 15 points from
        // its home. For p 30 right of and 40 above the home, it moves to home + (9, 12). Measuring
        // from the home, not from the pupil's current place, keeps repeated calls from drifting.
        const float a = std::atan2(p.y - home.y, p.x - home.x);
        pupil->setPosition(home.x + kGazeRadius * std::cos(a), home.y + kGazeRadius * std::sin(a));
    };
    look(eyeLeft_.get(), eyeLeftHome_);
    look(eyeRight_.get(), eyeRightHome_);
}

void CharacterZoomLayer::backEyeToDefault() {
    if (eyeLeft_) {
        eyeLeft_->setPosition(eyeLeftHome_);
    }
    if (eyeRight_) {
        eyeRight_->setPosition(eyeRightHome_);
    }
}

// --- Stopping and clearing
// ------------------------------------------------------------

void CharacterZoomLayer::sendBack(AbstractItem* tool) {
    // The old actions are stopped first; stopping them after runBack could cancel the return
    // itself.
    tool->stopAllActions();
    tool->setIsRunBack(true);
    tool->runBack();
}

// Stops the treatments but keeps the view: sprites, tool pointers and germ flags stay until
// clearView. The tools are nodes of their own, so stopping this layer's actions does not stop
// theirs, and each one is sent back separately.
void CharacterZoomLayer::killAllActions() {
    if (bandageItem_ != nullptr) {
        bandageItem_->setVisible(true);
        sendBack(bandageItem_);
    }
    if (bodyZoom_) {
        if (engine::Sprite* far = bodyZoom_->getHandTweezer()) {
            far->setVisible(false);
        }
        if (engine::Sprite* near = bodyZoom_->getHandTweezer1()) {
            near->setVisible(false);
        }
    }
    if (tweezerItem_ != nullptr) {
        // Both the layer's busy flag and the menu's tweezer flag are released, since the action
        // that was under way will not finish.
        isTweezerBusy_ = false;
        if (menu_ != nullptr) {
            menu_->setIsTweezerAction(false);
        }
        tweezerItem_->setVisible(true);
        sendBack(tweezerItem_);
    }
    if (iceBagItem_ != nullptr) {
        sendBack(iceBagItem_);
    }
    // Every delayed step of the view runs on this layer: none of them may
    // fire once the player has left, whichever treatment started it.
    stopAllActions();
    unscheduleAll();
    if (menu_ != nullptr) {
        menu_->setMoveFlag(false);
    }
}

void CharacterZoomLayer::menuBackToDefault() {
    if (menu_ != nullptr) {
        menu_->backItemToDefault();
    }
}

void CharacterZoomLayer::healSuccess() {
    if (delegate_ != nullptr) {
        delegate_->showHealLayer(true);
    }
}

void CharacterZoomLayer::clearView() {
    // A cure already given is handed over before its view goes.
    finishHeldCures();
    stopAllActions();
    unscheduleAll();
    // The menu is told to forget the arrow only if it holds this view's arrow, and before arrow_
    // is released, so that it keeps no pointer to a sprite that is gone.
    if (menu_ != nullptr && arrow_ && menu_->getArrow() == arrow_.get()) {
        menu_->setArrow(nullptr);
    }
    // The children are detached before the references are dropped, because forgetView only
    // releases references and removes nothing from the layer. addBg comes last, or the new
    // background would be removed with the rest.
    removeAllChildren(true);
    forgetView();
    addBg();
}

void CharacterZoomLayer::forgetView() {
    background_.reset();
    bodyZoom_.reset();
    arrow_.reset();
    arrowImage_.clear();
    eyeLeft_.reset();
    eyeRight_.reset();
    eyeBgLeft_.reset();
    eyeBgRight_.reset();
    monomorai_.reset();
    for (auto& germ : mouthGerm_) {
        germ.reset();
    }
    for (auto& sector : stomachWipe_) {
        sector.reset();
    }
    castUnder_.reset();
    castOver_.reset();
    togeSprite_.reset();
    splinterTweezer_.reset();
    zoomTweezer_.reset();
    // These are plain pointers to tools the menu's pages own, so they are only cleared, never
    // released.
    bandageItem_ = nullptr;
    tweezerItem_ = nullptr;
    iceBagItem_ = nullptr;
    partBody_ = 0;
    isWc_ = false;
    isScrolling_ = false;
    isScrolled_ = false;
    isLeftEyeIll_ = isRightEyeIll_ = false;
    leftDropApplied_ = rightDropApplied_ = rightEyeTreating_ = false;
    // The empty braces set all three entries back to zero or false, so the next view starts with
    // no germ brushed, locked or killed.
    brushCount_ = {};
    brushLock_ = {};
    mouthGermKilled_ = gutGermKilled_ = lungGermKilled_ = stomachGermKilled_ = {};
    stomachStep_ = 0;
    benpiPending_ = false;
    isTogeGrabbed_ = isSplinterHeld_ = insectDone_ = false;
    isTweezerBusy_ = false;
    tweezerHandMode_ = 0;
}
