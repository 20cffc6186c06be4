// The tweezers in the arm views: pulling a splinter out (grab, hold, let
// go, cured on a timer started at the grab), and a playful pinch of the
// skin when there is no splinter in them.
#include "characters/AbstractCharacter.h"
#include "clinic/ScrollMenuLayer.h"
#include "data/DiseaseId.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "tools/AbstractItem.h"
#include "tools/Tweezer.h"
#include "zoom/BodyZoom.h"
#include "zoom/CharacterZoomLayer.h"
#include "zoom/ZoomReach.h"

namespace {

constexpr float kGripSeconds = 0.5f;
constexpr float kSplinterCureDelay = 2.0f;
// The splinter's centre is kept this far, plus half its width, to the left of the tool's point,
// and kSplinterGripBelow under it.
constexpr float kSplinterGripLeft = 15;
constexpr float kSplinterGripBelow = 10;
constexpr float kFallDelay = 0.1f;
constexpr float kFallSeconds = 0.8f;
constexpr const char* kOpenTweezers = "dia_img_Treat12_2.png";
constexpr float kPinchSeconds = 4.0f;
constexpr float kPinchSideShift = 5;
// A drop up to this far above the hand's rectangle still counts as being at the hand.
constexpr float kNearSlack = 20;

engine::DelayTime* pause(float seconds) {
    return engine::DelayTime::create(seconds);
}

engine::CallFunc* call(std::function<void()> fn) {
    return engine::CallFunc::create(std::move(fn));
}

}  // namespace

// While dragged the tool pulls at a splinter. On letting go, isSplinterHeld_ decides between
// dropping the splinter and pinching the skin, so a drag that never reached a splinter ends in a
// pinch.
bool CharacterZoomLayer::tweezers(AbstractItem* tool, bool dropped) {
    if (!dropped) {
        pullSplinter(tool);
    } else if (isSplinterHeld_) {
        releaseSplinter(tool);
    } else {
        pinch(tool);
    }
    return false;
}

// --- The splinter ------------------------------------------------------------------------

void CharacterZoomLayer::pullSplinter(AbstractItem* tool) {
    const int ill = bodyZoom_->getRandomIll();
    engine::Sprite* splinter = bodyZoom_->getHandInjury();
    if ((ill != DiseaseId::kSplinterLeftArm && ill != DiseaseId::kSplinterRightArm) ||
        splinter == nullptr) {
        return;
    }
    togeSprite_ = splinter;
    const engine::Point t = toolPoint(tool);
    // The reach is tested until the grab and not after it; from then on the splinter follows the
    // tool wherever it goes. The flag also keeps the grip animation and the timer from starting
    // again on later drag calls.
    if (!isTogeGrabbed_ && ZoomReach::splinter().contains(injuryPoint().distance(t))) {
        tool->runAction(engine::FrameAnimation::create(
            {"dia_img_Treat12_2.png", "dia_img_Treat12_3_1.png", "dia_img_Treat12_3_2.png"},
            kGripSeconds));
        // Once it is in the tweezers the splinter comes out whatever the
        // player does next: leaving the view must not cancel that.
        disableButtons();
        // Kept for showHandHealLayer, which runs later and has no tool passed to it.
        splinterTweezer_ = dynamic_cast<Tweezer*>(tool);
        // The timer starts at the grab, not at the release. The injury is captured by value, so
        // the cure is for the one that was grabbed.
        cureAfter(Cure::Arm, kSplinterCureDelay, [this, ill] { showHandHealLayer(ill); });
        isTogeGrabbed_ = true;
    }
    if (isTogeGrabbed_) {
        // With the tool at (300, 400) and a splinter 40 wide, the window point is (300 - 20 - 15,
        // 390) = (265, 390). inZoom then converts it, because the splinter is placed in the part's
        // coordinates.
        const float half = togeSprite_->getContentSize().width / 2;
        togeTarget_ =
            inZoom(engine::Point(t.x - half - kSplinterGripLeft, t.y - kSplinterGripBelow));
        togeSprite_->setPosition(togeTarget_);
        isSplinterHeld_ = true;
    }
}

// The cure held under Cure::Arm. It runs 2 seconds after the grab, or earlier through
// finishHeldCures when another view is begun.
void CharacterZoomLayer::showHandHealLayer(int ill) {
    if (splinterTweezer_) {
        splinterTweezer_->backToDefault();
        splinterTweezer_.reset();
    }
    cureArmInjury(ill);
    healSuccess();
    menuBackToDefault();
    // From here on, letting the tweezers go is a pinch again.
    isSplinterHeld_ = false;
}

// Lets the splinter fall by its own height and sends the tools back 0.1 + 0.8 = 0.9 seconds later.
// The cure doesn't depend on this: its timer has been running since the grab.
void CharacterZoomLayer::releaseSplinter(AbstractItem* tool) {
    tool->initWithFile(kOpenTweezers);
    if (!togeSprite_) {
        return;
    }
    const engine::Point at = togeSprite_->getPosition();
    const float height = togeSprite_->getContentSize().height;
    togeSprite_->runAction(engine::Sequence::create(
        {pause(kFallDelay),
         engine::MoveTo::create(kFallSeconds, engine::Point(at.x, at.y - height)),
         call([this] { menuBackToDefault(); })}));
}

// --- The pinch ------------------------------------------------------------------------------

