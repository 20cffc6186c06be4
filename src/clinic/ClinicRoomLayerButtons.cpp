// The room's button column: built with the room, it pops in when the note is
// first put away. What its magnifying glass opens is the zoom switching's
// (ZoomSwitcher).
#include "clinic/ButtonControlLayer.h"
#include "clinic/ClinicRoomLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemSprite.h"

void ClinicRoomLayer::addButtonColumn() {
    buttonControl_ = ButtonControlLayer::layer();
    buttonControl_->setDelegate(this);
    buttonControl_->getPMenu()->setTouchPriority(ButtonControlLayer::kMenuPriority);
    buttonControl_->getXRayBtn()->setEnabled(true);
    buttonControl_->getXRayBtn()->setOpacity(255);
    addChild(buttonControl_, kZButtonColumn);
}

void ClinicRoomLayer::setButtonColumnTouch(bool on) {
    buttonControl_->getPMenu()->setTouchEnabled(on);
}
