/*
 * A FadeTo with both ends fixed.
 */
#include "engine/actions/FadeIn.h"

#include "engine/core/Create.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    return engine::create<FadeIn>(duration);
}

bool FadeIn::init(float duration) {
    return FadeTo::init(duration, 255);
}

void FadeIn::startWithTarget(Node* target) {
    FadeTo::startWithTarget(target);
    // Must follow the base call, which sets from_ to the target's current opacity.
    from_ = 0;
}

FadeIn* FadeIn::clone() const {
    return create(duration_);
}

}  // namespace engine
