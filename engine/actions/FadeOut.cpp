/*
 * A FadeTo with both ends fixed.
 */
#include "engine/actions/FadeOut.h"

#include "engine/core/Create.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    return engine::create<FadeOut>(duration);
}

bool FadeOut::init(float duration) {
    return FadeTo::init(duration, 0);
}

void FadeOut::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow the base call, which sets from_ to the target's current opacity.
    from_ = 255;
}

FadeOut* FadeOut::clone() const {
    return create(duration_);
}

}  // namespace engine
