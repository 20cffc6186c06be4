#pragma once

#include <functional>
#include <string>

#include "clinic/ClinicCodes.h"
#include "engine/core/Point.h"
#include "engine/scene/Layer.h"

class ClinicRoomDelegate;

namespace engine {
class Menu;
class MenuItem;
class MenuItemSprite;
class Sprite;
}  // namespace engine

// The column of two buttons at the right edge of the clinic room: the
// magnifying glass, which opens the zoom picker or leaves a zoom view, and
// the X-ray button, which walks the patient to the X-ray corner and back.
// Both stay hidden until the note has been put away for the first time, then
// pop in with a short bounce. Presses go to the room through its delegate.
class ButtonControlLayer : public engine::Layer {
  public:
    // The menu claims touches just before the tool menu, which takes every
    // touch on the room, so the buttons stay pressable.
    static constexpr int kMenuPriority = kButtonColumnTouchPriority;
    static constexpr int kZMenu = 1;

    static ButtonControlLayer* create();
    // The room's way to get one.
    static ButtonControlLayer* layer();
    bool init() override;

    void setDelegate(ClinicRoomDelegate* delegate) { delegate_ = delegate; }
    virtual bool getZoomFlag() const { return zoomFlag_; }
    virtual void setZoomFlag(bool flag) { zoomFlag_ = flag; }
    virtual engine::MenuItemSprite* getZoomBtn() const { return zoomBtn_; }
    virtual void setZoomBtn(engine::MenuItemSprite* item) { zoomBtn_ = item; }
    virtual engine::MenuItemSprite* getXRayBtn() const { return xRayBtn_; }
    virtual void setXRayBtn(engine::MenuItemSprite* item) { xRayBtn_ = item; }
    virtual engine::Menu* getPMenu() const { return menu_; }
    virtual void setPMenu(engine::Menu* menu) { menu_ = menu; }

    // Shows the column and pops the buttons in; only the first call does.
    void addItems();
    void animationForMenuItem();
    void showZoomButton();
    void showXRayButton();

    // The buttons' call-backs.
    void showZoomLayer(engine::MenuItem* sender);
    void showXRayLayer(engine::MenuItem* sender);

    // The zoom button shows `name` pressed or not.
    void changeZoomBtnImg(const std::string& name);
    // The patient has reached the X-ray corner: the X-ray look is on.
    void changeXRayImg();

    // The localised pictures of the X-ray button in the room and in X-ray mode.
    static std::string xRayOffPicture();
    static std::string xRayOnPicture();

  private:
    engine::Sprite* addPulse(const std::string& file, engine::Point at, std::function<void()> done);
    static void setPicture(engine::MenuItemSprite* item, const std::string& file);

    ClinicRoomDelegate* delegate_ = nullptr;
    bool zoomFlag_ = false;
    engine::MenuItemSprite* zoomBtn_ = nullptr;
    engine::MenuItemSprite* xRayBtn_ = nullptr;
    engine::Menu* menu_ = nullptr;
    engine::Sprite* zoomPulse_ = nullptr;
    engine::Sprite* xRayPulse_ = nullptr;
    bool poppedIn_ = false;
};
