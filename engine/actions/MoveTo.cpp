/*
 * Turns a move to a fixed point into a MoveBy once the starting position is known.
 */
#include "engine/actions/MoveTo.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Point position) {
    return engine::create<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, Point position) {
    end_ = position;
    return MoveBy::init(duration, Point());
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out on every start, so a repeated run heads for end_ from wherever the target then
    // is.
    delta_ = end_ - start_;
}

void MoveTo::update(float t) {
    if (target_ != nullptr) {
        // Uses end_ itself at the end, free of rounding from start_ + delta_.
        target_->setPosition(t >= 1.0f ? end_ : start_ + delta_ * t);
    }
}

MoveTo* MoveTo::clone() const {
    return create(duration_, end_);
}

}  // namespace engine