void CharacterZoomLayer::pinch(AbstractItem* tool) {
    // One pinch at a time: both members stay set until doneTweezerAnimation, or until an arm view
    // is reset.
    if (isTweezerBusy_ || zoomTweezer_) {
        return;
    }
    BodyZoom* z = bodyZoom_.get();
    AbstractCharacter* patient = menu_ != nullptr ? menu_->getCurrentCharacter() : nullptr;
    if (patient != nullptr) {
        z->setTweezerHand(patient->createHandTweezer(), patient->createHandTweezer1());
    }
    // t is in window coordinates and q is the same point in the part's own coordinates. The side
    // and height tests use q; the final test against the part's bounding box uses t, shifted
    // sideways.
    const engine::Point t = toolPoint(tool);
    const engine::Point q = inZoom(t);
    const engine::Point zp = z->getPosition();
    const engine::Size zs = z->getContentSize();
    const bool rightOfScreen = isRightArmView();
    // Only the middle x of this rectangle is used, to tell the left side from the right when the
    // tool is off the hand.
    const engine::Rect arm =
        rightOfScreen ? engine::Rect(zp.x - zs.width / 4, zp.y / 5, zs.width / 3, 2 * zs.height)
                      : engine::Rect(zp.x - zs.width / 32, zp.y / 5, zs.width / 3, zs.height);
    // For a part 400 x 1000 at (240, 500) the right hand spans x 140 to 340 and the left one 160
    // to 360, both with y 100 to 350. The halves meet at x 240 and 260.
    const engine::Rect hand(zp.x - (rightOfScreen ? zs.width / 4 : zs.width / 5), zp.y / 5,
                            zs.width / 2, zs.height / 4);
    const bool onHand = hand.containsPoint(q);
    const bool left = onHand ? q.x <= hand.getMidX() : q.x <= arm.getMidX();
    const engine::Point p(left ? t.x - kPinchSideShift : t.x + kPinchSideShift, t.y);
    const bool near = onHand || q.y <= hand.getMaxY() + kNearSlack || q.y <= zs.height / 4;
    // A drop outside the part is no pinch. Nothing has been hidden or marked busy yet, so leaving
    // here needs no clean-up.
    if (!z->boundingBox().containsPoint(p)) {
        return;
    }
    // Goes to addTweezer: 1 goes with getHandTweezer1, used at the hand, and 0 with
    // getHandTweezer, used further up the arm.
    int which = 1;
    if (near) {
        z->showHandTweezer(left, true, partBody_, 0);
    } else {
        const float th = z->getHandTweezer()->getContentSize().height;
        const float layerHeight = getContentSize().height;
        const float toolHeight = tool->getContentSize().height;
        int mode = -1;
        // The ranges overlap, so the order counts. With a part 1000 high and a hand picture 100
        // high, q.y from 850 to 1000 gives mode 0, even where the next test would hold too.
        if (q.y >= zs.height - 1.5f * th && q.y <= zs.height) {
            mode = 0;
        } else if (q.y >= layerHeight - toolHeight) {
            mode = 1;
        } else if (q.y >= zs.height / 3) {
            mode = 2;
        }
        if (mode >= 0) {
            tweezerHandMode_ = mode;
            z->showHandTweezer(left, false, partBody_, mode);
        }
        which = 0;
    }
    if (menu_ != nullptr) {
        menu_->setIsTweezerAction(true);
    }
    Tweezer* small = Tweezer::create();
    if (small == nullptr) {
        return;
    }
    isTweezerBusy_ = true;
    zoomTweezer_ = small;
    // The small tweezers act in place of the dragged tool, which stays hidden until
    // doneBackTweezer shows it.
    tool->setVisible(false);
    z->addTweezer(small, which, left);
    if (near) {
        small->smallMoveHand(small->getPosition(), z->getHandTweezer1(), left, partBody_);
    } else {
        small->moveHand(small->getPosition(), z->getHandTweezer(), left, partBody_,
                        tweezerHandMode_);
    }
    tweezerItem_ = tool;
    // doneBackTweezer must come first: it removes the small tweezers through zoomTweezer_, which
    // doneTweezerAnimation clears.
    runAction(engine::Sequence::create({pause(kPinchSeconds), call([this] { doneBackTweezer(); }),
                                        call([this] { doneTweezerAnimation(); })}));
}

// Puts the picture back as it was before the pinch: the tool is shown again, both pinched hands
// are hidden and the small tweezers leave the part.
void CharacterZoomLayer::doneBackTweezer() {
    if (tweezerItem_ != nullptr) {
        tweezerItem_->setVisible(true);
    }
    if (bodyZoom_) {
        bodyZoom_->getHandTweezer()->setVisible(false);
        bodyZoom_->getHandTweezer1()->setVisible(false);
        bodyZoom_->removeTweezer(zoomTweezer_.get());
    }
    if (menu_ != nullptr) {
        menu_->setIsTweezerAction(false);
    }
    if (tweezerItem_ != nullptr) {
        sendBack(tweezerItem_);
    }
}

void CharacterZoomLayer::doneTweezerAnimation() {
    releaseMoveFlag();
    if (menu_ != nullptr) {
        menu_->setIsTweezerAction(false);
    }
    // Clearing this together with zoomTweezer_ lets pinch accept the next drop.
    isTweezerBusy_ = false;
    zoomTweezer_.reset();
    if (tweezerItem_ != nullptr) {
        sendBack(tweezerItem_);
    }
}
