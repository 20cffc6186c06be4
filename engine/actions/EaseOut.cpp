/*
 * Bends an inner action's time with a root curve.
 */
#include "engine/actions/EaseOut.h"

#include <cmath>

#include "engine/core/Create.h"

namespace engine {

EaseOut* EaseOut::create(ActionInterval* inner, float rate) {
    return engine::create<EaseOut>(inner, rate);
}

bool EaseOut::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

// With rate 2, t = 0.25 gives 0.5, so a quarter of the time covers half the way.
float EaseOut::ease(float t) const {
    return std::pow(t, 1.0f / rate_);
}

EaseOut* EaseOut::clone() const {
    return create(inner_->clone(), rate_);
}

}  // namespace engine
