/*
 * Moves both scale axes in a straight line from the values found on start to the end values. The
 * start is read in startWithTarget() and not in init(), so changes made to the target before the
 * action begins are respected.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    return engine::create<ScaleTo>(duration, sx, sy);
}

bool ScaleTo::init(float duration, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // Writes the end values directly, so that float rounding in the interpolation cannot leave the
    // scale slightly off.
    if (t >= 1.0f) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleTo* ScaleTo::clone() const {
    return create(duration_, endX_, endY_);
}

}  // namespace engine
