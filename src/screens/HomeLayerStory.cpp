// The play story of the title screen: night gives way to the morning
// before the waiting room opens.
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/HomeLayer.h"
#include "sound/SoundManager.h"

namespace {

// Counted from the tap on play, the sky turns from 0.4 to 3.4 s, the sun's turn lasts until 7.4 s,
// and the white fade ends at 8.9 s. The moon's turn ends at 8.5 s, already under the fade.
constexpr float kBirdDelay = 1.0f;
constexpr float kChickenDelay = 3.5f;
constexpr float kMoonDelay = 0.5f;
constexpr float kMoonSeconds = 8.0f;
constexpr float kSkyDelay = 0.4f;
constexpr float kSkySeconds = 3.0f;
constexpr float kSunSeconds = 4.0f;
constexpr float kWhiteDelay = 0.5f;
constexpr float kWhiteSeconds = 1.0f;
constexpr float kOwlFlapSeconds = 0.25f;
constexpr float kOwlFlightSeconds = 2.0f;
constexpr float kChickenFrameDelay = 0.5f;
constexpr float kChickenFrameSeconds = 0.2f;
constexpr float kChickenWalkSeconds = 2.5f;

MainScreenSound* mainScreenSound() {
    return SoundManager::shareSoundManager()->getMainScreenSound();
}

// The null check matters because the help item is created with nullptr for one of its images.
void setOpacityOfItem(engine::MenuItemSprite* item, uint8_t opacity) {
    for (engine::Node* image :
         {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
        if (image != nullptr) {
            image->setOpacity(opacity);
        }
    }
}

}  // namespace

// Starts parallel strands: bird and chicken timers on the layer, turns on the moon and sky nodes,
// and the shadow's fade. Only the sky strand leads onwards, through rotateSunSprite and
// whiteOverlayFade to the next scene, so stopping it without starting the white fade would leave
// the player on this screen.
void HomeLayer::rotateMoonStarRotateSprite() {
    if (startDone_) {
        return;
    }
    // Not cleared again by the story, so a second call does nothing and handleTouch stops testing
    // the play button.
    startDone_ = true;
    DataManager* store = DataManager::shareDataManager();
    store->setGATrackView("キャラクター選択");
    store->setGATrackEvent("ホーム", "スタート", "", -1);

    // Stop first, then click: stopping every effect after the click would
    // cut it off before it is heard.
    mainScreenSound()->stopAllSound();
    SoundManager::shareSoundManager()->getClickButtonSound()->play_27_button_01_effect();
    mainScreenSound()->play_hsp3_bg();

    playButton_->setVisible(false);
    helpSprite_->setVisible(false);
    title_->setVisible(false);
    owl_->setVisible(true);
    // Invisible but still there to be tapped: opacity does not pass from a
    // node to its children, so the item's images are faded themselves.
    helpMenu_->setOpacity(0);
    setOpacityOfItem(helpItem_, 0);

    // These timers run on the layer, so they must be stopped there as well when the story is
    // skipped, or the bird and the chicken would still set off.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kBirdDelay),
        engine::CallFunc::create([this] { moveBird(); }),
    }));
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kChickenDelay),
        engine::CallFunc::create([this] { moveChickenSprite(); }),
    }));
    moonStarNode_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kMoonDelay),
        engine::RotateTo::create(kMoonSeconds, -180),
    }));
    skyNode_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kSkyDelay),
        engine::RotateTo::create(kSkySeconds, -95),
        engine::CallFunc::create([this] { rotateSunSprite(); }),
    }));
    schedule([this](float) { fadeSprite(); }, "fadeSprite", kShadowInterval);
}

