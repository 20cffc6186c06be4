/*
 * Blends opacity between a value read at the start and a fixed end value.
 */
#include "engine/actions/FadeTo.h"

#include <cmath>

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return engine::create<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // Worked out in float so that a falling fade can go below from_, then rounded: 255 to 0 at t =
    // 0.5 gives 127.5, which is set as 128.
    float value = static_cast<float>(from_) + (static_cast<float>(to_) - from_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

FadeTo* FadeTo::clone() const {
    return create(duration_, to_);
}

}  // namespace engine
