/*
 * Builds a dimming colour layer with one menu of icons and turns a tap into a single call on the
 * room's delegate. init() sets the flags and runs addItems(), which reads the X-ray state, places
 * the icons from a table and switches touches on. Each icon handler ends in choose(), which stores
 * the hand flag and then calls zoomPartCharacter(). A touch that reaches onTouchBegan() instead
 * leads to hideZoomLayer(). The delegate may drop the layer inside either call, so a reference is
 * held across both.
 */
#include "zoom/ZoomLayer.h"

#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/RoomPictures.h"
#include "data/DataManager.h"
#include "engine/core/Create.h"
#include "engine/core/RefPtr.h"
#include "engine/input/TouchMode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

namespace {

// Where each icon sits over the patient, as fractions of the window from the
// top-left corner, with a few points of nudge. The patient faces the player,
// so its left arm is on the right of the screen.
struct IconPlace {
    // Not the table index: the third row uses picture 4 and the last row picture 3.
    int pictureNumber;  // the number in "dia_useglassicon%d_%d.png"
    float xFraction;
    float xNudge;
    float yFraction;
    float yNudge;
};
// Row order is the icon index everywhere, so it must match kHandlers in addItems(). In a 1000 x
// 600 window the eyes land at 1000 * 2/5 - 10 = 390 from the left and 600 * 1/5 = 120 from the
// top.
constexpr IconPlace kIcons[ZoomLayer::kIconCount] = {
    {1, 2.0f / 5, -10, 1.0f / 5, 0},  // eyes
    {2, 1.0f / 2, 0, 2.0f / 5, -40},  // mouth
    {4, 3.0f / 4, 0, 2.0f / 3, 0},    // the patient's left arm
    {5, 1.0f / 4, 0, 2.0f / 3, 0},    // the patient's right arm
    {3, 1.0f / 2, 0, 3.0f / 5, 0},    // body
};

// Asks for a sprite once per state, so the icon looks the same whether idle, pressed or disabled.
void setPicture(engine::MenuItemSprite* item, const std::string& file) {
    item->setNormalImage(RoomPictures::sprite(file));
    item->setSelectedImage(RoomPictures::sprite(file));
    item->setDisabledImage(RoomPictures::sprite(file));
}

}  // namespace

ZoomLayer* ZoomLayer::create() {
    return engine::create<ZoomLayer>();
}

ZoomLayer* ZoomLayer::layer() {
    return create();
}

// Index 2 in the X-ray look gives "dia_useglassicon4_2.png". The index is not checked and must be
// from 0 to kIconCount - 1.
std::string ZoomLayer::iconPicture(int index, bool xRay) {
    return "dia_useglassicon" + std::to_string(kIcons[index].pictureNumber) +
           (xRay ? "_2.png" : "_1.png");
}

bool ZoomLayer::init() {
    if (!ColorLayer::init(engine::Color4B{0, 0, 0, kDimOpacity})) {
        return false;
    }
    zoomHand_ = false;
    isTouchable_ = true;
    addItems();
    return true;
}

void ZoomLayer::addItems() {
    // Read once, while building; if the look changes later, changeXRayItem() has to swap the
    // pictures.
    const bool xRay = DataManager::shareDataManager()->getIsXRay();
    const engine::Size win = engine::Director::instance().getWinSize();
    using Handler = void (ZoomLayer::*)(engine::MenuItem*);
    constexpr Handler kHandlers[kIconCount] = {
        &ZoomLayer::menuShowZoomEye,      &ZoomLayer::menuShowZoomMouth,
        &ZoomLayer::menuShowZoomLeftHand, &ZoomLayer::menuShowZoomRightHand,
        &ZoomLayer::menuShowZoomBody,
    };
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < kIconCount; ++i) {
        const std::string file = iconPicture(i, xRay);
        const Handler handler = kHandlers[i];
        // The handler is captured by value because the loop variable is gone by the time the icon
        // is tapped.
        engine::MenuItemSprite* icon = engine::MenuItemSprite::create(
            RoomPictures::sprite(file), RoomPictures::sprite(file), nullptr,
            [this, handler](engine::MenuItem* sender) { (this->*handler)(sender); });
        const IconPlace& place = kIcons[i];
        icon->setPosition(RoomPictures::fromTopLeft({win.width * place.xFraction + place.xNudge,
                                                     win.height * place.yFraction + place.yNudge}));
        icons_[i] = icon;
        items.push_back(icon);
    }
    menu_ = engine::Menu::createWithArray(items);
    // With the menu at the origin, the icon positions worked out above need no further offset.
    menu_->setPosition(0, 0);
    addChild(menu_, kZMenu);

    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void ZoomLayer::changeXRayItem() {
    for (int i = 0; i < kIconCount; ++i) {
        // Slots are null until addItems() has filled them, so a call before that does nothing.
        if (icons_[i] != nullptr) {
            setPicture(icons_[i], iconPicture(i, true));
        }
    }
}

void ZoomLayer::choose(int zoomPart, bool hand) {
    // Stored before the delegate is called, so the room can already read getZoomHand() while it
    // opens the view.
    zoomHand_ = hand;
    if (delegate_ != nullptr) {
        // The room removes the picker as it opens the view.
        engine::RefPtr<ZoomLayer> keep(this);
        delegate_->zoomPartCharacter(zoomPart);
    }
}

void ZoomLayer::menuShowZoomEye(engine::MenuItem*) {
    choose(ZoomPartEye, false);
}

void ZoomLayer::menuShowZoomMouth(engine::MenuItem*) {
    choose(ZoomPartMouth, false);
}

void ZoomLayer::menuShowZoomLeftHand(engine::MenuItem*) {
    choose(ZoomPartRightArm, true);
}

void ZoomLayer::menuShowZoomRightHand(engine::MenuItem*) {
    choose(ZoomPartLeftArm, true);
}

void ZoomLayer::menuShowZoomBody(engine::MenuItem*) {
    choose(ZoomPartBody, false);
}

engine::Array<engine::MenuItemSprite>& ZoomLayer::getListItem() {
    itemList_.clear();
    return itemList_;
}

bool ZoomLayer::onTouchBegan(engine::Touch*) {
    if (isTouchable_) {
        // Unregister first, so that a second finger cannot close it twice.
        setTouchEnabled(false);
        if (delegate_ != nullptr) {
            engine::RefPtr<ZoomLayer> keep(this);
            delegate_->hideZoomLayer();
        }
    }
    // Claimed either way: nothing below the picker sees the touch.
    return true;
}

void ZoomLayer::onTouchMoved(engine::Touch*) {}

void ZoomLayer::onTouchEnded(engine::Touch*) {}
