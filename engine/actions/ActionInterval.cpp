/*
 * Turns the time handed to step() into the progress value that update() receives.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(0.0f, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    if (done_) {
        return;
    }
    elapsed_ += dt;
    // A zero duration finishes here on its first step, before the division below. With a duration
    // of 1 and 1.25 elapsed, leftover_ becomes 0.25.
    if (elapsed_ + kTimeTolerance >= duration_) {
        done_ = true;
        leftover_ = std::max(0.0, elapsed_ - duration_);
        update(1.0f);
        return;
    }
    update(static_cast<float>(elapsed_ / duration_));
}

}  // namespace engine
