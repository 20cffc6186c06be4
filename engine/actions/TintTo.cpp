/*
 * Blends the target's colour channel by channel from the one read on start to the given one.
 * Updates work from that stored colour, so byte rounding does not build up over frames.
 */
#include "engine/actions/TintTo.h"

#include <cmath>

#include "engine/core/Create.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
uint8_t mix(uint8_t a, uint8_t b, float t) {
    // Rounds to nearest instead of truncating: from 10 to 20 at t 0.25 gives 12.5, stored as 13.
    return static_cast<uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}
}  // namespace

TintTo* TintTo::create(float duration, uint8_t r, uint8_t g, uint8_t b) {
    return engine::create<TintTo>(duration, r, g, b);
}

bool TintTo::init(float duration, uint8_t r, uint8_t g, uint8_t b) {
    to_ = Color3B(r, g, b);
    return initWithDuration(duration);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (target_ != nullptr) {
        target_->setColor(
            Color3B(mix(from_.r, to_.r, t), mix(from_.g, to_.g, t), mix(from_.b, to_.b, t)));
    }
}

TintTo* TintTo::clone() const {
    return create(duration_, to_.r, to_.g, to_.b);
}

}  // namespace engine
