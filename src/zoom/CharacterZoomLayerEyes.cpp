// The eye view's treatments: eye drops on red eyes (both eyes need their
// drop before the cure) and on a stye, and a bandage stuck on for fun.
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DiseaseId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "sound/BandageSound.h"
#include "sound/SoundManager.h"
#include "tools/AbstractItem.h"
#include "tools/EyeDrops.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomReach.h"

namespace {

constexpr float kRedEyeMarkDelay = 0.5f;
constexpr float kRedEyeCureDelay = 1.0f;
constexpr float kRedEyeMarkFade = 0.3f;
// The wait and the rise add up to the 2.5 seconds after which the stye is cured, so changing
// either one moves the cure too.
constexpr float kStyeWait = 1.5f;
constexpr float kStyeRise = 1.0f;
constexpr float kStyeRiseBy = 50;
constexpr float kBandageBackDelay = 1.0f;
constexpr float kBandageShowDelay = 0.2f;
constexpr const char* kBandageSticker = "dia_img_Treat10_2.png";

engine::DelayTime* pause(float seconds) {
    return engine::DelayTime::create(seconds);
}

engine::CallFunc* call(std::function<void()> fn) {
    return engine::CallFunc::create(std::move(fn));
}

}  // namespace

// --- Eye drops ---------------------------------------------------------------------

bool CharacterZoomLayer::eyeDrops(AbstractItem* tool, bool) {
    // The pupils look at the bottle wherever it is.
    moveEye(toolPoint(tool));
    const engine::Point t = toolPoint(tool);
    // A missing eye counts as a billion units away, which keeps it out of reach without a special
    // case in the methods below.
    const float left = eyeLeft_ ? t.distance(eyeLeft_->getPosition()) : 1e9f;
    const float right = eyeRight_ ? t.distance(eyeRight_->getPosition()) : 1e9f;
    switch (bodyZoom_->getRandomIll()) {
        case DiseaseId::kStye:
            return dropsOnStye(tool, left, right);
        case DiseaseId::kRedEyes:
            return dropsOnRedEyes(tool, left, right);
        default:
            break;
    }
    // Healthy eyes: a drop falls near either eye, and cures nothing.
    const ZoomReach near = ZoomReach::eyeDropHealthy();
    // The result tells whether a drop fell, not whether anything was cured.
    if (near.contains(left) || near.contains(right)) {
        dropAnimation(tool);
        return true;
    }
    return false;
}

// The stye is on the right eye; a drop in the left one only falls.
bool CharacterZoomLayer::dropsOnStye(AbstractItem* tool, float left, float right) {
    const ZoomReach reach = ZoomReach::eyeDrop();
    // The left eye is tested first, so a bottle within reach of both eyes counts as over the left
    // one and does not treat the stye.
    if (reach.contains(left)) {
        dropAnimation(tool);
        return true;
    }
    if (!reach.contains(right)) {
        return false;
    }
    // A drop while the cure is already running is accepted but starts nothing, so the stye is not
    // moved twice.
    if (rightEyeTreating_) {
        return true;
    }
    // Must be set before the cure is scheduled: treatMonomoraiEye() gives up if it finds this flag
    // clear.
    rightEyeTreating_ = true;
    disableButtons();
    dropAnimation(tool);
    if (monomorai_) {
        monomorai_->runAction(engine::Sequence::create(
            {pause(kStyeWait), engine::MoveBy::create(kStyeRise, engine::Point(0, kStyeRiseBy))}));
    }
    // The cure is due as the stye's rise ends, at 1.5 + 1 = 2.5 seconds.
    cureAfter(Cure::Eyes, kStyeWait + kStyeRise, [this] { treatMonomoraiEye(); });
    return true;
}

bool CharacterZoomLayer::dropsOnRedEyes(AbstractItem* tool, float left, float right) {
    const ZoomReach reach = ZoomReach::eyeDrop();
    if (reach.contains(left)) {
        // leftDropApplied_ both locks the left eye and tells treatRedLeftEye() that there is work
        // to do. It clears after half a second, so further drops in that time are ignored.
        if (!leftDropApplied_) {
            leftDropApplied_ = true;
            dropAnimation(tool);
            runAction(engine::Sequence::create(
                {pause(kRedEyeMarkDelay), call([this] { treatRedEye(); })}));
        }
        return true;
    }
    if (!reach.contains(right)) {
        return false;
    }
    // The right eye uses two flags: rightEyeTreating_ is the lock against more drops, and
    // rightDropApplied_ is the message to treatRedRightEye(). The lock can outlast the message,
    // staying on until the cure is done.
    if (!rightEyeTreating_) {
        rightEyeTreating_ = true;
        dropAnimation(tool);
        rightDropApplied_ = true;
        runAction(
            engine::Sequence::create({pause(kRedEyeMarkDelay), call([this] { treatRedEye(); })}));
    }
    return true;
}

void CharacterZoomLayer::dropAnimation(AbstractItem* tool) {
    if (menu_ != nullptr) {
        menu_->setIsOnAminate(false);
        menu_->setIsMatchEye(true);
    }
    // A tool of another type gets the menu flags set but no animation.
    if (auto* drops = dynamic_cast<EyeDrops*>(tool)) {
        drops->runAnimation();
    }
}

