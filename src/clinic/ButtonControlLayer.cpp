#include "clinic/ButtonControlLayer.h"

#include "app/Common.h"
#include "clinic/ClinicCodes.h"
#include "clinic/ClinicRoomDelegate.h"
#include "clinic/PopIn.h"
#include "clinic/RoomPictures.h"
#include "data/DataManager.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"
#include "sound/SoundManager.h"

namespace {

constexpr float kTopMargin = 10;

// The column's centre line, near the right edge.
float columnX(float width) {
    // A width of 900 gives 900 * 8 / 9 + 10 = 810.
    return width * 8 / 9 + 10;
}

void playPressSound() {
    SoundManager::shareSoundManager()->getClickButtonSound()->play_28_button_02_effect();
}

}  // namespace

ButtonControlLayer* ButtonControlLayer::create() {
    return engine::create<ButtonControlLayer>();
}

ButtonControlLayer* ButtonControlLayer::layer() {
    return create();
}

std::string ButtonControlLayer::xRayOffPicture() {
    return Common::getLocalPicture("dia_examitem2_2");
}

std::string ButtonControlLayer::xRayOnPicture() {
    return Common::getLocalPicture("dia_examitem2_1");
}

bool ButtonControlLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    const engine::Size win = engine::Director::instance().getWinSize();
    const float x = columnX(win.width);
    zoomFlag_ = false;

    zoomBtn_ = RoomPictures::plainButton(
        "dia_glass_1.png", [this](engine::MenuItem* sender) { showZoomLayer(sender); });
    setPicture(zoomBtn_, "dia_glass_1.png");
    zoomBtn_->setPosition(RoomPictures::fromTopLeft({x, win.height * 3 / 4}));
    zoomBtn_->setTag(kButtonTagZoom);

    xRayBtn_ = RoomPictures::plainButton(
        xRayOffPicture(), [this](engine::MenuItem* sender) { showXRayLayer(sender); });
    setPicture(xRayBtn_, xRayOffPicture());
    // With a room 640 high and a button 100 high, y is 640 - 10 - 50 = 580.
    xRayBtn_->setPosition(x, win.height - kTopMargin - xRayBtn_->getContentSize().height / 2);
    xRayBtn_->setTag(kButtonTagXRay);

    menu_ = engine::Menu::create({zoomBtn_, xRayBtn_});
    menu_->setPosition(0, 0);
    menu_->setVisible(false);
    zoomBtn_->setVisible(false);
    xRayBtn_->setVisible(false);
    addChild(menu_, kZMenu);
    return true;
}

void ButtonControlLayer::setPicture(engine::MenuItemSprite* item, const std::string& file) {
    // Each state gets a sprite of its own, so the look stays the same whether pressed, disabled or
    // idle.
    item->setNormalImage(RoomPictures::sprite(file));
    item->setSelectedImage(RoomPictures::sprite(file));
    item->setDisabledImage(RoomPictures::sprite(file));
}

void ButtonControlLayer::addItems() {
    // Runs on every call, so a menu hidden in the meantime comes back, while the bounce below
    // plays once.
    menu_->setVisible(true);
    if (poppedIn_) {
        return;
    }
    poppedIn_ = true;
    animationForMenuItem();
}

void ButtonControlLayer::animationForMenuItem() {
    const engine::Size win = engine::Director::instance().getWinSize();
    // This point must match the one init gives the zoom button through fromTopLeft, or the picture
    // jumps when the button takes over.
    zoomPulse_ = addPulse("dia_glass_1.png", {columnX(win.width), win.height / 4},
                          [this] { showZoomButton(); });
    xRayPulse_ = addPulse(xRayOffPicture(), xRayBtn_->getPosition(), [this] { showXRayButton(); });
}

engine::Sprite* ButtonControlLayer::addPulse(const std::string& file, engine::Point at,
                                             std::function<void()> done) {
    engine::Sprite* pulse = RoomPictures::sprite(file);
    pulse->setPosition(at);
    addChild(pulse);
    pulse->runAction(PopIn::bounce(std::move(done)));
    return pulse;
}

void ButtonControlLayer::showZoomButton() {
    if (zoomPulse_ != nullptr) {
        zoomPulse_->removeFromParentAndCleanup(true);
        // Cleared because the removed sprite must not be used again; a second call then only shows
        // the button.
        zoomPulse_ = nullptr;
    }
    zoomBtn_->setVisible(true);
}

void ButtonControlLayer::showXRayButton() {
    if (xRayPulse_ != nullptr) {
        xRayPulse_->removeFromParentAndCleanup(true);
        xRayPulse_ = nullptr;
    }
    xRayBtn_->setVisible(true);
}

void ButtonControlLayer::showZoomLayer(engine::MenuItem*) {
    if (zoomFlag_) {
        // The flag changes before the delegate is told, so the room already reads the new state.
        // Leaving zoom plays no press sound.
        zoomFlag_ = false;
        if (delegate_ != nullptr) {
            delegate_->showZoomLayer(false);
        }
        return;
    }
    zoomFlag_ = true;
    playPressSound();
    if (delegate_ != nullptr) {
        delegate_->showZoomLayer(true);
    }
}

void ButtonControlLayer::showXRayLayer(engine::MenuItem*) {
    playPressSound();
    DataManager* store = DataManager::shareDataManager();
    if (store->getIsClickXRay()) {
        setPicture(xRayBtn_, xRayOffPicture());
        if (delegate_ != nullptr) {
            delegate_->showXRayLayer(false);
        }
        // Both flags are cleared after the delegate call, so the room still sees them as they were
        // while it handles the way back.
        store->setIsClickXRay(false);
        store->setIsXRay(false);
        return;
    }
    if (delegate_ != nullptr) {
        delegate_->showXRayLayer(true);
    }
    // Only the click flag is set here; the X-ray flag follows in changeXRayImg.
    store->setIsClickXRay(true);
}

void ButtonControlLayer::changeZoomBtnImg(const std::string& name) {
    setPicture(zoomBtn_, name);
}

void ButtonControlLayer::changeXRayImg() {
    setPicture(xRayBtn_, xRayOnPicture());
    // Set before the delegate call, so changeXRayLayer runs with X-ray mode already on.
    DataManager::shareDataManager()->setIsXRay(true);
    if (delegate_ != nullptr) {
        delegate_->changeXRayLayer();
    }
}
