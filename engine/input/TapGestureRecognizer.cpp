/*
 * Follows one finger from touch-down and calls back on its lift if it stayed near and was quick.
 * Clearing tracking_ is how a touch is disqualified: the later events of that finger then fall
 * through.
 */
#include "engine/input/TapGestureRecognizer.h"

#include "engine/core/Create.h"
#include "engine/input/Touch.h"

namespace engine {

TapGestureRecognizer* TapGestureRecognizer::create(std::function<void()> callback) {
    return engine::create<TapGestureRecognizer>(std::move(callback));
}

bool TapGestureRecognizer::init(std::function<void()> callback) {
    callback_ = std::move(callback);
    return Node::init();
}

void TapGestureRecognizer::touchBegan(Touch* touch) {
    if (tracking_) {
        tracking_ = false;  // a second finger: not a tap
        return;
    }
    tracking_ = true;
    touchId_ = touch->getId();
}

void TapGestureRecognizer::touchMoved(Touch* touch) {
    // Straying is final: a finger that moves 25 points away and comes back to 5 is no longer a
    // tap.
    if (tracking_ && touch->getId() == touchId_ &&
        touch->getLocation().distance(touch->getStartLocation()) > kMaxDistance) {
        tracking_ = false;
    }
}

void TapGestureRecognizer::touchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) {
        return;
    }
    tracking_ = false;
    // Checked again because the lift carries its own location, which no move may have reported.
    bool near = touch->getLocation().distance(touch->getStartLocation()) <= kMaxDistance;
    bool quick = touch->getTime() - touch->getStartTime() <= kMaxDuration + 1e-4;
    if (near && quick && callback_) {
        // A copy, so the function outlives this recogniser if the call destroys it.
        auto cb = callback_;
        cb();
    }
}

void TapGestureRecognizer::touchCancelled(Touch* touch) {
    if (tracking_ && touch->getId() == touchId_) {
        tracking_ = false;
    }
}

}  // namespace engine
