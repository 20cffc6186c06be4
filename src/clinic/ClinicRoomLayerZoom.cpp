// The room's side of the zoom views: ZoomSwitcher does the switching; these
// are the room's delegate operations that lead to it.
#include "clinic/ClinicRoomLayer.h"
#include "clinic/ZoomSwitcher.h"
#include "sound/SoundManager.h"
#include "zoom/CharacterZoomLayer.h"

// Comes before the other operations in use: they go through zoomSwitcher_, which is set here. The
// switcher becomes a child of the room before it is asked to build the view for the character.
void ClinicRoomLayer::addZoomView(int character) {
    zoomSwitcher_ = ZoomSwitcher::create(this);
    addChild(zoomSwitcher_);
    zoomSwitcher_->addZoomView(character);
}

// May be nullptr as far as callers are concerned: the heal sequence and the hints both check the
// result before using it.
CharacterZoomLayer* ClinicRoomLayer::getZoomView() const {
    return zoomSwitcher_->getZoomView();
}

// A non-null result means the picker is up; showStethoscope() then keeps the stethoscope from
// answering touches.
ZoomLayer* ClinicRoomLayer::getZoomPicker() const {
    return zoomSwitcher_->getZoomPicker();
}

void ClinicRoomLayer::showZoomLayer(bool show) {
    zoomSwitcher_->showZoomLayer(show);
}

void ClinicRoomLayer::hideZoomLayer() {
    zoomSwitcher_->hideZoomLayer();
}

void ClinicRoomLayer::zoomPartCharacter(int zoomPart) {
    zoomSwitcher_->zoomPartCharacter(zoomPart);
}

void ClinicRoomLayer::backToDefaultCharacter() {
    zoomSwitcher_->backToDefaultCharacter();
}

void ClinicRoomLayer::scrollScreen(bool scroll) {
    zoomSwitcher_->scrollScreen(scroll);
}

bool ClinicRoomLayer::treatPartZoom(int zoomPart, engine::Sprite* tool, bool released) {
    return zoomSwitcher_->treatPartZoom(zoomPart, tool, released);
}

void ClinicRoomLayer::moveEyeZoom(engine::Sprite* tool) {
    zoomSwitcher_->moveEyeZoom(tool);
}

void ClinicRoomLayer::backEyeZoomToDefault() {
    zoomSwitcher_->backEyeZoomToDefault();
}

// The click sounds on every call, before the switcher is asked to change anything.
void ClinicRoomLayer::changeXRayLayer() {
    SoundManager::shareSoundManager()->getClickButtonSound()->play_9_rentgen_switch_effect();
    zoomSwitcher_->changeXRayView();
}
