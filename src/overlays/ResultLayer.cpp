/*
 * Builds the result card from the two ids held by the store's condition manager and handles its
 * one button. init() makes the clipboard first, because the picture, the label and the menu become
 * its children and the first two are placed by its size. An id out of range costs the card its
 * picture or its text, not the card itself. The button changes the sounds, saves the patient's
 * flag in the store and then leaves the way back to the delegate.
 */
#include "overlays/ResultLayer.h"

#include <string>
#include <vector>

#include "app/Common.h"
#include "app/GameLog.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/RoomPictures.h"
#include "data/DataManager.h"
#include "engine/core/Create.h"
#include "engine/input/TouchMode.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr float kAdviceSide = 224;
const engine::Size kTextBox{290, 100};

}  // namespace

ResultLayer* ResultLayer::create() {
    return engine::create<ResultLayer>();
}

bool ResultLayer::init() {
    // Fully transparent: this layer takes the touches and holds the card, but does not darken the
    // room.
    if (!ColorLayer::init(engine::Color4B{0, 0, 0, 0})) {
        return false;
    }
    winSize_ = engine::Director::instance().getWinSize();
    DataManager* store = DataManager::shareDataManager();
    // May be null: the picture and the text then both use id 0, which counts as out of range.
    conditions_ = store->getConditionDataManager();
    initBackroundSprite();
    initResultImg();
    initResutlText();
    initPMenu();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kLayerPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void ResultLayer::initBackroundSprite() {
    clipboard_ = RoomPictures::sprite("res_clipbord_1.png");
    clipboard_->setPosition(0, 0);
    addChild(clipboard_);
}

void ResultLayer::initResultImg() {
    const int id = conditions_ != nullptr ? conditions_->getAdviceImgId() : 0;
    // Only the lower end is checked here. Id 3 asks for res_icon3_1.png, and an id with no such
    // file ends at the null check below.
    if (id < 1) {
        engine::logDebug(kGameLogTag, "result card: advice picture id %d out of range, none shown",
                         id);
        return;
    }
    const std::string file = "res_icon" + std::to_string(id) + "_1.png";
    adviceImage_ = engine::Sprite::create(file);  // a missing picture is logged by the cache
    if (adviceImage_ == nullptr) {
        return;
    }
    adviceImage_->setTextureRect(engine::Rect(0, 0, kAdviceSide, kAdviceSide));
    const engine::Size board = clipboard_->getContentSize();
    adviceImage_->setPosition(board.width / 2 - 8, board.height / 1.5f - 20);
    clipboard_->addChild(adviceImage_);
}

void ResultLayer::initResutlText() {
    const int id = conditions_ != nullptr ? conditions_->getAdviceTxtId() : 0;
    const std::vector<std::string>& texts = Common::getLocalArrayResult();
    std::string text;
    // Ids count from 1: with 5 texts, ids 1 to 5 read entries 0 to 4. Without the lower bound, id
    // 0 would pass and its index would wrap round to the largest size_t.
    if (id >= 1 && static_cast<size_t>(id) <= texts.size()) {
        text = texts[static_cast<size_t>(id) - 1];
    } else {
        engine::logDebug(kGameLogTag,
                         "result card: advice text id %d out of range (%zu texts), none shown", id,
                         texts.size());
    }
    adviceLabel_ = engine::Label::create(text, kFont, kFontSize, kTextBox, engine::TextAlign::Left);
    adviceLabel_->setColor(engine::Color3B{0, 0, 0});
    const engine::Size board = clipboard_->getContentSize();
    adviceLabel_->setPosition(board.width / 2 - 5, board.height / 3.2f);
    clipboard_->addChild(adviceLabel_);
}

void ResultLayer::initPMenu() {
    const std::string file = "res_nextbtn_1.png";
    nextItem_ = engine::MenuItemSprite::create(
        RoomPictures::sprite(file), RoomPictures::sprite(file), nullptr,
        [this](engine::MenuItem*) { callBackToWaittingRoom(); });
    // Taken from the screen's size although the menu hangs on the clipboard: on a 480 x 800 screen
    // this is (240, 133) in the clipboard's coordinates.
    nextItem_->setPosition(winSize_.width / 2, winSize_.height / 6);
    menu_ = engine::Menu::create({nextItem_});
    menu_->setPosition(0, 0);
    menu_->setTouchPriority(kMenuPriority);
    clipboard_->addChild(menu_);
}

bool ResultLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void ResultLayer::callBackToWaittingRoom() {
    if (leaving_) {
        return;  // a second finger on the button in the same frame
    }
    leaving_ = true;
    SoundManager* sound = SoundManager::shareSoundManager();
    sound->getPlasterSound()->stop_25_houtai_effect();
    sound->getClickButtonSound()->play_27_button_01_effect();
    sound->getMainScreenSound()->play_hsproom();
    DataManager* store = DataManager::shareDataManager();
    // Saved before the delegate runs, so that whatever it opens already finds the flag in the
    // store.
    store->saveCharacterFlag(store->getCharSelected());
    // setDelegate() must come before the button is pressed: without a delegate the card stays up,
    // and leaving_ already blocks another try.
    if (delegate_ != nullptr) {
        delegate_->backToWaittingRoom();
    }
}
