/*
 * Bends an inner action's time with a power curve.
 */
#include "engine/actions/EaseIn.h"

#include <cmath>

#include "engine/core/Create.h"

namespace engine {

EaseIn* EaseIn::create(ActionInterval* inner, float rate) {
    return engine::create<EaseIn>(inner, rate);
}

bool EaseIn::init(ActionInterval* inner, float rate) {
    rate_ = rate;
    return ActionEase::init(inner);
}

// With rate 2, t = 0.5 gives 0.25, so half the time covers a quarter of the way.
float EaseIn::ease(float t) const {
    return std::pow(t, rate_);
}

EaseIn* EaseIn::clone() const {
    return create(inner_->clone(), rate_);
}

}  // namespace engine
