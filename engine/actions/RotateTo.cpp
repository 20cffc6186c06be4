/*
 * Interpolates the rotation from the value found on start, along a difference worked out at that
 * moment.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return engine::create<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // From 350 to 10 the difference is -340, which becomes 20.
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180) {
        delta_ -= 360;
    } else if (delta_ < -180) {
        delta_ += 360;
    }
}

void RotateTo::update(float t) {
    if (target_ != nullptr) {
        // start_ + delta_ can be a full turn away from end_, 370 instead of 10 here, so the last
        // update writes end_ itself.
        target_->setRotation(t >= 1.0f ? end_ : start_ + delta_ * t);
    }
}

RotateTo* RotateTo::clone() const {
    return create(duration_, end_);
}

}  // namespace engine
