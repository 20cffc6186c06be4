/*
 * Turns a jump to a fixed point into a JumpBy once the starting position is known.
 */
#include "engine/actions/JumpTo.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, Point position, float height, int jumps) {
    return engine::create<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Point position, float height, int jumps) {
    end_ = position;
    // The real distance is unknown until the start, so an empty one is passed.
    return JumpBy::init(duration, Point(), height, jumps);
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs the start_ that the base call has just read.
    delta_ = end_ - start_;
}

JumpTo* JumpTo::clone() const {
    return create(duration_, end_, height_, jumps_);
}

}  // namespace engine
