/*
 * Runs a timed pinch on a skin sprite. The two move methods take the start point and the skin's
 * position, let a static plan method turn them into targets, and hand the plan to startPinch,
 * which stores it or refuses while isRun_ is set. Three actions then run side by side: the
 * approach with the closing frames, a wait that ends in runAnimation, and a delay that ends in
 * backToDefault. runAnimation reads the stored targets, so startPinch must come first.
 */
#include "tools/Tweezer.h"

#include "clinic/ClinicCodes.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/scene/Sprite.h"
#include "sound/SoundManager.h"

namespace {

using engine::Point;

constexpr float kWaitRight = 0.85f;
constexpr float kWaitMirrored = 0.7f;

}  // namespace

Tweezer* Tweezer::create() {
    return engine::create<Tweezer>();
}

bool Tweezer::init() {
    if (!initTool(ToolTweezer)) {
        return false;
    }
    isRun_ = false;
    return true;
}

// Works on plain points only, so it can be tried without sprites. With s.x 100, k.x 200, not
// mirrored, pose 0 and the right arm, the tweezers go to 155 and ease back to 135, while the skin
// goes to 235 and then 225.
Tweezer::Plan Tweezer::planMoveHand(Point s, Point k, bool mirrored, int part, int pose) {
    Plan plan;
    if (!mirrored) {
        const bool wide = pose == 0 && part == ZoomPartRightArm;
        plan.start = s;
        plan.tweezerTarget1 = Point(s.x + (wide ? 55 : 35), s.y);
        plan.skinTarget1 = Point(k.x + (wide ? 35 : 15), k.y);
        plan.tweezerTarget2 = plan.tweezerTarget1 - Point(20, 0);
        plan.skinTarget2 = plan.skinTarget1 - Point(10, 0);
        plan.wait = kWaitRight;
        return plan;
    }
    plan.start = s + Point(20, 0);
    // The mirrored pull runs towards smaller x. With s.x 100 and k.x 200 these defaults give a
    // start at 120, tweezers at 100 then 110, and skin at 180 then 190.
    float tweezerBack = 20, skinBack = 20, tweezerPull = 10, skinPull = 10;
    if (part == ZoomPartLeftArm) {
        tweezerBack = 40, skinBack = 30, tweezerPull = 30, skinPull = 20;
    } else if (pose == 2) {
        tweezerBack = 30, skinBack = 35, tweezerPull = 20, skinPull = 20;
    }
    plan.tweezerTarget1 = Point(plan.start.x - tweezerBack, s.y);
    plan.skinTarget1 = Point(k.x - skinBack, k.y);
    plan.tweezerTarget2 = plan.tweezerTarget1 + Point(tweezerPull, 0);
    plan.skinTarget2 = plan.skinTarget1 + Point(skinPull, 0);
    plan.wait = kWaitMirrored;
    return plan;
}

Tweezer::Plan Tweezer::planSmallMoveHand(Point s, Point k, bool mirrored, int part) {
    Plan plan;
    if (!mirrored) {
        const bool rightArm = part == ZoomPartRightArm;
        // With s.x 100 and k.x 200 on the right arm: start 110, tweezers 115 then 112, skin 206
        // then 203.
        plan.start = s + Point(10, 0);
        plan.tweezerTarget1 = Point(plan.start.x + 5, s.y);
        plan.skinTarget1 = Point(k.x + (rightArm ? 6 : 3), k.y);
        plan.tweezerTarget2 = plan.tweezerTarget1 - Point(3, 0);
        plan.skinTarget2 = plan.skinTarget1 - Point(rightArm ? 3 : 2, 0);
        plan.wait = kWaitRight;
        return plan;
    }
    plan.start = s;
    plan.tweezerTarget1 = Point(s.x - 10, s.y);
    plan.skinTarget1 = Point(k.x - 10, k.y);
    plan.tweezerTarget2 = plan.tweezerTarget1 + Point(5, 0);
    plan.skinTarget2 = plan.skinTarget1 + Point(5, 0);
    plan.wait = kWaitMirrored;
    return plan;
}

bool Tweezer::startPinch(engine::Sprite* skin, const Plan& plan) {
    // Nothing in this file clears isRun_ after a pinch, so a second start is refused and the
    // stored targets stay as they were.
    if (isRun_) {
        return false;
    }
    isRun_ = true;
    skinSprite_.reset(skin);
    tweezerTarget1_ = plan.tweezerTarget1;
    skinTarget1_ = plan.skinTarget1;
    tweezerTarget2_ = plan.tweezerTarget2;
    skinTarget2_ = plan.skinTarget2;
    return true;
}

engine::FrameAnimation* Tweezer::closingFrames() {
    return engine::FrameAnimation::create(
        {"dia_img_Treat12_2.png", "dia_img_Treat12_3_1.png", "dia_img_Treat12_3_2.png"},
        kClosingSeconds);
}

engine::Action* Tweezer::backLater() {
    return engine::Sequence::create({engine::DelayTime::create(kBackAfterSeconds),
                                     engine::CallFunc::create([this] { backToDefault(); })});
}

void Tweezer::moveHand(Point start, engine::Sprite* skin, bool mirrored, int part, int pose) {
    const Point k = skin != nullptr ? skin->getPosition() : Point();
    const Plan plan = planMoveHand(start, k, mirrored, part, pose);
    if (!startPinch(skin, plan)) {
        return;
    }
    // The wait starts after the approach, so the grip comes at 0.3 + 0.85 = 1.15 s. The pull takes
    // 1 + 0.3 + 1 s and ends at 3.45 s, before the return at 4 s.
    runAction(engine::Sequence::create({engine::MoveTo::create(kApproachSeconds, plan.start),
                                        engine::DelayTime::create(plan.wait),
                                        engine::CallFunc::create([this] { runAnimation(); })}));
    runAction(closingFrames());
    runAction(backLater());
}

void Tweezer::smallMoveHand(Point start, engine::Sprite* skin, bool mirrored, int part) {
    const Point k = skin != nullptr ? skin->getPosition() : Point();
    const Plan plan = planSmallMoveHand(start, k, mirrored, part);
    if (!startPinch(skin, plan)) {
        return;
    }
    // Here the wait runs alongside the approach instead of after it, so the grip comes at 0.85 s,
    // or 0.7 s when mirrored.
    runAction(engine::Sequence::create({engine::DelayTime::create(plan.wait),
                                        engine::CallFunc::create([this] { runAnimation(); })}));
    runAction(engine::Sequence::create(
        {engine::MoveTo::create(kApproachSeconds, plan.start), closingFrames()}));
    runAction(backLater());
}

void Tweezer::runAnimation() {
    if (getIsRunBack()) {
        return;
    }
    SoundManager::shareSoundManager()->getTweezerSound()->play_26_pinsetto_effect();
    auto pull = [](Point first, Point second) {
        return engine::Sequence::create({engine::MoveTo::create(kPullSeconds, first),
                                         engine::DelayTime::create(kPullPause),
                                         engine::MoveTo::create(kPullSeconds, second)});
    };
    // Without a skin sprite the tweezers still make their own pull.
    if (skinSprite_) {
        skinSprite_->setVisible(true);
        skinSprite_->runAction(pull(skinTarget1_, skinTarget2_));
    }
    runAction(pull(tweezerTarget1_, tweezerTarget2_));
}

void Tweezer::backToDefault() {
    // The flag goes up before the flight starts, so a grip that falls due later finds it and does
    // nothing.
    setIsRunBack(true);
    runBack();
}