// Half a second after a drop the redness of that eye goes; the cure comes
// when the second ill eye has had its drop.
void CharacterZoomLayer::treatRedEye() {
    // Each half acts only if its own drop is pending, so one timer can serve both eyes. With drops
    // at 0 seconds (left) and 0.3 (right), the call at 0.5 clears both eyes and starts the cure,
    // and the call at 0.8 finds nothing to do.
    treatRedLeftEye();
    treatRedRightEye();
}

void CharacterZoomLayer::treatRedLeftEye() {
    if (!leftDropApplied_) {
        return;
    }
    leftDropApplied_ = false;
    // A drop on an eye that is no longer ill only releases the lock.
    if (!isLeftEyeIll_) {
        return;
    }
    if (eyeBgLeft_) {
        eyeBgLeft_->setVisible(false);
    }
    // Cleared before the other eye is looked at, so whichever eye is treated last sees both flags
    // clear and starts the cure. If only one eye was ill, its first drop is enough.
    isLeftEyeIll_ = false;
    if (!isRightEyeIll_) {
        disableButtons();
        if (eyeBgLeft_) {
            eyeBgLeft_->runAction(engine::Sequence::create(
                {pause(kRedEyeCureDelay), engine::FadeOut::create(kRedEyeMarkFade)}));
        }
        cureAfter(Cure::Eyes, kRedEyeCureDelay, [this] { waitTreatEye(); });
    }
}

void CharacterZoomLayer::treatRedRightEye() {
    if (!rightDropApplied_) {
        return;
    }
    rightDropApplied_ = false;
    if (!isRightEyeIll_) {
        // The eye was already well, so the lock is released and the next drop can fall.
        rightEyeTreating_ = false;
        return;
    }
    if (eyeBgRight_) {
        eyeBgRight_->setVisible(false);
    }
    isRightEyeIll_ = false;
    if (isLeftEyeIll_) {
        // The left eye is still ill, so the cure has to wait for it; the right eye's lock is
        // released meanwhile.
        rightEyeTreating_ = false;
        return;
    }
    disableButtons();
    if (rightEyeTreating_) {
        if (eyeBgRight_) {
            eyeBgRight_->runAction(engine::Sequence::create(
                {pause(kRedEyeCureDelay), engine::FadeOut::create(kRedEyeMarkFade)}));
        }
        cureAfter(Cure::Eyes, kRedEyeCureDelay, [this] { waitTreatEye(); });
    }
}

void CharacterZoomLayer::waitTreatEye() {
    if (bodyZoom_) {
        bodyZoom_->treatEye(DiseaseId::kRedEyes);
    }
    healSuccess();
    // The locks are released only after healSuccess(), so drops are taken again once the cure is
    // complete.
    leftDropApplied_ = false;
    rightEyeTreating_ = false;
}

void CharacterZoomLayer::treatMonomoraiEye() {
    // Works only while the drop that scheduled it still holds the lock.
    if (!rightEyeTreating_) {
        return;
    }
    if (bodyZoom_) {
        bodyZoom_->treatEye(DiseaseId::kStye);
    }
    healSuccess();
    rightEyeTreating_ = false;
}

// --- A bandage on the eye view: it sticks, and cures nothing ------------------------

bool CharacterZoomLayer::bandageOnEye(AbstractItem* tool, bool) {
    SoundManager::shareSoundManager()->getBandageSound()->play_24_bansoukou_effect();
    // The arm view uses the same helper, which is why the tool is hidden there and brought back by
    // each view's own delayed step.
    stickBandage(tool, toolPoint(tool));
    menuBackToDefault();
    runAction(
        engine::Sequence::create({pause(kBandageBackDelay), call([this] { doneBackBandage1(); })}));
    return false;
}

void CharacterZoomLayer::stickBandage(AbstractItem* tool, engine::Point at) {
    if (engine::Sprite* sticker = engine::Sprite::create(kBandageSticker)) {
        // The sticker is a child of the zoom, so the window point is converted to the zoom's
        // coordinates and the sticker moves along with it.
        sticker->setPosition(inZoom(at));
        bodyZoom_->addChild(sticker);
    }
    bandageItem_ = tool;
    // Hidden even if the sticker could not be made; the callers' delayed steps rely on this to
    // know that the tool must be shown again.
    tool->setVisible(false);
}

void CharacterZoomLayer::doneBackBandage1() {
    // The flag is released first, one second after sticking; the tool itself reappears 0.2 seconds
    // later, at 1.2.
    releaseMoveFlag();
    runAction(engine::Sequence::create(
        {pause(kBandageShowDelay), call([this] { waitRtunBackTweezer(); })}));
}

void CharacterZoomLayer::waitRtunBackTweezer() {
    if (bandageItem_ != nullptr && !bandageItem_->isVisible()) {
        bandageItem_->setVisible(true);
        // Stops whatever the tool was still running, so no old action goes on once it can be seen
        // again.
        bandageItem_->stopAllActions();
    }
}
