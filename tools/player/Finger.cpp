/*
 * Sends one touch id through began, moved and ended, and lets no move or end out unless a press
 * came first.
 */
#include "Finger.h"

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"

namespace {

engine::TouchDispatcher& touches() {
    return engine::Director::instance().getTouchDispatcher();
}

}  // namespace

engine::Point Finger::toPixels(engine::Point design) {
    return engine::Director::instance().convertToUI(design);
}

void Finger::press(engine::Point design) {
    // Ends a touch still held, so the same id does not begin twice without an end between.
    liftIfDown();
    position_ = design;
    down_ = true;
    touches().injectBegan(id_, toPixels(design));
}

void Finger::moveTo(engine::Point design) {
    if (!down_) {
        return;
    }
    position_ = design;
    touches().injectMoved(id_, toPixels(design));
}

void Finger::lift() {
    if (!down_) {
        return;
    }
    down_ = false;
    touches().injectEnded(id_, toPixels(position_));
}

void Finger::liftIfDown() {
    lift();
}
