/*
 * Adds a parabolic height to a straight move from the position held at the start.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, Point delta, float height, int jumps) {
    return engine::create<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Point delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    // At least one hop, so zero or negative counts still give a jump.
    jumps_ = jumps < 1 ? 1 : jumps;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void JumpBy::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // The fraction is the progress within the current hop. With two jumps, t = 0.25 gives 0.5,
    // where 4 * 0.5 * 0.5 = 1 puts the target at full height.
    float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    float hop = t >= 1.0f ? 0.0f : height_ * 4 * frac * (1 - frac);
    target_->setPosition(start_ + Point(delta_.x * t, delta_.y * t + hop));
}

JumpBy* JumpBy::clone() const {
    return create(duration_, delta_, height_, jumps_);
}

}  // namespace engine
