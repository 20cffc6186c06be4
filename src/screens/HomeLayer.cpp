#include "screens/HomeLayer.h"

#include <algorithm>

#include "app/AbstractScene.h"
#include "app/Common.h"
#include "data/DataManager.h"
#include "engine/core/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/CharacterSelectedScene.h"
#include "screens/HelpScene.h"
#include "screens/ScreenShape.h"
#include "screens/ScreenSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr engine::Color4B kNightColor{0, 0, 51, 255};
constexpr engine::Color3B kDaySkyColor{173, 215, 255};

MainScreenSound* mainScreenSound() {
    return SoundManager::shareSoundManager()->getMainScreenSound();
}

// Where the sky and the title are on a 480 x 800 screen, and what of their
// pictures matters for the fit: the moon (130 tall) sits at 760 in its node,
// whose anchor is 96 above the node's place; the title (160 tall) has 20
// transparent rows at its bottom; the yard's roof is the top of the ground
// picture's painted part, 420 above the bottom.
constexpr float kMoonY = 760 - 0.2f * 480;
constexpr float kMoonHalf = 65;
constexpr float kSkyTopMargin = 1;
constexpr float kTitleY = 533;
constexpr float kTitleHalf = 80;
constexpr float kTitleClearBottom = 20;
constexpr float kRoofTop = 420;
constexpr float kRoofClearance = 10;

// A screen shorter than 480 x 800 brings the moon and the star down into
// view, the title below them, and shows less of the grass at the bottom of
// the yard so that the title still clears the roof. From 800 up the sky,
// the title and the yard keep their places.
float skyDrop() {
    const float h = engine::Director::instance().getWinSize().height;
    if (h >= ScreenShape::kDesignHeight) {
        return 0;
    }
    return std::min(0.0f, h - kSkyTopMargin - kMoonHalf - kMoonY);
}

float titleHeight() {
    const float h = engine::Director::instance().getWinSize().height;
    if (h >= ScreenShape::kDesignHeight) {
        return kTitleY;
    }
    const float moonBottom = kMoonY + skyDrop() - kMoonHalf;
    return std::min(kTitleY, moonBottom - kTitleHalf);
}

float groundDrop(float titleY) {
    const float paintedBottom = titleY - kTitleHalf + kTitleClearBottom;
    return std::min(0.0f, paintedBottom - kRoofClearance - kRoofTop);
}

}  // namespace

HomeLayer* HomeLayer::create() {
    return engine::create<HomeLayer>();
}

bool HomeLayer::init() {
    if (!engine::ColorLayer::init(kNightColor)) {
        return false;
    }
    addHelp();
    addMoonAndStars();
    addSky();
    addYard();
    addBirds();
    placeForScreen();
    startOpening();
    setTouchEnabled(true);
    return true;
}

void HomeLayer::addHelp() {
    helpSprite_ = ScreenSprite::picture("home_help_1.png");
    helpSprite_->setPosition(80, 70);
    addChild(helpSprite_, 2);

    helpItem_ = engine::MenuItemSprite::create(
        ScreenSprite::picture("home_help_1.png"), Common::setGrayFromSpriteImage("home_help_1.png"),
        nullptr, [this](engine::MenuItem*) { menuHelpCallback(); });
    helpMenu_ = engine::Menu::create({helpItem_});
    helpMenu_->setPosition(80, 70);
    helpMenu_->setVisible(false);
    addChild(helpMenu_, 2);
}

void HomeLayer::addMoonAndStars() {
    moonStarNode_ = ScreenSprite::solid(engine::Size{320, 480}, engine::Color3B::white(), 0);
    moonStarNode_->setAnchorPoint(engine::Point(0.5f, 0.2f));
    addChild(moonStarNode_, 1);
    const engine::Point places[] = {{400, 760}, {100, 760}, {560, 690}};
    const char* pictures[] = {"op_moon.png", "op_star.png", "op_star.png"};
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* body = ScreenSprite::picture(pictures[i]);
        body->setPosition(places[i]);
        moonStarNode_->addChild(body, 0);
    }
}

// The day sky is a huge disc hanging below the screen from the sky node's
// pivot; turning the node swings it up over the yard with the sun.
void HomeLayer::addSky() {
    skyNode_ = ScreenSprite::solid(engine::Size{480, 800}, engine::Color3B::white(), 0);
    skyNode_->setAnchorPoint(engine::Point(0.4f, 0.3f));
    skyNode_->setPosition(80, 0);
    addChild(skyNode_, 0);

    skyDisc_ = ScreenSprite::solid(engine::Size{3100, 5600}, kDaySkyColor, 255);
    skyDisc_->setAnchorPoint(engine::Point(0, 0));
    skyDisc_->setPosition(-200, -5380);
    skyNode_->addChild(skyDisc_, 1);

    sun_ = ScreenSprite::picture("op_sun.png");
    sun_->setAnchorPoint(engine::Point(0, 0));
    sun_->setPosition(0, -600);
    skyNode_->addChild(sun_, 2);

    dayLine_ = ScreenSprite::picture("op_sky.png");
    dayLine_->setAnchorPoint(engine::Point(0, 0));
    dayLine_->setPosition(240, 240);
    dayLine_->setRotation(90);
    skyNode_->addChild(dayLine_, 2);
}

