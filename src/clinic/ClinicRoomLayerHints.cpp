// The room's side of the hints: HintBubble does the work; these are the
// room's delegate operations that lead to it.
#include "clinic/ClinicRoomLayer.h"
#include "clinic/HintBubble.h"

// Runs before the other hint functions here, which use hints_ without a null check; init() calls
// it ahead of both set-up steps.
void ClinicRoomLayer::addHints() {
    hints_ = HintBubble::create(this);
    addChild(hints_);
}

void ClinicRoomLayer::initHintSprite() {
    hints_->initHintSprite();
}

void ClinicRoomLayer::initHintItemSprite() {
    hints_->initHintItemSprite();
}

// Reads through to the helper each time, so the room keeps no second pointer that could go stale.
engine::Sprite* ClinicRoomLayer::getHintBubble() const {
    return hints_->getBubble();
}

engine::Sprite* ClinicRoomLayer::getHintTool() const {
    return hints_->getTool();
}

// setDisableTouchLayer() calls this on each hand-over, whether it switches the tools on or off.
void ClinicRoomLayer::showPartHint() {
    hints_->showPartHint();
}

void ClinicRoomLayer::stopShowPartHint() {
    hints_->stopShowPartHint();
}

void ClinicRoomLayer::showHintFullBody() {
    hints_->showHintFullBody();
}

void ClinicRoomLayer::showHintEyes() {
    hints_->showHintEyes();
}

void ClinicRoomLayer::showHintMouth() {
    hints_->showHintMouth();
}

void ClinicRoomLayer::showHintLeftHand() {
    hints_->showHintLeftHand();
}

void ClinicRoomLayer::showHintRightHand() {
    hints_->showHintRightHand();
}

void ClinicRoomLayer::showHintStomatch() {
    hints_->showHintStomatch();
}
