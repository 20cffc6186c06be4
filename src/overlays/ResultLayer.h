#pragma once

#include "engine/core/Size.h"
#include "engine/scene/ColorLayer.h"

class ClinicRoomDelegate;
class ConditionDataManager;

namespace engine {
class Label;
class Menu;
class MenuItem;
class Sprite;
class Touch;
}  // namespace engine

// The card shown after the last cure: a clipboard in the middle of the
// screen with the health advice picture and text of the visit's disease
// pattern, and a button back to the waiting room that marks the patient as
// cleared for this run. While the card is up it takes every touch, so
// nothing under it (hidden or not) can be used.
class ResultLayer : public engine::ColorLayer {
  public:
    // The card's button answers before the card's layer, and both before
    // everything in the room.
    static constexpr int kMenuPriority = -195;
    static constexpr int kLayerPriority = -190;
    static constexpr const char* kFont = "fonts/APJapanesefontH.ttf";
    static constexpr float kFontSize = 18;

    static ResultLayer* create();
    bool init() override;

    void initBackroundSprite();
    void initResutlText();
    void initResultImg();
    void initPMenu();

    void setDelegate(ClinicRoomDelegate* delegate) { delegate_ = delegate; }
    ClinicRoomDelegate* getDelegate() const { return delegate_; }

    // The button: back to the waiting room, once.
    void callBackToWaittingRoom();

    // Claims every touch, wherever it lands.
    bool onTouchBegan(engine::Touch* touch) override;

    engine::Sprite* getClipboard() const { return clipboard_; }
    // Null when the advice picture id is out of range or its picture missing.
    engine::Sprite* getAdviceImage() const { return adviceImage_; }
    engine::Label* getAdviceLabel() const { return adviceLabel_; }
    engine::Menu* getMenu() const { return menu_; }
    engine::MenuItem* getNextItem() const { return nextItem_; }

  private:
    ClinicRoomDelegate* delegate_ = nullptr;
    engine::Size winSize_;
    ConditionDataManager* conditions_ = nullptr;  // from the store; not owned
    engine::Sprite* clipboard_ = nullptr;
    engine::Label* adviceLabel_ = nullptr;
    engine::Sprite* adviceImage_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::MenuItem* nextItem_ = nullptr;
    bool leaving_ = false;
};
