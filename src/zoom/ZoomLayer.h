#pragma once

#include <array>
#include <string>

#include "engine/core/Array.h"
#include "engine/scene/ColorLayer.h"

class ClinicRoomDelegate;

namespace engine {
class Menu;
class MenuItem;
class MenuItemSprite;
class Touch;
}  // namespace engine

// The part picker the room shows when the magnifying glass is pressed: the
// room is dimmed and five magnifier icons sit over the patient (eyes, mouth,
// both arms, body). An icon asks the room to open that part's zoom view; a
// tap anywhere else closes the picker. While it is up, no touch reaches the
// room below.
class ZoomLayer : public engine::ColorLayer {
  public:
    // Above the room's controls and the tool menu, below the icons' own menu
    // (engine default) and the pause overlay.
    static constexpr int kTouchPriority = -10;
    static constexpr int kZMenu = 1;
    static constexpr int kIconCount = 5;
    static constexpr unsigned char kDimOpacity = 100;

    static ZoomLayer* create();
    // The room's way to get one.
    static ZoomLayer* layer();
    bool init() override;

    void setDelegate(ClinicRoomDelegate* delegate) { delegate_ = delegate; }
    virtual bool getZoomHand() const { return zoomHand_; }
    virtual void setZoomHand(bool hand) { zoomHand_ = hand; }
    virtual bool getIsVisible() const { return isVisible_; }
    virtual void setIsVisible(bool visible) { isVisible_ = visible; }
    virtual bool getIsTouchable() const { return isTouchable_; }
    virtual void setIsTouchable(bool touchable) { isTouchable_ = touchable; }

    // Builds the five icons, in X-ray art when the X-ray look is on.
    void addItems();
    // The X-ray look came on while the picker is up: every icon takes its
    // X-ray art in place.
    void changeXRayItem();

    void menuShowZoomEye(engine::MenuItem* sender);
    void menuShowZoomMouth(engine::MenuItem* sender);
    void menuShowZoomLeftHand(engine::MenuItem* sender);
    void menuShowZoomRightHand(engine::MenuItem* sender);
    void menuShowZoomBody(engine::MenuItem* sender);

    // A new array, kept as the picker's item list.
    engine::Array<engine::MenuItemSprite>& getListItem();

    // Icons in menu order: eyes, mouth, left arm, right arm, body.
    engine::MenuItemSprite* getIcon(int index) const { return icons_[index]; }
    engine::Menu* getMenu() const { return menu_; }
    // Picture of icon `index` in the normal or the X-ray look.
    static std::string iconPicture(int index, bool xRay);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

  private:
    void choose(int zoomPart, bool hand);

    bool zoomHand_ = false;
    bool isVisible_ = false;
    bool isTouchable_ = true;
    ClinicRoomDelegate* delegate_ = nullptr;
    std::array<engine::MenuItemSprite*, kIconCount> icons_{};
    engine::Menu* menu_ = nullptr;
    engine::Array<engine::MenuItemSprite> itemList_;
};
