/*
 * Plays the logo animation with its music and then changes to the home scene. Two routes end in
 * moveToHome: the logo's own sequence when nobody touches the screen, and the overlay's fade after
 * a touch. The skipping_ flag and the stopping of the logo's actions keep the two routes apart.
 */
#include "screens/SplashLayer.h"

#include <string>

#include "app/AbstractScene.h"
#include "data/DataManager.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "screens/HomeScene.h"
#include "screens/ScreenSprite.h"
#include "sound/SoundManager.h"

SplashLayer* SplashLayer::create() {
    return engine::create<SplashLayer>();
}

void SplashLayer::onVisibleSizeChanged(engine::Size before, engine::Size now) {
    engine::Layer::onVisibleSizeChanged(before, now);
    logo_->setPosition(now.width / 2, now.height / 2);
}

bool SplashLayer::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    const engine::Size win = engine::Director::instance().getWinSize();
    // The first animation frame doubles as the still picture, so the logo is visible before the
    // sequence starts.
    logo_ = ScreenSprite::picture("lumowee_1.png");
    logo_->setPosition(win.width / 2, win.height / 2);
    addChild(logo_, 0);

    // The first use of the sound manager preloads every effect of the game.
    SoundManager::shareSoundManager()->playMusicSplash();

    logo_->runAction(engine::Sequence::create({
        animationAction(),
        engine::DelayTime::create(kRestSeconds),
        engine::CallFunc::create([this] { moveToHome(); }),
    }));

    // Starts at opacity 0 and hidden, ready to fade in; order 1 in addChild puts it above the logo
    // at 0.
    overlay_ = ScreenSprite::solid(engine::Size{480, 800}, engine::Color3B::white(), 0);
    overlay_->setPosition(win.width / 2, win.height / 2);
    overlay_->setVisible(false);
    addChild(overlay_, 1);

    skipping_ = false;
    setTouchEnabled(true);
    return true;
}

engine::FiniteTimeAction* SplashLayer::animationAction() const {
    std::vector<std::string> frames;
    for (int i = 1; i <= kLogoFrames; ++i) {
        // File numbers start at 1: lumowee_1.png up to lumowee_50.png, spread over 5 seconds.
        frames.push_back("lumowee_" + std::to_string(i) + ".png");
    }
    return engine::FrameAnimation::create(frames, kLogoSeconds);
}

// Every finger that lands counts as the same one tap: the first starts the
// fade, the rest are ignored.
void SplashLayer::onTouchesBegan(const std::vector<engine::Touch*>&) {
    if (skipping_) {
        return;
    }
    skipping_ = true;
    // Drops the logo's pending moveToHome call together with its frames, so the overlay's sequence
    // alone leads home from here.
    logo_->stopAllActions();
    overlay_->setVisible(true);
    overlay_->runAction(engine::Sequence::create({
        engine::FadeIn::create(kSkipFadeSeconds),
        engine::CallFunc::create([this] { moveToHome(); }),
    }));
}

void SplashLayer::moveToHome() {
    DataManager::shareDataManager()->setGATrackView("ホーム");
    AbstractScene::replaceSceneWithTransition(HomeScene::scene(), TransitionFadeWhite);
}