// Two nodes share the work: the owl flaps in place without end while its holder carries it from
// (220, 360) to (-40, 660) in 2 s.
void HomeLayer::moveBird() {
    owl_->runAction(engine::RepeatForever::create(engine::FrameAnimation::createWithDelay(
        {"cls_birds1_1_2.png", "cls_birds1_1_1.png"}, kOwlFlapSeconds)));
    owlHolder_->runAction(engine::MoveTo::create(kOwlFlightSeconds, engine::Point(-40, 660)));
    mainScreenSound()->play_1_owl();
}

// Frames and walk run side by side on the same sprite. The chicken goes left from x 560 to 390 in
// 2.5 s, and its sound starts when the walk ends. The crowing picture is the last frame, so it is
// the one left showing.
void HomeLayer::moveChickenSprite() {
    const std::string walk = "cls_birds2_1_1.png";
    const std::string step = "cls_birds2_1_2.png";
    const std::string crow = "cls_birds2_1_3.png";
    const std::vector<std::string> frames = {walk, step, walk, step, walk, walk, step,
                                             walk, step, walk, step, walk, crow};
    chicken_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kChickenFrameDelay),
        engine::FrameAnimation::createWithDelay(frames, kChickenFrameSeconds),
    }));
    chicken_->runAction(engine::Sequence::create({
        engine::MoveTo::create(kChickenWalkSeconds, engine::Point(390, 170)),
        engine::CallFunc::create([this] { playChickenSound(); }),
    }));
}

void HomeLayer::playChickenSound() {
    mainScreenSound()->play_2_chicken();
}

// Carries the same node on from -95 to -160 degrees, which is why it is called only at the end of
// the first turn.
void HomeLayer::rotateSunSprite() {
    skyNode_->runAction(engine::Sequence::create({
        engine::RotateTo::create(kSunSeconds, -160),
        engine::CallFunc::create([this] { whiteOverlayFade(); }),
    }));
}

// Once the white fade has begun the story can no longer be skipped, so
// further taps cannot restart the fade.
void HomeLayer::whiteOverlayFade() {
    startRunning_ = false;
    // Drops a fade already under way, so that the scene change at its end is not run twice.
    overlay_->stopAllActions();
    // The overlay is added at z 1, below the title, birds and buttons at 2. It has to come in
    // front to cover them.
    overlay_->setZOrder(kOverlayFrontZ);
    overlay_->setVisible(true);
    // The overlay starts out black with opacity 0, so the change to white is not seen before the
    // fade raises the opacity.
    overlay_->setColor(engine::Color3B::white());
    overlay_->runAction(engine::Sequence::create({
        engine::DelayTime::create(kWhiteDelay),
        engine::FadeIn::create(kWhiteSeconds),
        engine::CallFunc::create([this] { moveToSeclectCharacter(); }),
    }));
}

// Called every kShadowInterval. From 180 in steps of 3, the 60th call reaches 0 and the 61st
// unschedules.
void HomeLayer::fadeSprite() {
    if (shadowOpacity_ <= 0) {
        unschedule("fadeSprite");
        return;
    }
    shadowOpacity_ -= kShadowStep;
    // The clamp matters if the step does not divide the start value: -2 cast to uint8_t would
    // become 254, a nearly opaque shadow.
    groundShadow_->setOpacity(static_cast<uint8_t>(shadowOpacity_ < 0 ? 0 : shadowOpacity_));
}

// Stopping must come first. The overlay is a child of the layer, so a later sweep would also stop
// the new white fade, and an unstopped sky turn would go on to start the fade a second time.
void HomeLayer::skipToWhiteFade() {
    stopActionsOfLayerAndDescendants();
    whiteOverlayFade();
    startRunning_ = false;
}

// Goes two levels down, which reaches the flapping owl inside its holder. An action on a deeper
// node would keep running.
void HomeLayer::stopActionsOfLayerAndDescendants() {
    stopAllActions();
    for (engine::Node* child : getChildren()) {
        child->stopAllActions();
        for (engine::Node* grandchild : child->getChildren()) {
            grandchild->stopAllActions();
        }
    }
}
