/*
 * Moves the target along a straight line from the position it had at the start.
 */
#include "engine/actions/MoveBy.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Point delta) {
    return engine::create<MoveBy>(duration, delta);
}

bool MoveBy::init(float duration, Point delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (target_ != nullptr) {
        // Computed from start_ each time, so rounding does not build up; position changes made
        // elsewhere in the meantime are overwritten.
        target_->setPosition(start_ + delta_ * t);
    }
}

MoveBy* MoveBy::clone() const {
    return create(duration_, delta_);
}

}  // namespace engine
