#include "screens/HelpScene.h"

#include <algorithm>
#include <cstdio>

#include "app/Common.h"
#include "app/GameLog.h"
#include "data/DataManager.h"
#include "engine/core/Create.h"
#include "engine/platform/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "screens/ScreenSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr const char* kFont = "fonts/APJapanesefontH.ttf";
constexpr float kFontSize = 17;
// A tool page shows its tool half as big again as in the tray, and under it
// where the tool goes (an arrow into the body part), so that a child who does
// not read can follow the page.
constexpr float kToolScale = 1.5f;
constexpr float kWhereAboveText = 135;
// Space kept below the page arrows on screens too short for their usual place.
constexpr float kArrowMargin = 10;
// Space kept above and below a clipboard shrunk to fit a short screen.
constexpr float kBoardMargin = 8;
// Space kept between the close button and the screen's top-right corner
// when it moves there.
constexpr float kCloseMargin = 4;

engine::MenuItemSprite* greyedButton(const std::string& file, std::function<void()> action) {
    return engine::MenuItemSprite::create(ScreenSprite::picture(file),
                                          Common::setGrayFromSpriteImage(file), nullptr,
                                          [action](engine::MenuItem*) { action(); });
}

}  // namespace

HelpScene* HelpScene::create() {
    return engine::create<HelpScene>();
}

AbstractScene* HelpScene::scene() {
    AbstractScene* holder = AbstractScene::create();
    if (holder != nullptr) {
        HelpScene* help = HelpScene::create();
        if (help != nullptr) {
            holder->addChild(help);
        }
    }
    return holder;
}

bool HelpScene::init() {
    if (!AbstractScene::init()) {
        return false;
    }
    page_ = 1;
    addBackground();
    addClipboard();
    addButtons();
    placeForScreen();
    return true;
}

void HelpScene::onVisibleSizeChanged(engine::Size before, engine::Size now) {
    AbstractScene::onVisibleSizeChanged(before, now);
    placeForScreen();
}

void HelpScene::placeForScreen() {
    win_ = engine::Director::instance().getWinSize();
    background_->setPosition(win_.width / 2, win_.height / 2);
    const engine::Size size = background_->getContentSize();
    if (size.width > 0 && size.height > 0) {
        background_->setScaleX(win_.width / size.width);
        background_->setScaleY(win_.height / size.height);
    }
    clipboard_->setPosition(win_.width / 2, win_.height / 2);
    const engine::Size board = clipboard_->getContentSize();
    // A screen shorter than the clipboard (3:4) shows all of it, smaller.
    boardScale_ = 1;
    if (board.height > 0) {
        boardScale_ = std::min(1.0f, (win_.height - 2 * kBoardMargin) / board.height);
    }
    clipboard_->setScale(boardScale_);
    closeButton_->setPosition(win_.width - 65, win_.height - 125);
    if (boardScale_ < 1) {
        // Over a shrunk clipboard (w - 65, h - 125) lies on the page's
        // picture: the button goes to the clipboard's top-right corner.
        const float half = closeButton_->getContentSize().width / 2 + kCloseMargin;
        closeButton_->setPosition(win_.width - half, win_.height - half);
    }
    // h - 680 puts the arrows below the bottom edge of short (3:4) screens,
    // where help could not be paged at all: keep them on screen there.
    const float lowest = prevButton_->getContentSize().height / 2 + kArrowMargin;
    const float arrowY = std::max(win_.height - 680, lowest);
    prevButton_->setPosition(55, arrowY);
    nextButton_->setPosition(win_.width - 55, arrowY);
}

void HelpScene::addBackground() {
    background_ = ScreenSprite::picture("help_bakimg_1.png");
    addChild(background_, -1);
}

void HelpScene::addClipboard() {
    clipboard_ = ScreenSprite::picture("res_clipbord_1.png");
    addChild(clipboard_, -1);
    const engine::Size board = clipboard_->getContentSize();

    firstPagePicture_ = ScreenSprite::picture("help_image_1.png");
    firstPagePicture_->setPosition(board.width / 2, board.height / 1.5f - 28);
    clipboard_->addChild(firstPagePicture_);

    toolPicture_ = engine::Sprite::create();
    toolPicture_->setVisible(false);
    toolPicture_->setScale(kToolScale);
    clipboard_->addChild(toolPicture_);

    wherePicture_ = engine::Sprite::create();
    wherePicture_->setVisible(false);
    wherePicture_->setPosition(board.width / 2, board.height / 6 + kWhereAboveText);
    clipboard_->addChild(wherePicture_);

    text_ = engine::Label::create(pageText(), kFont, kFontSize, engine::Size{200, 100},
                                  engine::TextAlign::Center);
    text_->setColor(engine::Color3B::black());
    text_->setPosition(board.width / 2, board.height / 6);
    clipboard_->addChild(text_);
}

void HelpScene::addButtons() {
    closeButton_ = greyedButton("cho_closebtn_1.png", [this] { onCloseCallback(); });
    prevButton_ = greyedButton("dia_arrow_left_1.png", [this] { onPrevCallback(); });
    nextButton_ = greyedButton("dia_arrow_right_1.png", [this] { onNextCallback(); });
    menu_ = engine::Menu::create({closeButton_, prevButton_, nextButton_});
    menu_->setPosition(0, 0);
    addChild(menu_, 1);
}

std::string HelpScene::pageText() {
    if (texts_ == nullptr) {
        texts_ = &Common::getLocalArrayHelp();
    }
    const size_t entry = static_cast<size_t>(page_ - 1);
    if (entry >= texts_->size()) {
        engine::logDebug(kGameLogTag, "help: no text for page %d (%zu texts)", page_,
                         texts_->size());
        return {};
    }
    return (*texts_)[entry];
}

void HelpScene::onNextCallback() {
    page_ = page_ >= kPages ? 1 : page_ + 1;
    changePageCallback();
}

void HelpScene::onPrevCallback() {
    page_ = page_ <= 1 ? kPages : page_ - 1;
    changePageCallback();
}

void HelpScene::changePageCallback() {
    SoundManager::shareSoundManager()->getClickButtonSound()->play_7_page_effect();
    text_->setString(pageText());
    if (page_ == 1) {
        firstPagePicture_->setVisible(true);
        toolPicture_->setVisible(false);
        wherePicture_->setVisible(false);
        return;
    }
    firstPagePicture_->setVisible(false);
    char name[32];
    std::snprintf(name, sizeof name, "help_where_%d.png", page_ - 1);
    wherePicture_->setVisible(wherePicture_->initWithFile(name));
    std::snprintf(name, sizeof name, "dia_img_Treat%d_1.png", page_ - 1);
    if (!toolPicture_->initWithFile(name)) {
        toolPicture_->setVisible(false);
        return;
    }
    toolPicture_->setTextureRect(engine::Rect(0, 0, kToolWidth, kToolHeight));
    const engine::Size board = clipboard_->getContentSize();
    toolPicture_->setPosition(board.width / 2, board.height / 1.5f);
    toolPicture_->setVisible(true);
}

void HelpScene::onCloseCallback() {
    DataManager::shareDataManager()->setGATrackEvent("使い方", "閉じる", "", -1);
    AbstractScene::popSceneWithTransition(TransitionNone);
}
