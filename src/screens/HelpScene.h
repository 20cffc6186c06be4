#pragma once

#include <string>
#include <vector>

#include "app/AbstractScene.h"
#include "engine/core/Size.h"

namespace engine {
class Label;
class Menu;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// The help picture book: 13 pages on a clipboard, page 1 about the game,
// pages 2 to 13 one treatment tool each. It is pushed on top of the screen
// that opened it and its close button goes back to that screen.
class HelpScene : public AbstractScene {
  public:
    static constexpr int kPages = 13;
    static constexpr float kToolWidth = 141;
    static constexpr float kToolHeight = 156;

    static HelpScene* create();
    // A new plain scene holding a new help screen, ready to be pushed.
    static AbstractScene* scene();

    bool init() override;
    // The background, the clipboard and the buttons take their places for
    // the new screen.
    void onVisibleSizeChanged(engine::Size before, engine::Size now) override;

    void onNextCallback();
    void onPrevCallback();
    void changePageCallback();
    void onCloseCallback();

    int getPage() const { return page_; }
    engine::Sprite* getClipboard() const { return clipboard_; }
    engine::Sprite* getFirstPagePicture() const { return firstPagePicture_; }
    engine::Sprite* getToolPicture() const { return toolPicture_; }
    engine::Sprite* getWherePicture() const { return wherePicture_; }
    engine::Label* getTextLabel() const { return text_; }
    engine::MenuItemSprite* getCloseButton() const { return closeButton_; }
    engine::MenuItemSprite* getPrevButton() const { return prevButton_; }
    engine::MenuItemSprite* getNextButton() const { return nextButton_; }

  private:
    void addBackground();
    void addClipboard();
    void addButtons();
    // Puts what depends on the screen's size where it goes on this screen.
    void placeForScreen();
    // The help text of the current page ("" when the text table is short).
    std::string pageText();

    int page_ = 1;
    const std::vector<std::string>* texts_ = nullptr;
    engine::Size win_;
    float boardScale_ = 1;  // the clipboard shrinks on screens shorter than it
    engine::Sprite* background_ = nullptr;
    engine::Sprite* clipboard_ = nullptr;
    engine::Sprite* firstPagePicture_ = nullptr;
    engine::Sprite* toolPicture_ = nullptr;
    engine::Sprite* wherePicture_ = nullptr;  // under the tool: where it goes
    engine::Label* text_ = nullptr;
    engine::MenuItemSprite* closeButton_ = nullptr;
    engine::MenuItemSprite* prevButton_ = nullptr;
    engine::MenuItemSprite* nextButton_ = nullptr;
    engine::Menu* menu_ = nullptr;
};
