/*
 * Follows one finger and judges the swipe only when it lifts, from its start and end points and
 * times. touchBegan picks the finger, and touchEnded or touchCancelled frees the recogniser for
 * the next one.
 */
#include "engine/input/SwipeGestureRecognizer.h"

#include <cmath>

#include "engine/core/Create.h"
#include "engine/input/Touch.h"

namespace engine {

SwipeGestureRecognizer* SwipeGestureRecognizer::create(std::function<void(SwipeDirection)> callback,
                                                       unsigned directions) {
    return engine::create<SwipeGestureRecognizer>(std::move(callback), directions);
}

bool SwipeGestureRecognizer::init(std::function<void(SwipeDirection)> callback,
                                  unsigned directions) {
    callback_ = std::move(callback);
    directions_ = directions;
    return Node::init();
}

void SwipeGestureRecognizer::touchBegan(Touch* touch) {
    if (tracking_) {
        return;  // one finger at a time
    }
    tracking_ = true;
    touchId_ = touch->getId();
}

void SwipeGestureRecognizer::touchMoved(Touch*) {}

void SwipeGestureRecognizer::touchEnded(Touch* touch) {
    if (!tracking_ || touch->getId() != touchId_) {
        return;
    }
    tracking_ = false;
    Point d = touch->getLocation() - touch->getStartLocation();
    double duration = touch->getTime() - touch->getStartTime();
    // The extra 1e-4 s keeps rounding in the subtraction from rejecting a swipe of exactly
    // kMaxDuration.
    if (d.length() < kMinDistance || duration > kMaxDuration + 1e-4) {
        return;
    }
    SwipeDirection dir;
    // A tie counts as horizontal. For d = (80, -30) the length is about 85 and 80 >= 30, so the
    // result is SwipeRight.
    if (std::fabs(d.x) >= std::fabs(d.y)) {
        dir = d.x > 0 ? SwipeRight : SwipeLeft;
    } else {
        dir = d.y > 0 ? SwipeUp : SwipeDown;
    }
    if ((directions_ & dir) != 0 && callback_) {
        // The copy keeps the function alive while it runs, even if it destroys this recogniser.
        auto cb = callback_;
        cb(dir);
    }
}

void SwipeGestureRecognizer::touchCancelled(Touch* touch) {
    if (tracking_ && touch->getId() == touchId_) {
        tracking_ = false;
    }
}

}  // namespace engine