void HomeLayer::addYard() {
    ground_ = ScreenSprite::picture("home_bakimg_1.png");
    ground_->setAnchorPoint(engine::Point(0.5f, 0));
    addChild(ground_, 1);

    groundShadow_ = ScreenSprite::picture("home_bakimg_shadow.png");
    groundShadow_->setAnchorPoint(engine::Point(0.5f, 0));
    groundShadow_->setOpacity(150);
    addChild(groundShadow_, 1);

    title_ = ScreenSprite::picture("title.png");
    title_->setVisible(false);
    addChild(title_, 2);

    playButton_ = ScreenSprite::picture("home_start_1.png");
    playButton_->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(playButton_, 2);

    overlay_ = ScreenSprite::solid(engine::Size{1, 1}, engine::Color3B::black(), 0);
    addChild(overlay_, 1);
}

void HomeLayer::placeForScreen() {
    const engine::Size win = engine::Director::instance().getWinSize();
    const float titleY = titleHeight();
    const float groundY = groundDrop(titleY);
    moonStarNode_->setPosition(160, skyDrop());
    ground_->setPosition(win.width / 2, groundY);
    groundShadow_->setPosition(win.width / 2, groundY);
    title_->setPosition(240, titleY);
    playButton_->setPosition(win.width / 2, win.height / 3.5f - 20);
    overlay_->setTextureRect(engine::Rect(0, 0, win.width, win.height));
    overlay_->setPosition(win.width / 2, win.height / 2);
}

void HomeLayer::onVisibleSizeChanged(engine::Size before, engine::Size now) {
    engine::ColorLayer::onVisibleSizeChanged(before, now);
    placeForScreen();
}

void HomeLayer::addBirds() {
    owlHolder_ = ScreenSprite::solid(engine::Size{248, 187}, engine::Color3B::white(), 0);
    owlHolder_->setPosition(220, 360);
    addChild(owlHolder_, 2);

    owl_ = ScreenSprite::picture("cls_birds1_1_3.png");
    owl_->setAnchorPoint(engine::Point(0, 0));
    owl_->setVisible(false);
    owlHolder_->addChild(owl_, 0);

    chicken_ = ScreenSprite::picture("cls_birds2_1_1.png");
    chicken_->setPosition(560, 170);
    addChild(chicken_, 2);
}

// A finger that lands together with others in the same frame is part of
// the same tap: only the first of a batch is acted on, so a two-finger tap
// on play does not start the story and skip it at once.
void HomeLayer::onTouchesBegan(const std::vector<engine::Touch*>& touches) {
    if (!touches.empty()) {
        handleTouch(touches.front());
    }
}

void HomeLayer::handleTouch(engine::Touch* touch) {
    if (startRunning_) {
        skipToWhiteFade();
    }
    if (introRunning_) {
        return;
    }
    // Once the story has started the hidden play button no longer counts:
    // a tap on it would arm the skip again and restart the white fade.
    const engine::Point where = touch->getLocation();
    if (helpSprite_->boundingBox().containsPoint(where)) {
        menuHelpCallback();
    } else if (!startDone_ && playButton_->boundingBox().containsPoint(where)) {
        startPlayStory();
    }
}

void HomeLayer::startPlayStory() {
    startRunning_ = true;
    stopAllActions();
    mainScreenSound()->stopAllSound();
    rotateMoonStarRotateSprite();
}

void HomeLayer::menuHelpCallback() {
    DataManager* store = DataManager::shareDataManager();
    store->setGATrackView("使い方");
    store->setGATrackEvent("ホーム", "ヘルプ", "", -1);
    AbstractScene::pushSceneWithTransition(HelpScene::scene(), TransitionNone);
    SoundManager::shareSoundManager()->getClickButtonSound()->play_27_button_01_effect();
}

void HomeLayer::menuPlayCallback() {
    AbstractScene::replaceSceneWithTransition(CharacterSelectedScene::scene(), TransitionNone);
    mainScreenSound()->stopAllSound();
    mainScreenSound()->play_hsproom();
}

void HomeLayer::moveToSeclectCharacter() {
    menuPlayCallback();
}
