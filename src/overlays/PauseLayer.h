#pragma once

#include "engine/scene/ColorLayer.h"

namespace engine {
class ColorLayer;
class Menu;
class MenuItem;
class Touch;
}  // namespace engine

// The pause menu of the clinic room: a darkened overlay with three buttons
// side by side (back to character selection, help, close). While it is open
// it takes every touch, so nothing in the room can be used; the room's
// animations and timers keep running underneath.
class PauseLayer : public engine::ColorLayer {
  public:
    // Touch priorities: the buttons' menu before the overlay, the overlay
    // before everything in the room.
    static constexpr int kMenuPriority = -210;
    static constexpr int kLayerPriority = -200;

    static PauseLayer* initPause() { return create(); }
    static PauseLayer* create();
    bool init() override;

    // Claims every touch, wherever it lands.
    bool onTouchBegan(engine::Touch* touch) override;

    void doHome();
    void doHelp();
    void doClose();

    engine::MenuItem* getHomeItem() const { return homeItem_; }
    engine::MenuItem* getHelpItem() const { return helpItem_; }
    engine::MenuItem* getCloseItem() const { return closeItem_; }
    engine::Menu* getMenu() const { return menu_; }

  private:
    // True the first time only: one button press leaves the menu, and a
    // second finger in the same frame must not leave it again.
    bool startLeaving();
    void closeOverlay();

    engine::Size winSize_;
    engine::MenuItem* homeItem_ = nullptr;
    engine::MenuItem* helpItem_ = nullptr;
    engine::MenuItem* closeItem_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::ColorLayer* dimLayer_ = nullptr;
    bool leaving_ = false;
};
