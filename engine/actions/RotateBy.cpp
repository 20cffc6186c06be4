/*
 * Adds a fixed angle to the target's rotation over the duration. The rotation found on start is
 * kept and updates are computed from it, so the result depends on t alone and rounding does not
 * accumulate.
 */
#include "engine/actions/RotateBy.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    return engine::create<RotateBy>(duration, degrees);
}

bool RotateBy::init(float duration, float degrees) {
    delta_ = degrees;
    return initWithDuration(duration);
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (target_ != nullptr) {
        target_->setRotation(start_ + delta_ * t);
    }
}

RotateBy* RotateBy::clone() const {
    return create(duration_, delta_);
}

}  // namespace engine
