/*
 * Reuses the interpolation of ScaleTo, with an end scale computed on start as a multiple of the
 * target's scale.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    return engine::create<ScaleBy>(duration, sx, sy);
}

bool ScaleBy::init(float duration, float sx, float sy) {
    byX_ = sx;
    byY_ = sy;
    return ScaleTo::init(duration, sx, sy);
}

void ScaleBy::startWithTarget(Node* target) {
    // Must come first, because it reads the start scale: 2 with a factor of 1.5 ends at 3.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

ScaleBy* ScaleBy::clone() const {
    return create(duration_, byX_, byY_);
}

}  // namespace engine
