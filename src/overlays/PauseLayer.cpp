/*
 * Builds the pause overlay and carries out its three exits. init() lays a second dark sheet over
 * the layer's own tint and hangs the button menu on that sheet. The button callbacks all ask
 * startLeaving() first, so one instance is left once. Close and help both go through
 * closeOverlay(), help then pushing its scene on top of the room, while home clears the X-ray
 * flags, resets the store and replaces the scene.
 */
#include "overlays/PauseLayer.h"

#include "app/AbstractScene.h"
#include "clinic/RoomPictures.h"
#include "data/DataManager.h"
#include "engine/core/Create.h"
#include "engine/input/TouchMode.h"
#include "engine/scene/Director.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/CharacterSelectedScene.h"
#include "screens/HelpScene.h"
#include "sound/SoundManager.h"

namespace {
constexpr float kButtonPadding = 10;
constexpr int kZMenu = 10;
constexpr const char* kCategory = "一時停止";

void playButtonSound() {
    SoundManager::shareSoundManager()->getClickButtonSound()->play_27_button_01_effect();
}
}  // namespace

PauseLayer* PauseLayer::create() {
    return engine::create<PauseLayer>();
}

bool PauseLayer::init() {
    if (!ColorLayer::init(engine::Color4B{0, 0, 0, 100})) {
        return false;
    }
    winSize_ = engine::Director::instance().getWinSize();
    homeItem_ =
        RoomPictures::greyButton("dia_homebtn_1.png", [this](engine::MenuItem*) { doHome(); });
    helpItem_ =
        RoomPictures::greyButton("home_help_2.png", [this](engine::MenuItem*) { doHelp(); });
    closeItem_ =
        RoomPictures::greyButton("dia_cancel_1.png", [this](engine::MenuItem*) { doClose(); });
    menu_ = engine::Menu::create({homeItem_, helpItem_, closeItem_});
    menu_->setPosition(winSize_.width / 2, winSize_.height / 1.5f);
    menu_->alignItemsHorizontallyWithPadding(kButtonPadding);
    menu_->setTouchPriority(kMenuPriority);

    // The two blacks add up: alpha 100 lets 155/255 of the room through and alpha 50 lets 205/255
    // of that through, so about 49% is still seen.
    dimLayer_ =
        engine::ColorLayer::create(engine::Color4B{0, 0, 0, 50}, winSize_.width, winSize_.height);
    dimLayer_->setAnchorPoint(engine::Point(0, 0));
    dimLayer_->setPosition(0, 0);
    addChild(dimLayer_);
    dimLayer_->addChild(menu_, kZMenu);

    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kLayerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

bool PauseLayer::onTouchBegan(engine::Touch*) {
    return true;
}

bool PauseLayer::startLeaving() {
    if (leaving_) {
        return false;
    }
    // Not set back anywhere: an instance that has been left stays unusable, and the next pause
    // needs a new one.
    leaving_ = true;
    return true;
}

void PauseLayer::closeOverlay() {
    // Called from this layer's own button: keep it alive to the frame's end.
    retain();
    autorelease();
    setTouchEnabled(false);
    removeFromParentAndCleanup(true);
}

void PauseLayer::doClose() {
    if (!startLeaving()) {
        return;
    }
    DataManager::shareDataManager()->setGATrackEvent(kCategory, "閉じる", "", -1);
    playButtonSound();
    closeOverlay();
}

void PauseLayer::doHelp() {
    if (!startLeaving()) {
        return;
    }
    DataManager::shareDataManager()->setGATrackEvent(kCategory, "ヘルプ", "", -1);
    playButtonSound();
    // The overlay goes before help is pushed, so that closing help returns to the room itself and
    // not to a menu whose buttons no longer answer.
    closeOverlay();
    AbstractScene::pushSceneWithTransition(HelpScene::scene(), TransitionNone);
}

void PauseLayer::doHome() {
    if (!startLeaving()) {
        return;
    }
    DataManager* store = DataManager::shareDataManager();
    store->setGATrackEvent(kCategory, "キャラ選択に戻る", "", -1);
    store->setIsXRay(false);
    store->setIsClickXRay(false);
    playButtonSound();
    SoundManager* sound = SoundManager::shareSoundManager();
    sound->getPlasterSound()->stop_25_houtai_effect();
    sound->getMainScreenSound()->play_hsproom();
    // Reset before the next scene is created, so that whatever it reads while being built is the
    // reset state.
    store->resetAll();
    AbstractScene::replaceSceneWithTransition(CharacterSelectedScene::scene(), TransitionNone);
}
