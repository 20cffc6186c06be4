/*
 * Runs an inner interval action over the same duration, bending the time it is given through
 * ease().
 */
#include "engine/actions/ActionEase.h"

namespace engine {

bool ActionEase::init(ActionInterval* inner) {
    if (inner == nullptr) {
        return false;
    }
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::update(float t) {
    // The end is passed as exactly 1, whatever ease() would return.
    inner_->update(t >= 1.0f ? 1.0f : ease(t));
}

void ActionEase::stop() {
    inner_->stop();
    ActionInterval::stop();
}

}  // namespace engine
