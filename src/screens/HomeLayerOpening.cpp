// The opening of the title screen: the title squashes and stretches in,
// the play and help buttons roll in, and the music starts.
#include <utility>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "screens/HomeLayer.h"
#include "sound/SoundManager.h"

// The flag goes up before the sequences start, and handleTouch ignores taps until setDoneAnimation
// clears it. Both rolls end after 0.8 + 11 * 0.06 = 1.46 s, the title's squash after 0.8 + 12 *
// 0.06 = 1.52 s.
void HomeLayer::startOpening() {
    introRunning_ = true;
    setAnimationHomeTitle();
    setRollingButton(playButton_, &HomeLayer::setDoneAnimation);
    setRollingButton(helpSprite_, &HomeLayer::setVisibleHelpMenu);
    SoundManager::shareSoundManager()->getMainScreenSound()->play_hsp1();
    // On the layer itself, so that tapping play cancels it.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kSecondMusicDelay),
        engine::CallFunc::create([this] { playSecondSound(); }),
    }));
}

// Each pair holds the x and y scale that one 0.06 s step moves to. The list ends at 1 and 1, which
// leaves the title undistorted.
void HomeLayer::setAnimationHomeTitle() {
    static const std::pair<float, float> kScales[] = {
        {1.4f, 1.0f}, {1.0f, 0.2f}, {0.6f, 1.0f}, {1.0f, 1.2f}, {1.2f, 1.0f}, {1.0f, 0.6f},
        {0.8f, 1.0f}, {1.0f, 1.1f}, {1.1f, 1.0f}, {1.0f, 0.9f}, {1.0f, 1.0f}, {1.0f, 1.0f},
    };
    // addYard leaves the title hidden, so it has to be shown after the delay and before the first
    // stretch.
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::DelayTime::create(kIntroDelay),
        engine::CallFunc::create([this] { setVisibleTitle(); }),
    };
    for (const auto& [sx, sy] : kScales) {
        steps.push_back(engine::ScaleTo::create(kStepSeconds, sx, sy));
    }
    title_->runAction(engine::Sequence::create(steps));
}

// Builds a new sequence on every call, because two buttons each run their own. Scaling and turning
// alternate instead of overlapping, and the last step must bring the scale back to 1.
engine::ActionInterval* HomeLayer::rollingSequence() const {
    auto scale = [](float s) { return engine::ScaleTo::create(kStepSeconds, s); };
    auto turn = [](float deg) { return engine::RotateTo::create(kStepSeconds, deg); };
    return engine::Sequence::create({
        scale(0),
        turn(0),
        scale(0.8f),
        turn(90),
        scale(1.2f),
        turn(180),
        scale(1.4f),
        turn(270),
        scale(1.2f),
        turn(360),
        scale(1),
    });
}

// `done` is a member of this layer and is called on it, not on the button.
void HomeLayer::setRollingButton(engine::Node* button, void (HomeLayer::*done)()) {
    button->runAction(engine::Sequence::create({
        engine::DelayTime::create(kIntroDelay),
        rollingSequence(),
        engine::CallFunc::create([this, done] { (this->*done)(); }),
    }));
}

void HomeLayer::setVisibleTitle() {
    title_->setVisible(true);
}

// The menu stands at the same point with the same picture as the sprite it replaces, so the swap
// does not show.
void HomeLayer::setVisibleHelpMenu() {
    helpSprite_->setVisible(false);
    helpMenu_->setVisible(true);
}

// Called at the end of the play button's roll. Were that sequence stopped early, taps would stay
// ignored.
void HomeLayer::setDoneAnimation() {
    introRunning_ = false;
}

void HomeLayer::playSecondSound() {
    SoundManager::shareSoundManager()->getMainScreenSound()->play_hsp();
}

void HomeLayer::schedueSoundHP3() {
    SoundManager::shareSoundManager()->getMainScreenSound()->play_hsp3();
}
